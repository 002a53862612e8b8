#pragma once

// How many decimals each kind of number carries wherever the program writes
// it as text for a reader to re-check: the memo, the sources of the
// coefficients and the batch tool's summary. Each is chosen so that the
// printed factors, multiplied out by hand, give the printed result to within
// one unit of its last digit.

#include <string>

#include "engine/formata_fixo.h"

namespace sopralis {

enum class Grandeza {
  Coeficiente,  // Cpe, Cpi, Cpe - Cpi, and the ratios a/b, h/b, r
  FatorS,       // S1, S2, S3
  ParametroS2,  // b, p and Fr of Tabela 1
  Velocidade,   // V0, Vk (m/s)
  Pressao,      // q (kN/m²)
  Carga,        // loads on a frame (kN/m)
  Medida,       // lengths (m), areas (m²) and angles (°)
};

constexpr int Decimais(Grandeza g) {
  switch (g) {
    case Grandeza::Coeficiente:
    case Grandeza::ParametroS2:
      return 3;
    case Grandeza::FatorS:
    case Grandeza::Pressao:
      return 4;
    case Grandeza::Velocidade:
    case Grandeza::Carga:
    case Grandeza::Medida:
      return 2;
  }
  return 2;
}

// A number of that kind: fixed-point with its decimals and the separator
// given; `extra` more decimals where a line needs them to add up.
inline std::string Formata(double valor, Grandeza g, char separador, int extra = 0) {
  return FormataFixo(valor, 18, Decimais(g) + extra, separador);
}

}  // namespace sopralis
