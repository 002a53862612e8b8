#pragma once

// Where each coefficient and factor of a computed project comes from: the
// item or table of NBR 6123/1988, the row and column by their ratios, and
// the tabulated values it was interpolated between. One text per field,
// read alike by the memo, the pages' tooltips and the JSON.

#include <string>
#include <string_view>
#include <vector>

#include "projeto.h"

namespace sopralis {

struct Fonte {
  std::string_view campo;  // the field of Projeto: "CpeA1_0", "S2", "Cpi1"...
  std::string texto;
};

// The sources of S1, S2 (and S2Vento0), S3, the wall and roof coefficients,
// CpeMedio, Cpi1 and Cpi2, in that order; numbers with the separator given.
// A field the project has not reached yet is left out.
std::vector<Fonte> FontesDoProjeto(const Projeto& p, char separador);

// The source of one field, empty when it has none.
std::string FonteDe(const Projeto& p, std::string_view campo, char separador);

// The text of a Cpi rule (1 to 9) as the memo states it, with its item.
std::string TextoRegraCpi(int regra, char separador);

}  // namespace sopralis
