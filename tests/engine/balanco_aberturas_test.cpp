// The balance of the openings (engine only, no Qt): the stop rule of the
// stepping, both directions of the trial values, and the two options the
// per-direction balance uses (groups without area left out, a term whose
// coefficient equals the trial value taken as zero).

#include <gtest/gtest.h>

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

TEST(ResolveBalanco, ForaDeAlcance) {
  try {
    ResolveBalanco(Grupos({{1, 500}, {1, 400}}), {});
    FAIL();
  } catch (const ErroSopralis& e) {
    EXPECT_STREQ(e.what(), MensagemSemBalanco);
  }
}

}  // namespace
}  // namespace sopralis
