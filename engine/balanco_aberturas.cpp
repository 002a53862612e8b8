#include "engine/balanco_aberturas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/erros.h"

namespace sopralis {

double ResiduoBalanco(const GruposBalanco& g, double x, OpcoesBalanco opcoes) {
  long double soma = 0;
  for (std::size_t i = 0; i < g.n; ++i) {
    const GrupoBalanco& grupo = g.grupos[i];
    if (opcoes.omiteGruposVazios && grupo.area == 0) continue;
    const double diferenca = grupo.cpe - x;
    if (diferenca == 0) {
      // The sign is (c − x)/|c − x|: 0/0 when the coefficient equals x.
      if (opcoes.termoNuloNoCoeficiente) continue;
      throw ErroOperacaoInvalida();
    }
    const long double sinal = diferenca > 0 ? 1.0L : -1.0L;
    soma += grupo.area * sinal * static_cast<long double>(std::sqrt(std::fabs(diferenca)));
  }
  const double R = static_cast<double>(soma);
  if (std::isnan(R)) throw ErroOperacaoInvalida();
  return R;
}

ResultadoBalanco ResolveBalancoPorPassos(const GruposBalanco& g, OpcoesBalanco opcoes) {
  ResultadoBalanco res;
  const double R0 = ResiduoBalanco(g, 0.0, opcoes);
  res.passos = 1;
  if (R0 == 0) return res;
  const bool positivo = R0 > 0;
  const double passo = positivo ? PassoBalanco : -PassoBalanco;
  double x = 0.0;
  while (res.passos < LimitePassosBalanco) {
    x += passo;
    const double R = ResiduoBalanco(g, x, opcoes);
    ++res.passos;
    // R falls as x rises: the first trial value where it is zero or has
    // turned lies just past the balance.
    if (R == 0 || (R > 0) != positivo) {
      res.x = x;
      return res;
    }
  }
  throw ErroSopralis(MensagemSemBalanco);
}

namespace {

// The trial values 0, 0.001, 0.002, ... as repeated addition forms them,
// once per run. Rounding to nearest is symmetric, so the grid of the
// negative steps is this one negated, value for value.
const std::vector<double>& Grade() {
  static const std::vector<double> grade = [] {
    std::vector<double> g(static_cast<std::size_t>(LimitePassosBalanco));
    double x = 0.0;
    for (double& valor : g) {
      valor = x;
      x += PassoBalanco;
    }
    return g;
  }();
  return grade;
}

// The first index k >= 1 of the grid (in the direction of R(0)) at which a
// group's coefficient lies, where the stepping's residual would be 0/0;
// LimitePassosBalanco when there is none.
int PrimeiroCoeficienteNaGrade(const GruposBalanco& g, OpcoesBalanco opcoes, bool positivo) {
  int primeiro = LimitePassosBalanco;
  if (opcoes.termoNuloNoCoeficiente) return primeiro;
  const std::vector<double>& grade = Grade();
  for (std::size_t i = 0; i < g.n; ++i) {
    const GrupoBalanco& grupo = g.grupos[i];
    if (opcoes.omiteGruposVazios && grupo.area == 0) continue;
    if (!(positivo ? grupo.cpe > 0 : grupo.cpe < 0)) continue;
    const double alvo = std::fabs(grupo.cpe);
    const auto it = std::lower_bound(grade.begin() + 1, grade.end(), alvo);
    if (it != grade.end() && *it == alvo) primeiro = std::min(primeiro, static_cast<int>(it - grade.begin()));
  }
  return primeiro;
}

bool Finitos(const GruposBalanco& g) {
  for (std::size_t i = 0; i < g.n; ++i) {
    if (!std::isfinite(static_cast<double>(g.grupos[i].area)) || !std::isfinite(g.grupos[i].cpe))
      return false;
  }
  return true;
}

}  // namespace

double ValorDaGrade(int k) { return Grade().at(static_cast<std::size_t>(k)); }

ResultadoBalanco ResolveBalanco(const GruposBalanco& g, OpcoesBalanco opcoes) {
  // Areas or coefficients beyond any number leave monotony unproven: the
  // stepping itself.
  if (!Finitos(g)) return ResolveBalancoPorPassos(g, opcoes);

  ResultadoBalanco res;
  const double R0 = ResiduoBalanco(g, 0.0, opcoes);
  res.passos = 1;
  if (R0 == 0) return res;
  const bool positivo = R0 > 0;
  const std::vector<double>& grade = Grade();
  const auto valor = [&](int k) {
    return positivo ? grade[static_cast<std::size_t>(k)] : -grade[static_cast<std::size_t>(k)];
  };
  const auto alem = [&](int k) {
    const double R = ResiduoBalanco(g, valor(k), opcoes);
    return R == 0 || (R > 0) != positivo;
  };

  // The stepping would stop at the first trial value past the balance, or
  // fail at the first one on a coefficient, or give up after the limit:
  // whichever comes first. Only the trial values before the first failure
  // are searched, so no residual is formed that the stepping would not.
  const int falha = PrimeiroCoeficienteNaGrade(g, opcoes, positivo);
  const int ultimo = std::min(falha, LimitePassosBalanco) - 1;  // last index the search may visit
  if (ultimo < 1) {
    if (falha < LimitePassosBalanco) throw ErroOperacaoInvalida();
    throw ErroSopralis(MensagemSemBalanco);
  }

  // Galloping: 1, 2, 4, ... up to the first trial value past the balance.
  int antes = 0;  // known not past the balance (0 by R(0))
  int depois = 1;
  while (!alem(depois)) {
    antes = depois;
    if (depois == ultimo) {
      if (falha < LimitePassosBalanco) throw ErroOperacaoInvalida();
      throw ErroSopralis(MensagemSemBalanco);
    }
    depois = std::min(2 * depois, ultimo);
  }
  // Bisection: `antes` is not past the balance, `depois` is.
  while (depois - antes > 1) {
    const int meio = antes + (depois - antes) / 2;
    if (alem(meio)) {
      depois = meio;
    } else {
      antes = meio;
    }
  }
  res.x = valor(depois);
  res.passos = depois + 1;
  return res;
}

}  // namespace sopralis
