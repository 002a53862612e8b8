// End to end through the engine (no Qt): the example building from the
// confirmed geometry to the sixteen frame loads, in the order the wizard
// runs the operations.

#include <gtest/gtest.h>

#include "engine/cpe_paredes.h"
#include "engine/cpe_telhado.h"
#include "engine/cpi.h"
#include "engine/esforcos.h"
#include "engine/fator_s1.h"
#include "engine/fator_s2.h"
#include "engine/fator_s3.h"
#include "engine/geometria.h"

namespace sopralis {
namespace {

// b = 12, a = 30, h = 6, beta = 10°, p = 5, a fixed opening of 4 m² in A1,
// V0 = 35 m/s, flat terrain, category III, group 2, Cpi rule 1. By hand:
//   h1 = 6 tg 10° = 1.057962; zS2 = 7.057962; largest dimension 30: class B
//   S2 = 0.94 × 0.98 × 0.7057962^0.105 = 0.9212 × 0.964080 = 0.888107
//   Vk = 35 × 1 × 0.888107 × 1 = 31.08374 m/s
//   q  = 31.08374² × 0.613 × 0.001 = 966.2008 × 0.000613 = 0.592280 kN/m²
//   q·p = 2.961400 kN/m
// Walls: h/b = 0.5 (band I), a/b = 2.5 (row 2): A1 = B1 = -0.8, A = +0.7,
// B = -0.5. Roof at 10° in band I: E = G = -0.8 at 0°, E = -1.2 and G = -0.4
// at 90°. Rule 1: Cpi1 = +0.2, Cpi2 = -0.3. Loads = (Cpe - Cpi)·q·p:
//   wind 0°,  Cpi1: -1.0 × 2.9614 = -2.9614 on all four members
//   wind 90°, Cpi1: E -1.4 → -4.14596, G -0.6 → -1.77684, A +0.5 → 1.48070, B -0.7 → -2.07298
//   wind 90°, Cpi2: E -0.9 → -2.66526, A +1.0 → 2.96140, B -0.2 → -0.59228
TEST(ExemploEdificio, DaGeometriaAsCargas) {
  Projeto p;
  p.b = 12;
  p.a = 30;
  p.h = 6;
  p.p = 5;
  p.beta = 10;
  ASSERT_EQ(ConfirmaDimensoes(p), ResultadoDimensoes::Aceita);
  CalculaTelhadoPorAngulo(p);
  p.abertA1_F = 4;
  p.V0 = 35;
  EscolheOpcaoS1(p, 1);
  EXPECT_EQ(DefineClasse(p), "B");
  EscolheClasse(p, "B");
  EscolheCategoria(p, 3);
  CalculaS2(p);
  EscolheGrupo(p, 2);
  CalculaCpeParedes(p);
  CalculaCpeTelhado(p);
  const ParCpi cpi = CpiConstante(1);
  p.Cpi1 = cpi.cpi1;
  p.Cpi2 = cpi.cpi2;
  p.CpiCaso = {p.Cpi1, p.Cpi2, p.Cpi1, p.Cpi2};
  CalculaEsforcos(p);

  EXPECT_NEAR(p.h1, 1.057962, 1e-6);
  EXPECT_NEAR(p.S2, 0.888107, 1e-6);
  EXPECT_NEAR(p.Vk, 31.08374, 1e-5);
  EXPECT_NEAR(p.q, 0.592280, 1e-6);
  const double tol = 1e-5;
  for (int e = 0; e < NumElementos; ++e) EXPECT_NEAR(p.EsforcoPortico[Vento0Cpi1][e], -2.96140, tol);
  EXPECT_NEAR(p.EsforcoPortico[Vento90Cpi1][AguaEsquerda], -4.14596, tol);
  EXPECT_NEAR(p.EsforcoPortico[Vento90Cpi1][AguaDireita], -1.77684, tol);
  EXPECT_NEAR(p.EsforcoPortico[Vento90Cpi1][ParedeEsquerda], 1.48070, tol);
  EXPECT_NEAR(p.EsforcoPortico[Vento90Cpi1][ParedeDireita], -2.07298, tol);
  EXPECT_NEAR(p.EsforcoPortico[Vento90Cpi2][AguaEsquerda], -2.66526, tol);
  EXPECT_NEAR(p.EsforcoPortico[Vento90Cpi2][ParedeEsquerda], 2.96140, tol);
  EXPECT_NEAR(p.EsforcoPortico[Vento90Cpi2][ParedeDireita], -0.59228, tol);
}

}  // namespace
}  // namespace sopralis
