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
  DefineCpi(p, regra);
  CalculaEsforcos(p);
  return VerificacaoCpi(p, ',');
}

TEST(VerificacaoCpi, GalpaoSobARegra3AvisaESobARegra9Nao) {
  const std::vector<std::string> regra3 = Verificacao(3);
  ASSERT_EQ(regra3.size(), 2u);
  EXPECT_EQ(
      regra3[0],
      "Atenção: com o balanço por direção (regra 9, vento 90°) a cobertura recebe 1,32 kN/m de pressão; com "
      "a regra escolhida, no máximo 0,00 kN/m.");
  EXPECT_EQ(
      regra3[1],
      "Atenção: com o balanço por direção (regra 9, vento 90°) as paredes recebem 5,77 kN/m de pressão; com "
      "a regra escolhida, no máximo 2,43 kN/m.");
  EXPECT_EQ(Verificacao(9), std::vector<std::string>{});
}

TEST(VerificacaoCpi, SemAberturasNaoSeFaz) {
  Projeto p = Edificio(20, 40, 7, 10);
  DefineCpi(p, 1);
  CalculaEsforcos(p);
  EXPECT_EQ(
      VerificacaoCpi(p, ','),
      std::vector<std::string>{"A verificação do Cpi pelo balanço por direção (regra 9) não foi feita: não "
                               "há nenhuma abertura informada."});
}

// A building the splits of 180° and 270° cannot be formed on (no length)
// gets a finding that says so, not a failure of the page that shows it.
TEST(VerificacaoCpi, SemComprimentoDizPorQueNaoSeFez) {
  Projeto p = Galpao();
  DefineCpi(p, 1);
  CalculaEsforcos(p);
  p.a = 0;
  EXPECT_EQ(VerificacaoCpi(p, ','),
            std::vector<std::string>{"A verificação do Cpi pelo balanço por direção (regra 9) não foi feita: "
                                     "Floating point division by zero"});
}

// The margin: more than 5 % of the chosen rule's value and more than
// 0.1 kN/m, both.
TEST(VerificacaoCpi, MargemRelativaEAbsoluta) {
  Projeto p = Galpao();
  DefineCpi(p, 9);
  CalculaEsforcos(p);
  const TabelaPortico regra9 = p.EsforcoPortico;
  ASSERT_NEAR(regra9[Vento90Cpi1][ParedeEsquerda], 5.77, 0.005);  // at 90°
  // A chosen rule whose wall pressure falls short by 0.09 kN/m (under
  // 0.1) or by 0.25 kN/m (under 5 %) is not reported; by 0.4 kN/m it is.
  for (double falta : {0.09, 0.25, 0.4}) {
    SCOPED_TRACE(falta);
    Projeto q = p;
    const double alvo = regra9[Vento90Cpi1][ParedeEsquerda] - falta;
    // The Cpi of every case that puts the wall just there.
    const double cpi = q.CpeA_90 - alvo / (q.q * q.p);
    q.CpiCaso = {cpi, cpi, cpi, cpi};
    q.EsforcoPortico = CargasComCpi(q, q.CpiCaso);
    bool paredesAvisadas = false;
    for (const std::string& t : VerificacaoCpi(q, ','))
      if (t.find("as paredes recebem 5,77 kN/m de pressão") != std::string::npos) paredesAvisadas = true;
    EXPECT_EQ(paredesAvisadas, falta > 0.05 * alvo && falta > 0.1);
  }
}

}  // namespace
}  // namespace sopralis
