// Geometry confirmation (engine only, no Qt): zone dimensions, the a >= b
// refusal that clears the geometry, the dimensional warning, the roof by
// angle or by height and their floating-point failures.

#include <gtest/gtest.h>

#include "engine/erros.h"
#include "engine/geometria.h"
#include "tests/support/nome_do_caso.h"

namespace sopralis {
namespace {

// Feeds building dimensions to ConfirmaDimensoes and checks the zones it writes into Projeto along
// with the result it returns, then exercises the two roof conversions, h1 from beta and beta from
// h1. Everything passes through the fields of one Projeto, so the tests also pin which fields a
// refusal clears and which survive an exception.
struct CasoDimensoes {
  const char* nome;
  double b, a, h;
  double a1, a2, b1, faixaBorda;
  ResultadoDimensoes resultado;
};

// The expected zones follow a1 = min(max(b/3, a/4), 2h), a2 = a/2 - a1, b1 = min(b/2, 2h) and
// faixaBorda = min(0.15 b, h). For 18 x 20 x 2: max(6, 5) = 6 is cut to 2h = 4, a2 = 10 - 4 = 6,
// b1 = min(9, 4) = 4 and the strip is min(2.7, 2) = 2.
const CasoDimensoes CasosDimensoes[] = {
    {"edificio exemplo a/4 domina", 12, 30, 6, 7.5, 7.5, 6, 1.8, ResultadoDimensoes::Aceita},
    {"2h limita a1 e b1, h limita a faixa", 18, 20, 2, 4, 6, 4, 2, ResultadoDimensoes::Aceita},
    {"b/3 domina a/4", 12, 13, 10, 4, 2.5, 6, 1.8, ResultadoDimensoes::Aceita},
    {"2h menor que a/4", 30, 600, 61.728, 123.456, 176.544, 15, 4.5, ResultadoDimensoes::Aceita},
    {"b e a nulos avisam e seguem", 0, 0, 5, 0, 0, 0, 0, ResultadoDimensoes::ErroDimensional},
    {"h nulo zera a1 e a faixa", 10, 20, 0, 0, 10, 0, 0, ResultadoDimensoes::Aceita},
};

class ConfirmaDimensoesTabela : public testing::TestWithParam<CasoDimensoes> {};

TEST_P(ConfirmaDimensoesTabela, ZonasDerivadas) {
  const CasoDimensoes& c = GetParam();
  Projeto p;
  p.b = c.b;
  p.a = c.a;
  p.h = c.h;
  EXPECT_EQ(ConfirmaDimensoes(p), c.resultado);
  EXPECT_DOUBLE_EQ(p.a1, c.a1);
  EXPECT_DOUBLE_EQ(p.a2, c.a2);
  EXPECT_DOUBLE_EQ(p.b1, c.b1);
  EXPECT_DOUBLE_EQ(p.faixaBorda, c.faixaBorda);
  // The two zones must fill half the long wall exactly, whichever limit decided a1.
  EXPECT_DOUBLE_EQ(p.a1 + p.a2, p.a / 2);
}

INSTANTIATE_TEST_SUITE_P(Casos, ConfirmaDimensoesTabela, testing::ValuesIn(CasosDimensoes), teste::PeloNome());

TEST(ConfirmaDimensoes, ARecusadaQuandoMenorQueB) {
  Projeto p;
  p.b = 20;
  p.a = 10;
  p.h = 5;
  p.p = 6;
  p.beta = 10;
  p.h1 = 1.76;
  p.b1 = 3;
  p.faixaBorda = 0.7;  // from an earlier confirmation
  p.abertA1_F = 4;
  EXPECT_EQ(ConfirmaDimensoes(p), ResultadoDimensoes::Rejeitada);
  for (double campo : {p.b, p.b1, p.a, p.a1, p.a2, p.h, p.h1, p.beta, p.p}) EXPECT_EQ(campo, 0.0);
  // The refusal does not reset everything: the edge strip and the openings keep their earlier
  // values.
  EXPECT_EQ(p.faixaBorda, 0.7);
  EXPECT_EQ(p.abertA1_F, 4);
}

TEST(TelhadoPorAngulo, AlturaDoTelhado) {
  Projeto p;
  p.b = 12;
  p.beta = 10;
  CalculaTelhadoPorAngulo(p);
  EXPECT_NEAR(p.h1, 1.0579618842507899, 1e-12);  // 6 tg 10°
  // A null width is no error in this direction: the product is 0 and replaces the height from the
  // previous call.
  p.b = 0;
  CalculaTelhadoPorAngulo(p);
  EXPECT_EQ(p.h1, 0.0);
}

TEST(TelhadoPorAngulo, EstouroNaoChegaAoProjeto) {
  Projeto p;
  // Half of 1e308 times tg 80° (about 5.67) is about 2.8e308, beyond the largest double, about
  // 1.8e308. The old h1 must survive.
  p.b = 1e308;
  p.beta = 80;
  p.h1 = 2;
  EXPECT_THROW(CalculaTelhadoPorAngulo(p), ErroEstouro);
  EXPECT_EQ(p.h1, 2);
}

TEST(TelhadoPorAltura, Inclinacao) {
  Projeto p;
  p.b = 12;
  p.h1 = 2;
  CalculaTelhadoPorAltura(p);
  EXPECT_NEAR(p.beta, 18.43494882292201, 1e-12);  // arctg(2/6)
}

// The slope divides h1 by b/2, so with b = 0 the numerator decides the error: 2/0 is a division by
// zero, 0/0 an invalid operation. Neither may touch beta.
TEST(TelhadoPorAltura, LarguraNulaFalha) {
  Projeto p;
  p.beta = 7;
  p.h1 = 2;
  try {
    CalculaTelhadoPorAltura(p);
    // FAIL returns from the test without throwing, so a missing exception also skips the 0/0 half.
    FAIL();
  } catch (const ErroDivisaoPorZero& e) {
    EXPECT_STREQ(e.what(), "Floating point division by zero");
  }
  p.h1 = 0;
  try {
    CalculaTelhadoPorAltura(p);
    FAIL();
  } catch (const ErroOperacaoInvalida& e) {
    EXPECT_STREQ(e.what(), "Invalid floating point operation");
  }
  EXPECT_EQ(p.beta, 7);
}

}  // namespace
}  // namespace sopralis
