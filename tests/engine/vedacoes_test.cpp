// Cladding and secondary members (engine only, no Qt): the class-A S2 and
// its q, the net pressure of every roof zone and strip and of every wall
// zone and Cpe médio strip, a strip Tabela 5 leaves blank, the internal
// coefficients each wind meets under rule 9, and the gable walls.

#include <gtest/gtest.h>

#include <string>

#include "engine/cpe_paredes.h"
#include "engine/cpe_telhado.h"
#include "engine/fator_s2.h"
#include "engine/geometria.h"
#include "engine/vedacoes.h"
#include "tests/support/nome_do_caso.h"

namespace sopralis {
namespace {

// --- S2 of class A against NBR 6123, Tabela 2 ---------------------------------

struct CasoS2 {
  const char* nome;
  int categoria;
  double z;
  double tabela2;  // the table's class-A column, two decimals
};

const CasoS2 CasosS2[] = {
    {"categoria I z 5", 1, 5, 1.06},           {"categoria I z 20", 1, 20, 1.15},
    {"categoria II z 10", 2, 10, 1.00},        {"categoria II z 15", 2, 15, 1.04},
    {"categoria III abaixo de 5", 3, 3, 0.88}, {"categoria III z 20", 3, 20, 1.01},
    {"categoria IV z 10", 4, 10, 0.86},        {"categoria IV z 30", 4, 30, 0.98},
    {"categoria V abaixo de 10", 5, 6, 0.74},  {"categoria V z 20", 5, 20, 0.82},
};

class S2VedacaoTabela2 : public testing::TestWithParam<CasoS2> {};

// The frames here are of class C (a = 60 m) and B along the ridge; the
// cladding takes class A all the same.
TEST_P(S2VedacaoTabela2, ClasseAQualquerQueSejaAClasseDoPortico) {
  const CasoS2& c = GetParam();
  Projeto p;
  p.b = 30;
  p.a = 60;
  p.h = c.z;
  p.h1 = 0;
  EscolheCategoria(p, c.categoria);
  EXPECT_EQ(DefineClasse(p), "C");
  CalculaS2(p);
  p.V0 = 40;
  p.S1 = 1.1;
  p.S3 = 0.95;
  CalculaVedacoes(p);
  EXPECT_NEAR(p.S2Vedacao, c.tabela2, 0.005);
  EXPECT_LT(p.S2, p.S2Vedacao);
  const double Vk = 40 * 1.1 * p.S2Vedacao * 0.95;
  EXPECT_NEAR(p.qVedacao, 0.613 * Vk * Vk / 1000, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Tabela2, S2VedacaoTabela2, testing::ValuesIn(CasosS2), teste::PeloNome());

// --- Every zone and strip by hand ---------------------------------------------

// b = 12, a = 30, h = 6, 10° (the example building): walls in band I, row
// 2 (a/b = 2.5); roof in band I at 10°. faixaBorda = min(1.8, 6) = 1.8 m;
// the Cpe médio strip min(2.4, 6) = 2.4 m wide.
Projeto Exemplo(std::array<double, NumCasos> cpiCaso) {
  Projeto p;
  p.b = 12;
  p.a = 30;
  p.h = 6;
  p.beta = 10;
  ConfirmaDimensoes(p);
  CalculaTelhadoPorAngulo(p);
  CalculaCpeParedes(p);
  CalculaCpeTelhado(p);
  p.CpiCaso = cpiCaso;
  p.qVedacao = 0.5;
  return p;
}

struct Esperado {
  const char* zona;
  double cpe0, cpe90, max, min;
};

// Rule 1 (Cpi +0.2 and -0.3 for both winds). Net = Cpe - Cpi, the extremes
// over (cpe0, cpe90) x (+0.2, -0.3); a strip over its one coefficient.
//   E  -0.8 / -1.2: -1.0 -0.5 -1.4 -0.9      A1 -0.8 / +0.7: -1.0 -0.5 +0.5 +1.0
//   I  -0.2 / -1.2: -0.4 +0.1 -1.4 -0.9      B3 -0.2 / -0.5: -0.4 +0.1 -0.7 -0.2
//   D1 -0.3 / -0.9: -0.5  0.0 -1.1 -0.6      eave strip F: "—" at 10°, zone
//   F at 90° governs: -1.2
const Esperado EsperadoRegra1[] = {
    {"E", -0.8, -1.2, -0.5, -1.4},
    {"F", -0.6, -1.2, -0.3, -1.4},
    {"G", -0.8, -0.4, -0.1, -1.0},
    {"H", -0.6, -0.4, -0.1, -0.8},
    {"I", -0.2, -1.2, 0.1, -1.4},
    {"J", -0.2, -0.4, 0.1, -0.6},
    {"Faixa de beiral E", -1.4, -1.4, -1.1, -1.6},
    {"Faixa de beiral F", -1.2, -1.2, -0.9, -1.4},
    {"Faixa de oitão", -1.4, -1.4, -1.1, -1.6},
    {"Faixa de cumeeira", -1.2, -1.2, -0.9, -1.4},
    {"A1", -0.8, 0.7, 1.0, -1.0},
    {"A2", -0.4, 0.7, 1.0, -0.6},
    {"A3", -0.2, 0.7, 1.0, -0.4},
    {"B1", -0.8, -0.5, -0.2, -1.0},
    {"B2", -0.4, -0.5, -0.1, -0.7},
    {"B3", -0.2, -0.5, 0.1, -0.7},
    {"C1", 0.7, -0.9, 1.0, -1.1},
    {"C2", 0.7, -0.5, 1.0, -0.7},
    {"D1", -0.3, -0.9, 0.0, -1.1},
    {"D2", -0.3, -0.5, 0.0, -0.7},
    {"Cpe médio 0°", -1.0, -1.0, -0.7, -1.2},
    {"Cpe médio 90°", -1.0, -1.0, -0.7, -1.2},
};

void ConfereZonas(const std::vector<PressaoVedacao>& pressoes, const Esperado* esperado, std::size_t n,
                  double q) {
  ASSERT_EQ(pressoes.size(), n);
  for (std::size_t i = 0; i < n; ++i) {
    const Esperado& e = esperado[i];
    const PressaoVedacao& z = pressoes[i];
    SCOPED_TRACE(e.zona);
    EXPECT_EQ(z.zona, e.zona);
    EXPECT_NEAR(z.cpe0, e.cpe0, 1e-12);
    EXPECT_NEAR(z.cpe90, e.cpe90, 1e-12);
    EXPECT_NEAR(z.liquidoMax, e.max, 1e-12);
    EXPECT_NEAR(z.liquidoMin, e.min, 1e-12);
    EXPECT_NEAR(z.pressaoMax, e.max * q, 1e-12);
    EXPECT_NEAR(z.succaoMax, e.min * q, 1e-12);
  }
}

TEST(PressoesVedacao, CadaZonaEFaixaComoAMao) {
  const Projeto p = Exemplo({0.2, -0.3, 0.2, -0.3});
  const auto pressoes = PressoesVedacao(p);
  ConfereZonas(pressoes, EsperadoRegra1, std::size(EsperadoRegra1), 0.5);
  for (const PressaoVedacao& z : pressoes) {
    SCOPED_TRACE(z.zona);
    const bool cobertura = z.zona.size() == 1 || z.zona.rfind("Faixa", 0) == 0;
    EXPECT_EQ(z.superficie == Superficie::Cobertura, cobertura);
    EXPECT_EQ(z.faixa, z.zona.size() > 2);
    EXPECT_NEAR(z.largura, !z.faixa ? 0.0 : cobertura ? 1.8 : 2.4, 1e-12);
    EXPECT_EQ(z.posicao.empty(), !z.faixa);
  }
}

// Under rule 9 each wind meets its own balance and the opposite wind's,
// whose zones are the same ones mirrored: zone E at 0° with the Cpi of 0°
// and 180° (+0.1, -0.2), at 90° with those of 90° and 270° (+0.3, -0.4).
// Taking every Cpi with every wind would give E a largest net of -0.4; a
// roof strip, whose coefficient holds for every wind, does meet all four.
TEST(PressoesVedacao, RegraNoveCadaVentoComSeusCpi) {
  const Projeto p = Exemplo({0.1, -0.2, 0.3, -0.4});
  const auto pressoes = PressoesVedacao(p);
  const auto zona = [&](const std::string& nome) {
    for (const PressaoVedacao& z : pressoes)
      if (z.zona == nome) return z;
    ADD_FAILURE() << nome;
    return PressaoVedacao{};
  };
  const struct {
    const char* zona;
    double max, min;
  } casos[] = {
      {"E", -0.6, -1.5},                  // -0.8 - (+0.1, -0.2); -1.2 - (+0.3, -0.4)
      {"A1", 1.1, -0.9},                  // -0.8 - (+0.1, -0.2); +0.7 - (+0.3, -0.4)
      {"D1", -0.1, -1.2},                 // -0.3 - (+0.1, -0.2); -0.9 - (+0.3, -0.4)
      {"Faixa de beiral E", -1.0, -1.7},  // -1.4 against all four
      {"Cpe médio 0°", -0.8, -1.1},       // -1.0 - (+0.1, -0.2)
      {"Cpe médio 90°", -0.6, -1.3},      // -1.0 - (+0.3, -0.4)
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.zona);
    const PressaoVedacao z = zona(c.zona);
    EXPECT_NEAR(z.liquidoMax, c.max, 1e-12);
    EXPECT_NEAR(z.liquidoMin, c.min, 1e-12);
  }
}

// At 45° in band I Tabela 5 gives the eave strips and the gable-end strip
// no coefficient: the zone each lies in governs, its most negative value at
// 0° or 90°. E is -0.7 at 0° and +0.3 at 90°, F -0.6 and +0.3: so the eave
// strip of E and the gable-end strip -0.7, the eave strip of F -0.6. The
// ridge strip has its own -1.1.
TEST(PressoesVedacao, FaixaComTracoTomaASuaZona) {
  Projeto p = Exemplo({0.2, -0.3, 0.2, -0.3});
  p.beta = 45;
  CalculaCpeTelhado(p);
  const auto pressoes = PressoesVedacao(p);
  const struct {
    const char* faixa;
    double cpe;
  } casos[] = {{"Faixa de beiral E", -0.7},
               {"Faixa de beiral F", -0.6},
               {"Faixa de oitão", -0.7},
               {"Faixa de cumeeira", -1.1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.faixa);
    bool achou = false;
    for (const PressaoVedacao& z : pressoes) {
      if (z.zona != c.faixa) continue;
      achou = true;
      EXPECT_NEAR(z.cpe0, c.cpe, 1e-12);
      EXPECT_NEAR(z.succaoMax, (c.cpe - 0.2) * 0.5, 1e-12);
      EXPECT_NEAR(z.pressaoMax, (c.cpe + 0.3) * 0.5, 1e-12);
    }
    EXPECT_TRUE(achou);
  }
}

// A purlin or girt takes its zone's pressure over its spacing; without a
// spacing there is no line load.
TEST(PressoesVedacao, CargaNaTercaENaLongarina) {
  Projeto p = Exemplo({0.2, -0.3, 0.2, -0.3});
  p.espacamentoTercas = 1.5;
  p.espacamentoLongarinas = 2;
  EXPECT_EQ(EspacamentoDe(p, Superficie::Cobertura), 1.5);
  EXPECT_EQ(EspacamentoDe(p, Superficie::Paredes), 2);
  // Eave strip E: -1.6 x 0.5 = -0.8 kN/m², -1.2 kN/m on a purlin 1.5 m apart.
  EXPECT_NEAR(CargaLinear(PressoesVedacao(p)[6].succaoMax, 1.5), -1.2, 1e-12);
}

// --- Gable walls ---------------------------------------------------------------

// Rule 1, q = 0.5. At 0° the whole of C takes +0.7 and of D -0.3; at 90°
// C1/D1 -0.9 and C2/D2 -0.5.
TEST(Oitoes, CadaCasoComSeuCpi) {
  const Projeto p = Exemplo({0.2, -0.3, 0.2, -0.3});
  const auto oitoes = Oitoes(p);
  const struct {
    double cpi, C1, C2, D1, D2;
  } esperado[NumCasos] = {
      {0.2, 0.25, 0.25, -0.25, -0.25},  // 0°, Cpi1: (0.7 - 0.2) 0.5, (-0.3 - 0.2) 0.5
      {-0.3, 0.5, 0.5, 0.0, 0.0},       // 0°, Cpi2
      {0.2, -0.55, -0.35, -0.55, -0.35},
      {-0.3, -0.3, -0.1, -0.3, -0.1},
  };
  for (int c = 0; c < NumCasos; ++c) {
    SCOPED_TRACE(c);
    const auto& o = oitoes[static_cast<std::size_t>(c)];
    const auto& e = esperado[c];
    EXPECT_EQ(o.caso, c);
    EXPECT_DOUBLE_EQ(o.cpi, e.cpi);
    EXPECT_NEAR(o.C1, e.C1, 1e-12);
    EXPECT_NEAR(o.C2, e.C2, 1e-12);
    EXPECT_NEAR(o.D1, e.D1, 1e-12);
    EXPECT_NEAR(o.D2, e.D2, 1e-12);
  }
}

}  // namespace
}  // namespace sopralis
