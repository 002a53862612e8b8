#pragma once

// The wind directions of the shed: 0° on gable C, along the ridge; 90° on
// wall A; 180° and 270° the opposite ones. The order of the Cpi page's
// boxes, of CpiDirecoes and of the load cases' directions.

namespace sopralis {

enum Direcao : int { Direcao0 = 0, Direcao90 = 1, Direcao180 = 2, Direcao270 = 3 };
inline constexpr int NumDirecoes = 4;

// The angle of the wind in degrees: 0, 90, 180, 270.
constexpr int Graus(Direcao d) { return 90 * static_cast<int>(d); }

// The wind along the ridge (onto a gable), which meets the zones along the
// length and takes the gable's class; the other two blow across.
constexpr bool AoLongoDaCumeeira(Direcao d) { return d == Direcao0 || d == Direcao180; }

}  // namespace sopralis
