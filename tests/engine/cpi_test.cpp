// Internal pressure coefficients (engine only, no Qt): the constant rules,
// the windward and suction tables, the dominant face and zone, and the
// flow balance of rule 8 with its termination and its 0/0 failure.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/cpi.h"
#include "engine/erros.h"
#include "engine/zonas_abertura.h"
#include "tests/support/nome_do_caso.h"

namespace sopralis {
namespace {

TEST(CpiConstante, ValoresDasRegras) {
  EXPECT_EQ(CpiConstante(1).cpi1, 0.2);
  EXPECT_EQ(CpiConstante(1).cpi2, -0.3);
  EXPECT_EQ(CpiConstante(2).cpi1, -0.3);
  EXPECT_EQ(CpiConstante(2).cpi2, 0.0);
  EXPECT_EQ(CpiConstante(7).cpi1, -0.2);
  EXPECT_EQ(CpiConstante(7).cpi2, 0.0);
}

struct CasoTabela {
  double r;
  double cpi;
};

TEST(CalculaCpiBarlavento, PontosEIntervalos) {
  const CasoTabela casos[] = {{-1, 0.1}, {0.5, 0.1},  {1, 0.1}, {1.25, 0.2}, {1.5, 0.3}, {1.75, 0.4},
                              {2, 0.5},  {2.5, 0.55}, {3, 0.6}, {4.5, 0.7},  {6, 0.8},   {10, 0.8}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.r);
    EXPECT_NEAR(CalculaCpiBarlavento(c.r), c.cpi, 1e-12);
  }
}

TEST(CalculaCpiSuccao, PontosEIntervalos) {
  const CasoTabela casos[] = {{0.1, -0.4},   {0.25, -0.4}, {0.375, -0.45}, {0.6, -0.54},
                              {0.75, -0.6},  {1, -0.7},    {1.25, -0.75},  {1.5, -0.8},
                              {2.25, -0.85}, {3, -0.9},    {5, -0.9}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.r);
    EXPECT_NEAR(CalculaCpiSuccao(c.r), c.cpi, 1e-12);
  }
}

// Each interval of the two tables, from the standard: its line starts at
// the table value of one point and ends at that of the next. Just inside
// either end the value is that of the point, within the slope times 1e-9;
// an interval whose inverse is not that of its width jumps there.
TEST(TabelasCpi, CadaIntervaloVaiDeUmPontoAoSeguinte) {
  struct Intervalo {
    const char* tabela;
    double (*cpi)(double);
    double r0, cpi0, r1, cpi1;
  };
  const Intervalo intervalos[] = {
      {"barlavento", CalculaCpiBarlavento, 1, 0.1, 1.5, 0.3},
      {"barlavento", CalculaCpiBarlavento, 1.5, 0.3, 2, 0.5},
      {"barlavento", CalculaCpiBarlavento, 2, 0.5, 3, 0.6},
      {"barlavento", CalculaCpiBarlavento, 3, 0.6, 6, 0.8},
      {"succao", CalculaCpiSuccao, 0.25, -0.4, 0.5, -0.5},
      {"succao", CalculaCpiSuccao, 0.5, -0.5, 0.75, -0.6},
      {"succao", CalculaCpiSuccao, 0.75, -0.6, 1, -0.7},
      {"succao", CalculaCpiSuccao, 1, -0.7, 1.5, -0.8},
      {"succao", CalculaCpiSuccao, 1.5, -0.8, 3, -0.9},
  };
  const double dentro = 1e-9;
  for (const Intervalo& i : intervalos) {
    SCOPED_TRACE(testing::Message() << i.tabela << " de " << i.r0 << " a " << i.r1);
    EXPECT_NEAR(i.cpi(i.r0 + dentro), i.cpi0, 1e-8);
    EXPECT_NEAR(i.cpi(i.r1 - dentro), i.cpi1, 1e-8);
  }
}

