#pragma once

#include "projeto.h"

namespace sopralis {

// Vk, q, CoefComb and the sixteen frame loads. Throws ErroEstouro if huge
// inputs overflow; never stores an infinity or NaN.
void CalculaEsforcos(Projeto& p);

}  // namespace sopralis
