#include "engine/cpi.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/balanco_aberturas.h"
#include "engine/verificacao.h"

namespace sopralis {

namespace {

struct TotaisFaces {
  double A, B, C, D;
};

TotaisFaces Totais(const Projeto& p) {
  return {verificacao::Finito(p.abertA1_F + p.abertA2_F + p.abertA3_F),
          verificacao::Finito(p.abertB1_F + p.abertB2_F + p.abertB3_F),
          verificacao::Finito(p.abertC1_F + p.abertC2_F), verificacao::Finito(p.abertD1_F + p.abertD2_F)};
}

// Rules 3 and 6: the dominant face of a pair (the second only when strictly
// larger) over the openings of the three other faces. With every fixed
// opening on the dominant face the ratio grows without bound: the table's
// last value.
template <typename Tabela>
double PelaRazao(double face1, double face2, double outras, Tabela tabela, double fimDaTabela) {
  const bool segunda = face2 > face1;
  const double dominante = segunda ? face2 : face1;
  const double divisor = (segunda ? face1 : face2) + outras;
  if (!(divisor > 0)) return fimDaTabela;
  return tabela(dominante / divisor);
}

struct Ponto {
  double r;
  double cpi;
};

// Straight line between the table points; the division by the width of each
// interval is done as a multiplication by its inverse.
template <std::size_t N>
double InterpolaPontos(const std::array<Ponto, N>& pontos, const std::array<double, N - 1>& inversos,
                       double r) {
  if (std::isnan(r)) throw ErroOperacaoInvalida();
  if (r <= pontos.front().r) return pontos.front().cpi;
  if (r >= pontos.back().r) return pontos.back().cpi;
  for (std::size_t i = 0; i + 1 < N; ++i) {
    const Ponto& p0 = pontos[i];
    const Ponto& p1 = pontos[i + 1];
    if (r == p0.r) return p0.cpi;
    if (r < p1.r) return ((r - p0.r) * p1.cpi - (r - p1.r) * p0.cpi) * inversos[i];
  }
  return pontos.back().cpi;
}

// NBR 6123, Anexo D: dominant opening on the windward face, by the ratio of
// its area to that of all other openings.
constexpr std::array<Ponto, 5> TabelaBarlavento = {{{1, +0.1}, {1.5, +0.3}, {2, +0.5}, {3, +0.6}, {6, +0.8}}};
constexpr std::array<double, 4> InversosBarlavento = {2, 2, 1, 1.0 / 3};

// Dominant opening in a zone of high external suction.
constexpr std::array<Ponto, 6> TabelaSuccao = {
    {{0.25, -0.4}, {0.5, -0.5}, {0.75, -0.6}, {1, -0.7}, {1.5, -0.8}, {3, -0.9}}};
constexpr std::array<double, 5> InversosSuccao = {4, 4, 4, 2, 2.0 / 3};

// Rule 8: the groups of openings of one wind direction, each an area and the
// external coefficient at it.
GruposBalanco Grupos(const Projeto& p, Vento vento) {
  using L = long double;
  GruposBalanco g;
  if (vento == Vento::Graus0) {
    // The zones of wall B take the coefficients of the matching zones of wall A.
    g.Adiciona(L(p.abertA1_F) + p.abertB1_F, p.CpeA1_0);
    g.Adiciona(L(p.abertA2_F) + p.abertB2_F, p.CpeA2_0);
    g.Adiciona(L(p.abertA3_F) + p.abertB3_F, p.CpeA3_0);
    g.Adiciona(L(p.abertC1_F) + p.abertC2_F, p.CpeC_0);
    g.Adiciona(L(p.abertD1_F) + p.abertD2_F, p.CpeD_0);
  } else {
    // D1 and D2 take the coefficients of C1 and C2.
    g.Adiciona(L(p.abertA1_F) + p.abertA2_F + p.abertA3_F, p.CpeA_90);
    g.Adiciona(L(p.abertB1_F) + p.abertB2_F + p.abertB3_F, p.CpeB_90);
    g.Adiciona(L(p.abertC1_F) + p.abertD1_F, p.CpeC1_90);
    g.Adiciona(L(p.abertC2_F) + p.abertD2_F, p.CpeC2_90);
  }
  return g;
}

bool TemAberturaFixa(const Projeto& p) {
  const TotaisFaces t = Totais(p);
  return t.A + t.B + t.C + t.D > 0;
}

bool TemMovel(const Projeto& p) {
  return p.abertA1_M + p.abertA2_M + p.abertA3_M + p.abertB1_M + p.abertB2_M + p.abertB3_M + p.abertC1_M +
             p.abertC2_M + p.abertD1_M + p.abertD2_M >
         0;
}

void ExigeRegra(const Projeto& p, int regra) {
  const std::string motivo = MotivoCpiIndisponivel(p, regra);
  if (!motivo.empty()) throw ErroRegraCpi(motivo);
}

}  // namespace

ParCpi CpiConstante(int regra) {
  switch (regra) {
    case 1:
      return {+0.2, -0.3};
    case 2:
      return {-0.3, 0.0};
    case 7:
      return {-0.2, 0.0};
    default:
      throw std::invalid_argument("CpiConstante: a regra não é 1, 2 ou 7");
  }
}

double CalculaCpiBarlavento(double r) { return InterpolaPontos(TabelaBarlavento, InversosBarlavento, r); }

double CalculaCpiSuccao(double r) { return InterpolaPontos(TabelaSuccao, InversosSuccao, r); }

ParCpi CpiRegraBarlavento(const Projeto& p) {
  ExigeRegra(p, 3);
  const TotaisFaces t = Totais(p);
  const double fim = TabelaBarlavento.back().cpi;
  return {PelaRazao(t.A, t.B, t.C + t.D, CalculaCpiBarlavento, fim),
          PelaRazao(t.C, t.D, t.A + t.B, CalculaCpiBarlavento, fim)};
}

// The building is symmetric: whichever face of a pair holds the opening, it
// is leeward when the wind blows on the other one, B at 90° and D at 0°.
ParCpi CpiRegraSotavento(const Projeto& p) {
  ExigeRegra(p, 4);
  return {p.CpeB_90, p.CpeD_0};
}

ParCpi CpiRegraSemSuccao(const Projeto& p) {
  ExigeRegra(p, 5);
  struct Zona {
    double area;
    double cpe;
  };
  // The first of equal largest areas wins: a later zone replaces the kept
  // one only when strictly larger.
  const auto maior = [](const auto& zonas) {
    const Zona* escolhida = &zonas[0];
    for (const Zona& z : zonas) {
      if (z.area > escolhida->area) escolhida = &z;
    }
    return escolhida->cpe;
  };
  const std::array<Zona, 6> paralelas0 = {{{p.abertA1_F, p.CpeA1_0},
                                           {p.abertA2_F, p.CpeA2_0},
                                           {p.abertA3_F, p.CpeA3_0},
                                           {p.abertB1_F, p.CpeB1_0},
                                           {p.abertB2_F, p.CpeB2_0},
                                           {p.abertB3_F, p.CpeB3_0}}};
  const std::array<Zona, 4> paralelas90 = {{{p.abertC1_F, p.CpeC1_90},
                                            {p.abertC2_F, p.CpeC2_90},
                                            {p.abertD1_F, p.CpeD1_90},
                                            {p.abertD2_F, p.CpeD2_90}}};
  return {maior(paralelas0), maior(paralelas90)};
}

ParCpi CpiRegraSuccao(const Projeto& p) {
  ExigeRegra(p, 6);
  const TotaisFaces t = Totais(p);
  const double fim = TabelaSuccao.back().cpi;
  return {PelaRazao(t.A, t.B, t.C + t.D, CalculaCpiSuccao, fim),
          PelaRazao(t.C, t.D, t.A + t.B, CalculaCpiSuccao, fim)};
}

bool PrecondicaoEquilibrio(const Projeto& p) {
  return (p.abertA1_F > 0 || p.abertA2_F > 0 || p.abertA3_F > 0) &&
         (p.abertB1_F > 0 || p.abertB2_F > 0 || p.abertB3_F > 0) && (p.abertC1_F > 0 || p.abertC2_F > 0) &&
         (p.abertD1_F > 0 || p.abertD2_F > 0);
}

ResultadoBalanco IteraEquilibrio(const Projeto& p, Vento vento) {
  return ResolveBalanco(Grupos(p, vento), OpcoesBalanco{});
}

double CalculaCpiEquilibrio(const Projeto& p, Vento vento) {
  ExigeRegra(p, 8);
  return IteraEquilibrio(p, vento).x;
}

std::string MotivoCpiIndisponivel(const Projeto& p, int regra) {
  const bool algumaFixa = TemAberturaFixa(p);
  const char* const semFixas = "Sem aberturas fixas valem as regras 1, 2 e 7.";
  const std::string moveis = "As aberturas móveis não entram nas regras 1 a 8.\r";
  if (regra >= 3 && regra <= 6 && !algumaFixa) {
    return "A regra " + std::to_string(regra) +
           " do Cpi pede uma abertura dominante, e não há abertura fixa em nenhuma parede.\r" + moveis +
           semFixas;
  }
  if (regra == 8 && !PrecondicaoEquilibrio(p)) {
    std::vector<char> faltam;
    if (!(p.abertA1_F > 0 || p.abertA2_F > 0 || p.abertA3_F > 0)) faltam.push_back('A');
    if (!(p.abertB1_F > 0 || p.abertB2_F > 0 || p.abertB3_F > 0)) faltam.push_back('B');
    if (!(p.abertC1_F > 0 || p.abertC2_F > 0)) faltam.push_back('C');
    if (!(p.abertD1_F > 0 || p.abertD2_F > 0)) faltam.push_back('D');
    std::string paredes = faltam.size() == 1 ? "na parede " : "nas paredes ";
    for (std::size_t i = 0; i < faltam.size(); ++i) {
      if (i > 0) paredes += i + 1 == faltam.size() ? " e " : ", ";
      paredes += faltam[i];
    }
    return "A regra 8 do Cpi (balanço das aberturas) pede ao menos uma abertura fixa em cada parede; não há "
           "abertura fixa " +
           paredes + ".\r" + moveis + (algumaFixa ? "Valem as regras 1 a 7." : semFixas);
  }
  if (regra == 9) {
    const bool moveis = TemMovel(p);
    if (algumaFixa || (p.CpiIncluiMoveis && moveis)) return {};
    std::string motivo =
        "A regra 9 do Cpi (balanço das aberturas em cada direção do vento) pede ao menos uma abertura, e não "
        "há ";
    motivo += p.CpiIncluiMoveis ? "nenhuma abertura informada." : "abertura fixa informada.";
    if (!p.CpiIncluiMoveis && moveis) {
      motivo +=
          "\rAs aberturas móveis só entram nela com \"Incluir as aberturas móveis (consideradas abertas)\" "
          "marcado.";
    }
    return motivo + "\rUma edificação sem aberturas é a da regra 7 (efetivamente estanque).";
  }
  return {};
}

ParCpi CalculaCpi(const Projeto& p, int regra) {
  switch (regra) {
    case 1:
    case 2:
    case 7:
      return CpiConstante(regra);
    case 3:
      return CpiRegraBarlavento(p);
    case 4:
      return CpiRegraSotavento(p);
    case 5:
      return CpiRegraSemSuccao(p);
    case 6:
      return CpiRegraSuccao(p);
    case 8: {
      ExigeRegra(p, 8);
      // The wind-90° value first, as the page shows them.
      const double cpi90 = IteraEquilibrio(p, Vento::Graus90).x;
      const double cpi0 = IteraEquilibrio(p, Vento::Graus0).x;
      return {cpi0, cpi90};
    }
    default:
      throw std::invalid_argument("CalculaCpi: regra fora de 1..8 (a regra 9 é DefineCpi)");
  }
}

}  // namespace sopralis
