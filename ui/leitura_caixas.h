#pragma once

// Reading the number a box holds, with the locale's decimal separator.

class QLineEdit;

namespace sopralis {

// The number in the box's text. When it holds no number, an empty box
// included, throws ErroNaCaixa: the conversion message with the text as
// typed, and the line naming the box, which then gets the focus.
double LeCaixa(QLineEdit* caixa);

// The same, taken by its absolute value (dimensions, areas, speeds).
double LeCaixaAbs(QLineEdit* caixa);

}  // namespace sopralis
