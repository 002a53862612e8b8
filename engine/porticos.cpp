#include "engine/porticos.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/casos.h"
#include "engine/verificacao.h"

namespace sopralis {

namespace {

// The zones of one member along the length, from the windward gable, with
// the Cpe of each at 0° (NBR 6123, Tabelas 4 and 5).
struct ZonaAoLongo {
  const char* zona;
  double Projeto::*cpe;
};
using ZonasAoLongo = std::array<ZonaAoLongo, MaxZonasFaixa>;

constexpr std::array<ZonasAoLongo, NumElementos> kZonasVento0 = {{
    {{{"E", &Projeto::CpeE_0}, {"F", &Projeto::CpeF_0}, {"I", &Projeto::CpeI_0}}},
    {{{"G", &Projeto::CpeG_0}, {"H", &Projeto::CpeH_0}, {"J", &Projeto::CpeJ_0}}},
    {{{"A1", &Projeto::CpeA1_0}, {"A2", &Projeto::CpeA2_0}, {"A3", &Projeto::CpeA3_0}}},
    {{{"B1", &Projeto::CpeB1_0}, {"B2", &Projeto::CpeB2_0}, {"B3", &Projeto::CpeB3_0}}},
}};

// The wind across: the windward slope and wall take the coefficients of E
// and A, the leeward ones those of G and B; at 270° the two sides trade.
constexpr std::array<ZonaAoLongo, NumElementos> kZonasVento90 = {{
    {"E", &Projeto::CpeE_90},
    {"G", &Projeto::CpeG_90},
    {"A", &Projeto::CpeA_90},
    {"B", &Projeto::CpeB_90},
}};
constexpr std::array<int, NumElementos> kEspelho270 = {AguaDireita, AguaEsquerda, ParedeDireita,
                                                       ParedeEsquerda};

struct CasoDaRegra {
  Direcao direcao;
  double cpi;
  int cpiDaPagina;
};

std::array<CasoDaRegra, MaxCasosPortico> CasosDaRegra(const Projeto& p, int& quantos) {
  std::array<CasoDaRegra, MaxCasosPortico> casos{};
  quantos = 0;
  if (CasosPorDirecao(p)) {
    // CpiCaso holds the balances of 0°, 180°, 90° and 270°, in the order of
    // the cases' directions.
    for (int c = 0; c < NumCasos; ++c)
      casos[static_cast<std::size_t>(quantos++)] = {CasosDoPortico[static_cast<std::size_t>(c)].regra9,
                                                    p.CpiCaso[static_cast<std::size_t>(c)], 0};
    return casos;
  }
  for (Direcao d : {Direcao0, Direcao180, Direcao90, Direcao270}) {
    casos[static_cast<std::size_t>(quantos++)] = {d, p.Cpi1, 1};
    casos[static_cast<std::size_t>(quantos++)] = {d, p.Cpi2, 2};
  }
  return casos;
}

// The part of [inicio, fim] inside [de, ate].
double Sobreposicao(double inicio, double fim, double de, double ate) {
  return std::max(0.0, std::min(fim, ate) - std::max(inicio, de));
}

}  // namespace

std::vector<LinhaPortico> CalculaPorticos(const Projeto& p) {
  std::vector<LinhaPortico> porticos;
  if (!(p.a > 0) || !(p.p > 0)) return porticos;
  // The positions, the last at x = a; a remainder below a millimetre's
  // millionth is the rounding of a length that is a multiple of p.
  std::vector<double> x;
  const double vaos = std::floor(p.a / p.p + 1e-9);
  for (int i = 0; i <= static_cast<int>(vaos); ++i) x.push_back(std::min(i * p.p, p.a));
  if (p.a - x.back() > 1e-9 * p.a) x.push_back(p.a);
  const double meio = p.a / 2;
  const double a1 = std::min(p.a1, meio);

  int numCasos = 0;
  const std::array<CasoDaRegra, MaxCasosPortico> casos = CasosDaRegra(p, numCasos);
  porticos.resize(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    LinhaPortico& linha = porticos[i];
    const double inicio = i == 0 ? x[i] : (x[i - 1] + x[i]) / 2;
    const double fim = i + 1 == x.size() ? x[i] : (x[i] + x[i + 1]) / 2;
    linha.x = x[i];
    linha.largura = fim - inicio;
    linha.numCasos = numCasos;
    for (int c = 0; c < numCasos; ++c) {
      const CasoDaRegra& regra = casos[static_cast<std::size_t>(c)];
      CasoPortico& caso = linha.casos[static_cast<std::size_t>(c)];
      caso.direcao = regra.direcao;
      caso.cpi = regra.cpi;
      caso.cpiDaPagina = regra.cpiDaPagina;
      const bool aoLongo = regra.direcao == Direcao0 || regra.direcao == Direcao180;
      const double q = aoLongo ? p.qVento0 : p.q;
      for (int e = 0; e < NumElementos; ++e) {
        ZonasDoMembro& membro = caso.zonas[static_cast<std::size_t>(e)];
        double soma = 0;
        if (aoLongo) {
          // From the windward gable: C at 0°, D at 180°.
          const double de = regra.direcao == Direcao0 ? inicio : p.a - fim;
          const double ate = regra.direcao == Direcao0 ? fim : p.a - inicio;
          const std::array<double, MaxZonasFaixa + 1> limites = {0, a1, meio, p.a};
          for (int z = 0; z < MaxZonasFaixa; ++z) {
            const double comprimento = Sobreposicao(de, ate, limites[static_cast<std::size_t>(z)],
                                                    limites[static_cast<std::size_t>(z + 1)]);
            if (comprimento <= 0) continue;
            const ZonaAoLongo& zona = kZonasVento0[static_cast<std::size_t>(e)][static_cast<std::size_t>(z)];
            membro.zonas[static_cast<std::size_t>(membro.quantas++)] = {zona.zona, comprimento};
            soma += (p.*zona.cpe - regra.cpi) * comprimento;
          }
        } else {
          const int origem = regra.direcao == Direcao90 ? e : kEspelho270[static_cast<std::size_t>(e)];
          const ZonaAoLongo& zona = kZonasVento90[static_cast<std::size_t>(origem)];
          if (linha.largura > 0)
            membro.zonas[static_cast<std::size_t>(membro.quantas++)] = {zona.zona, linha.largura};
          soma = (p.*zona.cpe - regra.cpi) * linha.largura;
        }
        caso.cargas[static_cast<std::size_t>(e)] = verificacao::Finito(q * soma);
      }
    }
  }
  return porticos;
}

Envoltoria CalculaEnvoltoria(const std::vector<LinhaPortico>& porticos) {
  Envoltoria envoltoria{};
  for (std::size_t i = 0; i < porticos.size(); ++i) {
    const LinhaPortico& linha = porticos[i];
    for (int c = 0; c < linha.numCasos; ++c) {
      for (int e = 0; e < NumElementos; ++e) {
        ExtremoMembro& m = envoltoria[static_cast<std::size_t>(e)];
        const double carga = linha.casos[static_cast<std::size_t>(c)].cargas[static_cast<std::size_t>(e)];
        // The first frame and case reaching the extreme keep it.
        if (carga > 0 && carga > m.pressaoMax) {
          m.pressaoMax = carga;
          m.porticoPressao = static_cast<int>(i) + 1;
          m.casoPressao = c;
        }
        if (carga < 0 && carga < m.succaoMax) {
          m.succaoMax = carga;
          m.porticoSuccao = static_cast<int>(i) + 1;
          m.casoSuccao = c;
        }
      }
    }
  }
  return envoltoria;
}

}  // namespace sopralis
