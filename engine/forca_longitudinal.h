#pragma once

// The wind along the length of the shed, for the longitudinal bracing: the
// push on the gables and, on a long shed, the friction on the roof and the
// long walls (NBR 6123, 6.4). The roof and the walls are braced apart, so
// the friction is given for each. Standard library only.

#include <array>

#include "engine/direcao.h"
#include "engine/projeto.h"

namespace sopralis {

struct ForcaLongitudinal {
  Direcao direcao;  // Direcao0 or Direcao180
  // The difference of the windward and the leeward gable's Cpe, standing in
  // for the drag coefficient of the whole shed; the Cpi acts on both gables
  // and cancels.
  double Cf;
  double areaOitao;  // m²: b h + b h1 / 2
  double oitoes;     // kN: qVento0 Cf areaOitao
  bool comAtrito;    // a/h > 4 or a/b > 4
  // The length the friction acts on: a - 4h when h <= b, a - 4b when h > b
  // (m; 0 without friction).
  double comprimentoAtrito;
  double atritoCobertura;  // kN: C'f qVento0 b comprimentoAtrito
  double atritoParedes;    // kN: C'f qVento0 2h comprimentoAtrito
  double atrito;           // kN: the sum of the two
  double total;            // kN: oitoes + atrito
};

// Whether the friction force of NBR 6123, 6.4 applies: a/h > 4 or a/b > 4.
bool AtritoSeAplica(const Projeto& p);

// At 0° and at 180°, with qVento0, the gables' coefficients and
// coeficienteAtrito on record. The two are equal by symmetry, in opposite
// senses. Throws ErroEstouro if huge inputs overflow.
std::array<ForcaLongitudinal, 2> ForcasLongitudinais(const Projeto& p);

}  // namespace sopralis
