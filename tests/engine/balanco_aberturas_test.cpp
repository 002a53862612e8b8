// The balance of the openings (engine only, no Qt): the stop rule of the
// stepping, both directions of the trial values, the two options the
// per-direction balance uses (groups without area left out, a term whose
// coefficient equals the trial value taken as zero), and the search over
// the grid against the stepping.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "engine/balanco_aberturas.h"
#include "engine/erros.h"

namespace sopralis {
namespace {

GruposBalanco Grupos(std::initializer_list<GrupoBalanco> lista) {
  GruposBalanco g;
  for (const GrupoBalanco& grupo : lista) g.Adiciona(grupo.area, grupo.cpe);
  return g;
}

TEST(ResolveBalanco, ParaNoPrimeiroValorAlemDoZero) {
  struct Caso {
    const char* nome;
    GruposBalanco grupos;
    double x;
    int passos;
  };
  // Two equal areas at +0.7 and -0.4505: the balance is half-way, at
  // +0.12475. Areas 1 and 4 at +0.7 and -0.3: sqrt(0.7 - x) = 4 sqrt(x + 0.3),
  // x = (0.7 - 4.8)/17 = -0.2412.
  const Caso casos[] = {
      {"subindo", Grupos({{1, 0.7}, {1, -0.4505}}), 0.125, 126},
      {"descendo", Grupos({{1, 0.7}, {4, -0.3}}), -0.242, 243},
      {"R(0) nulo", Grupos({{2, 0.5}, {2, -0.5}}), 0.0, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const ResultadoBalanco r = ResolveBalanco(c.grupos, {});
    EXPECT_NEAR(r.x, c.x, 1e-9);
    EXPECT_EQ(r.passos, c.passos);
    // The value returned is past the balance, the one before it is not.
    if (r.passos > 1) {
      const double R0 = ResiduoBalanco(c.grupos, 0, {});
      const double antes = r.x - (R0 > 0 ? PassoBalanco : -PassoBalanco);
      EXPECT_LE(ResiduoBalanco(c.grupos, r.x, {}) * R0, 0);
      EXPECT_GT(ResiduoBalanco(c.grupos, antes, {}) * R0, 0);
    }
  }
}

TEST(ResolveBalanco, GrupoSemAreaECoeficienteNoValorTentado) {
  // A group without area whose coefficient is the first trial value.
  const GruposBalanco g = Grupos({{1, 0.7}, {0, 0.0}, {1, -0.4505}});
  EXPECT_THROW(ResolveBalanco(g, {}), ErroOperacaoInvalida);
  EXPECT_NEAR(ResolveBalanco(g, {.omiteGruposVazios = true}).x, 0.125, 1e-9);
  EXPECT_NEAR(ResolveBalanco(g, {.termoNuloNoCoeficiente = true}).x, 0.125, 1e-9);

  // A group with area whose coefficient is met by the trial values: 0/0
  // without the option, a term of zero with it.
  const GruposBalanco h = Grupos({{1, 0.7}, {1, 0.0}, {1, -0.5}});
  EXPECT_THROW(ResolveBalanco(h, {.omiteGruposVazios = true}), ErroOperacaoInvalida);
  EXPECT_EQ(ResiduoBalanco(h, 0.0, {.termoNuloNoCoeficiente = true}),
            ResiduoBalanco(Grupos({{1, 0.7}, {1, -0.5}}), 0.0, {}));
}

// The search over the grid against the stepping it replaces: the same x,
// the same pass count and the same error, over random layouts that include
// groups without area and coefficients exactly on trial values (where the
// stepping meets 0/0, or, with the option, a term of zero).
TEST(ResolveBalanco, IgualAoPassoAPassoEmLayoutsAleatorios) {
  std::mt19937 sorte(20261222u);
  std::uniform_real_distribution<double> u(0, 1);
  const auto inteiro = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(sorte); };
  struct Desfecho {
    double x = 0;
    int passos = 0;
    std::string erro;  // type and text of the failure, empty when none
  };
  const auto resolve = [](auto&& metodo, const GruposBalanco& g, OpcoesBalanco o) {
    Desfecho d;
    try {
      const ResultadoBalanco r = metodo(g, o);
      d.x = r.x;
      d.passos = r.passos;
    } catch (const ErroOperacaoInvalida& e) {
      d.erro = std::string("invalida: ") + e.what();
    } catch (const ErroSopralis& e) {
      d.erro = std::string("sopralis: ") + e.what();
    }
    return d;
  };
  int falhas = 0, naGrade = 0;
  for (int n = 0; n < 100000; ++n) {
    GruposBalanco g;
    const int grupos = inteiro(1, 5);
    const double escala = std::pow(10.0, inteiro(-3, 3));
    for (int i = 0; i < grupos; ++i) {
      const long double area = u(sorte) < 0.25 ? 0.0L : static_cast<long double>(u(sorte) * 50 * escala);
      double cpe = -1.5 + 2.7 * u(sorte);
      if (u(sorte) < 0.3) {
        cpe = (u(sorte) < 0.5 ? -1 : 1) * ValorDaGrade(inteiro(0, 1500));
        ++naGrade;
      }
      g.Adiciona(area, cpe);
    }
    const OpcoesBalanco opcoes{.omiteGruposVazios = u(sorte) < 0.5, .termoNuloNoCoeficiente = u(sorte) < 0.5};
    const Desfecho passo = resolve(ResolveBalancoPorPassos, g, opcoes);
    const Desfecho grade = resolve(ResolveBalanco, g, opcoes);
    if (!passo.erro.empty()) ++falhas;
    ASSERT_EQ(grade.erro, passo.erro) << "layout " << n;
    ASSERT_EQ(grade.passos, passo.passos) << "layout " << n;
    ASSERT_EQ(grade.x, passo.x) << "layout " << n;  // bit for bit
  }
  // Both kinds of case were met often.
  EXPECT_GT(falhas, 1000);
  EXPECT_GT(naGrade, 10000);
}

TEST(ResolveBalanco, GradeNegativaEhOEspelho) {
  double x = 0.0;
  for (int k = 1; k < LimitePassosBalanco; ++k) {
    x -= PassoBalanco;
    ASSERT_EQ(x, -ValorDaGrade(k)) << k;
  }
}

TEST(ResolveBalanco, ForaDeAlcance) {
  for (auto metodo : {ResolveBalanco, ResolveBalancoPorPassos}) {
    try {
      metodo(Grupos({{1, 500}, {1, 400}}), {});
      FAIL();
    } catch (const ErroSopralis& e) {
      EXPECT_STREQ(e.what(), MensagemSemBalanco);
    }
  }
}

}  // namespace
}  // namespace sopralis
