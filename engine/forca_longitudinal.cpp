/*
 * Computes the wind force along the shed from the stored pressure and gable coefficients, adding
 * friction on long sheds; Finito checks the results.
 */
#include "engine/forca_longitudinal.h"

#include "engine/verificacao.h"

namespace sopralis {

bool AtritoSeAplica(const Projeto& p) { return p.a > 4 * p.h || p.a > 4 * p.b; }

std::array<ForcaLongitudinal, 2> ForcasLongitudinais(const Projeto& p) {
  // Zeroed so that, without friction, the total is the gable force alone.
  ForcaLongitudinal f{};
  f.Cf = p.CpeC_0 - p.CpeD_0;
  f.areaOitao = verificacao::Finito(p.b * p.h + p.b * p.h1 / 2);
  f.oitoes = verificacao::Finito(p.qVento0 * f.Cf * f.areaOitao);
  f.comAtrito = AtritoSeAplica(p);
  if (f.comAtrito) {
    // NBR 6123, 6.4: F' = C'f q (b + 2h)(a - 4h) when h <= b, (a - 4b) when h > b.
    f.comprimentoAtrito = p.h <= p.b ? p.a - 4 * p.h : p.a - 4 * p.b;
    // The length subtracts four times the smaller of h and b, so it is positive whenever
    // AtritoSeAplica holds: a = 60, b = 12, h = 6 gives 36.
    const double porArea = p.coeficienteAtrito * p.qVento0 * f.comprimentoAtrito;
    f.atritoCobertura = verificacao::Finito(porArea * p.b);
    f.atritoParedes = verificacao::Finito(porArea * 2 * p.h);
    f.atrito = verificacao::Finito(f.atritoCobertura + f.atritoParedes);
  }
  f.total = verificacao::Finito(f.oitoes + f.atrito);
  ForcaLongitudinal f0 = f;
  f0.direcao = Direcao0;
  ForcaLongitudinal f180 = f;
  f180.direcao = Direcao180;
  return {f0, f180};
}

}  // namespace sopralis
