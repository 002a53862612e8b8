// The loads on every frame line (engine only, no Qt): where the frames
// stand and what strip each carries, the zones a strip crosses along the
// length, the cases of each Cpi rule, the members at 270°, the envelope
// over every frame and case, the runs of frames with equal loads and the
// governing frame of each case.

#include "engine/porticos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/cpe_paredes.h"
#include "engine/cpe_telhado.h"
#include "engine/cpi_direcoes.h"
#include "engine/esforcos.h"
#include "engine/fator_s1.h"
#include "engine/fator_s2.h"
#include "engine/fator_s3.h"
#include "engine/geometria.h"

namespace sopralis {
namespace {

// A shed with round coefficients, so that every load can be summed by
// hand: q = 1 kN/m² in both winds, Cpi1 = 0, Cpi2 = -0.5 (rule 1's slot).
// Along the ridge the roof on A's side reads E -1.0, F -0.5, I -0.2 and wall
// A reads A1 -0.8, A2 -0.4, A3 -0.1; across, E -1.2, G -0.4, A +0.7, B -0.5.
Projeto Galpao(double a, double p, double a1) {
  Projeto g;
  g.a = a;
  g.b = 20;
  g.p = p;
  g.a1 = a1;
  g.q = g.qVento0 = 1;
  g.OpcaoCpi = 1;
  g.Cpi1 = 0;
  g.Cpi2 = -0.5;
  g.CpeE_0 = -1.0, g.CpeF_0 = -0.5, g.CpeI_0 = -0.2;
  g.CpeG_0 = -1.0, g.CpeH_0 = -0.5, g.CpeJ_0 = -0.2;
  g.CpeA1_0 = -0.8, g.CpeA2_0 = -0.4, g.CpeA3_0 = -0.1;
  g.CpeB1_0 = -0.8, g.CpeB2_0 = -0.4, g.CpeB3_0 = -0.1;
  g.CpeE_90 = -1.2, g.CpeG_90 = -0.4, g.CpeA_90 = 0.7, g.CpeB_90 = -0.5;
  return g;
}

const CasoPortico& Caso(const LinhaPortico& l, Direcao d, int cpi) {
  for (int c = 0; c < l.numCasos; ++c)
    if (l.casos[static_cast<std::size_t>(c)].direcao == d &&
        l.casos[static_cast<std::size_t>(c)].cpiDaPagina == cpi)
      return l.casos[static_cast<std::size_t>(c)];
  throw std::logic_error("sem o caso");
}

TEST(Porticos, ComprimentoNaoMultiploDeP) {
  // a = 23, p = 5: frames at 0, 5, 10, 15, 20 and 23; the last bay is 3 m.
  const std::vector<LinhaPortico> l = CalculaPorticos(Galpao(23, 5, 5));
  ASSERT_EQ(l.size(), 6u);
  const double x[] = {0, 5, 10, 15, 20, 23};
  const double largura[] = {2.5, 5, 5, 5, 4, 1.5};
  double soma = 0;
  for (std::size_t i = 0; i < l.size(); ++i) {
    EXPECT_DOUBLE_EQ(l[i].x, x[i]) << i;
    EXPECT_DOUBLE_EQ(l[i].largura, largura[i]) << i;
    soma += l[i].largura;
  }
  EXPECT_DOUBLE_EQ(soma, 23);
  // A multiple of p has no short bay, even where a/p rounds below n.
  EXPECT_EQ(CalculaPorticos(Galpao(0.3 * 3, 0.3, 0.1)).size(), 4u);
}

// a = 40, p = 5, a1 = 7: the frame at x = 5 carries 2.5 to 7.5 m, 4.5 m
// in the zones of the gable and 0.5 m beyond a1. By hand, at 0° with
// Cpi1 = 0: roof A side -1.0 × 4.5 - 0.5 × 0.5 = -4.75; wall A
// -0.8 × 4.5 - 0.4 × 0.5 = -3.8. At 180° the same frame is 32.5 to
// 37.5 m from gable D: zone I and A3, -0.2 × 5 = -1.0 and -0.1 × 5 = -0.5.
TEST(Porticos, FaixaQueCruzaOLimiteDasZonasPesaPeloComprimento) {
  const std::vector<LinhaPortico> l = CalculaPorticos(Galpao(40, 5, 7));
  ASSERT_EQ(l.size(), 9u);
  const CasoPortico& c0 = Caso(l[1], Direcao0, 1);
  ASSERT_EQ(ZonasDe(l[1], c0, AguaEsquerda).quantas, 2);
  EXPECT_STREQ(ZonasDe(l[1], c0, AguaEsquerda).zonas[0].zona, "E");
  EXPECT_DOUBLE_EQ(ZonasDe(l[1], c0, AguaEsquerda).zonas[0].comprimento, 4.5);
  EXPECT_STREQ(ZonasDe(l[1], c0, AguaEsquerda).zonas[1].zona, "F");
  EXPECT_DOUBLE_EQ(ZonasDe(l[1], c0, AguaEsquerda).zonas[1].comprimento, 0.5);
  EXPECT_NEAR(c0.cargas[AguaEsquerda], -4.75, 1e-12);
  EXPECT_NEAR(c0.cargas[ParedeEsquerda], -3.8, 1e-12);
  const CasoPortico& c180 = Caso(l[1], Direcao180, 1);
  EXPECT_STREQ(ZonasDe(l[1], c180, AguaEsquerda).zonas[0].zona, "I");
  EXPECT_NEAR(c180.cargas[AguaEsquerda], -1.0, 1e-12);
  EXPECT_NEAR(c180.cargas[ParedeEsquerda], -0.5, 1e-12);
  // The gable frame at x = a is the windward one at 180°: 2.5 m of E.
  EXPECT_NEAR(Caso(l.back(), Direcao180, 1).cargas[AguaEsquerda], -2.5, 1e-12);
  // Frame at x = 20 (17.5 to 22.5) spans a/2: 2.5 m of F and 2.5 m of I.
  EXPECT_NEAR(Caso(l[4], Direcao0, 1).cargas[AguaEsquerda], -0.5 * 2.5 - 0.2 * 2.5, 1e-12);
}

// The frame is always seen with wall A on the left: at 270° the wind meets
// wall B (q4) and the roof on B's side (q2), which take the windward
// coefficients A and E of 90°. Cpi2 = -0.5, width 5: 90° q1 (-1.2 + 0.5)·5
// = -3.5, q3 (0.7 + 0.5)·5 = 6.0; 270° q2 -3.5, q4 6.0, q1 (-0.4 + 0.5)·5
// = 0.5, q3 0.
TEST(Porticos, A270GrausAParedeABarlaventoEQ4) {
  const LinhaPortico l = CalculaPorticos(Galpao(40, 5, 7))[2];
  const CasoPortico& c90 = Caso(l, Direcao90, 2);
  const CasoPortico& c270 = Caso(l, Direcao270, 2);
  EXPECT_NEAR(c90.cargas[AguaEsquerda], -3.5, 1e-12);
  EXPECT_NEAR(c90.cargas[ParedeEsquerda], 6.0, 1e-12);
  EXPECT_NEAR(c270.cargas[AguaDireita], -3.5, 1e-12);
  EXPECT_NEAR(c270.cargas[ParedeDireita], 6.0, 1e-12);
  EXPECT_NEAR(c270.cargas[AguaEsquerda], 0.5, 1e-12);
  EXPECT_NEAR(c270.cargas[ParedeEsquerda], 0.0, 1e-12);
  EXPECT_STREQ(ZonasDe(l, c270, ParedeDireita).zonas[0].zona, "A");
}

// Rules 1 to 8: four directions with each Cpi of the page; rule 9: each
// direction with its own balance, in the order of CpiCaso (0°, 180°, 90°,
// 270°). The wind along the ridge takes qVento0, the wind across q.
TEST(Porticos, CasosDeCadaRegraECadaVentoComOSeuQ) {
  Projeto g = Galpao(40, 5, 7);
  g.qVento0 = 2;
  const LinhaPortico regra1 = CalculaPorticos(g)[3];
  ASSERT_EQ(regra1.numCasos, 8);
  EXPECT_NEAR(Caso(regra1, Direcao0, 2).cargas[AguaEsquerda], 2 * (-0.5 + 0.5) * 5, 1e-12);
  EXPECT_NEAR(Caso(regra1, Direcao90, 1).cargas[ParedeEsquerda], 1 * 0.7 * 5, 1e-12);

  g.OpcaoCpi = 9;
  g.CpiCaso = {-0.3, 0.1, 0.2, -0.6};
  const LinhaPortico regra9 = CalculaPorticos(g)[3];
  ASSERT_EQ(regra9.numCasos, 4);
  const Direcao ordem[] = {Direcao0, Direcao180, Direcao90, Direcao270};
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(regra9.casos[static_cast<std::size_t>(c)].direcao, ordem[c]);
    EXPECT_EQ(regra9.casos[static_cast<std::size_t>(c)].cpi, g.CpiCaso[static_cast<std::size_t>(c)]);
    EXPECT_EQ(regra9.casos[static_cast<std::size_t>(c)].cpiDaPagina, 0);
  }
  // x = 15 is 12.5 to 17.5 m, all in F at 0°: 2·(-0.5 + 0.3)·5.
  EXPECT_NEAR(regra9.casos[0].cargas[AguaEsquerda], 2 * (-0.5 + 0.3) * 5, 1e-12);
}

TEST(Porticos, EnvoltoriaComOPorticoEOCaso) {
  const std::vector<LinhaPortico> l = CalculaPorticos(Galpao(40, 5, 7));
  const Envoltoria env = CalculaEnvoltoria(l);
  // Wall A: the largest pressure is 90° with Cpi2 on a full bay,
  // (0.7 + 0.5)·5 = 6.0, first reached by frame 2; the largest suction 0°
  // with Cpi1 on frame 2 (x = 5), -3.8, which frame 8 repeats at 180°.
  EXPECT_NEAR(env[ParedeEsquerda].pressaoMax, 6.0, 1e-12);
  EXPECT_EQ(env[ParedeEsquerda].porticoPressao, 2);
  EXPECT_EQ(l[1].casos[static_cast<std::size_t>(env[ParedeEsquerda].casoPressao)].direcao, Direcao90);
  EXPECT_NEAR(env[ParedeEsquerda].succaoMax, -3.8, 1e-12);
  EXPECT_EQ(env[ParedeEsquerda].porticoSuccao, 2);
  EXPECT_EQ(l[1].casos[static_cast<std::size_t>(env[ParedeEsquerda].casoSuccao)].direcao, Direcao0);
  // Roof on B's side: windward at 270°, -1.2·5 = -6.0 with Cpi1.
  EXPECT_NEAR(env[AguaDireita].succaoMax, -6.0, 1e-12);
  EXPECT_EQ(l[1].casos[static_cast<std::size_t>(env[AguaDireita].casoSuccao)].direcao, Direcao270);
  // Roof on A's side: zone I with Cpi2, (-0.2 + 0.5)·5 = 1.5, first at
  // frame 2 under the wind from gable D.
  EXPECT_NEAR(env[AguaEsquerda].pressaoMax, 1.5, 1e-12);
  EXPECT_EQ(env[AguaEsquerda].porticoPressao, 2);
  EXPECT_EQ(l[1].casos[static_cast<std::size_t>(env[AguaEsquerda].casoPressao)].direcao, Direcao180);

  // With Cpi2 = 0 no roof load is a pressure: none is named.
  Projeto semPressao = Galpao(40, 5, 7);
  semPressao.Cpi2 = 0;
  const Envoltoria so = CalculaEnvoltoria(CalculaPorticos(semPressao));
  EXPECT_EQ(so[AguaEsquerda].porticoPressao, 0);
  EXPECT_EQ(so[AguaEsquerda].pressaoMax, 0);
}

// a = 40, p = 5, a1 = 7: frames 3 and 4 stand wholly in F at 0° and in I
// at 180°, frames 6 and 7 the other way round; frame 5 crosses a/2, and
// frames 1, 2, 8 and 9 are each alone. Across, the interior frames are
// equal, but the zones along the ridge tell them apart.
TEST(Porticos, GruposDePorticosDeCargasIguais) {
  const std::vector<GrupoPorticos> g = AgrupaPorticos(CalculaPorticos(Galpao(40, 5, 7)));
  const std::vector<std::pair<int, int>> esperados = {{0, 0}, {1, 1}, {2, 3}, {4, 4}, {5, 6}, {7, 7}, {8, 8}};
  ASSERT_EQ(g.size(), esperados.size());
  for (std::size_t i = 0; i < g.size(); ++i) {
    EXPECT_EQ(g[i].primeiro, esperados[i].first) << i;
    EXPECT_EQ(g[i].ultimo, esperados[i].second) << i;
  }
  EXPECT_TRUE(AgrupaPorticos({}).empty());
}

// Frames made by hand, one load of interest per case: the largest |load|
// may be a suction or sit on a wall, and loads apart by a rounding are
// equal. Cases: [0] frame 2 has q3 = -3.0 against a pressure of 2.9 on
// frame 3; [1] 2.0 on frame 1, 2.0 + 1e-12 on frame 2; [2] the last frame.
std::vector<LinhaPortico> PorticosAMao() {
  const double cargas[3][3][NumElementos] = {
      {{-1.0, 0, 0, 0}, {2.5, 0, -3.0, 0}, {2.9, 0, 0, 0}},
      {{0, 2.0, 0, 0}, {0, 0, 0, 2.0 + 1e-12}, {-2.0, 0, 0, 0}},
      {{1, 1, 1, 1}, {-1, -1, -1, -1}, {0, 0, 0, -5.0}},
  };
  std::vector<LinhaPortico> l(3);
  for (std::size_t i = 0; i < l.size(); ++i) {
    l[i].x = 5.0 * static_cast<double>(i);
    l[i].numCasos = 3;
    for (std::size_t c = 0; c < 3; ++c)
      for (std::size_t e = 0; e < NumElementos; ++e) l[i].casos[c].cargas[e] = cargas[c][i][e];
  }
  return l;
}

TEST(Porticos, PorticoGovernantePelaMaiorCargaEmValorAbsoluto) {
  EXPECT_EQ(PorticosGovernantes(PorticosAMao()), (std::vector<int>{1, 0, 2}));
  EXPECT_TRUE(PorticosGovernantes({}).empty());
  Projeto semPorticos = Galpao(40, 5, 7);
  semPorticos.p = 0;
  EXPECT_TRUE(PorticosGovernantes(CalculaPorticos(semPorticos)).empty());
}

// a = 40, p = 5, a1 = 7, rules 1 to 8 (0°, 180°, 90°, 270°, each with Cpi1
// and Cpi2). At 0° frame 2 (x = 5) carries 4.5 m of E and A1: -4.75 on the
// roof with Cpi1 = 0, -2.25 with Cpi2 = -0.5, more than the 2.0 of A3 with
// Cpi2 on the far frames. At 180° the same from gable D: frame 8. Across,
// frames 2 to 8 tie on a full bay and frame 2 is taken. Under rule 9, one
// frame for each of the four cases.
TEST(Porticos, PorticoGovernanteDeCadaCasoNoEmpateOPrimeiro) {
  Projeto g = Galpao(40, 5, 7);
  EXPECT_EQ(PorticosGovernantes(CalculaPorticos(g)), (std::vector<int>{1, 1, 7, 7, 1, 1, 1, 1}));
  g.OpcaoCpi = 9;
  g.CpiCaso = {-0.3, 0.1, 0.2, -0.6};
  EXPECT_EQ(PorticosGovernantes(CalculaPorticos(g)), (std::vector<int>{1, 7, 1, 1}));
}

TEST(Porticos, NomesDoCasoEDoPortico) {
  const std::vector<LinhaPortico> l = CalculaPorticos(Galpao(23, 5, 5));
  EXPECT_EQ(NomeDoCasoPortico(Caso(l[0], Direcao180, 2), ','), "Vento 180°, Cpi2 = -0,500");
  CasoPortico regra9 = Caso(l[0], Direcao270, 1);
  regra9.cpiDaPagina = 0;
  regra9.cpi = 0.713;
  EXPECT_EQ(NomeDoCasoPortico(regra9, '.'), "Vento 270°, Cpi = 0.713");
  EXPECT_EQ(NomeDoPortico(l, 5, ','), "pórtico 6 (x = 23,00 m)");
}

// The shed of 20 × 40 × 7 m, roof 10°, V0 = 40 m/s, category III, frames
// every 5 m, a 20 m² door in A1 and 1 m² in each other zone, rule 9: with
// Cpi(0°) near -0.713 the frames wholly in I/J (x = 25 to 35 m) are pushed
// in, on the roof and on both walls: (-0.2 + 0.713)·0.844·5 = 2.17 kN/m
// (qVento0 of the gable's class A), where the first-strip frame of
// EsforcoPortico shows suction only.
TEST(Porticos, GalpaoComPortaNaEmpenaTemPressaoNosPorticosInteriores) {
  Projeto p;
  p.b = 20;
  p.a = 40;
  p.h = 7;
  p.p = 5;
  p.beta = 10;
  ASSERT_EQ(ConfirmaDimensoes(p), ResultadoDimensoes::Aceita);
  CalculaTelhadoPorAngulo(p);
  p.abertA1_F = 20;
  for (double Projeto::*zona : {&Projeto::abertA2_F, &Projeto::abertA3_F, &Projeto::abertB1_F,
                                &Projeto::abertB2_F, &Projeto::abertB3_F, &Projeto::abertC1_F,
                                &Projeto::abertC2_F, &Projeto::abertD1_F, &Projeto::abertD2_F})
    p.*zona = 1;
  p.V0 = 40;
  EscolheOpcaoS1(p, 1);
  DefineClasse(p);
  EscolheCategoria(p, 3);
  CalculaS2(p);
  EscolheGrupo(p, 2);
  CalculaCpeParedes(p);
  CalculaCpeTelhado(p);
  p.OpcaoCpi = 9;
  DefineCpi(p, 9);
  CalculaEsforcos(p);
  EXPECT_NEAR(p.CpiCaso[0], -0.713, 0.001);
  EXPECT_NEAR(p.qVento0, 0.844, 0.001);
  for (int e = 0; e < NumElementos; ++e) EXPECT_LT(p.EsforcoPortico[Vento0Cpi1][e], 0) << e;

  const std::vector<LinhaPortico> l = CalculaPorticos(p);
  ASSERT_EQ(l.size(), 9u);
  // A gable frame carries half the strip EsforcoPortico stands for (2.5 m,
  // inside a1 = 10 m): at 0° the frame at gable C, at 180° the one at D; at
  // 90° any frame at the gables. (EsforcoPortico's 270° case is mirrored.)
  for (int e = 0; e < NumElementos; ++e) {
    const std::size_t m = static_cast<std::size_t>(e);
    EXPECT_NEAR(l.front().casos[0].cargas[m], p.EsforcoPortico[Vento0Cpi1][m] / 2, 1e-9) << e;
    EXPECT_NEAR(l.back().casos[1].cargas[m], p.EsforcoPortico[Vento0Cpi2][m] / 2, 1e-9) << e;
    EXPECT_NEAR(l.front().casos[2].cargas[m], p.EsforcoPortico[Vento90Cpi1][m] / 2, 1e-9) << e;
  }
  for (std::size_t i : {5u, 6u, 7u}) {
    const CasoPortico& c = l[i].casos[0];
    ASSERT_EQ(c.direcao, Direcao0);
    for (int e = 0; e < NumElementos; ++e) {
      EXPECT_GT(c.cargas[static_cast<std::size_t>(e)], 2.0) << i << " " << e;
      EXPECT_NEAR(c.cargas[static_cast<std::size_t>(e)], (-0.2 - p.CpiCaso[0]) * p.qVento0 * 5, 1e-9)
          << i << " " << e;
    }
  }
  const Envoltoria env = CalculaEnvoltoria(l);
  EXPECT_GT(env[AguaEsquerda].pressaoMax, 2.0);
}

}  // namespace
}  // namespace sopralis
