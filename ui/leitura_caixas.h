#pragma once

// Reading the number a box holds, with the locale's decimal separator.

#include "engine/campos.h"

class QLineEdit;

namespace sopralis {

// The number in the box's text. When it holds no number, an empty box
// included, throws ErroNaCaixa: the conversion message with the text as
// typed, and the line naming the input, whose box then gets the focus.
double LeCaixa(QLineEdit* caixa, Campo campo);

// A measure typed negative is taken by its absolute value; once it has
// been used, its box shows that value, with two decimals or as many as were
// typed ("-20" becomes "20,00", "-3,125" becomes "3,125"). Any other text is
// left as typed. The change is not an edit: nothing is marked out of date.
void MostraAbsoluto(QLineEdit* caixa);

}  // namespace sopralis
