#include "engine/esforcos.h"

#include <cstddef>

#include "engine/casos.h"
#include "engine/combinacoes.h"
#include "engine/verificacao.h"

namespace sopralis {

namespace {

// The q of each case: that of the wind along the ridge or across.
std::array<double, NumCasos> PressoesDosCasos(double qVento0, double q) {
  std::array<double, NumCasos> pressoes{};
  for (int c = 0; c < NumCasos; ++c)
    pressoes[static_cast<std::size_t>(c)] =
        AoLongoDaCumeeira(CasosDoPortico[static_cast<std::size_t>(c)].externos) ? qVento0 : q;
  return pressoes;
}

TabelaPortico Cargas(const TabelaPortico& coef, const std::array<double, NumCasos>& q, double p) {
  TabelaPortico esforco{};
  for (int c = 0; c < NumCasos; ++c) {
    for (int e = 0; e < NumElementos; ++e) {
      esforco[c][e] = verificacao::Finito(coef[c][e] * q[static_cast<std::size_t>(c)] * p);
    }
  }
  return esforco;
}

// NBR 6123, 4.2: Vk = V0 S1 S2 S3, and q in kN/m².
double VelocidadeCaracteristica(const Projeto& p, double S2) {
  return verificacao::Finito(p.V0 * p.S1 * S2 * p.S3);
}
double PressaoDinamica(double Vk) {
  return verificacao::Finito(Vk * Vk * CoeficientePressaoDinamica * 0.001);
}

}  // namespace

double PressaoDoCaso(const Projeto& p, int caso) {
  return PressoesDosCasos(p.qVento0, p.q)[static_cast<std::size_t>(caso)];
}

TabelaPortico CargasComCpi(const Projeto& p, const std::array<double, NumCasos>& cpiCaso) {
  return Cargas(CoeficientesCombinados(p, cpiCaso), PressoesDosCasos(p.qVento0, p.q), p.p);
}

void CalculaEsforcos(Projeto& p) {
  // Everything is formed and checked first and stored together, so an
  // overflow leaves the results of the previous run whole.
  const double Vk = VelocidadeCaracteristica(p, p.S2);
  const double q = PressaoDinamica(Vk);
  const double VkVento0 = VelocidadeCaracteristica(p, p.S2Vento0);
  const double qVento0 = PressaoDinamica(VkVento0);
  const TabelaPortico coef = CoeficientesCombinados(p);
  const TabelaPortico esforco = Cargas(coef, PressoesDosCasos(qVento0, q), p.p);
  p.Vk = Vk;
  p.q = q;
  p.VkVento0 = VkVento0;
  p.qVento0 = qVento0;
  p.CoefComb = coef;
  p.EsforcoPortico = esforco;
}

}  // namespace sopralis
