#pragma once

#include "projeto.h"

namespace sopralis {

// The fifteen wall coefficients from b, a and h. Throws ErroDivisaoPorZero
// (b = 0), ErroOperacaoInvalida (b = h = 0) or ErroForaDaTabela (a/b > 4 or
// h/b > 6) before changing any field.
void CalculaCpeParedes(Projeto& p);

}  // namespace sopralis
