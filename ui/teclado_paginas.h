#pragma once

// The keyboard map of the eleven wizard pages: each page's Tab order, the
// inputs whose Enter presses "Confirmar", "Calcular" or "Continuar", and
// the first control to take the focus at start.

class QWidget;

namespace sopralis {

// The keyboard map of the pages numbered `de` to `ate` (1 to 11), which
// `janela` holds (TabSheet1 .. TabSheet11) with their controls, each page
// mapped once. The call that maps page 1 also gives it the focus and makes
// every page shown later put the focus in its first input.
void MontaTecladoDasPaginas(QWidget* janela, int de = 1, int ate = 11);

}  // namespace sopralis
