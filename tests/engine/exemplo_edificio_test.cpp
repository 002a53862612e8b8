// End to end through the engine (no Qt): the example building from the
// confirmed geometry to the sixteen frame loads, in the order the wizard
// runs the operations.

#include <gtest/gtest.h>

#include "engine/cpe_paredes.h"
#include "engine/cpe_telhado.h"
#include "engine/cpi.h"
#include "engine/cpi_direcoes.h"
#include "engine/esforcos.h"
#include "engine/fator_s1.h"
#include "engine/fator_s2.h"
#include "engine/fator_s3.h"
#include "engine/geometria.h"
#include "tests/support/nome_do_caso.h"

namespace sopralis {
namespace {

// b = 12, a = 30, h = 6, beta = 10°, p = 5, a fixed opening of 4 m² in A1,
// V0 = 35 m/s, flat terrain, category III, group 2, Cpi rule 1. By hand:
//   h1 = 6 tg 10° = 1.057962; zS2 = 7.057962
//   wind across, long wall 30 × 7.06: class B
//     S2 = 0.94 × 0.98 × 0.7057962^0.105 = 0.9212 × 0.964080 = 0.888107
//     Vk = 35 × 1 × 0.888107 × 1 = 31.08374 m/s
//     q  = 31.08374² × 0.613 × 0.001 = 966.2008 × 0.000613 = 0.592280 kN/m²
//     q·p = 2.961400 kN/m
//   wind along, gable 12 × 7.06: class A
//     S2 = 0.94 × 1.00 × 0.7057962^0.10 = 0.94 × 0.965757 = 0.907812
//     Vk = 35 × 0.907812 = 31.77341 m/s
//     q  = 31.77341² × 0.000613 = 0.618854 kN/m², q·p = 3.094269 kN/m
// Walls: h/b = 0.5 (band I), a/b = 2.5 (row 2): A1 = B1 = -0.8, A = +0.7,
// B = -0.5. Roof at 10° in band I: E = G = -0.8 at 0°, E = -1.2 and G = -0.4
// at 90°. Rule 1: Cpi1 = +0.2, Cpi2 = -0.3. Loads = (Cpe - Cpi)·q·p:
//   wind 0°,  Cpi1: -1.0 × 3.094269 = -3.094269 on all four members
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
  EXPECT_EQ(p.ClasseVento0, "A");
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
  EXPECT_NEAR(p.S2Vento0, 0.907812, 1e-6);
  EXPECT_NEAR(p.VkVento0, 31.77341, 1e-5);
  EXPECT_NEAR(p.qVento0, 0.618854, 1e-6);
  const double tol = 1e-5;
  for (int e = 0; e < NumElementos; ++e) EXPECT_NEAR(p.EsforcoPortico[Vento0Cpi1][e], -3.094269, tol);
  EXPECT_NEAR(p.EsforcoPortico[Vento90Cpi1][AguaEsquerda], -4.14596, tol);
  EXPECT_NEAR(p.EsforcoPortico[Vento90Cpi1][AguaDireita], -1.77684, tol);
  EXPECT_NEAR(p.EsforcoPortico[Vento90Cpi1][ParedeEsquerda], 1.48070, tol);
  EXPECT_NEAR(p.EsforcoPortico[Vento90Cpi1][ParedeDireita], -2.07298, tol);
  EXPECT_NEAR(p.EsforcoPortico[Vento90Cpi2][AguaEsquerda], -2.66526, tol);
  EXPECT_NEAR(p.EsforcoPortico[Vento90Cpi2][ParedeEsquerda], 2.96140, tol);
  EXPECT_NEAR(p.EsforcoPortico[Vento90Cpi2][ParedeDireita], -0.59228, tol);
}

// NBR 6123, 5.3.2: the class is that of the frontal surface, h + h1 high.
// Category III, flat terrain, V0 = 35 m/s, group 2, rule 1, p = 5 m. By
// hand, S2 = b·Fr·(z/10)^p with (b, p, Fr) = (0.94, 0.10, 1.00) for A,
// (0.94, 0.105, 0.98) for B, (0.93, 0.115, 0.95) for C, z = h + b/2·tg β:
//   20 × 60 × 7, 10°: z = 8.763; across 60 m C, S2 = 0.8702; along 20 m A, 0.9277
//   22 × 60 × 7, 10°: z = 8.940; across C, 0.8722; along 22 m B, 0.9104
//   20 × 40 × 7, 10°: z = 8.763; across B, 0.9085; along A, 0.9277
//   15 × 20 × 18, 20°: z = 20.730 sets both classes: B, 0.9945
//   12 × 18 × 6, 10°: z = 7.058; A both, 0.9078
struct CasoDirecao {
  const char* nome;
  double b, a, h, beta;
  const char* classe;
  const char* classeVento0;
  double S2, S2Vento0;
};

const CasoDirecao CasosDirecao[] = {
    {"20 x 60 x 7: C atravessado, A ao longo", 20, 60, 7, 10, "C", "A", 0.8702, 0.9277},
    {"22 x 60 x 7: C atravessado, B ao longo", 22, 60, 7, 10, "C", "B", 0.8722, 0.9104},
    {"20 x 40 x 7: B atravessado, A ao longo", 20, 40, 7, 10, "B", "A", 0.9085, 0.9277},
    {"15 x 20 x 18 a 20 graus: o topo faz B nas duas", 15, 20, 18, 20, "B", "B", 0.9945, 0.9945},
    {"12 x 18 x 6: A nas duas", 12, 18, 6, 10, "A", "A", 0.9078, 0.9078},
};

class S2PorDirecao : public testing::TestWithParam<CasoDirecao> {};

// Each wind with the S2 of its frontal surface, never below the one
// across; the loads of the wind along the ridge (0° and 180°) scale by
// qVento0, those across by q.
TEST_P(S2PorDirecao, CadaVentoComASuaClasse) {
  const CasoDirecao& c = GetParam();
  Projeto p;
  p.b = c.b;
  p.a = c.a;
  p.h = c.h;
  p.p = 5;
  p.beta = c.beta;
  ASSERT_NE(ConfirmaDimensoes(p), ResultadoDimensoes::Rejeitada);
  CalculaTelhadoPorAngulo(p);
  p.V0 = 35;
  EscolheOpcaoS1(p, 1);
  EXPECT_EQ(DefineClasse(p), c.classe);
  EXPECT_EQ(p.ClasseVento0, c.classeVento0);
  EscolheCategoria(p, 3);
  CalculaS2(p);
  EXPECT_NEAR(p.S2, c.S2, 5e-5);
  EXPECT_NEAR(p.S2Vento0, c.S2Vento0, 5e-5);
  EXPECT_GE(p.S2Vento0, p.S2);
  EscolheGrupo(p, 2);
  CalculaCpeParedes(p);
  CalculaCpeTelhado(p);
  DefineCpi(p, 1);
  CalculaEsforcos(p);
  EXPECT_NEAR(p.qVento0 / p.q, (p.S2Vento0 / p.S2) * (p.S2Vento0 / p.S2), 1e-12);
  for (int caso = 0; caso < NumCasos; ++caso) {
    const double q = caso < Vento90Cpi1 ? p.qVento0 : p.q;
    EXPECT_EQ(PressaoDoCaso(p, caso), q) << caso;
    for (int e = 0; e < NumElementos; ++e)
      EXPECT_NEAR(p.EsforcoPortico[caso][e], p.CoefComb[caso][e] * q * p.p, 1e-12) << caso << " " << e;
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, S2PorDirecao, testing::ValuesIn(CasosDirecao), teste::PeloNome());

}  // namespace
}  // namespace sopralis
