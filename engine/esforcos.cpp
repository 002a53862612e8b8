#include "engine/esforcos.h"

#include "engine/combinacoes.h"
#include "engine/verificacao.h"

namespace sopralis {

namespace {

TabelaPortico Cargas(const TabelaPortico& coef, double q, double p) {
  TabelaPortico esforco{};
  for (int c = 0; c < NumCasos; ++c) {
    for (int e = 0; e < NumElementos; ++e) {
      esforco[c][e] = verificacao::Finito(coef[c][e] * q * p);
    }
  }
  return esforco;
}

}  // namespace

TabelaPortico CargasComCpi(const Projeto& p, const std::array<double, NumCasos>& cpiCaso) {
  return Cargas(CoeficientesCombinados(p, cpiCaso), p.q, p.p);
}

void CalculaEsforcos(Projeto& p) {
  // Everything is formed and checked first and stored together, so an
  // overflow leaves the results of the previous run whole.
  const double Vk = verificacao::Finito(p.V0 * p.S1 * p.S2 * p.S3);
  // In kN/m².
  const double q = verificacao::Finito(Vk * Vk * CoeficientePressaoDinamica * 0.001);
  const TabelaPortico coef = CoeficientesCombinados(p);
  const TabelaPortico esforco = Cargas(coef, q, p.p);
  p.Vk = Vk;
  p.q = q;
  p.CoefComb = coef;
  p.EsforcoPortico = esforco;
}

}  // namespace sopralis
