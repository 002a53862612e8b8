// Refusal of inputs that make no building or leave the tables (engine only,
// no Qt): which input each refusal names, its text, and that the refusal of
// the geometry is word for word the one the coefficients would give later.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>
#include <string>

#include "engine/cpe_paredes.h"
#include "engine/cpe_telhado.h"
#include "engine/entradas.h"
#include "engine/geometria.h"

namespace sopralis {
namespace {

// Runs the input checks over tables of good and bad values and compares which entry each refusal
// names and, in most tests, its exact text. Each row holds the input and the expected entry, with
// no entry meaning acceptance. The test body passes the check as a lambda to a helper that turns a
// thrown ErroEntrada into an optional, so acceptance and refusal are compared as plain values. The
// table-limit test also runs the wall and roof coefficients on the same geometry and requires both
// routes to agree. The tests share only constant tables, so they can run in any order.
Projeto Geometria(double b, double a, double h, double p, double beta,
                  ModoTelhado modo = ModoTelhado::PorAngulo) {
  Projeto g;
  g.b = b;
  g.a = a;
  g.h = h;
  g.p = p;
  g.beta = beta;
  g.ModoEntradaTelhado = modo;
  return g;
}

// The refusal of a check, or nothing when it accepts.
std::optional<ErroEntrada> Recusa(const std::function<void()>& verifica) {
  try {
    // Only ErroEntrada counts as a refusal. Any other exception leaves the helper and fails the
    // test instead of passing for one.
    verifica();
  } catch (const ErroEntrada& e) {
    return e;
  }
  return std::nullopt;
}

// The text of the refusal, or "(aceito)".
std::string TextoDaRecusa(const std::function<void()>& verifica) {
  // The local optional owns the exception while the returned string is built from what(), so no
  // pointer into a destroyed object gets out.
  const auto recusa = Recusa(verifica);
  return recusa ? recusa->what() : "(aceito)";
}

// The row's name, as GoogleTest accepts it.
struct {
  // A template, so one functor names the rows of every table whose struct has a nome member.
  template <class Info>
  std::string operator()(const Info& info) const {
    std::string nome = info.param.nome;
    // GoogleTest takes only letters, digits and underscores here: "a/b 4 no limite aceito" becomes
    // "a_b_4_no_limite_aceito". Names in one table must still differ after this replacement, since
    // duplicate test names are rejected. The cast is needed because isalnum is undefined for
    // negative char values, such as accented bytes where char is signed.
    for (char& ch : nome)
      if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return nome;
  }
} const NomeDoCaso;

// When recusada is empty the row expects acceptance and mensagem is not read.
struct CasoDimensoes {
  const char* nome;
  Projeto projeto;
  std::optional<Entrada> recusada;
  const char* mensagem;
};

// Rows with two bad values pin the order of the checks: with b and a both at 1000.01, b is named.
// The limits of p depend on a: 400 / 0.4 = 1000 spans is accepted, while a = 400.1 puts the
// minimum at 0.4001, printed as 0,40.
const CasoDimensoes CasosDimensoes[] = {
    {"galpao exemplo aceito", Geometria(12, 30, 6, 5, 10), std::nullopt, ""},
    {"b nulo", Geometria(0, 30, 6, 5, 10), Entrada::b, "Largura b = 0,00: informe um valor maior que zero."},
    {"b e a nulos: b primeiro", Geometria(0, 0, 6, 5, 10), Entrada::b,
     "Largura b = 0,00: informe um valor maior que zero."},
    {"a nulo", Geometria(12, 0, 6, 5, 10), Entrada::a,
     "Comprimento a = 0,00: informe um valor maior que zero."},
    {"h nulo", Geometria(12, 30, 0, 5, 10), Entrada::h, "Altura h = 0,00: informe um valor maior que zero."},
    {"p nulo", Geometria(12, 30, 6, 0, 10), Entrada::p,
     "Distância entre pórticos p = 0,00: informe um valor maior que zero."},
    {"dimensoes minusculas aceitas", Geometria(0.01, 0.01, 0.01, 0.01, 0), std::nullopt, ""},
    // Beyond any building: p = 1e300 m gave frame loads of -5.9E299 kN/m.
    {"todas no limite de 1000 m", Geometria(1000, 1000, 1000, 1000, 10), std::nullopt, ""},
    {"b acima de 1000 m", Geometria(1000.01, 1000.01, 6, 5, 10), Entrada::b,
     "Largura b = 1000,01 m: informe um valor maior que zero, até 1000 m."},
    {"a acima de 1000 m", Geometria(12, 1500, 6, 5, 10), Entrada::a,
     "Comprimento a = 1500,00 m: informe um valor maior que zero, até 1000 m."},
    {"h 1e300", Geometria(12, 30, 1e300, 5, 10), Entrada::h,
     "Altura h = 1E300 m: informe um valor maior que zero, até 1000 m."},
    {"p 1e300", Geometria(12, 30, 6, 1e300, 10), Entrada::p,
     "Distância entre pórticos p = 1E300 m: informe um valor maior que zero, até 1000 m."},
    {"p igual a a aceito", Geometria(12, 30, 6, 30, 10), std::nullopt, ""},
    {"p maior que a", Geometria(12, 30, 6, 30.01, 10), Entrada::p,
     "Distância entre pórticos p = 30,01 m: informe um valor maior que zero, até o comprimento a = 30,00 m."},
    // A thousand spans at most: 1 mm frames in a 400 m shed made 400 101
    // frame lines, 18 s of work and 640 MB of JSON.
    {"mil vaos aceitos", Geometria(12, 400, 6, 0.4, 10), std::nullopt, ""},
    {"p abaixo de a / 1000", Geometria(12, 400.1, 6, 0.001, 10), Entrada::p,
     "Distância entre pórticos p = 0,00 m: informe um valor de pelo menos a / 1000 = 0,40 m, no máximo 1000 "
     "vãos entre pórticos."},
    {"p minusculo", Geometria(12, 1000, 6, 1e-300, 10), Entrada::p,
     "Distância entre pórticos p = 0,00 m: informe um valor de pelo menos a / 1000 = 1,00 m, no máximo 1000 "
     "vãos entre pórticos."},
    // a < b is the confirmation's own refusal, with its own message.
    {"a menor que b: p maior que a fica para a confirmacao", Geometria(30, 12, 6, 20, 10), std::nullopt, ""},
};

class VerificaDimensoesTabela : public testing::TestWithParam<CasoDimensoes> {};

TEST_P(VerificaDimensoesTabela, NomeiaAPrimeiraForaDaFaixa) {
  const CasoDimensoes& c = GetParam();
  const auto recusa = Recusa([&] { VerificaDimensoes(c.projeto, ','); });
  // Must be an ASSERT: past this line both optionals are filled or both are empty, which makes the
  // two dereferences below valid.
  ASSERT_EQ(recusa.has_value(), c.recusada.has_value());
  if (!recusa) return;
  EXPECT_EQ(recusa->entrada(), *c.recusada);
  // Wrapping one side in std::string compares the characters; two const char pointers would be
  // compared by address.
  EXPECT_EQ(std::string(recusa->what()), c.mensagem);
}

INSTANTIATE_TEST_SUITE_P(Casos, VerificaDimensoesTabela, testing::ValuesIn(CasosDimensoes), NomeDoCaso);

// Carries no expected text, because the test takes it from the coefficient calculation.
struct CasoTabelas {
  const char* nome;
  Projeto projeto;
  std::optional<Entrada> recusada;
};

// Ratios come from the arguments: 60 / 10 = 6 is accepted and 61 / 10 = 6.1 is refused naming h.
// The last two rows both exceed 60 degrees, and the roof mode decides whether beta or h1 is named.
const CasoTabelas CasosTabelas[] = {
    {"telhado plano aceito", Geometria(12, 30, 6, 5, 0), std::nullopt},
    {"a/b 4 no limite aceito", Geometria(10, 40, 6, 5, 10), std::nullopt},
    {"h/b 6 no limite aceito", Geometria(10, 10, 60, 5, 10), std::nullopt},
    {"60 graus no limite aceito", Geometria(12, 30, 6, 5, 60), std::nullopt},
    {"galpao longo a/b 4.5 aceito", Geometria(10, 45, 6, 5, 10), std::nullopt},
    {"h/b acima de 6 fala de h", Geometria(10, 20, 61, 5, 10), Entrada::h},
    {"h/b e a/b fora: h/b primeiro", Geometria(10, 50, 70, 5, 10), Entrada::h},
    {"inclinacao digitada acima de 60", Geometria(12, 30, 6, 5, 61), Entrada::beta},
    {"inclinacao vinda de h1 fala de h1", Geometria(12, 30, 6, 5, 75, ModoTelhado::PorAltura), Entrada::h1},
};

class VerificaGeometriaNasTabelasTabela : public testing::TestWithParam<CasoTabelas> {};

// The refusal of "Confirmar" and the later one of the coefficients are the
// same text: one set of limits, one message.
TEST_P(VerificaGeometriaNasTabelasTabela, MesmaMensagemQueOsCoeficientes) {
  const CasoTabelas& c = GetParam();
  const auto recusa = Recusa([&] { VerificaGeometriaNasTabelas(c.projeto, ','); });
  ASSERT_EQ(recusa.has_value(), c.recusada.has_value());

  // Stays empty when neither calculation throws, which is what an accepted row requires.
  std::string depois;
  // The test parameter is const, so the calculations run on a copy.
  Projeto q = c.projeto;
  try {
    // Walls come before the roof, and a throw here skips the roof, so the text kept is that of the
    // first refusal.
    CalculaCpeParedes(q, ',');
    CalculaCpeTelhado(q, ',');
  } catch (const ErroForaDaTabela& e) {
    depois = e.what();
  }
  if (!recusa) {
    EXPECT_EQ(depois, "");
    return;
  }
  EXPECT_EQ(recusa->entrada(), *c.recusada);
  EXPECT_EQ(std::string(recusa->what()), depois);
}

INSTANTIATE_TEST_SUITE_P(Casos, VerificaGeometriaNasTabelasTabela, testing::ValuesIn(CasosTabelas),
                         NomeDoCaso);

// Passes '.' as the decimal separator, so the expected texts read 100.01 where the tables above
// read 1000,01.
TEST(VerificaVelocidadeBasica, RecusaZeroEAlemDe100) {
  const struct {
    double V0;
    const char* mensagem;  // empty: accepted
  } casos[] = {
      {0, "Velocidade básica Vo = 0.00: informe um valor maior que zero."},
      {0.5, ""},
      {100, ""},
      {100.01, "Velocidade básica Vo = 100.01 m/s: informe um valor maior que zero, até 100 m/s."},
      // Vk and q overflowed: "Floating point overflow", in English, naming nothing.
      {1e300, "Velocidade básica Vo = 1E300 m/s: informe um valor maior que zero, até 100 m/s."},
  };
  for (const auto& c : casos) {
    // Adds V0 to any failure message, since all rows share one test.
    SCOPED_TRACE(c.V0);
    const auto recusa = Recusa([&] { VerificaVelocidadeBasica(c.V0, '.'); });
    // An empty text marks an accepted speed, so the right side is true only for rows that expect a
    // refusal.
    ASSERT_EQ(recusa.has_value(), *c.mensagem != '\0');
    if (!recusa) continue;
    EXPECT_EQ(recusa->entrada(), Entrada::V0);
    EXPECT_EQ(std::string(recusa->what()), c.mensagem);
  }
}

struct CasoTalude {
  const char* nome;
  double theta, z, d;
  std::optional<Entrada> recusada;
};

// The rule for d changes with the angle: d = 0 passes at 3 degrees and is refused at 4, while a
// negative d is refused even at 2 degrees.
const CasoTalude CasosTalude[] = {
    {"talude comum", 10, 10, 20, std::nullopt},
    {"0 e 90 graus nos limites", 0, 0, 0, std::nullopt},
    {"90 graus", 90, 5, 10, std::nullopt},
    {"ate 3 graus d nao conta", 3, 5, 0, std::nullopt},
    {"z nulo no pe do morro", 10, 0, 20, std::nullopt},
    {"angulo negativo", -5, 10, 20, Entrada::theta},
    {"angulo acima de 90", 95, 10, 20, Entrada::theta},
    {"z negativo", 10, -1, 20, Entrada::z},
    {"z negativo mesmo com angulo pequeno", 2, -1, 20, Entrada::z},
    {"d nulo acima de 3 graus", 4, 0, 0, Entrada::d},
    {"d negativo", 30, 5, -10, Entrada::d},
    {"d negativo mesmo com angulo pequeno", 2, 5, -1, Entrada::d},
    {"z e d nos limites", 10, 1000, 3000, std::nullopt},
    {"z acima de 1000 m", 10, 1000.01, 20, Entrada::z},
    {"z enorme sobre d pequeno: z/d estouraria", 10, 1e300, 0.01, Entrada::z},
    {"d acima de 3000 m", 10, 5, 3000.01, Entrada::d},
};

class VerificaTaludeTabela : public testing::TestWithParam<CasoTalude> {};

TEST_P(VerificaTaludeTabela, Recusa) {
  const CasoTalude& c = GetParam();
  const auto recusa = Recusa([&] { VerificaTalude(c.theta, c.z, c.d, ','); });
  // Compares only acceptance and the entry named; the wording is covered by the separate message
  // test.
  ASSERT_EQ(recusa.has_value(), c.recusada.has_value());
  if (recusa) {
    EXPECT_EQ(recusa->entrada(), *c.recusada);
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, VerificaTaludeTabela, testing::ValuesIn(CasosTalude), NomeDoCaso);

// Goes through TextoDaRecusa so that an unexpected acceptance shows up as "(aceito)" in the
// comparison, with no empty optional to dereference.
TEST(VerificaTalude, MensagensDizemOValorEOIntervalo) {
  EXPECT_EQ(TextoDaRecusa([] { VerificaTalude(95, 1, 1, ','); }),
            "Inclinação do talude ou morro φ = 95,00°: informe um ângulo de 0° a 90°.");
  EXPECT_EQ(TextoDaRecusa([] { VerificaTalude(10, -2, 1, ','); }),
            "Altura z = -2,00 m: informe a altura sobre o terreno, de 0 a 1000 m.");
  EXPECT_EQ(TextoDaRecusa([] { VerificaTalude(10, 1e300, 1, ','); }),
            "Altura z = 1E300 m: informe a altura sobre o terreno, de 0 a 1000 m.");
  EXPECT_EQ(TextoDaRecusa([] { VerificaTalude(10, 2, 5000, ','); }),
            "Altura do talude ou morro d = 5000,00 m: informe um valor de 0 a 3000 m.");
  // Zero lies inside the 0 to 3000 m range, so at 10 degrees it gets its own message instead of
  // the range one.
  EXPECT_EQ(TextoDaRecusa([] { VerificaTalude(10, 2, 0, ','); }),
            "Altura do talude ou morro d = 0,00 m: com φ acima de 3°, informe um valor maior que zero.");
}

}  // namespace
}  // namespace sopralis
