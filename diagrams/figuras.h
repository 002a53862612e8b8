#pragma once

// Every diagram picture of the main window, with the hidden templates the
// drawing steps restore them from.

#include "diagrams/folha.h"

namespace sopralis {

struct Figuras {
  Folha Cpe_P_0, Cpe_P_90, Cpe_T_0, Cpe_T_90, Cpe_T_Esp, Image_AuxT90;
  Folha Comb_0_1, Comb_0_2, Comb_90_1, Comb_90_2, Image_Aux0, Image_Aux90;
  Folha Resulta1, Resulta2, Resulta3, Resulta4, Aux_Rea;
};

// Every picture holding its template. Needs a QGuiApplication (fonts).
Figuras CriaFiguras();

struct Projeto;

// Every picture drawn from a computed project, as the pages draw them on
// their way: the external coefficients, the combinations and the loads.
Figuras DesenhaFigurasDoProjeto(const Projeto& projeto, char separador);

}  // namespace sopralis
