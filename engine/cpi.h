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
// value (the sign term is 0/0).
double CalculaCpiEquilibrio(const Projeto& p, Vento vento);

}  // namespace sopralis
