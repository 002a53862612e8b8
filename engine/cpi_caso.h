#pragma once

// The internal pressure coefficient that goes with each load case: the
// first one with both wind directions' first case, the second one with
// their second.

#include "engine/projeto.h"

namespace sopralis {

inline double CpiDoCaso(const Projeto& p, Caso caso) {
  return caso == Vento0Cpi1 || caso == Vento90Cpi1 ? p.Cpi1 : p.Cpi2;
}

}  // namespace sopralis
