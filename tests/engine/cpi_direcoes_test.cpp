// Rule 9, the balance of the openings in each wind direction, and the check
// of the chosen rule against it (engine only, no Qt): the shed with a door
// in a gable, the groups of each direction, the mirrored groups, the
// equality with rule 8, the even spread, and the four load cases with their
// names.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/casos.h"
#include "engine/combinacoes.h"
#include "engine/cpe_paredes.h"
#include "engine/cpe_telhado.h"
#include "engine/cpi.h"
#include "engine/cpi_direcoes.h"
#include "engine/erros.h"
#include "engine/esforcos.h"
#include "engine/fator_s1.h"
#include "engine/fator_s2.h"
#include "engine/fator_s3.h"
#include "engine/geometria.h"
#include "engine/zonas_abertura.h"

namespace sopralis {
namespace {

// b, a, h, beta and p confirmed, the coefficients of the tables computed,
// V0 40 m/s on flat terrain, category III, group 2.
Projeto Edificio(double b, double a, double h, double beta) {
  Projeto p;
  p.b = b;
  p.a = a;
  p.h = h;
  p.p = 5;
  p.beta = beta;
  EXPECT_EQ(ConfirmaDimensoes(p), ResultadoDimensoes::Aceita);
  CalculaTelhadoPorAngulo(p);
  p.V0 = 40;
  EscolheOpcaoS1(p, 1);
  EscolheClasse(p, DefineClasse(p));
  EscolheCategoria(p, 3);
  CalculaS2(p);
  EscolheGrupo(p, 2);
  CalculaCpeParedes(p);
  CalculaCpeTelhado(p);
  return p;
}

// The 20 × 40 × 7 m shed: 2 m² in every zone of the long walls, a 24 m²
// door in C1, 1 m² in D1 and D2.
Projeto Galpao() {
  Projeto p = Edificio(20, 40, 7, 10);
  p.abertA1_F = p.abertA2_F = p.abertA3_F = p.abertB1_F = p.abertB2_F = p.abertB3_F = 2;
  p.abertC1_F = 24;
  p.abertD1_F = 1;
  p.abertD2_F = 1;
  return p;
}

TEST(CpiDirecoes, GalpaoComPortaNoOitao) {
  const CpiDirecoes d = CalculaCpiDirecoes(Galpao(), false);
  ASSERT_TRUE(d.formado);
  EXPECT_NEAR(d.cpi[Direcao0], 0.414, 1e-9);
  EXPECT_NEAR(d.cpi[Direcao90], -0.725, 1e-9);
  EXPECT_NEAR(d.cpi[Direcao180], -0.291, 1e-9);
  EXPECT_NEAR(d.cpi[Direcao270], -0.465, 1e-9);
}

// A door in C1 alone is windward at 0° and leeward at 180°.
TEST(CpiDirecoes, PortaSoEmC1) {
  Projeto p = Edificio(20, 40, 7, 10);
  p.abertC1_F = 24;
  const CpiDirecoes d = CalculaCpiDirecoes(p, false);
  ASSERT_TRUE(d.formado);
  EXPECT_GT(d.cpi[Direcao0], 0);
  EXPECT_LT(d.cpi[Direcao180], 0);
  // Alone, the opening takes the coefficient of its face, to within a step.
  EXPECT_NEAR(d.cpi[Direcao0], p.CpeC_0, 0.001 + 1e-12);
  EXPECT_NEAR(d.cpi[Direcao180], p.CpeD_0, 0.001 + 1e-12);
}

struct Layout {
  const char* nome;
  std::array<double, 10> areas;  // A1, A2, A3, B1, B2, B3, C1, C2, D1, D2
};

const Layout Layouts[] = {
    {"galpao", {2, 2, 2, 2, 2, 2, 24, 0, 1, 1}},
    {"assimetrico", {5, 0, 1, 0.5, 0, 3, 2, 7, 0.25, 4}},
    {"uma por parede", {0, 0, 1, 1, 0, 0, 0, 1, 1, 0}},
    {"grandes", {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
};

void PoeAreas(Projeto& p, const std::array<double, 10>& a) {
  double* zonas[] = {&p.abertA1_F, &p.abertA2_F, &p.abertA3_F, &p.abertB1_F, &p.abertB2_F,
                     &p.abertB3_F, &p.abertC1_F, &p.abertC2_F, &p.abertD1_F, &p.abertD2_F};
  for (std::size_t i = 0; i < a.size(); ++i) *zonas[i] = a[i];
}

// With the box unchecked, 0° and 90° are rule 8's balances, bit for bit, and
// no direction depends on the scale of the areas.
TEST(CpiDirecoes, IgualARegra8EIndependenteDaEscala) {
  for (const Layout& l : Layouts) {
    SCOPED_TRACE(l.nome);
    Projeto p = Edificio(20, 40, 7, 10);
    PoeAreas(p, l.areas);
    ASSERT_TRUE(PrecondicaoBalanco(p));
    const CpiDirecoes d = CalculaCpiDirecoes(p, false);
    ASSERT_TRUE(d.formado);
    EXPECT_EQ(d.cpi[Direcao0], CalculaCpiBalanco(p, Direcao0));
    EXPECT_EQ(d.cpi[Direcao90], CalculaCpiBalanco(p, Direcao90));
    for (double escala : {0.1, 0.01}) {
      SCOPED_TRACE(escala);
      std::array<double, 10> menores = l.areas;
      for (double& a : menores) a *= escala;
      Projeto q = p;
      PoeAreas(q, menores);
      EXPECT_EQ(CalculaCpiDirecoes(q, false).cpi, d.cpi);
    }
  }
}

// When b1 = b/2 the zone C2 holds exactly the 270° wind's first zone: the
// building seen from B is the mirror of the one seen from A.
TEST(CpiDirecoes, EspalhamentoComB1IgualAMetadeEhOEspelho) {
  Projeto p = Edificio(12, 30, 8, 10);  // 2h = 16 > b/2: b1 = 6
  ASSERT_EQ(p.b1, p.b / 2);
  const std::array<double, 10> areas = {5, 0, 1, 0.5, 0, 3, 2, 7, 0.25, 4};
  PoeAreas(p, areas);
  // Mirror: A and B exchanged, C1 with C2, D1 with D2.
  Projeto espelho = p;
  PoeAreas(espelho, {areas[3], areas[4], areas[5], areas[0], areas[1], areas[2], areas[7], areas[6], areas[9],
                     areas[8]});
  EXPECT_EQ(CalculaCpiDirecoes(p, false).cpi[Direcao270], CalculaCpiDirecoes(espelho, false).cpi[Direcao90]);
  EXPECT_EQ(CalculaCpiDirecoes(p, false).cpi[Direcao90], CalculaCpiDirecoes(espelho, false).cpi[Direcao270]);
}

TEST(CpiDirecoes, GruposDoVentoA270EspalhamAZonaC2) {
  Projeto p = Galpao();  // b = 20, h = 7: b1 = 10 = b/2
  p.h = 4;
  p.b1 = 8;  // b - b1 = 12: a third of C2 + D2 in the first zone of 270°
  p.abertC2_F = 6;
  p.abertD2_F = 3;
  const GruposDirecao g = GruposDaDirecao(p, Direcao270, false);
  ASSERT_EQ(g.grupos.n, 4u);
  EXPECT_EQ(g.nomes[2], "(C2 + D2)·b1/(b − b1)");
  EXPECT_DOUBLE_EQ(static_cast<double>(g.grupos.grupos[2].area), 9.0 * 8 / 12);
  EXPECT_DOUBLE_EQ(static_cast<double>(g.grupos.grupos[3].area), 24 + 1 + 9.0 * 4 / 12);
  EXPECT_EQ(g.grupos.grupos[0].cpe, p.CpeA_90);  // face B is windward
  EXPECT_EQ(static_cast<double>(g.grupos.grupos[0].area), 6.0);
}

// Each group sums the zones its name gives, with the coefficient of its
// place: with the areas 1, 2, 4, ..., 512 in A1 .. D2 every sum tells its
// zones apart. With the box checked the movable openings (three times the
// fixed ones here) add to every zone.
TEST(CpiDirecoes, CadaGrupoSomaAsZonasDoSeuNome) {
  Projeto p = Edificio(20, 40, 7, 10);
  p.b1 = 8;  // b - b1 = 12, b - 2·b1 = 4: both shares of C2 + D2 at 270°
  PoeAreas(p, {1, 2, 4, 8, 16, 32, 64, 128, 256, 512});
  for (const ZonaAbertura& z : ZonasAbertura) p.*z.movel = 3 * p.*z.fixa;
  const double meio = p.a / 2, largura2 = p.b - p.b1;
  struct Grupo {
    const char* nome;
    double area;
    double Projeto::*cpe;
  };
  struct Direcao {
    int direcao;
    std::vector<Grupo> grupos;
  };
  const Direcao direcoes[] = {
      {Direcao0,
       {{"A1 + B1", 9, &Projeto::CpeA1_0},
        {"A2 + B2", 18, &Projeto::CpeA2_0},
        {"A3 + B3", 36, &Projeto::CpeA3_0},
        {"C", 192, &Projeto::CpeC_0},
        {"D", 768, &Projeto::CpeD_0}}},
      {Direcao90,
       {{"A", 7, &Projeto::CpeA_90},
        {"B", 56, &Projeto::CpeB_90},
        {"C1 + D1", 320, &Projeto::CpeC1_90},
        {"C2 + D2", 640, &Projeto::CpeC2_90}}},
      {Direcao180,
       {{"A1 + B1 + A2 + B2", 27, &Projeto::CpeA3_0},
        {"(A3 + B3)·a1/(a/2)", 36 * p.a1 / meio, &Projeto::CpeA1_0},
        {"(A3 + B3)·a2/(a/2)", 36 * p.a2 / meio, &Projeto::CpeA2_0},
        {"D", 768, &Projeto::CpeC_0},
        {"C", 192, &Projeto::CpeD_0}}},
      {Direcao270,
       {{"B", 56, &Projeto::CpeA_90},
        {"A", 7, &Projeto::CpeB_90},
        {"(C2 + D2)·b1/(b − b1)", 640 * p.b1 / largura2, &Projeto::CpeC1_90},
        {"C1 + D1 + (C2 + D2)·(b − 2·b1)/(b − b1)", 320 + 640 * (p.b - 2 * p.b1) / largura2,
         &Projeto::CpeC2_90}}},
  };
  for (const bool incluiMoveis : {false, true}) {
    for (const Direcao& d : direcoes) {
      SCOPED_TRACE(testing::Message() << NomeDirecao(d.direcao) << (incluiMoveis ? " com as móveis" : ""));
      const GruposDirecao g = GruposDaDirecao(p, d.direcao, incluiMoveis);
      ASSERT_EQ(g.grupos.n, d.grupos.size());
      for (std::size_t i = 0; i < d.grupos.size(); ++i) {
        EXPECT_EQ(g.nomes[i], d.grupos[i].nome);
        EXPECT_DOUBLE_EQ(static_cast<double>(g.grupos.grupos[i].area),
                         (incluiMoveis ? 4 : 1) * d.grupos[i].area)
            << d.grupos[i].nome;
        EXPECT_EQ(g.grupos.grupos[i].cpe, p.*d.grupos[i].cpe) << d.grupos[i].nome;
      }
    }
  }
}

TEST(CpiDirecoes, AberturasMoveisSoComACaixa) {
  Projeto p = Edificio(20, 40, 7, 10);
  p.abertC1_M = 24;
  EXPECT_FALSE(CalculaCpiDirecoes(p, false).formado);
  EXPECT_NE(MotivoCpiIndisponivel(p, 9).find("\"Incluir as aberturas móveis (consideradas abertas)\""),
            std::string::npos);
  EXPECT_THROW(DefineCpi(p, 9), ErroRegraCpi);
  p.CpiIncluiMoveis = true;
  EXPECT_EQ(MotivoCpiIndisponivel(p, 9), "");
  const CpiDirecoes d = CalculaCpiDirecoes(p, true);
  ASSERT_TRUE(d.formado);
  EXPECT_GT(d.cpi[Direcao0], 0);
}

TEST(DefineCpi, QuatroCasos) {
  Projeto p = Galpao();
  DefineCpi(p, 9);
  const CpiDirecoes d = CalculaCpiDirecoes(p, false);
  EXPECT_EQ(p.CpiCaso, (std::array<double, NumCasos>{d.cpi[Direcao0], d.cpi[Direcao180], d.cpi[Direcao90],
                                                     d.cpi[Direcao270]}));
  EXPECT_EQ(p.Cpi1, d.cpi[Direcao0]);
  EXPECT_EQ(p.Cpi2, d.cpi[Direcao90]);
  for (int regra = 1; regra <= 8; ++regra) {
    SCOPED_TRACE(regra);
    DefineCpi(p, regra);
    EXPECT_EQ(p.CpiCaso, (std::array<double, NumCasos>{p.Cpi1, p.Cpi2, p.Cpi1, p.Cpi2}));
  }
  EXPECT_EQ(p.Cpi1, CalculaCpiBalanco(p, Direcao0));
}

// Rules 1 to 8 name each case by the wind of its external coefficients and
// its Cpi; rule 9 by its own wind, the short name within 15 columns.
TEST(NomeDoCaso, NomesDeCadaRegra) {
  struct Nomes {
    const char* nome;
    const char* curto;
    const char* cpi;
  };
  const Nomes regras1a8[NumCasos] = {{"Vento 0°", "Vento 0°", "Cpi1"},
                                     {"Vento 0°", "Vento 0°", "Cpi2"},
                                     {"Vento 90°", "Vento 90°", "Cpi1"},
                                     {"Vento 90°", "Vento 90°", "Cpi2"}};
  const Nomes regra9[NumCasos] = {{"Vento 0°", "Vento 0°", ""},
                                  {"Vento 180°", "Vento 180°", ""},
                                  {"Vento 90°", "Vento 90°", ""},
                                  {"Vento 270° (pórtico espelhado)", "Vento 270° esp.", ""}};
  Projeto p;
  for (int regra = 1; regra <= NumRegrasCpi; ++regra) {
    p.OpcaoCpi = regra;
    EXPECT_EQ(CasosPorDirecao(p), regra == 9) << regra;
    const Nomes* nomes = regra == 9 ? regra9 : regras1a8;
    for (int caso = 0; caso < NumCasos; ++caso) {
      SCOPED_TRACE(testing::Message() << "regra " << regra << ", caso " << caso);
      EXPECT_EQ(NomeDoCaso(p, caso), nomes[caso].nome);
      const std::string curto = NomeCurtoDoCaso(p, caso);
      EXPECT_EQ(curto, nomes[caso].curto);
      // Columns are characters, not the bytes of their UTF-8.
      EXPECT_LE(std::count_if(curto.begin(), curto.end(), [](char c) { return (c & 0xC0) != 0x80; }), 15);
      EXPECT_EQ(NomeDoCpiDoCaso(p, caso), nomes[caso].cpi);
    }
  }
}

// Every name goes with the coefficients its case is computed with: the wind
// it names gives the external ones (180° those of 0°, 270° those of 90°)
// and, under rule 9, the balance; under rules 1 to 8 the Cpi it names is
// the page's.
TEST(NomeDoCaso, VaiComOsCoeficientesDoCaso) {
  struct Vento {
    const char* nome;
    int balanco;
    double Projeto::*paredeEsquerda;
  };
  const Vento ventos[] = {{"Vento 0°", Direcao0, &Projeto::CpeA1_0},
                          {"Vento 180°", Direcao180, &Projeto::CpeA1_0},
                          {"Vento 90°", Direcao90, &Projeto::CpeA_90},
                          {"Vento 270° (pórtico espelhado)", Direcao270, &Projeto::CpeA_90}};
  for (int regra : {1, 3, 8, 9}) {
    Projeto p = Galpao();
    p.OpcaoCpi = regra;
    DefineCpi(p, regra);
    ASSERT_NE(p.Cpi1, p.Cpi2);
    CombinaCoeficientes(p);
    const CpiDirecoes d = CalculaCpiDirecoes(p, false);
    for (int caso = 0; caso < NumCasos; ++caso) {
      const std::string nome = NomeDoCaso(p, caso);
      SCOPED_TRACE(testing::Message() << "regra " << regra << ", " << nome);
      const Vento* v =
          std::find_if(std::begin(ventos), std::end(ventos), [&](const Vento& w) { return nome == w.nome; });
      ASSERT_NE(v, std::end(ventos));
      const std::size_t c = static_cast<std::size_t>(caso);
      EXPECT_EQ(p.CoefComb[c][ParedeEsquerda], p.*v->paredeEsquerda - p.CpiCaso[c]);
      if (regra == 9)
        EXPECT_EQ(p.CpiCaso[c], d.cpi[static_cast<std::size_t>(v->balanco)]);
      else
        EXPECT_EQ(p.CpiCaso[c], NomeDoCpiDoCaso(p, caso) == "Cpi1" ? p.Cpi1 : p.Cpi2);
    }
  }
}

std::vector<std::string> Verificacao(int regra) {
  Projeto p = Galpao();
  p.OpcaoCpi = regra;
  DefineCpi(p, regra);
  CalculaEsforcos(p);
  return VerificacaoCpi(p, ',');
}

TEST(VerificacaoCpi, GalpaoSobARegra3PeloBalancoESobARegra9PelaFaceDominante) {
  const std::vector<std::string> regra3 = Verificacao(3);
  ASSERT_EQ(regra3.size(), 2u);
  EXPECT_EQ(
      regra3[0],
      "Atenção: com o balanço por direção (regra 9, vento 90°) a cobertura recebe 1,32 kN/m de pressão; com "
      "a regra escolhida (regra 3), no máximo 0,00 kN/m.");
  EXPECT_EQ(
      regra3[1],
      "Atenção: com o balanço por direção (regra 9, vento 90°) as paredes recebem 5,77 kN/m de pressão; com "
      "a regra escolhida (regra 3), no máximo 2,43 kN/m.");
  // Under rule 9 the balance is the chosen rule itself; the door C1 holds
  // 24 of 38 m², dominant, and at 90° lies in the zone of high suction:
  // 6.2.5 c) gives -0.9 there, the balance -0.725.
  EXPECT_EQ(
      Verificacao(9),
      (std::vector<std::string>{
          "Atenção: pela NBR 6123, 6.2.5 c) (vento 90°, face C dominante, paralela ao vento, r = 1,714: Cpi "
          "= -0,900) a cobertura recebe 2,02 kN/m de pressão; com a regra escolhida (regra 9), no máximo "
          "1,32 kN/m.",
          "Atenção: pela NBR 6123, 6.2.5 c) (vento 90°, face C dominante, paralela ao vento, r = 1,714: Cpi "
          "= -0,900) as paredes recebem 6,48 kN/m de pressão; com a regra escolhida (regra 9), no máximo "
          "5,77 kN/m."}));
}

// Rule 6 on the shed with A1 = A2 = 2, B1 = B2 = 1, C1 = 10, D1 = D2 = 1 m²:
// Cpi2 = -0.867 from C1 over the 4 m² off the windward wall, not -0.750
// from the whole of C over 8 m², and the windward wall at 90° carries
// (0.7 + 0.867) · q · p.
TEST(VerificacaoCpi, Regra6PeloZonaDeAltaSuccaoAumentaAParedeABarlavento) {
  Projeto p = Edificio(20, 40, 7, 10);
  p.abertA1_F = p.abertA2_F = 2;
  p.abertB1_F = p.abertB2_F = 1;
  p.abertC1_F = 10;
  p.abertD1_F = p.abertD2_F = 1;
  p.OpcaoCpi = 6;
  DefineCpi(p, 6);
  EXPECT_NEAR(p.Cpi1, -0.433, 0.0005);
  EXPECT_NEAR(p.Cpi2, -0.867, 0.0005);
  CalculaEsforcos(p);
  EXPECT_NEAR(p.EsforcoPortico[Vento90Cpi2][ParedeEsquerda], 6.34, 0.005);
}

// Under rule 9 the check also runs the other way: C1 = 30 m² against 4 m²
// elsewhere is dominant at 0° (r = 7.5), where 6.2.5 c) gives +0.8 and
// the balance cannot pass the windward Cpe, +0.681. The roof suction at 0°,
// (-0.8 - Cpi) · q · p with q = 0.844 kN/m² at 0°, is -6.75 kN/m, not -6.25.
TEST(VerificacaoCpi, Regra9ContraAFaceDominante) {
  Projeto p = Edificio(20, 40, 7, 10);
  p.abertA1_F = p.abertA2_F = p.abertA3_F = p.abertB1_F = p.abertB2_F = p.abertB3_F = 0.5;
  p.abertC1_F = 30;
  p.abertD1_F = 1;
  p.OpcaoCpi = 9;
  DefineCpi(p, 9);
  EXPECT_NEAR(p.CpiCaso[Vento0Cpi1], 0.681, 1e-9);
  CalculaEsforcos(p);
  ASSERT_NEAR(p.qVento0, 0.844, 0.0005);  // class A for the face b × (h + h1)
  ASSERT_EQ(p.CpeE_0, -0.8);
  EXPECT_NEAR(p.EsforcoPortico[Vento0Cpi1][AguaEsquerda], (-0.8 - 0.681) * p.qVento0 * p.p, 1e-9);
  const std::vector<std::string> achados = VerificacaoCpi(p, ',');
  const std::string cobertura =
      "Atenção: pela NBR 6123, 6.2.5 c) (vento 0°, face C dominante, barlavento, r = 7,500: Cpi = 0,800) a "
      "cobertura recebe 6,75 kN/m de sucção; com a regra escolhida (regra 9), no máximo 6,25 kN/m.";
  EXPECT_NE(std::find(achados.begin(), achados.end(), cobertura), achados.end())
      << testing::PrintToString(achados);
}

// With movable openings every warning says which state each side takes
// them in: a door in C1 that only opens is more severe open than the
// chosen rule 9 with it closed; a second door in D1 that only opens
// lessens the windward door's pressure at 0°, so the closed state warns
// against the chosen rule 9 with it open.
TEST(VerificacaoCpi, AberturasMoveisNomeiamOEstadoDeCadaLado) {
  struct Caso {
    const char* nome;
    double Projeto::*movel;
    bool abertas;  // the chosen state
  };
  for (const Caso& c : {Caso{"porta movel em C1", &Projeto::abertC1_M, false},
                        Caso{"porta movel em D1", &Projeto::abertD1_M, true}}) {
    SCOPED_TRACE(c.nome);
    Projeto p = Galpao();
    if (c.movel == &Projeto::abertC1_M) p.abertC1_F = 0;
    p.*c.movel = 24;
    p.CpiIncluiMoveis = c.abertas;
    p.OpcaoCpi = 9;
    DefineCpi(p, 9);
    CalculaEsforcos(p);
    const std::vector<std::string> achados = VerificacaoCpi(p, ',');
    ASSERT_FALSE(achados.empty());
    const std::string escolhida = c.abertas
                                      ? "com a regra escolhida (regra 9 com as aberturas móveis abertas)"
                                      : "com a regra escolhida (regra 9 com as aberturas móveis fechadas)";
    const std::string outra = c.abertas ? "(regra 9 com as aberturas móveis fechadas, vento "
                                        : "(regra 9 com as aberturas móveis abertas, vento ";
    bool outroEstado = false;
    for (const std::string& a : achados) {
      EXPECT_NE(a.find(escolhida), std::string::npos) << a;
      if (a.find(outra) != std::string::npos) outroEstado = true;
    }
    EXPECT_TRUE(outroEstado) << testing::PrintToString(achados);
  }
}

}  // namespace
}  // namespace sopralis
