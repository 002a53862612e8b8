#pragma once

#include "projeto.h"

namespace sopralis {

// NBR 6123, 5.2 b: the slope angles (degrees) that bound the formulas of S1
// on embankments and hills: no effect up to 3°, the tangent formula from 6°
// to 17°, the fixed tangent 0.31 from 45° on, straight lines in between.
inline constexpr double TaludeSemEfeito = 3;
inline constexpr double TaludeInicioTangente = 6;
inline constexpr double TaludeFimTangente = 17;
inline constexpr double TaludeTangenteFixa = 45;
inline constexpr double TangenteFixaS1 = 0.31;

// Option 1 flat terrain (S1 = 1.0), 2 embankments and hills (S1 = 0 until
// CalculaS1), 3 deep valleys (S1 = 0.9). Stores OpcaoS1.
void EscolheOpcaoS1(Projeto& p, int opcao);

// S1 from theta, z and d already stored (as typed). Throws on d = 0 with
// theta > 3; S1 is unchanged then.
void CalculaS1(Projeto& p);

}  // namespace sopralis
