// Wall external pressure coefficients (engine only, no Qt): the h/b bands,
// the a/b rows and their interpolation, zones A3/B3, the floating-point
// failures and the refusal of geometry outside the table.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/cpe_paredes.h"
#include "engine/erros.h"
#include "tests/support/nome_do_caso.h"

namespace sopralis {
namespace {

std::array<double*, 15> CamposParedes(Projeto& p) {
  return {&p.CpeA1_0, &p.CpeA2_0, &p.CpeA3_0,  &p.CpeB1_0,  &p.CpeB2_0,  &p.CpeB3_0,  &p.CpeC_0,  &p.CpeD_0,
          &p.CpeA_90, &p.CpeB_90, &p.CpeC1_90, &p.CpeC2_90, &p.CpeD1_90, &p.CpeD2_90, &p.CpeMedio};
}

std::array<double, 15> Paredes(Projeto p) {
  std::array<double, 15> valores{};
  const auto campos = CamposParedes(p);
  for (std::size_t i = 0; i < campos.size(); ++i) valores[i] = *campos[i];
  return valores;
}

Projeto Edificio(double b, double a, double h) {
  Projeto p;
  p.b = b;
  p.a = a;
  p.h = h;
  return p;
}

struct CasoParedes {
  const char* nome;
  double b, a, h;
  // A1, A2, A3, C, D (0°), A, B, C1, C2 (90°), medio; B and D zones mirror A and C.
  double A1, A2, A3, C, D, A90, B90, C1, C2, medio;
};

const CasoParedes CasosParedes[] = {
    // A3 from the square plan's A2 (row 1, -0.5) to -0.2 at a/b = 2, not from
    // the interpolated A2: -0.5 + 0.75 x 0.3.
    {"banda I a/b 1.75 interpola as linhas", 10, 17.5, 3, -0.8, -0.45, -0.275, 0.7, -0.35, 0.7, -0.45, -0.85,
     -0.45, -0.95},
    // Likewise: -0.6 + 0.75 x 0.4; A2 and D halfway between the rows.
    {"banda III a/b 1.75 A3 da planta quadrada", 10, 17.5, 30, -1.0, -0.55, -0.3, 0.8, -0.45, 0.8, -0.6, -1.0,
     -0.6, -1.2},
    {"a/b 1.5 e a linha 1", 10, 15, 3, -0.8, -0.5, -0.5 - 0.5 * (-0.3), 0.7, -0.4, 0.7, -0.4, -0.8, -0.4,
     -0.9},
    {"a/b 2 e a linha 2", 10, 20, 3, -0.8, -0.4, -0.2, 0.7, -0.3, 0.7, -0.5, -0.9, -0.5, -1.0},
    {"a/b 4 e a linha 2", 10, 40, 3, -0.8, -0.4, -0.2, 0.7, -0.3, 0.7, -0.5, -0.9, -0.5, -1.0},
    // The table stops at a/b = 4 with a constant row: a longer shed takes it.
    {"a/b logo acima de 4 fica na linha 2", 10, 40.01, 3, -0.8, -0.4, -0.2, 0.7, -0.3, 0.7, -0.5, -0.9, -0.5,
     -1.0},
    {"galpao longo a/b 10 banda III na linha 2", 10, 100, 30, -1.0, -0.5, -0.2, 0.8, -0.3, 0.8, -0.6, -1.0, -0.6,
     -1.2},
    {"planta quadrada A3 igual a A2", 10, 10, 3, -0.8, -0.5, -0.5, 0.7, -0.4, 0.7, -0.4, -0.8, -0.4, -0.9},
    {"banda II a/b 1.2", 10, 12, 10, -0.9, -0.5, -0.44, 0.7, -0.5, 0.7, -0.5, -0.9, -0.5, -1.1},
    {"h/b 0.5 e banda I", 10, 30, 5, -0.8, -0.4, -0.2, 0.7, -0.3, 0.7, -0.5, -0.9, -0.5, -1.0},
    {"h/b 1.5 e banda II", 10, 30, 15, -0.9, -0.4, -0.2, 0.7, -0.3, 0.7, -0.6, -0.9, -0.5, -1.1},
    {"h/b 6 e banda III", 10, 30, 60, -1.0, -0.5, -0.2, 0.8, -0.3, 0.8, -0.6, -1.0, -0.6, -1.2},
    {"banda III planta quadrada", 10, 10, 20, -1.0, -0.6, -0.6, 0.8, -0.6, 0.8, -0.6, -1.0, -0.6, -1.2},
    {"altura nula e banda I", 10, 30, 0, -0.8, -0.4, -0.2, 0.7, -0.3, 0.7, -0.5, -0.9, -0.5, -1.0},
};

class CalculaCpeParedesTabela : public testing::TestWithParam<CasoParedes> {};

TEST_P(CalculaCpeParedesTabela, Coeficientes) {
  const CasoParedes& c = GetParam();
  Projeto p = Edificio(c.b, c.a, c.h);
  p.CpeA3_0 = 99;  // nothing of an earlier run may survive
  CalculaCpeParedes(p);
  const double tol = 1e-12;
  EXPECT_NEAR(p.CpeA1_0, c.A1, tol);
  EXPECT_NEAR(p.CpeA2_0, c.A2, tol);
  EXPECT_NEAR(p.CpeA3_0, c.A3, tol);
  EXPECT_NEAR(p.CpeC_0, c.C, tol);
  EXPECT_NEAR(p.CpeD_0, c.D, tol);
  EXPECT_NEAR(p.CpeA_90, c.A90, tol);
  EXPECT_NEAR(p.CpeB_90, c.B90, tol);
  EXPECT_NEAR(p.CpeC1_90, c.C1, tol);
  EXPECT_NEAR(p.CpeC2_90, c.C2, tol);
  EXPECT_NEAR(p.CpeMedio, c.medio, tol);
  EXPECT_EQ(p.CpeB1_0, p.CpeA1_0);
  EXPECT_EQ(p.CpeB2_0, p.CpeA2_0);
  EXPECT_EQ(p.CpeB3_0, p.CpeA3_0);
  EXPECT_EQ(p.CpeD1_90, p.CpeC1_90);
  EXPECT_EQ(p.CpeD2_90, p.CpeC2_90);
}

INSTANTIATE_TEST_SUITE_P(Casos, CalculaCpeParedesTabela, testing::ValuesIn(CasosParedes), teste::PeloNome());

// A record whose wall coefficients all hold distinct marker values, to show
// that a refused or failed calculation changes none of them.
Projeto ComMarcas(double b, double a, double h) {
  Projeto p = Edificio(b, a, h);
  const auto campos = CamposParedes(p);
  for (std::size_t i = 0; i < campos.size(); ++i) *campos[i] = 0.01 * static_cast<double>(i + 1);
  return p;
}

TEST(CalculaCpeParedes, LarguraNulaFalhaSemMudarCoeficientes) {
  Projeto p = ComMarcas(0, 30, 3);
  const auto antes = Paredes(p);
  try {
    CalculaCpeParedes(p);
    FAIL();
  } catch (const ErroDivisaoPorZero& e) {
    EXPECT_STREQ(e.what(), "Floating point division by zero");
  }
  p.h = 0;
  try {
    CalculaCpeParedes(p);
    FAIL();
  } catch (const ErroOperacaoInvalida& e) {
    EXPECT_STREQ(e.what(), "Invalid floating point operation");
  }
  EXPECT_EQ(Paredes(p), antes);
}

struct CasoForaDaTabela {
  const char* nome;
  double b, a, h;
  char separador;
  const char* mensagem;
};

const CasoForaDaTabela CasosForaParedes[] = {
    {"h/b logo acima de 6 mostra mais decimais", 10, 30, 60.01, ',',
     "Relação h/b = 6,001 fora da tabela de coeficientes (máximo 6).\rVerifique as dimensões."},
    {"h/b acima de 6", 10, 30, 65, '.',
     "Relação h/b = 6.50 fora da tabela de coeficientes (máximo 6).\rVerifique as dimensões."},
    {"h/b conferido antes de a/b", 10, 50, 65, ',',
     "Relação h/b = 6,50 fora da tabela de coeficientes (máximo 6).\rVerifique as dimensões."},
    {"a menor que b", 10, 5, 3, ',',
     "Relação a/b = 0,50 fora da tabela de coeficientes (mínimo 1).\rVerifique as dimensões."},
};

class CpeParedesForaDaTabela : public testing::TestWithParam<CasoForaDaTabela> {};

TEST_P(CpeParedesForaDaTabela, RecusaSemMudarCoeficientes) {
  const CasoForaDaTabela& c = GetParam();
  Projeto p = ComMarcas(c.b, c.a, c.h);
  const auto antes = Paredes(p);
  try {
    CalculaCpeParedes(p, c.separador);
    FAIL();
  } catch (const ErroForaDaTabela& e) {
    EXPECT_EQ(std::string(e.what()), c.mensagem);
  }
  EXPECT_EQ(Paredes(p), antes);
}

INSTANTIATE_TEST_SUITE_P(Casos, CpeParedesForaDaTabela, testing::ValuesIn(CasosForaParedes), teste::PeloNome());

}  // namespace
}  // namespace sopralis
