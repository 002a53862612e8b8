#pragma once

#include <string>
#include <string_view>

namespace sopralis {

// Reads the number in a box's text with the user's decimal separator:
// blanks around it are ignored, a sign and an exponent ("1e3") are accepted,
// no thousands separator. Anything else, the empty text included, throws
// ErroConversao with the text as typed.
double LeNumero(std::string_view texto, char separador);

}  // namespace sopralis
