#include "engine/combinacoes.h"

#include "engine/verificacao.h"

namespace sopralis {

TabelaPortico CoeficientesCombinados(const Projeto& p) { return CoeficientesCombinados(p, p.CpiCaso); }

TabelaPortico CoeficientesCombinados(const Projeto& p, const std::array<double, NumCasos>& interno) {
  // External coefficient of each frame member, by wind direction: roof zones
  // E and G, wall zones A1/B1 at 0° and faces A/B at 90°. The second case of
  // each direction is, under rule 9, the opposite wind: at 180° the frame
  // sees the coefficients of 0°, at 270° those of 90° on the mirrored frame.
  const std::array<double, NumElementos> cpe0 = {p.CpeE_0, p.CpeG_0, p.CpeA1_0, p.CpeB1_0};
  const std::array<double, NumElementos> cpe90 = {p.CpeE_90, p.CpeG_90, p.CpeA_90, p.CpeB_90};
  const std::array<const std::array<double, NumElementos>*, NumCasos> externo = {&cpe0, &cpe0, &cpe90,
                                                                                 &cpe90};

  TabelaPortico coef{};
  for (int c = 0; c < NumCasos; ++c) {
    for (int e = 0; e < NumElementos; ++e) {
      coef[c][e] = verificacao::Finito((*externo[c])[e] - interno[c]);
    }
  }
  return coef;
}

void CombinaCoeficientes(Projeto& p) { p.CoefComb = CoeficientesCombinados(p); }

}  // namespace sopralis
