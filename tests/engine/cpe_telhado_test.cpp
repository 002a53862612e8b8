// Roof external pressure coefficients (engine only, no Qt): the three h/b
// bands, interpolation in the roof slope, the strips where the table gives no
// local coefficient, zones I and J, and the refusal of geometry outside the
// table.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "engine/cpe_telhado.h"
#include "engine/erros.h"
#include "tests/support/nome_do_caso.h"

namespace sopralis {
namespace {

constexpr double Nenhum = std::numeric_limits<double>::quiet_NaN();  // not checked in this row

struct CasoTelhado {
  const char* nome;
  double b, a, h, beta;
  double E0, F0, E90, G90, beiralE, oitao, beiralF, cumeeira, I0, J0;
};

// By hand from the roof table; the interpolated values are halfway (or the
// stated fraction) between the neighbouring columns. A strip the table leaves
// blank ("—") at a column takes there the most negative of its zones' cells in
// that column, wind at 0° or 90°: eave strip E and the gable-end strip zone E
// (rows E and G at 0°, E and F at 90°), eave strip F zone F (F and H at 0°,
// E and F at 90°), the ridge strip both.
const CasoTelhado CasosTelhado[] = {
    // Ridge at 0°: min(-0.8, -0.4, -0.8).
    {"banda I beta 0", 10, 30, 3, 0, -0.8, -0.4, -0.8, -0.4, -2.0, -2.0, -2.0, -0.8, -0.2, -0.2},
    // Ridge: 0° blank -> min(E0 -1.0, F0 -0.6, E90 -0.8) = -1.0, 5° -1.0.
    {"banda II beta 2.5 cumeeira da zona E", 10, 30, 10, 2.5, -0.95, -0.6, -0.85, -0.6, -2.0, -2.0, -1.75,
     -1.0, -0.2, -0.2},
    // Gable end 20° and 30° both min(E0 -0.7, E90 -0.4 / 0) = -0.7; eave F both
    // min(F0 -0.6, E90 -0.4 / 0) = -0.6.
    {"banda I beta 25", 10, 30, 3, 25, -0.7, -0.6, -0.2, -0.4, -0.9, -0.7, -0.6, -1.15, -0.2, -0.2},
    {"banda II beta 12.5", 10, 30, 10, 12.5, -0.8, -0.6, -1.05, -0.6, -1.9, -1.75, -1.5, -1.2, -0.2, -0.2},
    {"banda II beta 15 exato", 10, 30, 10, 15, -0.8, -0.6, -1.0, -0.6, -1.8, -1.5, -1.5, -1.2, -0.2, -0.2},
    // 45° and 60°: eave E and gable end min(E0 -0.7, E90 +0.3 / +0.7) = -0.7,
    // eave F min(F0 -0.6, ...) = -0.6.
    {"banda I beta 52.5", 10, 30, 3, 52.5, -0.7, -0.6, 0.5, -0.55, -0.7, -0.7, -0.6, -1.1, -0.2, -0.2},
    // Eave F: 5° -1.2, 10° blank -> min(F0 -0.6, E90 -1.2) = -1.2.
    {"banda I beta 7.5 faixa F da zona F", 10, 30, 3, 7.5, -0.8, -0.5, -1.05, -0.4, -1.4, -1.3, -1.2, -1.1,
     -0.2, -0.2},
    // Eave F at 10° is zone F at 90° (-1.2), not at 0° (-0.6).
    {"banda I beta 10 faixa F da zona F a 90 graus", 10, 30, 3, 10, -0.8, -0.6, -1.2, -0.4, -1.4, -1.4, -1.2,
     -1.2, -0.2, -0.2},
    // 12° is 0.4 of the way from 10° to 15°: E90 -1.2 + 0.4 x 0.2 = -1.12, eave
    // F from -1.2 to min(-0.6, -1.0) = -1.0, likewise -1.12.
    {"banda I beta 12 faixa F acompanha a zona F", 10, 30, 3, 12, -0.8, -0.6, -1.12, -0.4, -1.4, -1.32, -1.12,
     -1.2, -0.2, -0.2},
    // Ridge: 20° -1.2, 30° blank -> min(E0 -0.8, F0 -0.7, E90 -1.0) = -1.0.
    {"banda III beta 25 cumeeira entre a tabela e a zona", 10, 30, 20, 25, -0.8, -0.75, -0.9, -0.55, -1.5,
     -1.25, -1.25, -1.1, -0.2, -0.2},
    // 30°: gable end min(-0.8, -1.0), eave F min(-0.7, -1.0), ridge -1.0;
    // 40°: gable end min(-0.8, -0.2), eave F min(-0.7, -0.2), ridge -0.8.
    {"banda III beta 35", 10, 30, 20, 35, -0.8, -0.7, -0.6, -0.5, -1.25, -0.9, -0.85, -0.9, -0.2, -0.2},
    // 50°: eave E and gable end min(-0.8, +0.2), eave F -0.7, ridge -0.8.
    {"banda III beta 45 entre 40 e 50", 10, 30, 20, 45, -0.8, -0.7, 0.0, -0.5, -0.9, -0.8, -0.7, -0.8, -0.2,
     -0.2},
    {"banda III beta 60", 10, 30, 20, 60, -0.8, -0.7, 0.5, -0.5, -0.8, -0.8, -0.7, -0.8, -0.2, -0.2},
    {"a/b 1.5 interpola I e J", 10, 15, 3, 10, -0.8, -0.6, -1.2, -0.4, -1.4, -1.4, -1.2, -1.2, -0.4, -0.4},
    {"planta quadrada I igual a F", 10, 10, 3, 0, -0.8, -0.4, -0.8, -0.4, -2.0, -2.0, -2.0, -0.8, -0.4, -0.4},
    {"a/b 3", 10, 30, 3, 10, -0.8, -0.6, -1.2, -0.4, Nenhum, Nenhum, Nenhum, Nenhum, -0.2, -0.2},
    {"a/b acima de 4 ainda vale para o telhado", 10, 50, 3, 10, -0.8, -0.6, -1.2, -0.4, Nenhum, Nenhum,
     Nenhum, Nenhum, -0.2, -0.2},
};

class CalculaCpeTelhadoTabela : public testing::TestWithParam<CasoTelhado> {};

void Confere(double obtido, double esperado, const char* campo) {
  if (!std::isnan(esperado)) {
    EXPECT_NEAR(obtido, esperado, 1e-12) << campo;
  }
}

TEST_P(CalculaCpeTelhadoTabela, Coeficientes) {
  const CasoTelhado& c = GetParam();
  Projeto p;
  p.b = c.b;
  p.a = c.a;
  p.h = c.h;
  p.beta = c.beta;
  CalculaCpeTelhado(p);
  Confere(p.CpeE_0, c.E0, "CpeE_0");
  Confere(p.CpeF_0, c.F0, "CpeF_0");
  Confere(p.CpeE_90, c.E90, "CpeE_90");
  Confere(p.CpeG_90, c.G90, "CpeG_90");
  Confere(p.CpeFaixaBeiralE, c.beiralE, "CpeFaixaBeiralE");
  Confere(p.CpeFaixaOitao, c.oitao, "CpeFaixaOitao");
  Confere(p.CpeFaixaBeiralF, c.beiralF, "CpeFaixaBeiralF");
  Confere(p.CpeFaixaCumeeira, c.cumeeira, "CpeFaixaCumeeira");
  Confere(p.CpeI_0, c.I0, "CpeI_0");
  Confere(p.CpeJ_0, c.J0, "CpeJ_0");
  EXPECT_EQ(p.CpeG_0, p.CpeE_0);
  EXPECT_EQ(p.CpeH_0, p.CpeF_0);
  EXPECT_EQ(p.CpeF_90, p.CpeE_90);
  EXPECT_EQ(p.CpeI_90, p.CpeF_90);
  EXPECT_EQ(p.CpeH_90, p.CpeG_90);
  EXPECT_EQ(p.CpeJ_90, p.CpeH_90);
}

INSTANTIATE_TEST_SUITE_P(Casos, CalculaCpeTelhadoTabela, testing::ValuesIn(CasosTelhado), teste::PeloNome());

// A local strip is never less severe than the zones it lies in, wind at 0°
// or at 90°, at any slope of any band: where the table gives the strip no
// coefficient the zones govern, and the strip never reads 0 for a blank.
TEST(CpeTelhadoFaixas, NuncaMenosSeverasQueSuasZonas) {
  for (const double h : {3.0, 10.0, 30.0}) {
    for (int meioGrau = 0; meioGrau <= 120; ++meioGrau) {
      Projeto p;
      p.b = 10;
      p.a = 30;
      p.h = h;
      p.beta = 0.5 * meioGrau;
      CalculaCpeTelhado(p);
      const double zonaE = std::min(p.CpeE_0, p.CpeE_90);
      const double zonaF = std::min(p.CpeF_0, p.CpeF_90);
      const struct {
        const char* nome;
        double faixa, zonas;
      } faixas[] = {
          {"beiral E", p.CpeFaixaBeiralE, zonaE},
          {"oitão", p.CpeFaixaOitao, zonaE},
          {"beiral F", p.CpeFaixaBeiralF, zonaF},
          {"cumeeira", p.CpeFaixaCumeeira, std::min(zonaE, zonaF)},
      };
      for (const auto& f : faixas) {
        SCOPED_TRACE(testing::Message() << f.nome << ", h/b " << h / 10 << ", beta " << p.beta);
        EXPECT_LE(f.faixa, f.zonas + 1e-12);
        EXPECT_LT(f.faixa, 0);
      }
    }
  }
}

std::array<double*, 16> CamposTelhado(Projeto& p) {
  return {&p.CpeE_0,          &p.CpeF_0,          &p.CpeG_0,        &p.CpeH_0,
          &p.CpeI_0,          &p.CpeJ_0,          &p.CpeE_90,       &p.CpeF_90,
          &p.CpeG_90,         &p.CpeH_90,         &p.CpeI_90,       &p.CpeJ_90,
          &p.CpeFaixaBeiralE, &p.CpeFaixaBeiralF, &p.CpeFaixaOitao, &p.CpeFaixaCumeeira};
}

std::array<double, 16> Telhado(Projeto p) {
  std::array<double, 16> valores{};
  const auto campos = CamposTelhado(p);
  for (std::size_t i = 0; i < campos.size(); ++i) valores[i] = *campos[i];
  return valores;
}

struct CasoRecusa {
  const char* nome;
  double b, a, h, beta;
  const char* mensagem;  // nullptr: a floating-point error, checked by type below
};

const CasoRecusa CasosRecusa[] = {
    {"beta acima de 60", 10, 30, 3, 65,
     "Inclinação do telhado ß = 65,00° fora da tabela de coeficientes (máximo 60°).\rVerifique a inclinação "
     "do "
     "telhado."},
    {"h/b acima de 6", 10, 30, 61, 10,
     "Relação h/b = 6,10 fora da tabela de coeficientes (máximo 6).\rVerifique as dimensões."},
    {"a menor que b", 10, 8, 3, 10,
     "Relação a/b = 0,80 fora da tabela de coeficientes (mínimo 1).\rVerifique as dimensões."},
    {"largura nula", 0, 30, 3, 10, "Floating point division by zero"},
    {"largura e altura nulas", 0, 30, 0, 10, "Invalid floating point operation"},
};

class CpeTelhadoRecusa : public testing::TestWithParam<CasoRecusa> {};

TEST_P(CpeTelhadoRecusa, SemMudarCoeficientes) {
  const CasoRecusa& c = GetParam();
  Projeto p;
  p.b = c.b;
  p.a = c.a;
  p.h = c.h;
  p.beta = c.beta;
  const auto campos = CamposTelhado(p);
  for (std::size_t i = 0; i < campos.size(); ++i) *campos[i] = 0.01 * static_cast<double>(i + 1);
  const auto antes = Telhado(p);
  try {
    CalculaCpeTelhado(p, ',');
    FAIL();
  } catch (const ErroSopralis& e) {
    EXPECT_EQ(std::string(e.what()), c.mensagem);
  }
  EXPECT_EQ(Telhado(p), antes);
}

INSTANTIATE_TEST_SUITE_P(Casos, CpeTelhadoRecusa, testing::ValuesIn(CasosRecusa), teste::PeloNome());

}  // namespace
}  // namespace sopralis
