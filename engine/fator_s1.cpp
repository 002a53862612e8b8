/*
 * Sets S1 in two steps: the option stores a constant, or zero for slopes, and CalculaS1 then
 * replaces that from the stored theta, z and d. The option must come first, since choosing it
 * again overwrites the computed S1. CalculaS1 does not look at OpcaoS1.
 */
#include "engine/fator_s1.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/verificacao.h"

namespace sopralis {

namespace {

double TanGraus(double graus) { return std::tan(graus * (std::numbers::pi / 180)); }

// NBR 6123, 5.2 b: S1 = 1 + (2.5 - z/d) tg(theta - 3°), never below 1.
double NoMinimoUm(double s1) { return s1 < 1 ? 1.0 : s1; }

}  // namespace

void EscolheOpcaoS1(Projeto& p, int opcao) {
  switch (opcao) {
    case 1:
      p.S1 = 1.0;
      break;
    case 2:
      p.S1 = 0;  // until "Calcular"
      break;
    case 3:
      p.S1 = 0.9;
      break;
    default:
      throw std::invalid_argument("EscolheOpcaoS1: opção fora de 1..3");
  }
  // An invalid option throws before this, leaving the record unchanged.
  p.OpcaoS1 = opcao;
}

void CalculaS1(Projeto& p) {
  const double theta = p.theta;
  if (theta <= TaludeSemEfeito) {
    p.S1 = 1.0;
    return;
  }
  // Divided only past the flat-slope return, so d = 0 is accepted up to 3°.
  const double r = verificacao::Divide(p.z, p.d);
  // Negative once z exceeds 2.5 d; NoMinimoUm then holds S1 at 1.
  const double folga = 2.5 - r;

  if (theta < TaludeInicioTangente) {
    const double s1em6 =
        verificacao::Finito(NoMinimoUm(1 + folga * TanGraus(TaludeInicioTangente - TaludeSemEfeito)));
    const double s1 =
        verificacao::Finito(((theta - TaludeSemEfeito) * s1em6 - (theta - TaludeInicioTangente) * 1) /
                            (TaludeInicioTangente - TaludeSemEfeito));
    p.S1em6 = s1em6;
    p.S1 = s1;
  } else if (theta <= TaludeFimTangente) {
    p.S1 = verificacao::Finito(NoMinimoUm(1 + folga * TanGraus(theta - TaludeSemEfeito)));
  } else if (theta < TaludeTangenteFixa) {
    const double s1em17 =
        verificacao::Finito(NoMinimoUm(1 + folga * TanGraus(TaludeFimTangente - TaludeSemEfeito)));
    const double s1em45 = verificacao::Finito(NoMinimoUm(1 + folga * TangenteFixaS1));
    // Linear between both ends: theta = 24 gives (7 s1em45 + 21 s1em17) / 28.
    const double s1 =
        verificacao::Finito(((theta - TaludeFimTangente) * s1em45 - (theta - TaludeTangenteFixa) * s1em17) /
                            (TaludeTangenteFixa - TaludeFimTangente));
    // Stored only after every check has passed, so a throw leaves S1 unchanged.
    p.S1em17 = s1em17;
    p.S1em45 = s1em45;
    p.S1 = s1;
  } else {
    p.S1 = verificacao::Finito(NoMinimoUm(1 + folga * TangenteFixaS1));
  }
}

}  // namespace sopralis
