#pragma once

// The ten wall zones that carry openings, in the order of the Geometria
// page, of the project file's lines 6 to 15 and of the report: each with its
// wall, its fixed and movable area in Projeto, its external coefficient with
// the wind along its wall, the boxes its areas are typed in (named as the
// fields) and the label the report gives it. The zones of a wall are
// numbered from 1 along it ("A1", "A2", "A3"), and the table holds them wall
// by wall, A, B, C and D, in that order.

#include <array>
#include <string_view>

#include "engine/projeto.h"

namespace sopralis {

struct ZonaAbertura {
  const char* zona;              // "A1"
  char parede;                   // 'A'
  double Projeto::*fixa;         // &Projeto::abertA1_F
  double Projeto::*movel;        // &Projeto::abertA1_M
  double Projeto::*cpeParalelo;  // &Projeto::CpeA1_0: walls A and B at 0°, C and D at 90°
  const char* caixaFixa;         // "abertA1_F"
  const char* caixaMovel;        // "abertA1_M"
  const char* rotulo;            // "Face A1"
};

inline constexpr int NumZonasAbertura = 10;

// The walls, in the order of the table.
inline constexpr std::string_view Paredes = "ABCD";

inline constexpr std::array<ZonaAbertura, NumZonasAbertura> ZonasAbertura = {{
    {"A1", 'A', &Projeto::abertA1_F, &Projeto::abertA1_M, &Projeto::CpeA1_0, "abertA1_F", "abertA1_M",
     "Face A1"},
    {"A2", 'A', &Projeto::abertA2_F, &Projeto::abertA2_M, &Projeto::CpeA2_0, "abertA2_F", "abertA2_M",
     "Face A2"},
    {"A3", 'A', &Projeto::abertA3_F, &Projeto::abertA3_M, &Projeto::CpeA3_0, "abertA3_F", "abertA3_M",
     "Face A3"},
    {"B1", 'B', &Projeto::abertB1_F, &Projeto::abertB1_M, &Projeto::CpeB1_0, "abertB1_F", "abertB1_M",
     "Face B1"},
    {"B2", 'B', &Projeto::abertB2_F, &Projeto::abertB2_M, &Projeto::CpeB2_0, "abertB2_F", "abertB2_M",
     "Face B2"},
    {"B3", 'B', &Projeto::abertB3_F, &Projeto::abertB3_M, &Projeto::CpeB3_0, "abertB3_F", "abertB3_M",
     "Face B3"},
    {"C1", 'C', &Projeto::abertC1_F, &Projeto::abertC1_M, &Projeto::CpeC1_90, "abertC1_F", "abertC1_M",
     "Face C1"},
    {"C2", 'C', &Projeto::abertC2_F, &Projeto::abertC2_M, &Projeto::CpeC2_90, "abertC2_F", "abertC2_M",
     "Face C2"},
    {"D1", 'D', &Projeto::abertD1_F, &Projeto::abertD1_M, &Projeto::CpeD1_90, "abertD1_F", "abertD1_M",
     "Face D1"},
    {"D2", 'D', &Projeto::abertD2_F, &Projeto::abertD2_M, &Projeto::CpeD2_90, "abertD2_F", "abertD2_M",
     "Face D2"},
}};

}  // namespace sopralis
