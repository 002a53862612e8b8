#pragma once

#include "projeto.h"

namespace sopralis {

// The sixteen roof coefficients from b, a, h and beta. Throws like
// CalculaCpeParedes, and ErroForaDaTabela for beta above 60°, before
// changing any field.
void CalculaCpeTelhado(Projeto& p);

}  // namespace sopralis
