#pragma once

// The wind directions of the shed: 0° on gable C, along the ridge; 90° on
// wall A; 180° and 270° the opposite ones. The order of the Cpi page's
// boxes, of CpiDirecoes and of the load cases' directions.

namespace sopralis {

enum Direcao : int { Direcao0 = 0, Direcao90 = 1, Direcao180 = 2, Direcao270 = 3 };
inline constexpr int NumDirecoes = 4;

}  // namespace sopralis
