#include "engine/balanco_aberturas.h"

#include <cmath>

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

ResultadoBalanco ResolveBalanco(const GruposBalanco& g, OpcoesBalanco opcoes) {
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

}  // namespace sopralis
