// The sources of the coefficients (engine only, no Qt): for each table and
// band, the row and column named by their ratios, the tabulated values an
// interpolation lies between, the blank cells of Tabela 5 governed by their
// zone, the notes of A3/B3 and I/J, the S factors and the Cpi rules; every
// number with the separator given.

#include <gtest/gtest.h>

#include <string>

#include "engine/cpe_paredes.h"
#include "engine/cpe_telhado.h"
#include "engine/fator_s2.h"
#include "engine/fator_s3.h"
#include "engine/fontes.h"
#include "engine/geometria.h"
#include "tests/support/nome_do_caso.h"

namespace sopralis {
namespace {

struct CasoFonte {
  const char* nome;
  double b, a, h, beta;
  const char* campo;
  // A piece the source must hold, as written with a comma.
  const char* trecho;
};

// By hand from Tabelas 4 and 5 of NBR 6123.
const CasoFonte CasosFonte[] = {
    // Tabela 4, band h/b <= 1/2, row 1 <= a/b <= 3/2.
    {"Tabela 4 banda I linha 1", 20, 24, 5, 10, "CpeA1_0",
     "Tabela 4, coluna A1 e B1, vento 0°: h/b = 0,250 (h/b ≤ 1/2), a/b = 1,200 (1 ≤ a/b ≤ 3/2)"},
    {"Tabela 4 banda II linha 2", 10, 30, 10, 10, "CpeB_90",
     "Tabela 4, coluna B, vento 90°: h/b = 1,000 (1/2 < h/b ≤ 3/2), a/b = 3,000 (2 ≤ a/b ≤ 4)"},
    // Between the rows: band III A2/B2 is -0.6 in row 1 and -0.5 in row 2.
    {"Tabela 4 banda III entre as linhas", 10, 17.5, 20, 10, "CpeA2_0",
     "h/b = 2,000 (3/2 < h/b ≤ 6), a/b = 1,750, entre a/b = 3/2 (-0,6) e a/b = 2 (-0,5)"},
    {"Tabela 4 Cpe medio com a faixa", 10, 30, 10, 10, "CpeMedio",
     "coluna Cpe médio: h/b = 1,000 (1/2 < h/b ≤ 3/2), a/b = 3,000 (2 ≤ a/b ≤ 4); nas faixas de largura "
     "min(0,2 b; h) = 2,00 m"},
    // A3/B3 from A2/B2 of the square plan (-0.5 in band I) to -0.2 at a/b = 2.
    {"Tabela 4 nota A3 entre a/b 1 e 2", 20, 30, 5, 10, "CpeA3_0",
     "Tabela 4, nota: a/b = 1,500, entre A2 e B2 em a/b = 1 (-0,500) e -0,2 em a/b = 2"},
    {"Tabela 4 nota A3 de a/b 2", 10, 30, 5, 10, "CpeB3_0", "Tabela 4, nota: a/b = 3,000 (a/b ≥ 2): -0,2"},
    // Tabela 5, band I: E and F at 90° is -1.2 at 10° and -1.0 at 15°.
    {"Tabela 5 banda I entre colunas", 20, 40, 5, 12, "CpeE_90",
     "Tabela 5, E e F, vento 90°: h/b = 0,250 (h/b ≤ 1/2), ß = 12,00°, entre 10° (-1,2) e 15° (-1,0)"},
    {"Tabela 5 banda I coluna exata", 20, 40, 5, 10, "CpeG_0",
     "Tabela 5, E e G, vento 0°: h/b = 0,250 (h/b ≤ 1/2), ß = 10,00° (coluna 10°)"},
    // Band III is tabulated at 40° and 50°: -0.2 and +0.2 at 90°.
    {"Tabela 5 banda III entre 40 e 50 graus", 10, 30, 20, 45, "CpeF_90",
     "h/b = 2,000 (3/2 < h/b ≤ 6), ß = 45,00°, entre 40° (-0,2) e 50° (+0,2)"},
    // Eave strip F is blank from 10° in band I: zone F governs, min(F 0°, E/F 90°).
    {"Tabela 5 traco na coluna governado pela zona F", 20, 40, 5, 20, "CpeFaixaBeiralF",
     "ß = 20,00° (coluna 20°): — na tabela, governada pela zona F: -0,6"},
    {"Tabela 5 entre um valor e um traco", 20, 40, 5, 7.5, "CpeFaixaBeiralF",
     "entre 5° (-1,2) e 10° (— na tabela, governada pela zona F: -1,2)"},
    {"Tabela 5 cumeeira governada por E e F", 20, 40, 5, 0, "CpeFaixaCumeeira",
     "(coluna 0°): — na tabela, governada pela zona E e F: -0,8"},
    // I/J at 0° from F/H at 0° of this slope (-0.6 at 10° in band I).
    {"Tabela 5 nota I entre a/b 1 e 2", 20, 30, 5, 10, "CpeI_0",
     "Tabela 5, nota: a/b = 1,500, entre F e H em a/b = 1 (-0,600) e -0,2 em a/b = 2"},
};

class FonteDaTabela : public testing::TestWithParam<CasoFonte> {};

TEST_P(FonteDaTabela, NomeiaLinhaColunaEValores) {
  const CasoFonte& c = GetParam();
  Projeto p;
  p.b = c.b;
  p.a = c.a;
  p.h = c.h;
  p.beta = c.beta;
  ConfirmaDimensoes(p);
  CalculaCpeParedes(p);
  CalculaCpeTelhado(p);
  const std::string fonte = FonteDe(p, c.campo, ',');
  EXPECT_NE(fonte.find(c.trecho), std::string::npos) << fonte;
  EXPECT_EQ(fonte.find("NBR 6123, "), 0u) << fonte;
}

INSTANTIATE_TEST_SUITE_P(Casos, FonteDaTabela, testing::ValuesIn(CasosFonte), teste::PeloNome{});

// The S factors name their item and the parameters of the row they read.
TEST(FonteDosFatores, S2DaCategoriaEClasseES3DoGrupo) {
  Projeto p;
  p.b = 12;
  p.a = 30;
  p.h = 6;
  p.h1 = 1;
  DefineClasse(p);
  EscolheCategoria(p, 3);
  CalculaS2(p);
  EscolheGrupo(p, 3);
  EXPECT_EQ(
      FonteDe(p, "S2", ','),
      "NBR 6123, 5.3 e Tabela 1: categoria III, classe B: b = 0,940, p = 0,105, Fr = 0,980 (Fr da classe "
      "B); z = 7,00 m");
  // The gable, 12 m, is of class A: its own row.
  EXPECT_NE(FonteDe(p, "S2Vento0", '.').find("classe A: b = 0.940, p = 0.100, Fr = 1.000"),
            std::string::npos);
  EXPECT_EQ(FonteDe(p, "S3", ','), "NBR 6123, 5.4 e Tabela 3: grupo 3");
}

// Rule 3's ratio and the windward table's points it lies between; rule 6's
// zone of high suction; rule 4's leeward face.
TEST(FonteDoCpi, RegraRazaoEIntervaloDaTabela) {
  Projeto p;
  p.b = 12;
  p.a = 30;
  p.h = 6;
  p.beta = 10;
  ConfirmaDimensoes(p);
  CalculaCpeParedes(p);
  // Face A 7 m² over the others' 4 m²: r = 1.75, between r = 1.5 (+0.3) and 2 (+0.5).
  p.abertA1_F = 7;
  p.abertC1_F = 2;
  p.abertD1_F = 2;
  p.OpcaoCpi = 3;
  EXPECT_NE(
      FonteDe(p, "Cpi1", ',').find("Regra 3, NBR 6123, 6.2.5 c): abertura dominante na face de barlavento"),
      std::string::npos);
  EXPECT_NE(FonteDe(p, "Cpi1", ',').find("face A, r = 1,750, entre r = 1,500 (+0,3) e r = 2,000 (+0,5)"),
            std::string::npos)
      << FonteDe(p, "Cpi1", ',');
  // C and D hold 2 m² each: C, the first of equal faces, over D and A, r =
  // 2/9, below the table's start.
  EXPECT_NE(FonteDe(p, "Cpi2", ',').find("face C, r = 0,222, fora da tabela, o seu extremo r = 1,000 (+0,1)"),
            std::string::npos)
      << FonteDe(p, "Cpi2", ',');
  // Rule 6, wind 0°: A1 over every opening off gable C but A1, 7 over 4.
  p.abertD1_F = 4;
  p.OpcaoCpi = 6;
  EXPECT_NE(FonteDe(p, "Cpi1", ',').find("zona A1, r = 1,750, entre r = 1,500 (-0,8) e r = 3,000 (-0,9)"),
            std::string::npos)
      << FonteDe(p, "Cpi1", ',');
  p.OpcaoCpi = 4;
  EXPECT_NE(FonteDe(p, "Cpi2", ',').find("; Cpe de D, vento 0°"), std::string::npos);
  // A rule the openings cannot form keeps its text alone.
  p = Projeto{};
  p.OpcaoCpi = 3;
  EXPECT_EQ(FonteDe(p, "Cpi1", ','), TextoRegraCpi(3, ','));
}

}  // namespace
}  // namespace sopralis
