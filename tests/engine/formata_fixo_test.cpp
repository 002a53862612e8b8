// FormataFixo, the display text of every computed number (engine only, no Qt):
// decimal half-away-from-zero rounding to P significant digits or D decimals,
// the short general form, zero and the separator.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/formata_fixo.h"
#include "tests/support/nome_do_caso.h"

namespace sopralis {
namespace {

// Passes a table of values and display settings through FormataFixo and compares the whole text,
// so sign, padding zeros, separator and exponent all count. Each row reaches the one parameterized
// test through GetParam, and its name feeds the generated test name. A new finite case therefore
// needs only a new row. NaN and the infinities are checked apart, with the separator argument
// omitted.
struct CasoFormato {
  const char* nome;
  double x;
  // Counts integer digits and decimals together and acts before D pads: 123.456 with P 4 becomes
  // 123.5, then "123.50". A value with more than P integer digits takes the general form, so
  // 12345.6 gives "1.235E4".
  int P;
  // Limited to 0..18: -3 prints no decimals and 25 prints eighteen.
  int D;
  char separador;
  const char* esperado;
};

const CasoFormato CasosFormato[] = {
    {"quatro significativos limitam antes dos decimais", 12.3456, 4, 2, '.', "12.35"},
    {"quatro significativos e zeros ate D decimais", 123.456, 4, 2, '.', "123.50"},
    {"P 1 vale como 2", 0.9, 1, 2, '.', "0.90"},
    {"um decimal", 1.0, 1, 1, '.', "1.0"},
    {"zero", 0.0, 4, 2, '.', "0.00"},
    {"zero negativo sem sinal", -0.0, 4, 2, '.', "0.00"},
    {"negativo", -0.8, 4, 2, '.', "-0.80"},
    {"negativo arredonda para baixo em modulo", -0.2625, 4, 2, '.', "-0.26"},
    {"virgula como separador", -0.8, 4, 2, ',', "-0,80"},
    {"metade decimal 1.005 sobe", 1.005, 4, 2, '.', "1.01"},
    {"metade decimal 2.675 sobe", 2.675, 4, 2, '.', "2.68"},
    {"metade negativa afasta do zero", -2.675, 4, 2, '.', "-2.68"},
    {"metade em 0.125", 0.125, 4, 2, '.', "0.13"},
    {"negativo que arredonda a zero", -0.004, 4, 2, '.', "0.00"},
    {"positivo que arredonda para cima no ultimo decimal", 0.005, 4, 2, '.', "0.01"},
    {"forma geral com digitos", 12345.6, 4, 2, '.', "1.235E4"},
    {"forma geral sem digitos", 10000, 4, 2, '.', "1E4"},
    {"forma geral com virgula", 12345.6, 4, 2, ',', "1,235E4"},
    {"forma geral negativa", -12345.6, 4, 2, '.', "-1.235E4"},
    {"arredondamento que passa de P digitos inteiros", 9999.5, 4, 2, '.', "1E4"},
    {"P digitos inteiros ainda fixos", 9999.4, 4, 2, '.', "9999.00"},
    {"arredondamento com vai-um", 9.996, 4, 2, '.', "10.00"},
    {"muito grande", 1e308, 4, 2, '.', "1E308"},
    {"muito pequeno", 1e-300, 4, 2, '.', "0.00"},
    {"zeros a esquerda nos decimais", 0.00123, 4, 5, '.', "0.00123"},
    {"D zero sem separador", 123.456, 6, 0, '.', "123"},
    {"D zero arredonda meio para cima", 0.5, 4, 0, '.', "1"},
    {"D acima de 18 limitado", 0.5, 2, 25, '.', "0.500000000000000000"},
    {"D negativo vale 0", 2.4, 4, -3, '.', "2"},
    {"P acima de 18 limitado", 0.1, 40, 2, '.', "0.10"},
    {"maior dimensao com P 6", 30, 6, 2, '.', "30.00"},
    {"angulo com P 6", 18.434948822922010, 6, 2, '.', "18.43"},
    {"123.456 com P 4 da figura da geometria", 123.456, 4, 2, '.', "123.50"},
};

class FormataFixoTabela : public testing::TestWithParam<CasoFormato> {};

TEST_P(FormataFixoTabela, TextoEsperado) {
  const CasoFormato& c = GetParam();
  EXPECT_EQ(FormataFixo(c.x, c.P, c.D, c.separador), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, FormataFixoTabela, testing::ValuesIn(CasosFormato), teste::PeloNome());

// These values have no digits to round, so P and D leave no trace in the text; the infinity keeps
// its sign.
TEST(FormataFixo, NaoFinitosTemTextoDefinido) {
  EXPECT_EQ(FormataFixo(std::numeric_limits<double>::quiet_NaN(), 4, 2), "NAN");
  EXPECT_EQ(FormataFixo(std::numeric_limits<double>::infinity(), 4, 2), "INF");
  EXPECT_EQ(FormataFixo(-std::numeric_limits<double>::infinity(), 4, 2), "-INF");
}

}  // namespace
}  // namespace sopralis
