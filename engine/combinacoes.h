#pragma once

#include "projeto.h"

namespace sopralis {

// CoefComb[case][member] = external coefficient - CpiCaso[case].
void CombinaCoeficientes(Projeto& p);

// The same sixteen values, returned instead of stored. Throws ErroEstouro if
// a difference overflows (only with coefficients far outside the tables).
TabelaPortico CoeficientesCombinados(const Projeto& p);
// The same with the internal coefficient of each case given.
TabelaPortico CoeficientesCombinados(const Projeto& p, const std::array<double, NumCasos>& cpiCaso);

}  // namespace sopralis