// Wall coefficients of the example building (band I, a/b = 2.5), distinct
// enough to tell the zones apart.
Projeto ComCoeficientes() {
  Projeto p;
  // 40 × 20 m: a1 = 10 m of the half length 20 m, b1 = 5 m of b − b1 = 15 m.
  p.a = 40;
  p.b = 20;
  p.a1 = 10;
  p.a2 = 10;
  p.b1 = 5;
  p.CpeA1_0 = -0.81;
  p.CpeA2_0 = -0.42;
  p.CpeA3_0 = -0.23;
  p.CpeB1_0 = -0.84;
  p.CpeB2_0 = -0.45;
  p.CpeB3_0 = -0.26;
  p.CpeC_0 = 0.7;
  p.CpeD_0 = -0.3;
  p.CpeA_90 = 0.71;
  p.CpeB_90 = -0.5;
  p.CpeC1_90 = -0.91;
  p.CpeC2_90 = -0.52;
  p.CpeD1_90 = -0.93;
  p.CpeD2_90 = -0.54;
  return p;
}

TEST(RegrasPorAbertura, SemAberturaFixaAsRegras3A6E8NaoSeFormam) {
  Projeto p = ComCoeficientes();
  p.abertA1_M = 5;  // a movable opening counts for none of the rules
  p.abertC2_M = 5;
  for (int regra : {3, 4, 5, 6, 8}) {
    SCOPED_TRACE(regra);
    const std::string motivo = MotivoCpiIndisponivel(p, regra);
    EXPECT_NE(motivo.find("As aberturas móveis não entram nas regras 1 a 8."), std::string::npos) << motivo;
    EXPECT_NE(motivo.find("Sem aberturas fixas valem as regras 1, 2 e 7."), std::string::npos) << motivo;
    try {
      CalculaCpi(p, regra);
      FAIL();
    } catch (const ErroRegraCpi& e) {
      EXPECT_EQ(e.what(), motivo);
    }
  }
  EXPECT_THROW(CpiRegraBarlavento(p), ErroRegraCpi);
  EXPECT_THROW(CpiRegraSotavento(p), ErroRegraCpi);
  EXPECT_THROW(CpiRegraSemSuccao(p), ErroRegraCpi);
  EXPECT_THROW(CpiRegraSuccao(p), ErroRegraCpi);
  EXPECT_THROW(CalculaCpiBalanco(p, Direcao0), ErroRegraCpi);
  for (int regra : {1, 2, 7}) {
    EXPECT_EQ(MotivoCpiIndisponivel(p, regra), "");
    EXPECT_EQ(CalculaCpi(p, regra).cpi1, CpiConstante(regra).cpi1);
  }
  EXPECT_FALSE(PrecondicaoBalanco(p));
}

TEST(RegrasPorAbertura, Regra8NomeiaAsParedesSemAberturaFixa) {
  Projeto p = ComCoeficientes();
  p.abertA2_F = 1;
  p.abertC1_F = 1;
  const std::string motivo = MotivoCpiIndisponivel(p, 8);
  EXPECT_EQ(motivo,
            "A regra 8 do Cpi (balanço das aberturas) pede ao menos uma abertura fixa em cada parede; não há "
            "abertura fixa nas paredes B e D.\rAs aberturas móveis não entram nas regras 1 a 8.\rValem as "
            "regras 1 a 7.");
  p.abertB3_F = 2;
  EXPECT_NE(MotivoCpiIndisponivel(p, 8).find("não há abertura fixa na parede D."), std::string::npos);
  for (int regra = 1; regra <= 7; ++regra) EXPECT_EQ(MotivoCpiIndisponivel(p, regra), "") << regra;
  p.abertD1_F = 0.5;
  EXPECT_EQ(MotivoCpiIndisponivel(p, 8), "");
}

