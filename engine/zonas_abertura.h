#pragma once

// The ten wall zones that carry openings, in the order of the Geometria
// page, of the project file's lines 6 to 15 and of the report: each with its
// fixed and movable area in Projeto, the boxes they are typed in (named as
// the fields) and the label the report gives it.

#include <array>

#include "engine/projeto.h"

namespace sopralis {

struct ZonaAbertura {
  const char* zona;        // "A1"
  double Projeto::*fixa;   // &Projeto::abertA1_F
  double Projeto::*movel;  // &Projeto::abertA1_M
  const char* caixaFixa;   // "abertA1_F"
  const char* caixaMovel;  // "abertA1_M"
  const char* rotulo;      // "Face A1"
};

inline constexpr int NumZonasAbertura = 10;

inline constexpr std::array<ZonaAbertura, NumZonasAbertura> ZonasAbertura = {{
    {"A1", &Projeto::abertA1_F, &Projeto::abertA1_M, "abertA1_F", "abertA1_M", "Face A1"},
    {"A2", &Projeto::abertA2_F, &Projeto::abertA2_M, "abertA2_F", "abertA2_M", "Face A2"},
    {"A3", &Projeto::abertA3_F, &Projeto::abertA3_M, "abertA3_F", "abertA3_M", "Face A3"},
    {"B1", &Projeto::abertB1_F, &Projeto::abertB1_M, "abertB1_F", "abertB1_M", "Face B1"},
    {"B2", &Projeto::abertB2_F, &Projeto::abertB2_M, "abertB2_F", "abertB2_M", "Face B2"},
    {"B3", &Projeto::abertB3_F, &Projeto::abertB3_M, "abertB3_F", "abertB3_M", "Face B3"},
    {"C1", &Projeto::abertC1_F, &Projeto::abertC1_M, "abertC1_F", "abertC1_M", "Face C1"},
    {"C2", &Projeto::abertC2_F, &Projeto::abertC2_M, "abertC2_F", "abertC2_M", "Face C2"},
    {"D1", &Projeto::abertD1_F, &Projeto::abertD1_M, "abertD1_F", "abertD1_M", "Face D1"},
    {"D2", &Projeto::abertD2_F, &Projeto::abertD2_M, "abertD2_F", "abertD2_M", "Face D2"},
}};

}  // namespace sopralis
