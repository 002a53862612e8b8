#pragma once

#include "projeto.h"

namespace sopralis {

// NBR 6123, 4.2 c: q = 0.613 Vk² (N/m², Vk in m/s).
inline constexpr double CoeficientePressaoDinamica = 0.613;

// Vk and q of each wind (across: Vk, q; along the ridge: VkVento0,
// qVento0), CoefComb and the sixteen frame loads, each case with the q of
// its wind. Throws ErroEstouro if huge inputs overflow; never stores an
// infinity or NaN.
void CalculaEsforcos(Projeto& p);

// The dynamic pressure load case `caso` is computed with: qVento0 for the
// wind along the ridge, q for the wind across.
double PressaoDoCaso(const Projeto& p, int caso);

// The sixteen frame loads that the internal coefficients `cpiCaso` (one per
// case) would give with the q of each case, p and the external
// coefficients on record.
TabelaPortico CargasComCpi(const Projeto& p, const std::array<double, NumCasos>& cpiCaso);

}  // namespace sopralis