TEST(RegrasPorAbertura, FaceDominanteERazao) {
  Projeto p = ComCoeficientes();
  // A = 9 over B + C + D = 2 + 3 + 1 = 6: r = 1.5. C = 3 over A + B + D = 12: r = 0.25.
  p.abertA1_F = 4;
  p.abertA3_F = 5;
  p.abertB2_F = 2;
  p.abertC2_F = 3;
  p.abertD1_F = 1;
  EXPECT_NEAR(CpiRegraBarlavento(p).cpi1, 0.3, 1e-12);
  EXPECT_NEAR(CpiRegraBarlavento(p).cpi2, 0.1, 1e-12);
  // Rule 6 at 0°: A1 = 4 over A2 + A3 + B + D = 8; at 90° D1 = 1 over 5.
  EXPECT_NEAR(CpiRegraSuccao(p).cpi1, -0.5, 1e-12);
  EXPECT_NEAR(CpiRegraSuccao(p).cpi2, -0.4, 1e-12);
  EXPECT_EQ(CpiRegraSemSuccao(p).cpi1, p.CpeA3_0);  // A3 = 5 is the largest of A1..B3
  EXPECT_EQ(CpiRegraSemSuccao(p).cpi2, p.CpeC2_90);

  // B and D dominant: B = 12 over A + C + D = 9 + 3 + 5 = 17: r = 0.7059.
  p.abertB3_F = 10;
  p.abertD2_F = 4;
  EXPECT_NEAR(CpiRegraBarlavento(p).cpi1, 0.1, 1e-12);
  // Rule 6: at 180° half of B3 (a1 of a/2), 5 m², over A + B + C − 5 = 19
  // exceeds A1 = 4 over 22 at 0°.
  const RazaoSuccao r = RazoesRegraSuccao(p).cpi1;
  EXPECT_EQ(r.vento, Direcao180);
  EXPECT_EQ(r.zona, "B3·a1/(a/2)");
  EXPECT_DOUBLE_EQ(r.numerador, 5);
  EXPECT_DOUBLE_EQ(r.divisor, 19);
  EXPECT_NEAR(CpiRegraSuccao(p).cpi1, -0.4 - 0.1 * (5.0 / 19 - 0.25) / 0.25, 1e-12);
  EXPECT_EQ(CpiRegraSemSuccao(p).cpi1, p.CpeB3_0);
  EXPECT_EQ(CpiRegraSemSuccao(p).cpi2, p.CpeD2_90);
}

