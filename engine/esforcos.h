#pragma once

#include "projeto.h"

namespace sopralis {

// NBR 6123, 4.2 c: q = 0.613 Vk² (N/m², Vk in m/s).
inline constexpr double CoeficientePressaoDinamica = 0.613;

// Vk, q, CoefComb and the sixteen frame loads. Throws ErroEstouro if huge
// inputs overflow; never stores an infinity or NaN.
void CalculaEsforcos(Projeto& p);

}  // namespace sopralis
