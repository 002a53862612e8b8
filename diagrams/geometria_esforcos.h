#pragma once

// Pixel geometry of the load pictures, shared by the template (which holds
// the shafts) and the drawing (which adds heads and base lines by the sign
// of each load). Strokes run from their first point to their second, the
// second point itself left unpainted.

#include <QPoint>
#include <array>

#include "diagrams/geometria_combinacoes.h"
#include "engine/projeto.h"

namespace sopralis {

// One set of arrows on one member: the tips, the two strokes of every head
// as offsets from its tip, and the base line.
struct ConjuntoSetas {
  std::array<QPoint, 7> pontas;
  int numPontas;
  Traco traco1;
  Traco traco2;
  Traco base;
};

// Label corners of q1, q2, q3, q4.
inline constexpr std::array<QPoint, NumElementos> RotulosEsforcos = {
    {{62, 10}, {239, 12}, {8, 109}, {289, 109}}};

// The arrows of a pressure (load > 0): heads next to the frame, base line
// along the outer ends; indexed by Elemento.
inline constexpr std::array<ConjuntoSetas, NumElementos> SetasPressao = {{
    {{{{94, 79}, {106, 72}, {118, 65}, {130, 58}, {142, 49}, {155, 42}, {168, 35}}},
     7,
     {{0, 0}, {2, -7}},
     {{-1, 0}, {-7, -2}},
     {{152, 7}, {78, 50}}},
    {{{{174, 35}, {187, 42}, {199, 49}, {211, 55}, {223, 64}, {236, 72}, {249, 79}}},
     7,
     {{0, 0}, {-2, -7}},
     {{1, 0}, {7, -2}},
     {{264, 50}, {190, 7}}},
    {{{{88, 89}, {88, 103}, {88, 117}, {88, 131}, {88, 145}, {88, 159}}},
     6,
     {{0, 0}, {-6, -6}},
     {{-1, 1}, {-6, 5}},
     {{55, 89}, {55, 159}}},
    {{{{251, 89}, {251, 103}, {251, 117}, {251, 131}, {251, 145}, {251, 159}}},
     6,
     {{0, 0}, {6, 6}},
     {{1, -1}, {6, -5}},
     {{285, 160}, {285, 89}}},
}};

// The arrows of a suction (load 0 or less): heads at the outer ends, base
// line next to the frame.
inline constexpr std::array<ConjuntoSetas, NumElementos> SetasSuccao = {{
    {{{{77, 49}, {89, 43}, {101, 36}, {113, 29}, {125, 21}, {138, 13}, {151, 6}}},
     7,
     {{0, 0}, {-2, 7}},
     {{1, 0}, {7, 2}},
     {{166, 34}, {94, 79}}},
    {{{{191, 6}, {203, 13}, {215, 20}, {227, 27}, {239, 36}, {252, 43}, {265, 50}}},
     7,
     {{0, 0}, {2, 7}},
     {{-1, 0}, {-7, 2}},
     {{250, 78}, {175, 33}}},
    {{{{54, 89}, {54, 103}, {54, 117}, {54, 131}, {54, 145}, {54, 159}}},
     6,
     {{0, 0}, {6, 6}},
     {{1, -1}, {6, -5}},
     {{88, 89}, {88, 159}}},
    {{{{285, 89}, {285, 103}, {285, 117}, {285, 131}, {285, 145}, {285, 159}}},
     6,
     {{0, 0}, {-6, -6}},
     {{-1, 1}, {-6, 5}},
     {{251, 89}, {251, 160}}},
}};

// Heights of the wall shafts.
inline constexpr std::array<int, 6> AlturasSetasParede = {89, 103, 117, 131, 145, 159};

}  // namespace sopralis
