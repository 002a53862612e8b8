// Coefficient combinations and frame loads (engine only, no Qt): the worked
// example of the dynamic pressure, the case/member layout of the tables, and
// the overflow guard that keeps infinities out of the record.

#include <gtest/gtest.h>

#include "engine/combinacoes.h"
#include "engine/erros.h"
#include "engine/esforcos.h"

namespace sopralis {
namespace {

// Eight external coefficients, distinct so a mix-up of zones shows.
Projeto ComCoeficientes() {
  Projeto p;
  p.CpeE_0 = -0.8;
  p.CpeG_0 = -0.75;
  p.CpeA1_0 = -0.9;
  p.CpeB1_0 = -0.85;
  p.CpeE_90 = -1.2;
  p.CpeG_90 = -0.4;
  p.CpeA_90 = 0.7;
  p.CpeB_90 = -0.5;
  return p;
}

TEST(CombinaCoeficientes, ExternoMenosInternoPorCasoEMembro) {
  Projeto p = ComCoeficientes();
  p.Cpi1 = 0.2;
  p.Cpi2 = -0.3;
  p.CpiCaso = {p.Cpi1, p.Cpi2, p.Cpi1, p.Cpi2};
  CombinaCoeficientes(p);
  const double esperado[NumCasos][NumElementos] = {
      {-1.0, -0.95, -1.1, -1.05},  // Vento0Cpi1: E, G, A1, B1 minus +0.2
      {-0.5, -0.45, -0.6, -0.55},  // Vento0Cpi2: minus -0.3
      {-1.4, -0.6, 0.5, -0.7},     // Vento90Cpi1: E, G, A, B minus +0.2
      {-0.9, -0.1, 1.0, -0.2},     // Vento90Cpi2
  };
  for (int c = 0; c < NumCasos; ++c) {
    for (int e = 0; e < NumElementos; ++e) {
      SCOPED_TRACE(testing::Message() << "caso " << c << " elemento " << e);
      EXPECT_NEAR(p.CoefComb[c][e], esperado[c][e], 1e-12);
    }
  }
}

TEST(CombinaCoeficientes, CpiNulosRepetemOsExternos) {
  Projeto p = ComCoeficientes();
  CombinaCoeficientes(p);
  EXPECT_EQ(p.CoefComb[Vento0Cpi1], p.CoefComb[Vento0Cpi2]);
  EXPECT_EQ(p.CoefComb[Vento90Cpi1][ParedeEsquerda], p.CpeA_90);
  EXPECT_EQ(p.CoefComb[Vento0Cpi1][AguaDireita], p.CpeG_0);
}

TEST(CalculaEsforcos, ExemploResolvido) {
  // V0 = 40 m/s, all factors 1: q = 1600 × 0.613 × 0.001 = 0.9808 kN/m².
  // With p = 5 m: -0.8 - 0.2 = -1.0 gives -4.904 kN/m, -0.8 + 0.3 = -0.5
  // gives -2.452; the wall at +0.7 gives 2.452 and 4.904.
  Projeto p = ComCoeficientes();
  p.V0 = 40;
  p.S1 = p.S2 = p.S2Vento0 = p.S3 = 1.0;
  p.p = 5;
  p.Cpi1 = 0.2;
  p.Cpi2 = -0.3;
  p.CpiCaso = {p.Cpi1, p.Cpi2, p.Cpi1, p.Cpi2};
  CalculaEsforcos(p);
  EXPECT_DOUBLE_EQ(p.Vk, 40);
  EXPECT_DOUBLE_EQ(p.q, 0.9808);
  EXPECT_NEAR(p.EsforcoPortico[Vento0Cpi1][AguaEsquerda], -4.904, 1e-12);
  EXPECT_NEAR(p.EsforcoPortico[Vento0Cpi2][AguaEsquerda], -2.452, 1e-12);
  EXPECT_NEAR(p.EsforcoPortico[Vento90Cpi1][ParedeEsquerda], 2.452, 1e-12);
  EXPECT_NEAR(p.EsforcoPortico[Vento90Cpi2][ParedeEsquerda], 4.904, 1e-12);
  // The two cases of one wind differ by (Cpi2 - Cpi1)·q·p for every member.
  for (int e = 0; e < NumElementos; ++e) {
    EXPECT_NEAR(p.EsforcoPortico[Vento0Cpi1][e] - p.EsforcoPortico[Vento0Cpi2][e], -0.5 * 0.9808 * 5, 1e-12);
    EXPECT_NEAR(p.EsforcoPortico[Vento90Cpi1][e] - p.EsforcoPortico[Vento90Cpi2][e], -0.5 * 0.9808 * 5,
                1e-12);
  }
}

TEST(CalculaEsforcos, DistanciaNulaEFatorS1Nulo) {
  Projeto p = ComCoeficientes();
  p.V0 = 40;
  p.S2 = 1;
  p.p = 0;
  CalculaEsforcos(p);
  EXPECT_DOUBLE_EQ(p.q, 0.9808);
  for (const auto& caso : p.EsforcoPortico) {
    for (double carga : caso) EXPECT_EQ(carga, 0.0);
  }
  p.p = 5;
  p.S1 = 0;  // option 2 without "Calcular"
  CalculaEsforcos(p);
  EXPECT_EQ(p.Vk, 0.0);
  EXPECT_EQ(p.q, 0.0);
  EXPECT_EQ(p.EsforcoPortico[Vento0Cpi1][AguaEsquerda], 0.0);
}

TEST(CalculaEsforcos, EstouroDeixaOsResultadosAnteriores) {
  Projeto p = ComCoeficientes();
  p.V0 = 40;
  p.S2 = 1;
  p.p = 5;
  CalculaEsforcos(p);
  const Projeto antes = p;

  p.V0 = 1e200;  // Vk² overflows
  try {
    CalculaEsforcos(p);
    FAIL();
  } catch (const ErroEstouro& e) {
    EXPECT_STREQ(e.what(), "Floating point overflow");
  }
  p.V0 = 1e150;  // q = 6.1e296 is still finite, q·p is not
  p.p = 1e20;
  EXPECT_THROW(CalculaEsforcos(p), ErroEstouro);

  EXPECT_EQ(p.Vk, antes.Vk);
  EXPECT_EQ(p.q, antes.q);
  EXPECT_EQ(p.CoefComb, antes.CoefComb);
  EXPECT_EQ(p.EsforcoPortico, antes.EsforcoPortico);
}

}  // namespace
}  // namespace sopralis
