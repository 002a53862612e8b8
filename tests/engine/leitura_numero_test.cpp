// LeNumero, the reading of a typed box (engine only, no Qt): the user's
// decimal separator, blanks, sign and exponent, and the conversion error
// with the text as typed.

#include <gtest/gtest.h>

#include <string>

#include "engine/erros.h"
#include "engine/leitura_numero.h"
#include "tests/support/nome_do_caso.h"

namespace sopralis {
namespace {

// Gives LeNumero typed text together with the decimal separator in force, using one table of texts
// it must accept and one it must refuse. Accepted rows compare the number returned; refused rows
// require ErroConversao and check both the text it carries and its full message.
struct CasoLeitura {
  const char* nome;
  const char* texto;
  char separador;
  double esperado;
};

// The two ends of the range differ: 1e-400 is too small for a double and reads as zero, whereas
// 1e999 is in the refused table. The "-0" row does not test the sign of the result, since -0 and 0
// compare equal.
const CasoLeitura CasosAceitos[] = {
    {"virgula decimal", "12,5", ',', 12.5},
    {"ponto decimal", "-3.5", '.', -3.5},
    {"sinal mais", "+2", '.', 2},
    {"brancos e tabulacao em volta", " \t 7,25 \t", ',', 7.25},
    {"expoente", "1e3", '.', 1000},
    {"expoente negativo maiusculo", "2,5E-2", ',', 0.025},
    {"sem parte inteira", ",5", ',', 0.5},
    {"sem decimais depois do separador", "5,", ',', 5},
    {"zero negativo", "-0", '.', 0},
    {"pequeno demais le zero", "1e-400", '.', 0},
    {"maximo do double", "1.7976931348623157e308", '.', 1.7976931348623157e308},
};

class LeNumeroAceito : public testing::TestWithParam<CasoLeitura> {};

TEST_P(LeNumeroAceito, Valor) {
  const CasoLeitura& c = GetParam();
  EXPECT_DOUBLE_EQ(LeNumero(c.texto, c.separador), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, LeNumeroAceito, testing::ValuesIn(CasosAceitos), teste::PeloNome());

struct CasoRecusa {
  const char* nome;
  const char* texto;
  char separador;
};

// Only the given separator counts, and digit grouping is not accepted: "1.234,5" fails even with
// the comma. "inf" and "0x10" are here because the C library's strtod would accept both, so a
// reader built on it must filter them out first.
const CasoRecusa CasosRecusados[] = {
    {"vazio", "", ','},
    {"so brancos", "   ", ','},
    {"letras", "abc", '.'},
    {"ponto com separador virgula", "12.5", ','},
    {"virgula com separador ponto", "12,5", '.'},
    {"dois separadores", "1,2,3", ','},
    {"separador de milhar", "1.234,5", ','},
    {"expoente sem digitos", "1e", '.'},
    {"so sinal", "-", '.'},
    {"so separador", ",", ','},
    {"fora do double", "1e999", '.'},
    {"fora do double negativo", "-1e999", '.'},
    {"texto depois do numero", "12m", '.'},
    {"branco no meio", "1 2", '.'},
    {"infinito por extenso", "inf", '.'},
    {"hexadecimal", "0x10", '.'},
};

// A fixture has a single parameter type, so the refused rows, which have no expected value, need
// their own.
class LeNumeroRecusado : public testing::TestWithParam<CasoRecusa> {};

TEST_P(LeNumeroRecusado, ErroConversaoComOTextoDigitado) {
  const CasoRecusa& c = GetParam();
  try {
    LeNumero(c.texto, c.separador);
    // Reached only when the text was accepted; an exception of another type would pass the catch
    // below and also fail the test.
    FAIL() << "aceitou '" << c.texto << "'";
  } catch (const ErroConversao& e) {
    // The text must come back untrimmed: a box of three blanks reports three blanks.
    EXPECT_EQ(e.texto(), c.texto);
    // Portuguese only, naming the separator the text was read with.
    EXPECT_EQ(std::string(e.what()), std::string("'") + c.texto + "' não é um número. Use «" + c.separador +
                                         "» como separador decimal.");
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, LeNumeroRecusado, testing::ValuesIn(CasosRecusados), teste::PeloNome());

}  // namespace
}  // namespace sopralis
