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
    verifica();
  } catch (const ErroEntrada& e) {
    return e;
  }
  return std::nullopt;
}

// The row's name, as GoogleTest accepts it.
struct {
  template <class Info>
  std::string operator()(const Info& info) const {
    std::string nome = info.param.nome;
    for (char& ch : nome)
      if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return nome;
  }
} const NomeDoCaso;

struct CasoDimensoes {
  const char* nome;
  Projeto projeto;
  std::optional<Entrada> recusada;
  const char* mensagem;
};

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
};

class VerificaDimensoesTabela : public testing::TestWithParam<CasoDimensoes> {};

TEST_P(VerificaDimensoesTabela, NomeiaAPrimeiraNula) {
  const CasoDimensoes& c = GetParam();
  const auto recusa = Recusa([&] { VerificaDimensoes(c.projeto, ','); });
  ASSERT_EQ(recusa.has_value(), c.recusada.has_value());
  if (!recusa) return;
  EXPECT_EQ(recusa->entrada(), *c.recusada);
  EXPECT_EQ(std::string(recusa->what()), c.mensagem);
}

INSTANTIATE_TEST_SUITE_P(Casos, VerificaDimensoesTabela, testing::ValuesIn(CasosDimensoes), NomeDoCaso);

struct CasoTabelas {
  const char* nome;
  Projeto projeto;
  std::optional<Entrada> recusada;
};

const CasoTabelas CasosTabelas[] = {
    {"telhado plano aceito", Geometria(12, 30, 6, 5, 0), std::nullopt},
    {"a/b 4 no limite aceito", Geometria(10, 40, 6, 5, 10), std::nullopt},
    {"h/b 6 no limite aceito", Geometria(10, 10, 60, 5, 10), std::nullopt},
    {"60 graus no limite aceito", Geometria(12, 30, 6, 5, 60), std::nullopt},
    {"a/b acima de 4 fala de a", Geometria(10, 45, 6, 5, 10), Entrada::a},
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

  std::string depois;
  Projeto q = c.projeto;
  try {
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

TEST(VerificaVelocidadeBasica, RecusaZeroAceitaOResto) {
  const auto recusa = Recusa([] { VerificaVelocidadeBasica(0, '.'); });
  ASSERT_TRUE(recusa.has_value());
  EXPECT_EQ(recusa->entrada(), Entrada::V0);
  EXPECT_EQ(std::string(recusa->what()), "Velocidade básica Vo = 0.00: informe um valor maior que zero.");
  EXPECT_FALSE(Recusa([] { VerificaVelocidadeBasica(0.5, '.'); }));
}

struct CasoTalude {
  const char* nome;
  double theta, z, d;
  std::optional<Entrada> recusada;
};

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
};

class VerificaTaludeTabela : public testing::TestWithParam<CasoTalude> {};

TEST_P(VerificaTaludeTabela, Recusa) {
  const CasoTalude& c = GetParam();
  const auto recusa = Recusa([&] { VerificaTalude(c.theta, c.z, c.d, ','); });
  ASSERT_EQ(recusa.has_value(), c.recusada.has_value());
  if (recusa) {
    EXPECT_EQ(recusa->entrada(), *c.recusada);
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, VerificaTaludeTabela, testing::ValuesIn(CasosTalude), NomeDoCaso);

TEST(VerificaTalude, MensagensDizemOValorEOIntervalo) {
  EXPECT_EQ(std::string(Recusa([] { VerificaTalude(95, 1, 1, ','); })->what()),
            "Inclinação do talude ou morro φ = 95,00°: informe um ângulo de 0° a 90°.");
  EXPECT_EQ(std::string(Recusa([] { VerificaTalude(10, -2, 1, ','); })->what()),
            "Altura z = -2,00 m: informe a altura sobre o terreno, de zero para cima.");
  EXPECT_EQ(std::string(Recusa([] { VerificaTalude(10, 2, 0, ','); })->what()),
            "Altura do talude ou morro d = 0,00 m: com φ acima de 3°, informe um valor maior que zero.");
}

}  // namespace
}  // namespace sopralis
