#pragma once

#include "projeto.h"

namespace sopralis {

// NBR 6123, 4.2 c: q = 0.613 Vk² (N/m², Vk in m/s).
inline constexpr double CoeficientePressaoDinamica = 0.613;

// Vk, q, CoefComb and the sixteen frame loads. Throws ErroEstouro if huge
// inputs overflow; never stores an infinity or NaN.
void CalculaEsforcos(Projeto& p);

// The sixteen frame loads that the internal coefficients `cpiCaso` (one per
// case) would give with the q, p and external coefficients on record.
TabelaPortico CargasComCpi(const Projeto& p, const std::array<double, NumCasos>& cpiCaso);

}  // namespace sopralis
