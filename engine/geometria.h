#pragma once

#include "projeto.h"

namespace sopralis {

enum class ResultadoDimensoes {
  Aceita,
  ErroDimensional,  // a2 <= 0: warned about, the confirmation goes on
  Rejeitada         // a < b: the geometry fields were cleared, stop here
};

// Steps 2 to 7 of "Confirmar", on b, a, h, p already stored (absolute
// values) by the caller: a1, a2, the a >= b check, b1 and faixaBorda.
ResultadoDimensoes ConfirmaDimensoes(Projeto& p);

// Sets b, b1, a, a1, a2, h, h1, beta and p to 0 (faixaBorda and openings stay).
void LimpaGeometria(Projeto& p);

// Angle mode: h1 from beta (already stored as |angulo|).
void CalculaTelhadoPorAngulo(Projeto& p);

// Roof-height mode: beta from h1 (already stored as |alturaT|). Throws
// ErroDivisaoPorZero when b = 0, ErroOperacaoInvalida when b = h1 = 0.
void CalculaTelhadoPorAltura(Projeto& p);

}  // namespace sopralis