// The dominant opening on the leeward face: the leeward coefficient of each
// pair, B at 90° and D at 0°, whichever face of the pair holds the opening
// (the building is symmetric), never the windward +0.7.
TEST(RegrasPorAbertura, SotaventoEhSempreAFaceDeSotavento) {
  struct Caso {
    const char* nome;
    double A, B, C, D;
  };
  const Caso casos[] = {
      {"porta em A", 10, 1, 1, 1}, {"porta em B", 1, 10, 1, 1},  {"porta em C", 1, 1, 10, 1},
      {"porta em D", 1, 1, 1, 10}, {"faces iguais", 2, 2, 2, 2}, {"so em A", 5, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Projeto p = ComCoeficientes();
    p.abertA2_F = c.A;
    p.abertB1_F = c.B;
    p.abertC2_F = c.C;
    p.abertD1_F = c.D;
    EXPECT_EQ(CpiRegraSotavento(p).cpi1, p.CpeB_90);
    EXPECT_EQ(CpiRegraSotavento(p).cpi2, p.CpeD_0);
  }
}

TEST(RegrasPorAbertura, EmpatesFicamComOPrimeiro) {
  Projeto p = ComCoeficientes();
  p.abertA1_F = 3;
  p.abertA2_F = 3;
  p.abertB1_F = 3;
  p.abertB3_F = 3;
  p.abertC2_F = 2;
  p.abertD1_F = 2;
  // A = B = 6 and C = D = 2: faces A and C win; among the zones, A1 is the
  // first of the 3 m² and C2 the first of the 2 m².
  EXPECT_EQ(CpiRegraSemSuccao(p).cpi1, p.CpeA1_0);
  EXPECT_EQ(CpiRegraSemSuccao(p).cpi2, p.CpeC2_90);
  // A over B + C + D = 6/10: the windward table's floor. Rule 6 at 0°:
  // A1 = B1 = 3, A1 over the other 11 m² off the windward face C.
  EXPECT_NEAR(CpiRegraBarlavento(p).cpi1, 0.1, 1e-12);
  EXPECT_EQ(RazoesRegraSuccao(p).cpi1.zona, "A1");
  EXPECT_NEAR(CpiRegraSuccao(p).cpi1, -0.4 - 0.1 * (3.0 / 11 - 0.25) / 0.25, 1e-12);
}

// Rule 5 takes the coefficient of the zone of the largest fixed opening on
// the walls along each wind: A1 .. B3 at 0°, C1 .. D2 at 90°; the other
// wind, all its zones equal, the first of them.
TEST(RegrasPorAbertura, SemSuccaoTomaOCoeficienteDaMaiorZona) {
  struct Zona {
    const char* nome;
    double Projeto::*area;
    double Projeto::*cpe;
    bool a0;
  };
  const Zona zonas[] = {
      {"A1", &Projeto::abertA1_F, &Projeto::CpeA1_0, true},
      {"A2", &Projeto::abertA2_F, &Projeto::CpeA2_0, true},
      {"A3", &Projeto::abertA3_F, &Projeto::CpeA3_0, true},
      {"B1", &Projeto::abertB1_F, &Projeto::CpeB1_0, true},
      {"B2", &Projeto::abertB2_F, &Projeto::CpeB2_0, true},
      {"B3", &Projeto::abertB3_F, &Projeto::CpeB3_0, true},
      {"C1", &Projeto::abertC1_F, &Projeto::CpeC1_90, false},
      {"C2", &Projeto::abertC2_F, &Projeto::CpeC2_90, false},
      {"D1", &Projeto::abertD1_F, &Projeto::CpeD1_90, false},
      {"D2", &Projeto::abertD2_F, &Projeto::CpeD2_90, false},
  };
  for (const Zona& z : zonas) {
    SCOPED_TRACE(z.nome);
    Projeto p = ComCoeficientes();
    for (const Zona& outra : zonas) p.*outra.area = 1;
    p.*z.area = 2;
    const ParCpi r = CpiRegraSemSuccao(p);
    EXPECT_EQ(z.a0 ? r.cpi1 : r.cpi2, p.*z.cpe);
    EXPECT_EQ(z.a0 ? r.cpi2 : r.cpi1, z.a0 ? p.CpeC1_90 : p.CpeA1_0);
  }
}

// Every fixed opening on one face is the largest dominance there is: the
// ratio grows without bound and the tables give their last value.
TEST(RegrasPorAbertura, TudoNaFaceDominanteDaOFimDaTabela) {
  struct Caso {
    const char* nome;
    double Projeto::*zona;
    bool parAB;  // the pair whose dominant face holds everything
  };
  const Caso casos[] = {{"A2", &Projeto::abertA2_F, true},
                        {"B2", &Projeto::abertB2_F, true},
                        {"C1", &Projeto::abertC1_F, false},
                        {"D2", &Projeto::abertD2_F, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Projeto p = ComCoeficientes();
    p.*c.zona = 5;
    const ParCpi barlavento = CpiRegraBarlavento(p);
    EXPECT_EQ(c.parAB ? barlavento.cpi1 : barlavento.cpi2, 0.8);
    // The other pair has no opening of its own: ratio 0 over 5, the floor.
    EXPECT_NEAR(c.parAB ? barlavento.cpi2 : barlavento.cpi1, 0.1, 1e-12);
  }
}

// Rule 6 by the zone of high suction (NBR 6123, 6.2.5 c)): the openings in
// the strip at the windward edge of the faces along the wind over the other
// openings on the faces under suction, the larger ratio of each pair of
// winds. On 40 × 20 m, a1 covers half of A3/B3 and b1 a third of C2/D2.
TEST(RegraSuccao, ZonaDeAltaSuccaoDeCadaVento) {
  struct Caso {
    const char* nome;
    std::array<double, NumZonasAbertura> areas;  // A1, A2, A3, B1, B2, B3, C1, C2, D1, D2
    double cpi1, cpi2;
  };
  const Caso casos[] = {
      // Nothing in any zone of high suction: r = 0 at every wind.
      {"so B2", {0, 0, 0, 0, 1, 0, 0, 0, 0, 0}, -0.4, -0.4},
      {"so A2", {0, 5, 0, 0, 0, 0, 0, 0, 0, 0}, -0.4, -0.4},
      // 0°: A1 = 3 over B1 = 1; 90°: C1 = 1 over B1 = 1.
      {"A1 3, B1 1, C1 1", {3, 0, 0, 1, 0, 0, 1, 0, 0, 0}, -0.9, -0.7},
      // Zero divisors: with openings in the zone the table's end, without the start.
      {"so A1", {5, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -0.9, -0.4},
      {"so C1", {0, 0, 0, 0, 0, 0, 5, 0, 0, 0}, -0.4, -0.9},
      // 180°: half of A3, 2, over the other 2 m² of A: r = 1.
      {"so A3", {0, 0, 4, 0, 0, 0, 0, 0, 0, 0}, -0.7, -0.4},
      // 270°: a third of D2, 2, over the other 4 m² of D: r = 0.5.
      {"so D2", {0, 0, 0, 0, 0, 0, 0, 0, 0, 6}, -0.4, -0.5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Projeto p = ComCoeficientes();
    for (std::size_t i = 0; i < ZonasAbertura.size(); ++i) p.*ZonasAbertura[i].fixa = c.areas[i];
    const ParCpi r = CpiRegraSuccao(p);
    EXPECT_NEAR(r.cpi1, c.cpi1, 1e-12);
    EXPECT_NEAR(r.cpi2, c.cpi2, 1e-12);
    EXPECT_EQ(CalculaCpi(p, 6).cpi1, r.cpi1);
  }
}

// A1 = A2 = 2, B1 = B2 = 1, C1 = 10, D1 = D2 = 1 m²: at 90° C1 over the
// openings off the windward face A other than itself, 2 + 2; at 0° A1
// over A2 + B1 + B2 and D, 4 + 2. The whole dominant face over every other
// one would give 10/8 and 4/14.
TEST(RegraSuccao, PortaEmC1ContraAsFacesEmSuccao) {
  Projeto p = ComCoeficientes();
  p.abertA1_F = p.abertA2_F = 2;
  p.abertB1_F = p.abertB2_F = 1;
  p.abertC1_F = 10;
  p.abertD1_F = p.abertD2_F = 1;
  const RazoesSuccao r = RazoesRegraSuccao(p);
  EXPECT_EQ(r.cpi2.vento, Direcao90);
  EXPECT_EQ(r.cpi2.zona, "C1");
  EXPECT_EQ(r.cpi2.faces, "B, C e D");
  EXPECT_DOUBLE_EQ(r.cpi2.numerador, 10);
  EXPECT_DOUBLE_EQ(r.cpi2.divisor, 4);
  EXPECT_NEAR(r.cpi2.cpi, -0.8 - 0.1 * (2.5 - 1.5) / 1.5, 1e-12);  // -0.867
  EXPECT_EQ(r.cpi1.vento, Direcao0);
  EXPECT_EQ(r.cpi1.zona, "A1");
  EXPECT_EQ(r.cpi1.faces, "A, B e D");
  EXPECT_DOUBLE_EQ(r.cpi1.numerador, 2);
  EXPECT_DOUBLE_EQ(r.cpi1.divisor, 6);
  EXPECT_NEAR(r.cpi1.cpi, -0.4 - 0.1 * (1.0 / 3 - 0.25) / 0.25, 1e-12);  // -0.433
}

// 6.2.5 c) with one face dominant (r >= 1, the program's threshold), for
// each wind: the windward table, the leeward Cpe, or along the wind rule
// 6's table in the zone of high suction and rule 5's Cpe elsewhere.
TEST(FaceDominante, ValorDeCadaPosicao) {
  struct Caso {
    const char* nome;
    std::array<double, NumZonasAbertura> areas;  // A1, A2, A3, B1, B2, B3, C1, C2, D1, D2
    Direcao vento;
    char face;
    double cpi;  // NaN: the coefficient named by `cpe`
    double Projeto::*cpe;
  };
  const double nan = std::nan("");
  const Caso casos[] = {
      {"C1 30 a 0 graus", {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 30, 0, 1, 0}, Direcao0, 'C', 0.8, nullptr},
      {"C1 3 a 0 graus", {0.5, 0.5, 0.5, 0.5, 0, 0, 3, 0, 0, 0}, Direcao0, 'C', 0.3, nullptr},
      {"C1 a 180 graus", {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 30, 0, 1, 0}, Direcao180, 'C', nan, &Projeto::CpeD_0},
      {"A a 270 graus", {4, 0, 0, 1, 0, 0, 0, 0, 0, 0}, Direcao270, 'A', nan, &Projeto::CpeB_90},
      // Along the wind in the zone of high suction: C1 = 30 over 1.5 + 1.
      {"C1 a 90 graus", {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 30, 0, 1, 0}, Direcao90, 'C', -0.9, nullptr},
      // Out of it: C1 lies past the strip b1 of the wind at 270°.
      {"C1 a 270 graus",
       {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 30, 0, 1, 0},
       Direcao270,
       'C',
       nan,
       &Projeto::CpeC2_90},
      {"A2 a 0 graus", {1, 6, 0, 0, 0, 0, 1, 0, 0, 0}, Direcao0, 'A', nan, &Projeto::CpeA2_0},
      // At 180° the half of A3 next to D, 4, over A3's other half and B2.
      {"A3 a 180 graus",
       {0, 0, 8, 0, 2, 0, 0, 0, 0, 0},
       Direcao180,
       'A',
       -0.5 - 0.1 * (4.0 / 6 - 0.5) / 0.25,
       nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Projeto p = ComCoeficientes();
    AreasZonas areas{};
    for (std::size_t i = 0; i < areas.size(); ++i) areas[i] = c.areas[i];
    const FaceDominante d = CpiDaFaceDominante(p, c.vento, areas);
    ASSERT_TRUE(d.dominante);
    EXPECT_EQ(d.face, c.face);
    EXPECT_NEAR(d.cpi, c.cpe ? p.*c.cpe : c.cpi, 1e-12);
  }
  // Under half of the openings no face is dominant.
  Projeto p = ComCoeficientes();
  const AreasZonas iguais = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  for (const Direcao vento : {Direcao0, Direcao90, Direcao180, Direcao270})
    EXPECT_FALSE(CpiDaFaceDominante(p, vento, iguais).dominante);
}

TEST(PrecondicaoBalanco, CadaParedeComAbertura) {
  Projeto p;
  p.abertA3_F = 1;
  p.abertB1_F = 1;
  p.abertC2_F = 1;
  EXPECT_FALSE(PrecondicaoBalanco(p));  // wall D has none
  p.abertD2_F = 0.5;
  EXPECT_TRUE(PrecondicaoBalanco(p));
  p.abertA3_F = 0;
  EXPECT_FALSE(PrecondicaoBalanco(p));
}

// The openings and coefficients of the worked examples of rule 8.
Projeto ExemploBalanco() {
  Projeto p;
  p.abertA1_F = 1;
  p.abertB1_F = 1;
  p.abertC1_F = 2;
  p.abertD1_F = 1;
  p.CpeA1_0 = -0.8;
  p.CpeA2_0 = p.CpeA3_0 = -0.5;
  p.CpeC_0 = 0.7;
  p.CpeD_0 = -0.4;
  p.CpeA_90 = 0.7;
  p.CpeB_90 = -0.4;
  p.CpeC1_90 = -0.8;
  p.CpeC2_90 = -0.4;
  return p;
}

struct CasoBalanco {
  const char* nome;
  double areaC1;
  Direcao vento;
  double x;
  int passos;  // residuals formed, R(0) included
};

// The balance is the first trial value past the zero of the residual.
const CasoBalanco CasosBalanco[] = {
    {"vento 0", 2, Direcao0, -0.229, 230},
    {"vento 90", 2, Direcao90, -0.549, 550},
    {"abertura grande a barlavento", 30, Direcao0, 0.687, 688},
};

class Balanco : public testing::TestWithParam<CasoBalanco> {};

TEST_P(Balanco, PrimeiroValorAlemDoBalanco) {
  const CasoBalanco& c = GetParam();
  Projeto p = ExemploBalanco();
  p.abertC1_F = c.areaC1;
  const ResultadoBalanco r = IteraBalanco(p, c.vento);
  EXPECT_EQ(r.passos, c.passos);
  EXPECT_NEAR(r.x, c.x, 1e-9);
  EXPECT_EQ(CalculaCpiBalanco(p, c.vento), r.x);
}

// The result depends on the ratios of the areas only: small openings end
// where large ones do (an absolute tolerance on R would stop them at once
// near 0).
TEST_P(Balanco, NaoDependeDaEscalaDasAreas) {
  const CasoBalanco& c = GetParam();
  Projeto p = ExemploBalanco();
  p.abertC1_F = c.areaC1;
  for (double escala : {1.0, 0.1, 0.01}) {
    SCOPED_TRACE(escala);
    Projeto q = p;
    for (double* area : {&q.abertA1_F, &q.abertB1_F, &q.abertC1_F, &q.abertD1_F}) *area *= escala;
    const ResultadoBalanco r = IteraBalanco(q, c.vento);
    EXPECT_NEAR(r.x, c.x, 1e-9);
    EXPECT_EQ(r.passos, c.passos);
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, Balanco, testing::ValuesIn(CasosBalanco), teste::PeloNome());

// Residual of the balance, written out for the 100 m² case: wind 0° groups
// of 200 m² at A1 (-0.8), A2 (-0.4), A3 (-0.2), C (+0.7) and D (-0.3).
double Residuo100(double x) {
  const double grupos[][2] = {{200, -0.8}, {200, -0.4}, {200, -0.2}, {200, 0.7}, {200, -0.3}};
  double R = 0;
  for (const auto& g : grupos) {
    const double d = g[1] - x;
    R += g[0] * (d > 0 ? 1 : -1) * std::sqrt(std::fabs(d));
  }
  return R;
}

TEST(Balanco, AberturasGrandesParamLogoAlemDoBalanco) {
  Projeto p;
  for (double* area : {&p.abertA1_F, &p.abertA2_F, &p.abertA3_F, &p.abertB1_F, &p.abertB2_F, &p.abertB3_F,
                       &p.abertC1_F, &p.abertC2_F, &p.abertD1_F, &p.abertD2_F}) {
    *area = 100;
  }
  p.CpeA1_0 = p.CpeB1_0 = -0.8;
  p.CpeA2_0 = p.CpeB2_0 = -0.4;
  p.CpeA3_0 = p.CpeB3_0 = -0.2;
  p.CpeC_0 = 0.7;
  p.CpeD_0 = -0.3;
  const ResultadoBalanco r = IteraBalanco(p, Direcao0);
  EXPECT_NEAR(r.x, -0.272, 1e-9);
  EXPECT_EQ(r.passos, 273);
  // R(0) < 0 here, so the trial values go down: R has turned positive at x
  // and was still negative one step before. The guard on the sign change
  // used to return that value before the balance, -0.271.
  EXPECT_LT(Residuo100(0), 0);
  EXPECT_GT(Residuo100(r.x), 0);
  EXPECT_LT(Residuo100(r.x + 0.001), 0);
}

TEST(Balanco, CoeficienteIgualAoValorTentadoFalha) {
  Projeto p = ExemploBalanco();
  p.CpeA2_0 = 0.0;  // equals the first trial value: the sign term is 0/0
  try {
    CalculaCpiBalanco(p, Direcao0);
    FAIL();
  } catch (const ErroOperacaoInvalida& e) {
    EXPECT_STREQ(e.what(), "Invalid floating point operation");
  }
}

TEST(Balanco, LimiteDePassosComCoeficientesForaDeQualquerTabela) {
  Projeto p = ExemploBalanco();
  // Every coefficient far above 100: the balance lies beyond the reach of
  // 100000 steps of 0.001.
  p.CpeA1_0 = p.CpeA2_0 = p.CpeA3_0 = p.CpeC_0 = p.CpeD_0 = 500;
  try {
    CalculaCpiBalanco(p, Direcao0);
    FAIL();
  } catch (const ErroSopralis& e) {
    EXPECT_STREQ(e.what(), MensagemSemBalanco);
  }
}

// Rule 8 for both winds: 90° first, each value told as soon as it is
// formed, each the balance of its own wind. When the second balance fails
// the first has been told; a rule that cannot be formed tells nothing.
TEST(Balanco, ParFormaO90PrimeiroEContaCadaValor) {
  Projeto p = ExemploBalanco();
  const double cpi90 = CalculaCpiBalanco(p, Direcao90);
  const double cpi0 = CalculaCpiBalanco(p, Direcao0);
  ASSERT_NE(cpi0, cpi90);
  std::vector<std::pair<Direcao, double>> ouvidos;
  const auto ouve = [&ouvidos](Direcao vento, double cpi) { ouvidos.emplace_back(vento, cpi); };

  const ParCpi par = CalculaParBalanco(p, ouve);
  EXPECT_EQ(ouvidos, (std::vector<std::pair<Direcao, double>>{{Direcao90, cpi90}, {Direcao0, cpi0}}));
  EXPECT_EQ(par.cpi1, cpi0);
  EXPECT_EQ(par.cpi2, cpi90);
  const ParCpi regra8 = CalculaCpi(p, 8);
  EXPECT_EQ(regra8.cpi1, cpi0);
  EXPECT_EQ(regra8.cpi2, cpi90);

  p.CpeA1_0 = p.CpeA2_0 = p.CpeA3_0 = p.CpeC_0 = p.CpeD_0 = 500;  // 0° out of reach
  ouvidos.clear();
  try {
    CalculaParBalanco(p, ouve);
    FAIL();
  } catch (const ErroSopralis& e) {
    EXPECT_STREQ(e.what(), MensagemSemBalanco);
  }
  EXPECT_EQ(ouvidos, (std::vector<std::pair<Direcao, double>>{{Direcao90, cpi90}}));

  p.abertD1_F = 0;
  ouvidos.clear();
  EXPECT_THROW(CalculaParBalanco(p, ouve), ErroRegraCpi);
  EXPECT_TRUE(ouvidos.empty());
}

}  // namespace
}  // namespace sopralis
