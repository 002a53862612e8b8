#include "engine/fator_s2.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "engine/verificacao.h"

namespace sopralis {

namespace {

struct ParametrosS2 {
  std::string_view categoria;
  std::string_view classe;
  double b;
  double p;
  double Fr;
};

// NBR 6123, Tabela 1: meteorological parameters by terrain category and
// building class; Fr depends on the class only. The categories and classes
// are listed in the order of the window's buttons.
constexpr std::array<ParametrosS2, 15> TabelaS2 = {{
    {"I", "A", 1.10, 0.06, 1.00},
    {"I", "B", 1.11, 0.065, 0.98},
    {"I", "C", 1.12, 0.07, 0.95},
    {"II", "A", 1.00, 0.085, 1.00},
    {"II", "B", 1.00, 0.09, 0.98},
    {"II", "C", 1.00, 0.10, 0.95},
    {"III", "A", 0.94, 0.10, 1.00},
    {"III", "B", 0.94, 0.105, 0.98},
    {"III", "C", 0.93, 0.115, 0.95},
    {"IV", "A", 0.86, 0.12, 1.00},
    {"IV", "B", 0.85, 0.125, 0.98},
    {"IV", "C", 0.84, 0.135, 0.95},
    {"V", "A", 0.74, 0.15, 1.00},
    {"V", "B", 0.73, 0.16, 0.98},
    {"V", "C", 0.71, 0.175, 0.95},
}};

struct LimiteClasse {
  std::string_view classe;
  double maiorDimensaoMaxima;  // m; the class holds the largest dimension up to this value
};

// NBR 6123, 5.3.2: class A up to 20 m, B up to 50 m, C above.
constexpr std::array<LimiteClasse, 3> TabelaClasses = {{
    {"A", 20},
    {"B", 50},
    {"C", std::numeric_limits<double>::infinity()},
}};

constexpr std::size_t NumClasses = TabelaClasses.size();
constexpr std::size_t NumCategorias = TabelaS2.size() / NumClasses;
static_assert(NumCategorias * NumClasses == TabelaS2.size(), "one row per category and class");

// The category of the n-th row group (n = 1 for the first).
constexpr std::string_view Categoria(std::size_t n) { return TabelaS2[(n - 1) * NumClasses].categoria; }

// base^expoente as the standard's formula is evaluated: exponent 0 gives 1,
// base 0 gives 0, otherwise e^(expoente ln base); a negative base fails.
double Potencia(double base, double expoente) {
  if (expoente == 0) return 1;
  if (base == 0 && expoente > 0) return 0;
  return verificacao::Finito(std::exp(expoente * verificacao::Ln(base)));
}

}  // namespace

std::string DefineClasse(Projeto& p) {
  p.MaiorDimensao = std::max({p.b, p.a, p.h});
  const auto classe =
      std::find_if(TabelaClasses.begin(), TabelaClasses.end() - 1,
                   [&](const LimiteClasse& c) { return p.MaiorDimensao <= c.maiorDimensaoMaxima; });
  p.Classe = std::string(classe->classe);
  return p.Classe;
}

void EscolheCategoria(Projeto& p, int n) {
  if (n < 1 || static_cast<std::size_t>(n) > NumCategorias)
    throw std::invalid_argument("EscolheCategoria: categoria fora de 1..5");
  p.Categoria = std::string(Categoria(static_cast<std::size_t>(n)));
}

void EscolheClasse(Projeto& p, const std::string& classe) { p.Classe = classe; }

double AlturaMinimaS2(const std::string& categoria) {
  // NBR 6123, Tabela 2: S2 is constant below its first row, z = 5 m; in
  // category V the rows of 5 m and 10 m are equal, so it is constant below
  // 10 m.
  return categoria == "V" ? 10.0 : 5.0;
}

void CalculaS2(Projeto& p) {
  const double zS2 = verificacao::Finito(p.h + p.h1);
  // A negative height (a roof turned past the vertical) is no building.
  if (zS2 < 0) throw ErroOperacaoInvalida();
  const double zAdotado = std::max(zS2, AlturaMinimaS2(p.Categoria));
  const auto linha = std::find_if(TabelaS2.begin(), TabelaS2.end(), [&](const ParametrosS2& l) {
    return l.categoria == p.Categoria && l.classe == p.Classe;
  });
  if (linha == TabelaS2.end()) throw std::invalid_argument("CalculaS2: categoria ou classe desconhecida");

  // NBR 6123, 5.3.3: S2 = b Fr (z/10)^p
  const double S2 = verificacao::Finito(linha->b * linha->Fr * Potencia(zAdotado / 10, linha->p));
  p.zS2 = zS2;
  p.zS2Adotado = zAdotado;
  p.bS2 = linha->b;
  p.pS2 = linha->p;
  p.FrS2 = linha->Fr;
  p.S2 = S2;
}

}  // namespace sopralis
