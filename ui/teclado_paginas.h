#pragma once

// The keyboard map of the eleven wizard pages: each page's Tab order, the
// inputs whose Enter presses "Confirmar", "Calcular" or "Continuar", and
// the first control to take the focus at start.

class QWidget;

namespace sopralis {

// `janela` holds the pages TabSheet1 .. TabSheet11 with their controls.
void MontaTecladoDasPaginas(QWidget* janela);

}  // namespace sopralis
