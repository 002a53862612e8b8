#pragma once

#include "projeto.h"

namespace sopralis {

// CoefComb[case][member] = external coefficient - internal coefficient.
void CombinaCoeficientes(Projeto& p);

// The same sixteen values, returned instead of stored. Throws ErroEstouro if
// a difference overflows (only with coefficients far outside the tables).
TabelaPortico CoeficientesCombinados(const Projeto& p);

}  // namespace sopralis
