#include "engine/cpi.h"

#include <array>
#include <cmath>
#include <stdexcept>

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
// larger) over the openings of the three other faces; no opening outside the
// dominant face gives 0.0 without reading the table.
template <typename Tabela>
double PelaRazao(double face1, double face2, double outras, Tabela tabela) {
  const bool segunda = face2 > face1;
  const double dominante = segunda ? face2 : face1;
  const double divisor = (segunda ? face1 : face2) + outras;
  if (!(divisor > 0)) return 0.0;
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
struct Grupo {
  long double area;
  double cpe;
};

constexpr std::size_t MaxGrupos = 5;

struct GruposAberturas {
  std::array<Grupo, MaxGrupos> grupos;
  std::size_t n;
};

GruposAberturas Grupos(const Projeto& p, Vento vento) {
  using L = long double;
  if (vento == Vento::Graus0) {
    // The zones of wall B take the coefficients of the matching zones of wall A.
    return {{{{L(p.abertA1_F) + p.abertB1_F, p.CpeA1_0},
              {L(p.abertA2_F) + p.abertB2_F, p.CpeA2_0},
              {L(p.abertA3_F) + p.abertB3_F, p.CpeA3_0},
              {L(p.abertC1_F) + p.abertC2_F, p.CpeC_0},
              {L(p.abertD1_F) + p.abertD2_F, p.CpeD_0}}},
            5};
  }
  // D1 and D2 take the coefficients of C1 and C2.
  return {{{{L(p.abertA1_F) + p.abertA2_F + p.abertA3_F, p.CpeA_90},
            {L(p.abertB1_F) + p.abertB2_F + p.abertB3_F, p.CpeB_90},
            {L(p.abertC1_F) + p.abertD1_F, p.CpeC1_90},
            {L(p.abertC2_F) + p.abertD2_F, p.CpeC2_90},
            {0, 0}}},
          4};
}

// Residual of the flow balance at the trial value x (m²): the sum of
// S·sign(c − x)·√|c − x|, formed in extended precision.
double Residuo(const GruposAberturas& g, double x) {
  long double soma = 0;
  for (std::size_t i = 0; i < g.n; ++i) {
    const double diferenca = g.grupos[i].cpe - x;
    // The sign is (c − x)/|c − x|: 0/0 when the coefficient equals x.
    if (diferenca == 0) throw ErroOperacaoInvalida();
    const long double sinal = diferenca > 0 ? 1.0L : -1.0L;
    soma += g.grupos[i].area * sinal * static_cast<long double>(std::sqrt(std::fabs(diferenca)));
  }
  const double R = static_cast<double>(soma);
  if (std::isnan(R)) throw ErroOperacaoInvalida();
  return R;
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
  const TotaisFaces t = Totais(p);
  return {PelaRazao(t.A, t.B, t.C + t.D, CalculaCpiBarlavento),
          PelaRazao(t.C, t.D, t.A + t.B, CalculaCpiBarlavento)};
}

ParCpi CpiRegraSotavento(const Projeto& p) {
  const TotaisFaces t = Totais(p);
  return {t.B > t.A ? p.CpeB_90 : p.CpeA_90, t.D > t.C ? p.CpeD_0 : p.CpeC_0};
}

ParCpi CpiRegraSemSuccao(const Projeto& p) {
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
  const TotaisFaces t = Totais(p);
  return {PelaRazao(t.A, t.B, t.C + t.D, CalculaCpiSuccao), PelaRazao(t.C, t.D, t.A + t.B, CalculaCpiSuccao)};
}

bool PrecondicaoEquilibrio(const Projeto& p) {
  return (p.abertA1_F > 0 || p.abertA2_F > 0 || p.abertA3_F > 0) &&
         (p.abertB1_F > 0 || p.abertB2_F > 0 || p.abertB3_F > 0) && (p.abertC1_F > 0 || p.abertC2_F > 0) &&
         (p.abertD1_F > 0 || p.abertD2_F > 0);
}

ResultadoEquilibrio IteraEquilibrio(const Projeto& p, Vento vento) {
  const GruposAberturas g = Grupos(p, vento);
  ResultadoEquilibrio res;
  double x = 0.0;
  double anterior = 0.0;
  for (int passo = 1; passo <= LimitePassosEquilibrio; ++passo) {
    const double R = Residuo(g, x);
    if (R > 0) {
      x += PassoEquilibrio;
    } else if (R < 0) {
      x -= PassoEquilibrio;
    }
    res.x = x;
    res.passos = passo;
    if (std::fabs(R) <= ToleranciaEquilibrio) {
      res.fim = FimEquilibrio::Tolerancia;
      return res;
    }
    // R falls as x rises, so the balance lies between the trial values of
    // two passes whose residuals differ in sign; stepping on would only
    // alternate between them.
    if (passo > 1 && ((R > 0) != (anterior > 0))) {
      res.fim = FimEquilibrio::TrocaDeSinal;
      return res;
    }
    anterior = R;
  }
  res.fim = FimEquilibrio::LimitePassos;
  return res;
}

double CalculaCpiEquilibrio(const Projeto& p, Vento vento) {
  const ResultadoEquilibrio res = IteraEquilibrio(p, vento);
  if (res.fim == FimEquilibrio::LimitePassos) throw ErroSopralis(MensagemSemEquilibrio);
  return res.x;
}

}  // namespace sopralis
