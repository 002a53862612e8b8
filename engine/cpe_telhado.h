#pragma once

#include "projeto.h"

namespace sopralis {

// The sixteen roof coefficients from b, a, h and beta. A strip Tabela 5 gives
// no local coefficient takes the most negative coefficient, wind at 0° or
// 90°, of the zones it lies in. Throws like
// CalculaCpeParedes (h/b > 6, a/b < 1; the roof has no a/b maximum), and
// ErroForaDaTabela for beta outside 0..60°, before changing any field.
void CalculaCpeTelhado(Projeto& p, char separador = '.');

}  // namespace sopralis
