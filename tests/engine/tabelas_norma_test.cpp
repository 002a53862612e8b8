// The standard's coefficient and parameter tables cell by cell (engine only,
// no Qt): every cell of the S2 parameters, the wall and the roof tables, and
// every limit of their bands, rows and columns, reached through the
// operations that read them, with the values as the standard prints them.
// scripts/mutacao changes each cell in turn and lists those no test catches.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/cpe_paredes.h"
#include "engine/cpe_telhado.h"
#include "engine/erros.h"
#include "engine/fator_s2.h"
#include "tests/support/nome_do_caso.h"

namespace sopralis {
namespace {

// --- NBR 6123, Tabela 1: b, p and Fr by category and class ----------------------

struct CasoParametrosS2 {
  const char* nome;
  int categoria;
  const char* classe;
  double b, p, Fr;
};

const CasoParametrosS2 CasosParametrosS2[] = {
    {"I A", 1, "A", 1.10, 0.06, 1.00},    {"I B", 1, "B", 1.11, 0.065, 0.98},
    {"I C", 1, "C", 1.12, 0.07, 0.95},    {"II A", 2, "A", 1.00, 0.085, 1.00},
    {"II B", 2, "B", 1.00, 0.09, 0.98},   {"II C", 2, "C", 1.00, 0.10, 0.95},
    {"III A", 3, "A", 0.94, 0.10, 1.00},  {"III B", 3, "B", 0.94, 0.105, 0.98},
    {"III C", 3, "C", 0.93, 0.115, 0.95}, {"IV A", 4, "A", 0.86, 0.12, 1.00},
    {"IV B", 4, "B", 0.85, 0.125, 0.98},  {"IV C", 4, "C", 0.84, 0.135, 0.95},
    {"V A", 5, "A", 0.74, 0.15, 1.00},    {"V B", 5, "B", 0.73, 0.16, 0.98},
    {"V C", 5, "C", 0.71, 0.175, 0.95},
};

class ParametrosS2DaNorma : public testing::TestWithParam<CasoParametrosS2> {};

TEST_P(ParametrosS2DaNorma, CadaCelula) {
  const CasoParametrosS2& c = GetParam();
  Projeto p;
  EscolheCategoria(p, c.categoria);
  EscolheClasse(p, c.classe);
  p.h = 20;
  p.h1 = 0;
  CalculaS2(p);
  EXPECT_EQ(p.bS2, c.b);
  EXPECT_EQ(p.pS2, c.p);
  EXPECT_EQ(p.FrS2, c.Fr);
}

INSTANTIATE_TEST_SUITE_P(Tabela1, ParametrosS2DaNorma, testing::ValuesIn(CasosParametrosS2),
                         teste::PeloNome());

// --- NBR 6123, Tabela 4: walls ------------------------------------------------------

// A1 and B1, A2 and B2, C, D (0°); A, B, C1 and D1, C2 and D2 (90°); mean.
using ValoresParedes = std::array<double, 9>;

ValoresParedes LidosParedes(const Projeto& p) {
  return {p.CpeA1_0, p.CpeA2_0, p.CpeC_0, p.CpeD_0, p.CpeA_90, p.CpeB_90, p.CpeC1_90, p.CpeC2_90, p.CpeMedio};
}

struct CasoParedes {
  const char* nome;
  double a, h;  // b = 10 m
  ValoresParedes esperados;
};

// Each band (h/b 0.3, 1, 3) and each row (a/b 1.2, 3), and the bounds of the
// bands and rows just past them.
const CasoParedes CasosParedes[] = {
    {"banda I linha 1 a/b 1.2", 12, 3, {-0.8, -0.5, 0.7, -0.4, 0.7, -0.4, -0.8, -0.4, -0.9}},
    {"banda I linha 2 a/b 3", 30, 3, {-0.8, -0.4, 0.7, -0.3, 0.7, -0.5, -0.9, -0.5, -1.0}},
    {"banda II linha 1 a/b 1.2", 12, 10, {-0.9, -0.5, 0.7, -0.5, 0.7, -0.5, -0.9, -0.5, -1.1}},
    {"banda II linha 2 a/b 3", 30, 10, {-0.9, -0.4, 0.7, -0.3, 0.7, -0.6, -0.9, -0.5, -1.1}},
    {"banda III linha 1 a/b 1.2", 12, 30, {-1.0, -0.6, 0.8, -0.6, 0.8, -0.6, -1.0, -0.6, -1.2}},
    {"banda III linha 2 a/b 3", 30, 30, {-1.0, -0.5, 0.8, -0.3, 0.8, -0.6, -1.0, -0.6, -1.2}},
    {"h/b logo acima de 0.5 e banda II", 30, 5.2, {-0.9, -0.4, 0.7, -0.3, 0.7, -0.6, -0.9, -0.5, -1.1}},
    {"h/b logo acima de 1.5 e banda III", 30, 15.2, {-1.0, -0.5, 0.8, -0.3, 0.8, -0.6, -1.0, -0.6, -1.2}},
    {"a/b logo acima de 1.5 interpola",
     15.2,
     3,
     {-0.8, -0.5 + 0.04 * 0.1, 0.7, -0.4 + 0.04 * 0.1, 0.7, -0.4 - 0.04 * 0.1, -0.8 - 0.04 * 0.1,
      -0.4 - 0.04 * 0.1, -0.9 - 0.04 * 0.1}},
    {"a/b logo acima de 2 e linha 2", 20.2, 3, {-0.8, -0.4, 0.7, -0.3, 0.7, -0.5, -0.9, -0.5, -1.0}},
};

class ParedesDaNorma : public testing::TestWithParam<CasoParedes> {};

TEST_P(ParedesDaNorma, CadaCelula) {
  const CasoParedes& c = GetParam();
  Projeto p;
  p.b = 10;
  p.a = c.a;
  p.h = c.h;
  CalculaCpeParedes(p);
  const ValoresParedes lidos = LidosParedes(p);
  const char* campos[] = {"A1B1_0", "A2B2_0", "C_0", "D_0", "A_90", "B_90", "C1D1_90", "C2D2_90", "medio"};
  for (std::size_t i = 0; i < lidos.size(); ++i) EXPECT_NEAR(lidos[i], c.esperados[i], 1e-12) << campos[i];
}

INSTANTIATE_TEST_SUITE_P(Tabela4, ParedesDaNorma, testing::ValuesIn(CasosParedes), teste::PeloNome());

// --- NBR 6123, Tabela 5: roofs ------------------------------------------------------

// E and G, F and H (0°); E and F, G and H (90°); the strips along eave E, the
// gable end, eave F and the ridge.
using ValoresTelhado = std::array<double, 8>;

ValoresTelhado LidosTelhado(const Projeto& p) {
  return {p.CpeE_0,          p.CpeF_0,        p.CpeE_90,         p.CpeG_90,
          p.CpeFaixaBeiralE, p.CpeFaixaOitao, p.CpeFaixaBeiralF, p.CpeFaixaCumeeira};
}

struct CasoTelhado {
  const char* nome;
  double h, beta;  // b = 10 m, a = 30 m
  ValoresTelhado esperados;
};

// Each band (h/b 0.3, 1, 3) at each tabulated slope, and the bounds of the
// bands just past them. Where the table prints "—" for a strip, the strip
// reads the most negative cell of its zones in the same column, wind at 0°
// or 90°: eave strip E and gable-end strip from E and G (0°) and E and F
// (90°); eave strip F from F and H (0°) and E and F (90°); the ridge strip
// from all three.
const CasoTelhado CasosTelhado[] = {
    {"banda I beta 0", 3, 0, {-0.8, -0.4, -0.8, -0.4, -2.0, -2.0, -2.0, -0.8}},
    {"banda I beta 5", 3, 5, {-0.8, -0.4, -0.9, -0.4, -1.4, -1.2, -1.2, -1.0}},
    {"banda I beta 10", 3, 10, {-0.8, -0.6, -1.2, -0.4, -1.4, -1.4, -1.2, -1.2}},
    {"banda I beta 15", 3, 15, {-0.8, -0.6, -1.0, -0.4, -1.4, -1.2, -1.0, -1.2}},
    {"banda I beta 20", 3, 20, {-0.7, -0.6, -0.4, -0.4, -1.0, -0.7, -0.6, -1.2}},
    {"banda I beta 30", 3, 30, {-0.7, -0.6, 0, -0.4, -0.8, -0.7, -0.6, -1.1}},
    {"banda I beta 45", 3, 45, {-0.7, -0.6, 0.3, -0.5, -0.7, -0.7, -0.6, -1.1}},
    {"banda I beta 60", 3, 60, {-0.7, -0.6, 0.7, -0.6, -0.7, -0.7, -0.6, -1.1}},
    {"banda II beta 0", 10, 0, {-1.0, -0.6, -0.8, -0.6, -2.0, -2.0, -2.0, -1.0}},
    {"banda II beta 5", 10, 5, {-0.9, -0.6, -0.9, -0.6, -2.0, -2.0, -1.5, -1.0}},
    {"banda II beta 10", 10, 10, {-0.8, -0.6, -1.1, -0.6, -2.0, -2.0, -1.5, -1.2}},
    {"banda II beta 15", 10, 15, {-0.8, -0.6, -1.0, -0.6, -1.8, -1.5, -1.5, -1.2}},
    {"banda II beta 20", 10, 20, {-0.8, -0.6, -0.7, -0.5, -1.5, -1.5, -1.5, -1.0}},
    {"banda II beta 30", 10, 30, {-0.8, -0.8, -0.2, -0.5, -1.0, -0.8, -0.8, -1.0}},
    {"banda II beta 45", 10, 45, {-0.8, -0.8, 0.2, -0.5, -0.8, -0.8, -0.8, -0.8}},
    {"banda II beta 60", 10, 60, {-0.8, -0.8, 0.6, -0.5, -0.8, -0.8, -0.8, -0.8}},
    {"banda III beta 0", 30, 0, {-0.9, -0.7, -0.8, -0.6, -2.0, -2.0, -2.0, -0.9}},
    {"banda III beta 5", 30, 5, {-0.8, -0.8, -0.8, -0.6, -2.0, -2.0, -1.5, -1.0}},
    {"banda III beta 10", 30, 10, {-0.8, -0.8, -0.8, -0.6, -2.0, -2.0, -1.5, -1.2}},
    {"banda III beta 15", 30, 15, {-0.8, -0.8, -0.8, -0.6, -1.8, -1.8, -1.5, -1.2}},
    {"banda III beta 20", 30, 20, {-0.8, -0.8, -0.8, -0.6, -1.5, -1.5, -1.5, -1.2}},
    {"banda III beta 30", 30, 30, {-0.8, -0.7, -1.0, -0.5, -1.5, -1.0, -1.0, -1.0}},
    {"banda III beta 40", 30, 40, {-0.8, -0.7, -0.2, -0.5, -1.0, -0.8, -0.7, -0.8}},
    {"banda III beta 50", 30, 50, {-0.8, -0.7, 0.2, -0.5, -0.8, -0.8, -0.7, -0.8}},
    {"banda III beta 60", 30, 60, {-0.8, -0.7, 0.5, -0.5, -0.8, -0.8, -0.7, -0.8}},
    {"altura nula e banda I", 0, 0, {-0.8, -0.4, -0.8, -0.4, -2.0, -2.0, -2.0, -0.8}},
    {"h/b logo acima de 0.5 e banda II", 5.2, 0, {-1.0, -0.6, -0.8, -0.6, -2.0, -2.0, -2.0, -1.0}},
    {"h/b logo acima de 1.5 e banda III", 15.2, 0, {-0.9, -0.7, -0.8, -0.6, -2.0, -2.0, -2.0, -0.9}},
};

class TelhadoDaNorma : public testing::TestWithParam<CasoTelhado> {};

TEST_P(TelhadoDaNorma, CadaCelula) {
  const CasoTelhado& c = GetParam();
  Projeto p;
  p.b = 10;
  p.a = 30;
  p.h = c.h;
  p.beta = c.beta;
  CalculaCpeTelhado(p);
  const ValoresTelhado lidos = LidosTelhado(p);
  const char* campos[] = {"EG_0", "FH_0", "EF_90", "GH_90", "BeiralE", "Oitao", "BeiralF", "Cumeeira"};
  for (std::size_t i = 0; i < lidos.size(); ++i) EXPECT_NEAR(lidos[i], c.esperados[i], 1e-12) << campos[i];
}

INSTANTIATE_TEST_SUITE_P(Tabela5, TelhadoDaNorma, testing::ValuesIn(CasosTelhado), teste::PeloNome());

// --- The limits of the tables, just past them -------------------------------------

struct CasoLimite {
  const char* nome;
  bool telhado;       // else the walls
  double a, h, beta;  // b = 10 m
  const char* mensagem;
};

const CasoLimite CasosLimite[] = {
    {"paredes h/b logo acima de 6", false, 30, 60.2, 0,
     "Relação h/b = 6.02 fora da tabela de coeficientes (máximo 6).\rVerifique as dimensões."},
    {"paredes a/b logo abaixo de 1", false, 9.8, 3, 0,
     "Relação a/b = 0.98 fora da tabela de coeficientes (mínimo 1).\rVerifique as dimensões."},
    {"telhado h/b logo acima de 6", true, 30, 60.2, 0,
     "Relação h/b = 6.02 fora da tabela de coeficientes (máximo 6).\rVerifique as dimensões."},
    {"telhado a/b logo abaixo de 1", true, 9.8, 3, 0,
     "Relação a/b = 0.98 fora da tabela de coeficientes (mínimo 1).\rVerifique as dimensões."},
    {"telhado beta logo acima de 60", true, 30, 3, 60.02,
     "Inclinação do telhado ß = 60.02° fora da tabela de coeficientes (máximo 60°).\rVerifique a inclinação "
     "do telhado."},
    {"telhado beta logo abaixo de 0", true, 30, 3, -0.02,
     "Inclinação do telhado ß = -0.02° fora da tabela de coeficientes (mínimo 0°).\rVerifique a inclinação "
     "do telhado."},
};

class LimitesDasTabelas : public testing::TestWithParam<CasoLimite> {};

TEST_P(LimitesDasTabelas, RecusaLogoAlemDoLimite) {
  const CasoLimite& c = GetParam();
  Projeto p;
  p.b = 10;
  p.a = c.a;
  p.h = c.h;
  p.beta = c.beta;
  try {
    if (c.telhado) {
      CalculaCpeTelhado(p);
    } else {
      CalculaCpeParedes(p);
    }
    FAIL() << "aceito";
  } catch (const ErroForaDaTabela& e) {
    EXPECT_EQ(std::string(e.what()), c.mensagem);
  }
}

INSTANTIATE_TEST_SUITE_P(Limites, LimitesDasTabelas, testing::ValuesIn(CasosLimite), teste::PeloNome());

}  // namespace
}  // namespace sopralis
