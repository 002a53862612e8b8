#pragma once

// The external pressure coefficients written onto their five pictures.
// Each picture is first brought back to its template, so that no digit of
// an earlier, wider label survives a recalculation.

#include "diagrams/figuras.h"
#include "engine/projeto.h"

namespace sopralis {

// Cpe_P_0, then Cpe_P_90 (the wall coefficients).
void DesenhaCpeParedes(Figuras& figuras, const Projeto& projeto, char separador);

// Cpe_T_0, Cpe_T_90, then Cpe_T_Esp (roof coefficients, local strips and
// the strip widths).
void DesenhaCpeTelhado(Figuras& figuras, const Projeto& projeto, char separador);

}  // namespace sopralis
