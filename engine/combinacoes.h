#pragma once

#include "projeto.h"

namespace sopralis {

// CoefComb[case][member] = external coefficient - internal coefficient.
void CombinaCoeficientes(Projeto& p);

}  // namespace sopralis
