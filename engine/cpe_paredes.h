#pragma once

#include "projeto.h"

namespace sopralis {

// The fifteen wall coefficients from b, a and h. Throws ErroDivisaoPorZero
// (b = 0), ErroOperacaoInvalida (b = h = 0) or ErroForaDaTabela (h/b > 6
// or a/b < 1) before changing any field. Beyond a/b = 4, where the table
// stops, its row 2 <= a/b <= 4 holds. The separator is the one
// the refusal message writes its numbers with.
void CalculaCpeParedes(Projeto& p, char separador = '.');

}  // namespace sopralis
