#pragma once

#include <string>

namespace sopralis {

// Display text of a number: rounded decimally, half away from zero, to the
// fewer of P significant digits and D decimals (P limited to 2..18), written
// fixed-point with exactly D decimals and the given decimal separator; a
// value with more than P integer digits falls back to the short general
// form ("1.235E4").
std::string FormataFixo(double x, int P, int D, char separador = '.');

}  // namespace sopralis
