// The longitudinal force (engine only, no Qt): the gables' push and the
// friction of NBR 6123, 6.4 on four sheds, each with its numbers.

#include <gtest/gtest.h>

#include "engine/forca_longitudinal.h"
#include "tests/support/nome_do_caso.h"

namespace sopralis {
namespace {

// Every shed here: h1 = 2 m, q = 1 kN/m² along the ridge, C'f = 0.04, the
// windward gable +0.7 and the leeward -0.3, so Cf = 1.0 and the gables'
// force is the gable's area b h + b h1/2 in kN.
struct CasoAtrito {
  const char* nome;
  double b, a, h;
  bool comAtrito;
  double comprimento;  // a - 4h (h <= b) or a - 4b (h > b)
  double areaOitao, cobertura, paredes, total;
};

const CasoAtrito CasosAtrito[] = {
    // a/b = 5 > 4: 100 - 24 = 76 m; roof 0.04 x 20 x 76 = 60.8, walls 0.04 x
    // 12 x 76 = 36.48; gable 20 x 6 + 20 = 140; total 237.28.
    {"galpao 20x100x6 a/b 5 com atrito", 20, 100, 6, true, 76, 140, 60.8, 36.48, 237.28},
    // a/b = 3, a/h = 10 > 4: 60 - 24 = 36 m; 28.8 and 17.28; 140 + 46.08.
    {"galpao 20x60x6 a/h 10 com atrito", 20, 60, 6, true, 36, 140, 28.8, 17.28, 186.08},
    // h > b: (b + 2h)(a - 4b), 50 - 40 = 10 m; roof 0.04 x 10 x 10 = 4, walls
    // 0.04 x 24 x 10 = 9.6; gable 10 x 12 + 10 = 130; total 143.6.
    {"galpao 10x50x12 h maior que b", 10, 50, 12, true, 10, 130, 4, 9.6, 143.6},
    // a/b = 2, a/h = 3.3: no friction; gable 20 x 12 + 20 = 260.
    {"galpao 20x40x12 sem atrito", 20, 40, 12, false, 0, 260, 0, 0, 260},
};

class ForcaLongitudinalAtrito : public testing::TestWithParam<CasoAtrito> {};

TEST_P(ForcaLongitudinalAtrito, OitoesMaisAtrito) {
  const CasoAtrito& c = GetParam();
  Projeto p;
  p.b = c.b;
  p.a = c.a;
  p.h = c.h;
  p.h1 = 2;
  p.qVento0 = 1;
  p.q = 7;  // the wind across has no part in it
  p.CpeC_0 = 0.7;
  p.CpeD_0 = -0.3;
  EXPECT_EQ(AtritoSeAplica(p), c.comAtrito);
  const auto forcas = ForcasLongitudinais(p);
  EXPECT_EQ(forcas[0].direcao, Direcao0);
  EXPECT_EQ(forcas[1].direcao, Direcao180);
  for (const ForcaLongitudinal& f : forcas) {
    SCOPED_TRACE(Graus(f.direcao));
    EXPECT_NEAR(f.Cf, 1.0, 1e-12);
    EXPECT_NEAR(f.areaOitao, c.areaOitao, 1e-9);
    EXPECT_NEAR(f.oitoes, c.areaOitao, 1e-9);
    EXPECT_EQ(f.comAtrito, c.comAtrito);
    EXPECT_NEAR(f.comprimentoAtrito, c.comprimento, 1e-9);
    EXPECT_NEAR(f.atritoCobertura, c.cobertura, 1e-9);
    EXPECT_NEAR(f.atritoParedes, c.paredes, 1e-9);
    EXPECT_NEAR(f.atrito, c.cobertura + c.paredes, 1e-9);
    EXPECT_NEAR(f.total, c.total, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(Galpoes, ForcaLongitudinalAtrito, testing::ValuesIn(CasosAtrito), teste::PeloNome());

// The friction scales with the C'f chosen for the sheeting; the gables do not.
TEST(ForcaLongitudinal, AtritoSegueOCoeficienteEscolhido) {
  Projeto p;
  p.b = 20;
  p.a = 100;
  p.h = 6;
  p.qVento0 = 1;
  p.CpeC_0 = 0.7;
  p.CpeD_0 = -0.3;
  p.coeficienteAtrito = 0.01;
  const ForcaLongitudinal f = ForcasLongitudinais(p)[0];
  EXPECT_NEAR(f.atrito, 0.01 * 32 * 76, 1e-9);
  EXPECT_NEAR(f.oitoes, 120, 1e-9);
}

}  // namespace
}  // namespace sopralis
