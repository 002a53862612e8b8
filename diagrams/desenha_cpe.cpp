/*
 * Fills the five coefficient pictures from a computed Projeto. Each one is assigned a new
 * template, then takes a list of values paired with fixed pixel positions, written one by one
 * through EscreveValor. The positions belong to the template's artwork, so a change to a
 * template's layout needs matching coordinates here.
 */
#include "diagrams/desenha_cpe.h"

#include <initializer_list>

#include "diagrams/escreve_valor.h"
#include "diagrams/templates_cpe.h"

namespace sopralis {

namespace {

// x and y give the top-left corner of the text cell in picture pixels, not the baseline or centre
// of the number.
struct Rotulo {
  double valor;
  int x, y;
};

// Labels go down in list order and each paints its own cell white first, so if two cells
// overlapped, the later one would erase part of the earlier.
void Escreve(Folha& figura, std::initializer_list<Rotulo> rotulos, char separador) {
  for (const Rotulo& r : rotulos) EscreveValor(figura, r.x, r.y, r.valor, separador);
}

}  // namespace

void DesenhaCpeParedes(Figuras& f, const Projeto& p, char separador) {
  f.Cpe_P_0 = ModeloCpeP0();
  Escreve(f.Cpe_P_0,
          {{p.CpeA1_0, 15, 134},
           {p.CpeA2_0, 25, 190},
           {p.CpeA3_0, 35, 266},
           {p.CpeB1_0, 230, 138},
           {p.CpeB2_0, 220, 193},
           {p.CpeB3_0, 210, 270},
           {p.CpeC_0, 122, 75},
           {p.CpeD_0, 122, 360}},
          separador);

  f.Cpe_P_90 = ModeloCpeP90();
  Escreve(f.Cpe_P_90,
          {{p.CpeC1_90, 135, 15},
           {p.CpeC2_90, 182, 26},
           {p.CpeD1_90, 135, 320},
           {p.CpeD2_90, 182, 310},
           {p.CpeA_90, 75, 165},
           {p.CpeB_90, 245, 165}},
          separador);
}

void DesenhaCpeTelhado(Figuras& f, const Projeto& p, char separador) {
  f.Cpe_T_0 = ModeloCpeT0();
  Escreve(f.Cpe_T_0,
          {{p.CpeE_0, 108, 69},
           {p.CpeG_0, 154, 75},
           {p.CpeF_0, 78, 112},
           {p.CpeH_0, 125, 110},
           {p.CpeI_0, 34, 156},
           {p.CpeJ_0, 81, 175}},
          separador);

  f.Cpe_T_90 = ModeloCpeT90();
  Escreve(f.Cpe_T_90,
          {{p.CpeE_90, 114, 60},
           {p.CpeG_90, 159, 60},
           {p.CpeF_90, 88, 99},
           {p.CpeH_90, 129, 106},
           {p.CpeI_90, 54, 135},
           {p.CpeJ_90, 105, 156}},
          separador);

  f.Cpe_T_Esp = ModeloCpeTEsp();
  // Lengths share this picture with the coefficients: faixaBorda is written at three places and a1
  // at one, in the same number format.
  Escreve(f.Cpe_T_Esp,
          {{p.CpeFaixaBeiralF, 30, 140},
           {p.CpeFaixaBeiralE, 15, 112},
           {p.CpeFaixaOitao, 187, 53},
           {p.CpeFaixaCumeeira, 189, 92},
           {p.faixaBorda, 77, 8},
           {p.faixaBorda, 120, 8},
           {p.faixaBorda, 24, 42},
           {p.a1, 40, 70}},
          separador);
}

}  // namespace sopralis
