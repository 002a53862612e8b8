#pragma once

#include <string>

#include "engine/balanco_aberturas.h"
#include "projeto.h"

namespace sopralis {

// The rules of the Cpi page, numbered as its option buttons.
inline constexpr int NumRegrasCpi = 9;

struct ParCpi {
  double cpi1 = 0;  // shown in the first edit of the rule
  double cpi2 = 0;  // shown in the second edit
};

enum class Vento { Graus0, Graus90 };

// Rule constants (1, 2 and 7).
ParCpi CpiConstante(int regra);

// Why rule `regra` cannot be formed for these openings, in the words the
// user reads (which openings are missing and which rules still apply); empty
// when it can. Rules 3 to 6 need a fixed opening somewhere, rule 8 one in
// every wall, rule 9 (engine/cpi_direcoes.h) one opening of any kind it
// counts. The movable openings enter none of the rules 1 to 8.
std::string MotivoCpiIndisponivel(const Projeto& p, int regra);

// Rules 3 to 6 and 8 throw ErroRegraCpi with MotivoCpiIndisponivel when
// they cannot be formed: no value stands in for a missing one.

// Rule 3: dominant opening on the windward face. With every fixed opening
// on the dominant face of a pair, the table's end, +0.8.
ParCpi CpiRegraBarlavento(const Projeto& p);
// Rule 4: dominant opening on the leeward face: CpeB_90 and CpeD_0.
ParCpi CpiRegraSotavento(const Projeto& p);
// Rule 5: dominant opening parallel to the wind, outside high suction.
ParCpi CpiRegraSemSuccao(const Projeto& p);
// Rule 6: dominant opening in a zone of high external suction; with every
// fixed opening on the dominant face, the table's end, -0.9.
ParCpi CpiRegraSuccao(const Projeto& p);

double CalculaCpiBarlavento(double r);
double CalculaCpiSuccao(double r);

// Rule 8 can be formed only when every wall has a fixed opening of positive
// area.
bool PrecondicaoEquilibrio(const Projeto& p);

// Rule 8: the flow balance over the fixed openings for one wind direction
// (engine/balanco_aberturas.h). Throws ErroOperacaoInvalida when a group's
// coefficient equals a trial value (the sign term is 0/0), and
// ErroSopralis(MensagemSemBalanco) when the balance lies out of reach.
double CalculaCpiEquilibrio(const Projeto& p, Vento vento);
ResultadoBalanco IteraEquilibrio(const Projeto& p, Vento vento);

// The pair (Cpi1, Cpi2) of rule 1..8; rule 8 computes the wind-90° value
// first. Throws ErroRegraCpi when the rule cannot be formed.
ParCpi CalculaCpi(const Projeto& p, int regra);

}  // namespace sopralis
