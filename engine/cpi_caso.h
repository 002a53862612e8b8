#pragma once

// The internal pressure coefficient that goes with each load case: under
// rules 1 to 8 the first one with both wind directions' first case, the
// second one with their second; under rule 9 each case's own direction.

#include "engine/projeto.h"

namespace sopralis {

inline double CpiDoCaso(const Projeto& p, Caso caso) { return p.CpiCaso[static_cast<std::size_t>(caso)]; }

}  // namespace sopralis
