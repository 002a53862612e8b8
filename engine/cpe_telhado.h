#pragma once

#include "projeto.h"

namespace sopralis {

// The sixteen roof coefficients from b, a, h and beta. Throws like
// CalculaCpeParedes (h/b > 6, a/b < 1; the roof has no a/b maximum), and
// ErroForaDaTabela for beta outside 0..60°, before changing any field.
void CalculaCpeTelhado(Projeto& p, char separador = '.');

}  // namespace sopralis
