// The example project file computed without a window, through to the
// cladding and the longitudinal force (engine and project file, no Qt).

#include <gtest/gtest.h>

#include "dados_teste.h"
#include "engine/forca_longitudinal.h"
#include "projectfile/calcula_sld.h"

namespace sopralis {
namespace {

// tests/data/exemplo.sld: b = 12, a = 30, h = 6, 10° (h1 = 6 tg 10° =
// 1.057962), V0 = 35, flat terrain, category III, group 2. Along the ridge
// the gable is of class A: S2 = 0.94 x 0.7057962^0.10 = 0.907812, q =
// (35 x 0.907812)² x 0.000613 = 0.618854 kN/m².
// Gables: C +0.7, D -0.3 (band I, row 2): Cf = 1.0; the gable's area 12 x 6
// + 12 x 1.057962 / 2 = 78.347771 m²; F = 0.618854 x 78.347771 = 48.485824 kN.
// a/h = 5 > 4, h <= b: friction over a - 4h = 6 m with C'f 0.04, roof
// 0.04 x 0.618854 x 12 x 6 = 1.782299 kN, walls the same (2h = b = 12).
TEST(ForcaLongitudinalExemplo, OitoesEAtritoDoArquivoExemplo) {
  const CalculoSld calculo = CalculaArquivoSld(teste::CaminhoDados("exemplo.sld"), '.');
  ASSERT_TRUE(calculo.concluido) << calculo.causa;
  const Projeto& p = calculo.projeto;
  EXPECT_NEAR(p.qVento0, 0.618854, 1e-6);
  // The cladding takes class A too, whatever the frames' class (B across).
  EXPECT_EQ(p.Classe, "B");
  EXPECT_NEAR(p.S2Vedacao, 0.907812, 1e-6);
  EXPECT_NEAR(p.qVedacao, 0.618854, 1e-6);
  for (const ForcaLongitudinal& f : ForcasLongitudinais(p)) {
    SCOPED_TRACE(Graus(f.direcao));
    EXPECT_NEAR(f.Cf, 1.0, 1e-12);
    EXPECT_NEAR(f.areaOitao, 78.347771, 1e-6);
    EXPECT_NEAR(f.oitoes, 48.485824, 1e-6);
    EXPECT_TRUE(f.comAtrito);
    EXPECT_NEAR(f.comprimentoAtrito, 6, 1e-12);
    EXPECT_NEAR(f.atritoCobertura, 1.782299, 1e-6);
    EXPECT_NEAR(f.atritoParedes, 1.782299, 1e-6);
    EXPECT_NEAR(f.atrito, 3.564598, 1e-6);
    EXPECT_NEAR(f.total, 52.050422, 1e-6);
  }
}

}  // namespace
}  // namespace sopralis
