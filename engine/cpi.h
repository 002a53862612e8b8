#pragma once

#include "projeto.h"

namespace sopralis {

struct ParCpi {
  double cpi1 = 0;  // shown in the first edit of the rule
  double cpi2 = 0;  // shown in the second edit
};

enum class Vento { Graus0, Graus90 };

// Rule constants (1, 2 and 7).
ParCpi CpiConstante(int regra);

// Rule 3: dominant opening on the windward face.
ParCpi CpiRegraBarlavento(const Projeto& p);
// Rule 4: dominant opening on the leeward face.
ParCpi CpiRegraSotavento(const Projeto& p);
// Rule 5: dominant opening parallel to the wind, outside high suction.
ParCpi CpiRegraSemSuccao(const Projeto& p);
// Rule 6: dominant opening in a zone of high external suction.
ParCpi CpiRegraSuccao(const Projeto& p);

double CalculaCpiBarlavento(double r);
double CalculaCpiSuccao(double r);

// Rule 8 is computed only when every wall has a fixed opening of positive area.
bool PrecondicaoEquilibrio(const Projeto& p);

// Rule 8: the flow balance over all openings for one wind direction.
// Throws ErroOperacaoInvalida when a group's coefficient equals the trial
// value (the sign term is 0/0), and ErroSopralis(MensagemSemEquilibrio) if
// the iteration reaches LimitePassosEquilibrio without ending.
double CalculaCpiEquilibrio(const Projeto& p, Vento vento);

// The iteration behind CalculaCpiEquilibrio. From x = 0, each pass forms the
// residual R(x) = sum of S sign(c - x) sqrt|c - x|, steps x by 0.001 towards
// the balance (up for R > 0, down for R < 0) and then ends if |R| <= 0.1 m².
// It also ends when R has changed sign since the previous pass: the balance
// then lies between the last two trial values and further passes would only
// alternate between them. Either way the value returned is x after the
// pass's step.
inline constexpr double PassoEquilibrio = 0.001;
inline constexpr double ToleranciaEquilibrio = 0.1;  // m²
inline constexpr int LimitePassosEquilibrio = 100000;
inline constexpr const char* MensagemSemEquilibrio =
    "O equilíbrio das aberturas não foi alcançado.\rVerifique os dados das aberturas!";

enum class FimEquilibrio { Tolerancia, TrocaDeSinal, LimitePassos };

struct ResultadoEquilibrio {
  double x = 0;
  int passos = 0;
  FimEquilibrio fim = FimEquilibrio::LimitePassos;
};

ResultadoEquilibrio IteraEquilibrio(const Projeto& p, Vento vento);

}  // namespace sopralis
