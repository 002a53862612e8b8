#pragma once

// Reading the number a box holds, with the locale's decimal separator.

class QLineEdit;

namespace sopralis {

// The number in the box's text; throws ErroConversao (the text as typed)
// when it holds no number, an empty box included.
double LeCaixa(const QLineEdit* caixa);

// The same, taken by its absolute value (dimensions, areas, speeds).
double LeCaixaAbs(const QLineEdit* caixa);

}  // namespace sopralis
