#pragma once

// The load pictures: the four loads of each case on the frame, with arrows
// pointing at a member under pressure and away from it under suction.

#include <array>

#include "diagrams/folha.h"
#include "diagrams/figuras.h"
#include "engine/projeto.h"

namespace sopralis {

// Restores `figura` from the template `modelo` (Aux_Rea) and draws on it
// the loads q1 to q4 of one frame, each member's arrows by the sign of its
// load.
void DesenhaCargas(Folha& figura, const Folha& modelo, const std::array<double, NumElementos>& cargas,
                   char separador);

// Restores Resulta1..Resulta4 from Aux_Rea and draws the cases Vento0Cpi1,
// Vento0Cpi2, Vento90Cpi1, Vento90Cpi2 of EsforcoPortico on them. The arrow
// set of each member follows the sign of the stored load, not of its label.
// The frame captions are TituloCpi (Cpi1) for Resulta1 and Resulta3 and
// TituloCpi (Cpi2) for Resulta2 and Resulta4.
void DesenhaEsforcos(Figuras& figuras, const Projeto& projeto, char separador);

}  // namespace sopralis
