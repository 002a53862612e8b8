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

struct CategoriaTerreno {
  std::string_view categoria;
  double alturaMinima;  // m; S2 is constant below this height
};

// NBR 6123, Tabela 2: S2 is constant below its first row, z = 5 m; in
// category V the rows of 5 m and 10 m are equal, so it is constant below
// 10 m. In the order of the window's buttons.
constexpr std::array<CategoriaTerreno, 5> TabelaCategorias = {{
    {"I", 5},
    {"II", 5},
    {"III", 5},
    {"IV", 5},
    {"V", 10},
}};

static_assert(TabelaCategorias.size() * TabelaClasses.size() == TabelaS2.size(),
              "one row of parameters per category and class");

// base^expoente as the standard's formula is evaluated: exponent 0 gives 1,
// base 0 gives 0, otherwise e^(expoente ln base); a negative base fails.
double Potencia(double base, double expoente) {
  if (expoente == 0) return 1;
  if (base == 0 && expoente > 0) return 0;
  return verificacao::Finito(std::exp(expoente * verificacao::Ln(base)));
}

}  // namespace

std::string ClasseDaDimensao(double maiorDimensao) {
  const auto classe =
      std::find_if(TabelaClasses.begin(), TabelaClasses.end() - 1,
                   [&](const LimiteClasse& c) { return maiorDimensao <= c.maiorDimensaoMaxima; });
  return std::string(classe->classe);
}

std::string DefineClasse(Projeto& p) {
  const double altura = verificacao::Finito(p.h + p.h1);
  p.MaiorDimensao = std::max(p.a, altura);
  p.MaiorDimensaoVento0 = std::max(p.b, altura);
  p.Classe = ClasseDaDimensao(p.MaiorDimensao);
  p.ClasseVento0 = ClasseDaDimensao(p.MaiorDimensaoVento0);
  return p.Classe;
}

void EscolheCategoria(Projeto& p, int n) {
  if (n < 1 || static_cast<std::size_t>(n) > TabelaCategorias.size())
    throw std::invalid_argument("EscolheCategoria: categoria fora de 1..5");
  p.Categoria = std::string(TabelaCategorias[static_cast<std::size_t>(n - 1)].categoria);
}

void EscolheClasse(Projeto& p, const std::string& classe) { p.Classe = classe; }

double AlturaMinimaS2(const std::string& categoria) {
  const auto linha = std::find_if(TabelaCategorias.begin(), TabelaCategorias.end(),
                                  [&](const CategoriaTerreno& c) { return c.categoria == categoria; });
  // An unknown category is refused by CalculaS2; the table's first row
  // stands for it here.
  return linha != TabelaCategorias.end() ? linha->alturaMinima : TabelaCategorias.front().alturaMinima;
}

namespace {

const ParametrosS2& Parametros(const std::string& categoria, const std::string& classe) {
  const auto linha = std::find_if(TabelaS2.begin(), TabelaS2.end(), [&](const ParametrosS2& l) {
    return l.categoria == categoria && l.classe == classe;
  });
  if (linha == TabelaS2.end()) throw std::invalid_argument("CalculaS2: categoria ou classe desconhecida");
  return *linha;
}

// NBR 6123, 5.3.3: S2 = b Fr (z/10)^p
double S2DaLinha(const ParametrosS2& linha, double z) {
  return verificacao::Finito(linha.b * linha.Fr * Potencia(z / 10, linha.p));
}

}  // namespace

double S2DaClasse(const Projeto& p, const std::string& classe) {
  return S2DaLinha(Parametros(p.Categoria, classe), p.zS2Adotado);
}

void CalculaS2(Projeto& p) {
  const double zS2 = verificacao::Finito(p.h + p.h1);
  // A negative height (a roof turned past the vertical) is no building.
  if (zS2 < 0) throw ErroOperacaoInvalida();
  const double zAdotado = std::max(zS2, AlturaMinimaS2(p.Categoria));
  const ParametrosS2& atravessado = Parametros(p.Categoria, p.Classe);
  const ParametrosS2& aoLongo = Parametros(p.Categoria, p.ClasseVento0);
  const double S2 = S2DaLinha(atravessado, zAdotado);
  const double S2Vento0 = S2DaLinha(aoLongo, zAdotado);
  p.zS2 = zS2;
  p.zS2Adotado = zAdotado;
  p.bS2 = atravessado.b;
  p.pS2 = atravessado.p;
  p.FrS2 = atravessado.Fr;
  p.S2 = S2;
  p.bS2Vento0 = aoLongo.b;
  p.pS2Vento0 = aoLongo.p;
  p.FrS2Vento0 = aoLongo.Fr;
  p.S2Vento0 = S2Vento0;
}

}  // namespace sopralis
