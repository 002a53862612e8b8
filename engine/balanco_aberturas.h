#pragma once

// The balance of the flows through the openings of a building (NBR 6123,
// Anexo D): the internal coefficient x at which the air that enters equals
// the air that leaves. Each group of openings has an area S and the external
// coefficient c at it; the residual
//   R(x) = sum of S sign(c - x) sqrt|c - x|
// falls as x rises, and the balance is its zero.

#include <array>
#include <cstddef>

namespace sopralis {

struct GrupoBalanco {
  long double area = 0;  // m², summed in extended precision
  double cpe = 0;
};

inline constexpr std::size_t MaxGruposBalanco = 5;

struct GruposBalanco {
  std::array<GrupoBalanco, MaxGruposBalanco> grupos{};
  std::size_t n = 0;

  void Adiciona(long double area, double cpe) { grupos[n++] = {area, cpe}; }
};

struct OpcoesBalanco {
  // A group whose area is zero is left out of the residual.
  bool omiteGruposVazios = false;
  // A term whose coefficient equals the trial value is zero. Without this
  // option its sign (c - x)/|c - x| is 0/0 and the residual fails with
  // ErroOperacaoInvalida.
  bool termoNuloNoCoeficiente = false;
};

// Trial values 0, s·0.001, 2·s·0.001, ..., each formed by adding the step to
// the previous one (s the sign of R(0)).
inline constexpr double PassoBalanco = 0.001;
// No coefficient of the standard's tables comes near 100: a balance out of
// the reach of this many trial values has no meaning for a building.
inline constexpr int LimitePassosBalanco = 100000;
inline constexpr const char* MensagemSemBalanco =
    "O equilíbrio das aberturas não foi alcançado.\rVerifique os dados das aberturas!";

struct ResultadoBalanco {
  double x = 0;    // the first trial value past the balance
  int passos = 0;  // residuals formed, R(0) included
};

// R(x) in m²: the sum formed in extended precision, each square root in
// double. Throws ErroOperacaoInvalida on 0/0 (see OpcoesBalanco) or when the
// sum is not a number.
double ResiduoBalanco(const GruposBalanco& grupos, double x, OpcoesBalanco opcoes);

// The balance: R(0) = 0 gives 0; otherwise the first trial value at which R
// is zero or has the sign opposite to R(0). The result depends only on the
// ratios of the areas. `passos` counts the residuals the stepping below
// forms to reach it (R(0) included), whatever the search forms. Throws
// ErroOperacaoInvalida where the stepping meets a 0/0 term (a coefficient
// on a trial value it visits) and ErroSopralis(MensagemSemBalanco) after
// LimitePassosBalanco residuals without reaching the balance.
//
// R falls as x rises, in floating point too (each term is monotone and so
// is rounding), so the trial values past the balance form one run at the
// end of the grid. ResolveBalanco finds its first member by galloping and
// then bisection over the grid; every result, pass count and error is that
// of ResolveBalancoPorPassos, which visits the trial values one by one and
// stays as the reference.
ResultadoBalanco ResolveBalanco(const GruposBalanco& grupos, OpcoesBalanco opcoes);
ResultadoBalanco ResolveBalancoPorPassos(const GruposBalanco& grupos, OpcoesBalanco opcoes);

// Trial value k of the positive grid (k additions of PassoBalanco to 0),
// 0 <= k < LimitePassosBalanco; the negative grid is its exact mirror.
double ValorDaGrade(int k);

}  // namespace sopralis
