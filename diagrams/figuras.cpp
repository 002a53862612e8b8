/*
 * Builds the full set of diagram pictures, first as blank templates and then filled from a
 * project. The filled set starts as a copy of the templates, and each drawing step overwrites its
 * own pictures in that copy.
 */
#include "diagrams/figuras.h"

#include "diagrams/desenha_combinacoes.h"
#include "diagrams/desenha_cpe.h"
#include "diagrams/desenha_esforcos.h"
#include "diagrams/templates_combinacoes.h"
#include "diagrams/templates_cpe.h"
#include "diagrams/templates_esforcos.h"

namespace sopralis {

Figuras CriaFiguras() {
  Figuras f;
  f.Cpe_P_0 = ModeloCpeP0();
  f.Cpe_P_90 = ModeloCpeP90();
  f.Cpe_T_0 = ModeloCpeT0();
  f.Cpe_T_90 = ModeloCpeT90();
  f.Cpe_T_Esp = ModeloCpeTEsp();
  f.Image_AuxT90 = ModeloImageAuxT90();
  f.Image_Aux0 = ModeloCombinacao0();
  f.Image_Aux90 = ModeloCombinacao90();
  f.Comb_0_1 = f.Comb_0_2 = f.Image_Aux0;
  f.Comb_90_1 = f.Comb_90_2 = f.Image_Aux90;
  f.Aux_Rea = ModeloEsforcos();
  f.Resulta1 = f.Resulta2 = f.Resulta3 = f.Resulta4 = f.Aux_Rea;
  return f;
}

Figuras DesenhaFigurasDoProjeto(const Projeto& projeto, char separador) {
  // The templates never change: drawn once per run, then shared (a Folha
  // copy is its own only once written on).
  static const Figuras modelos = CriaFiguras();
  // Starting from the copy matters: DesenhaEsforcos restores its four pictures from f.Aux_Rea, so
  // that member must already hold its template. Drawing on f leaves the shared set unmarked for
  // the next call.
  Figuras f = modelos;
  DesenhaCpeParedes(f, projeto, separador);
  DesenhaCpeTelhado(f, projeto, separador);
  DesenhaCombinacoes(f, projeto, separador);
  DesenhaEsforcos(f, projeto, separador);
  return f;
}

}  // namespace sopralis
