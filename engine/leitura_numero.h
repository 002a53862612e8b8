#pragma once

#include <string>
#include <string_view>

namespace sopralis {

// Reads the number in a box's text with the user's decimal separator:
// blanks around it are ignored, a sign and an exponent ("1e3") are accepted,
// no thousands separator. Anything else, the empty text included, throws
// ErroConversao with the text as typed.
double LeNumero(std::string_view texto, char separador);

// The decimals a number was typed with: the digits after the separator,
// less the exponent ("3,125" 3, "12" 0, "1,25e1" 1, "5e-3" 3). Read on a
// text that LeNumero accepts; never below 0.
int DecimaisDoTexto(std::string_view texto, char separador);

}  // namespace sopralis
