// The factors S1, S2 and S3 (engine only, no Qt): terrain options, the five
// slope ranges of S1, the building class, the S2 table and power rules, the
// S3 groups, and the failures that leave the factors unchanged.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/erros.h"
#include "engine/fator_s1.h"
#include "engine/fator_s2.h"
#include "engine/fator_s3.h"
#include "tests/support/nome_do_caso.h"

namespace sopralis {
namespace {

TEST(EscolheOpcaoS1, ValorDeCadaOpcao) {
  Projeto p;
  EscolheOpcaoS1(p, 2);
  EXPECT_EQ(p.OpcaoS1, 2);
  EXPECT_EQ(p.S1, 0.0);  // until "Calcular"
  EscolheOpcaoS1(p, 3);
  EXPECT_EQ(p.S1, 0.9);
  EscolheOpcaoS1(p, 1);
  EXPECT_EQ(p.OpcaoS1, 1);
  EXPECT_EQ(p.S1, 1.0);
}

struct CasoS1 {
  const char* nome;
  double theta, z, d;
  double S1;
};

// Expected values by hand: S1 = 1 + (2.5 - z/d) tg(theta - 3°), floor 1,
// straight lines 3°..6° and 17°..45° (tg 14° = 0.249328, 0.31 at 45°).
const CasoS1 CasosS1[] = {
    {"ate 3 graus vale 1 mesmo com d nulo", 2, 5, 0, 1.0},
    {"angulo negativo", -5, 5, 10, 1.0},
    {"entre 3 e 6 interpola ate S1em6", 4.5, 0, 10, 1.0655097241038016},  // (1.5·1.131019 + 1.5)/3
    {"6 graus", 6, 10, 20, 1.1048155585660824},                           // 1 + 2 tg 3°
    {"quase 6 graus junta as faixas", 5.999999, 10, 20, 1.1048155585660824},
    {"10 graus", 10, 10, 20, 1.2455691218058091},                // 1 + 2 tg 7°
    {"z/d acima de 2.5 sobe para 1", 10, 30, 10, 1.0},           // formula gives 0.94
    {"entre 17 e 45 interpola", 30, 5, 10, 1.5549942887605508},  // (13·1.62 + 15·1.498656)/28
    {"45 graus", 45, 10, 20, 1.62},
    {"acima de 45 graus", 70, 10, 20, 1.62},
};

class CalculaS1Tabela : public testing::TestWithParam<CasoS1> {};

TEST_P(CalculaS1Tabela, Valor) {
  const CasoS1& c = GetParam();
  Projeto p;
  EscolheOpcaoS1(p, 2);
  p.theta = c.theta;
  p.z = c.z;
  p.d = c.d;
  CalculaS1(p);
  EXPECT_NEAR(p.S1, c.S1, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Casos, CalculaS1Tabela, testing::ValuesIn(CasosS1), teste::PeloNome());

TEST(CalculaS1, ValoresDeTrabalhoDasInterpolacoes) {
  Projeto p;
  p.theta = 30;
  p.z = 5;
  p.d = 10;
  CalculaS1(p);
  EXPECT_NEAR(p.S1em17, 1.4986560056863614, 1e-12);
  EXPECT_DOUBLE_EQ(p.S1em45, 1.62);
}

TEST(CalculaS1, DNuloAcimaDe3GrausFalhaSemMudarS1) {
  Projeto p;
  p.S1 = 1.23;
  p.theta = 10;
  p.z = 5;
  p.d = 0;
  EXPECT_THROW(CalculaS1(p), ErroDivisaoPorZero);
  EXPECT_EQ(p.S1, 1.23);
  p.z = 0;
  EXPECT_THROW(CalculaS1(p), ErroOperacaoInvalida);
  EXPECT_EQ(p.S1, 1.23);
}

TEST(CalculaS1, EstouroNaoChegaAoProjeto) {
  Projeto p;
  p.S1 = 1.23;
  p.theta = 30;
  p.z = -1.7e308;  // z/d is still finite, (theta - 17)·S1em45 is not
  p.d = 1;
  EXPECT_THROW(CalculaS1(p), ErroEstouro);
  EXPECT_EQ(p.S1, 1.23);
}

// The class of each frontal surface: the long wall a × (h + h1) for the
// wind across (the building's class), the gable b × (h + h1) for the wind
// along the ridge.
struct CasoClasse {
  const char* nome;
  double b, a, h, h1;
  double maior;
  const char* classe;
  double maiorVento0;
  const char* classeVento0;
};

const CasoClasse CasosClasse[] = {
    {"edificio exemplo", 12, 30, 6, 0, 30, "B", 12, "A"},
    {"exatamente 20 e A", 10, 20, 5, 0, 20, "A", 10, "A"},
    {"20.01 e B", 10, 20.01, 5, 0, 20.01, "B", 10, "A"},
    {"exatamente 50 e B", 10, 50, 5, 0, 50, "B", 10, "A"},
    {"50.01 e C", 10, 50.01, 5, 0, 50.01, "C", 10, "A"},
    {"a igual a h", 10, 25, 25, 0, 25, "B", 25, "B"},
    {"altura e a maior", 12, 30, 40, 0, 40, "B", 40, "B"},
    {"o topo do telhado conta na altura", 15, 20, 18, 2.73, 20.73, "B", 20.73, "B"},
    {"empena de 21 m: B nas duas direcoes", 21, 60, 7, 0, 60, "C", 21, "B"},
    {"tudo nulo", 0, 0, 0, 0, 0, "A", 0, "A"},
};

class DefineClasseTabela : public testing::TestWithParam<CasoClasse> {};

TEST_P(DefineClasseTabela, MaiorDimensaoEClasse) {
  const CasoClasse& c = GetParam();
  Projeto p;
  p.b = c.b;
  p.a = c.a;
  p.h = c.h;
  p.h1 = c.h1;
  EXPECT_EQ(DefineClasse(p), c.classe);
  EXPECT_EQ(p.Classe, c.classe);
  EXPECT_DOUBLE_EQ(p.MaiorDimensao, c.maior);
  EXPECT_EQ(p.ClasseVento0, c.classeVento0);
  EXPECT_DOUBLE_EQ(p.MaiorDimensaoVento0, c.maiorVento0);
}

INSTANTIATE_TEST_SUITE_P(Casos, DefineClasseTabela, testing::ValuesIn(CasosClasse), teste::PeloNome());

struct CasoS2 {
  const char* nome;
  int categoria;
  const char* classe;
  double h, h1;
  double bS2, pS2, FrS2, S2;
  double zAdotado;  // the height S2 is computed with
};

// S2 = b·Fr·(z/10)^p, by hand.
const CasoS2 CasosS2[] = {
    {"III B edificio exemplo", 3, "B", 6, 1.0579618842507899, 0.94, 0.105, 0.98, 0.8881069254572812,
     7.0579618842507899},
    {"III A", 3, "A", 6, 1.0579618842507899, 0.94, 0.10, 1.00, 0.9078117183483968, 7.0579618842507899},
    {"II B a 10 m", 2, "B", 10, 0, 1.00, 0.09, 0.98, 0.98, 10},
    {"I A a 25 m", 1, "A", 25, 0, 1.10, 0.06, 1.00, 1.1621684618738246, 25},
    {"V C", 5, "C", 10, 0, 0.71, 0.175, 0.95, 0.71 * 0.95, 10},
    {"IV B", 4, "B", 10, 0, 0.85, 0.125, 0.98, 0.85 * 0.98, 10},
    // Below 5 m S2 is that of 5 m: b·Fr·0.5^p.
    {"altura nula: S2 de 5 m", 3, "A", 0, 0, 0.94, 0.10, 1.00, 0.94 * std::pow(0.5, 0.10), 5},
    {"IV A abaixo de 5 m", 4, "A", 3, 0.8, 0.86, 0.12, 1.00, 0.86 * std::pow(0.5, 0.12), 5},
    {"V A abaixo de 10 m", 5, "A", 4, 1, 0.74, 0.15, 1.00, 0.74, 10},
};

class CalculaS2Tabela : public testing::TestWithParam<CasoS2> {};

TEST_P(CalculaS2Tabela, ParametrosES2) {
  const CasoS2& c = GetParam();
  Projeto p;
  EscolheCategoria(p, c.categoria);
  EscolheClasse(p, c.classe);
  p.h = c.h;
  p.h1 = c.h1;
  CalculaS2(p);
  EXPECT_DOUBLE_EQ(p.zS2, c.h + c.h1);
  EXPECT_DOUBLE_EQ(p.zS2Adotado, c.zAdotado);
  EXPECT_EQ(p.bS2, c.bS2);
  EXPECT_EQ(p.pS2, c.pS2);
  EXPECT_EQ(p.FrS2, c.FrS2);
  EXPECT_NEAR(p.S2, c.S2, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Casos, CalculaS2Tabela, testing::ValuesIn(CasosS2), teste::PeloNome());

// NBR 6123, Tabela 2 (S2 by height, category and class): its first row
// holds for every z up to 5 m, and in category V the rows of 5 m and 10 m
// are equal. Rows z <= 5 m and z = 10 m, classes A, B, C.
struct LinhaTabela2 {
  const char* categoria;
  std::array<double, 3> ate5, em10;
};
constexpr LinhaTabela2 Tabela2[] = {
    {"I", {1.06, 1.04, 1.01}, {1.10, 1.09, 1.06}},   {"II", {0.94, 0.92, 0.89}, {1.00, 0.98, 0.95}},
    {"III", {0.88, 0.86, 0.82}, {0.94, 0.92, 0.88}}, {"IV", {0.79, 0.76, 0.73}, {0.86, 0.83, 0.80}},
    {"V", {0.74, 0.72, 0.67}, {0.74, 0.72, 0.67}},
};

TEST(CalculaS2, EdificiosBaixosSeguemATabela2) {
  const char* classes[] = {"A", "B", "C"};
  for (int n = 1; n <= 5; ++n) {
    const LinhaTabela2& linha = Tabela2[n - 1];
    for (int k = 0; k < 3; ++k) {
      // The ridge heights 3 m and 5 m read the first row; 8 m lies between
      // the rows of 5 m and 10 m.
      const std::pair<double, double> alturas[] = {
          {3, linha.ate5[k]}, {5, linha.ate5[k]}, {8, linha.ate5[k] + (linha.em10[k] - linha.ate5[k]) * 0.6}};
      for (const auto& [z, esperado] : alturas) {
        SCOPED_TRACE(std::string(linha.categoria) + " " + classes[k] + " z = " + std::to_string(z));
        Projeto p;
        EscolheCategoria(p, n);
        EscolheClasse(p, classes[k]);
        p.h = z - 1;
        p.h1 = 1;
        CalculaS2(p);
        EXPECT_NEAR(p.S2, esperado, 0.01);
        EXPECT_EQ(p.zS2, z);
        EXPECT_EQ(p.zS2Adotado, std::max(z, n == 5 ? 10.0 : 5.0));
      }
    }
  }
}

TEST(EscolheCategoria, TextoDaCategoriaSemMudarS2) {
  Projeto p;
  p.S2 = 0.8881;
  const char* esperado[] = {"I", "II", "III", "IV", "V"};
  for (int n = 1; n <= 5; ++n) {
    EscolheCategoria(p, n);
    EXPECT_EQ(p.Categoria, esperado[n - 1]);
  }
  EXPECT_EQ(p.S2, 0.8881);
}

TEST(CalculaS2, AlturaNegativaFalhaSemMudarNada) {
  Projeto p;
  p.h = 5;
  p.h1 = -8;  // roof angle beyond 90°
  p.zS2 = 1;
  p.bS2 = 2;
  p.S2 = 0.75;
  try {
    CalculaS2(p);
    FAIL();
  } catch (const ErroOperacaoInvalida& e) {
    EXPECT_STREQ(e.what(), "Invalid floating point operation");
  }
  EXPECT_EQ(p.zS2, 1);
  EXPECT_EQ(p.bS2, 2);
  EXPECT_EQ(p.S2, 0.75);
}

TEST(EscolheGrupo, FatorDeCadaGrupo) {
  const double esperado[] = {1.10, 1.00, 0.95, 0.88, 0.83};
  Projeto p;
  EXPECT_EQ(p.Grupo, "2");
  EXPECT_EQ(p.S3, 1.0);
  for (int n = 1; n <= 5; ++n) {
    EscolheGrupo(p, n);
    EXPECT_EQ(p.Grupo, std::to_string(n));
    EXPECT_EQ(p.S3, esperado[n - 1]);
  }
}

}  // namespace
}  // namespace sopralis
