#pragma once

// Reading the number a box holds, with the locale's decimal separator.

#include "engine/campos.h"

class QLineEdit;

namespace sopralis {

// The number in the box's text. When it holds no number, an empty box
// included, throws ErroNaCaixa: the conversion message with the text as
// typed, and the line naming the input, whose box then gets the focus.
double LeCaixa(QLineEdit* caixa, Campo campo);

}  // namespace sopralis
