#pragma once

// Rule 9 of the internal pressure: the balance of the openings for each of
// the four wind directions (NBR 6123, 6.2.5 and Anexo D), and the check of
// whichever rule is chosen against it.
//
// The groups of each direction, an area and the external coefficient at it:
//   0°   (A1 + B1, CpeA1_0), (A2 + B2, CpeA2_0), (A3 + B3, CpeA3_0), (C, CpeC_0), (D, CpeD_0)
//   180° (A1 + B1 + A2 + B2, CpeA3_0), ((A3 + B3)·a1/(a/2), CpeA1_0),
//        ((A3 + B3)·a2/(a/2), CpeA2_0), (D, CpeC_0), (C, CpeD_0)
//   90°  (A, CpeA_90), (B, CpeB_90), (C1 + D1, CpeC1_90), (C2 + D2, CpeC2_90)
//   270° (B, CpeA_90), (A, CpeB_90), ((C2 + D2)·b1/(b − b1), CpeC1_90),
//        (C1 + D1 + (C2 + D2)·(b − 2·b1)/(b − b1), CpeC2_90)
// The wind at 180° sees the half of the long walls next to D (zone A3 of
// the 0° wind) as its first two zones, and the wind at 270° the strip b1 of
// zone C2 next to B as its first; the openings of a zone that a direction
// splits are taken as spread evenly along it. The balance is the rule-8
// stepping with groups of no area left out and a term whose coefficient
// equals the trial value taken as zero. It knows nothing of the walls'
// background permeability: only the openings entered count.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/balanco_aberturas.h"
#include "engine/cpi.h"
#include "projeto.h"

namespace sopralis {

// "0°", "90°", "180°", "270°".
std::string_view NomeDirecao(int direcao);

// The groups of one direction, with the names the report gives them
// ("A1 + B1", "(A3 + B3)·a1/(a/2)", ...). With incluiMoveis each zone's area
// is its fixed plus its movable opening. Throws ErroDivisaoPorZero when a
// split is asked of a building without length or width.
GruposDirecao GruposDaDirecao(const Projeto& p, int direcao, bool incluiMoveis);

struct CpiDirecoes {
  bool formado = false;                   // false: no opening at all, no direction can be formed
  std::array<double, NumDirecoes> cpi{};  // 0°, 90°, 180°, 270°
};
CpiDirecoes CalculaCpiDirecoes(const Projeto& p, bool incluiMoveis);

// The cases of rule 9: (0°, 180°, 90°, 270°), the wind at 180° on the frame
// with the external coefficients of 0°, the wind at 270° on the mirrored
// frame with those of 90° (CasosDoPortico, engine/casos.h).
std::array<double, NumCasos> CasosDaRegra9(const CpiDirecoes& direcoes);

// Sets Cpi1, Cpi2 and CpiCaso from rule `regra` (1 to 9): rules 1 to 8 give
// (Cpi1, Cpi2, Cpi1, Cpi2); rule 9 gives CasosDaRegra9, with Cpi1 and Cpi2 the
// 0° and 90° values. Throws ErroRegraCpi, with nothing changed, when the rule
// cannot be formed.
void DefineCpi(Projeto& p, int regra);

// The check of the chosen rule against rule 9 (run after CalculaEsforcos,
// from the coefficients, Cpi and q on record): rule 9 with the fixed
// openings, and again with the movable ones open when any is entered. For
// the roof slopes (q1, q2) and for the walls (q3, q4), the largest pressure
// and the largest suction over every frame line and case (CalculaPorticos,
// CalculaEnvoltoria) are compared; a finding is reported when the other
// side's is larger by more than 5 % of the chosen rule's and by more than
// 0.1 kN/m. Under rule 9 each direction where one face is dominant is also
// compared with the value of NBR 6123, 6.2.5 c) (CpiDaFaceDominante), the
// balance with each state of the movable openings. Every finding names the
// chosen rule and, with movable openings, the state each rule-9 side takes
// them in. Empty when there is nothing to say; numbers written with
// `separador`. A check that cannot be made says why; it never throws.
std::vector<std::string> VerificacaoCpi(const Projeto& p, char separador);

inline constexpr double MargemRelativaVerificacao = 0.05;
inline constexpr double MargemAbsolutaVerificacao = 0.1;  // kN/m

}  // namespace sopralis
