#pragma once

// Pixel geometry shared by the combination templates and the drawing that
// writes on them: label corners and the arrowhead strokes that the drawing
// may erase. Each stroke runs from its first point to its second, the
// second point itself left unpainted.

#include <QPoint>
#include <array>

namespace sopralis {

struct Traco {
  QPoint de;
  QPoint ate;
};

// Top-left corners of the five labels, in writing order: left wall, right
// wall, left slope, right slope, internal coefficient.
inline constexpr std::array<QPoint, 5> RotulosCombinacao = {
    {{10, 112}, {212, 112}, {42, 21}, {180, 21}, {115, 90}}};

// Heads of the internal arrows that touch the members (left slope, right
// slope, left wall, right wall): kept for an internal pressure.
inline constexpr std::array<Traco, 8> CabecasJuntoAosMembros = {{
    {{87, 47}, {84, 58}},
    {{87, 46}, {97, 49}},
    {{161, 47}, {162, 56}},
    {{160, 46}, {148, 49}},
    {{51, 103}, {56, 96}},
    {{51, 105}, {56, 110}},
    {{196, 103}, {190, 97}},
    {{196, 105}, {190, 110}},
}};

// Heads at the inner ends of the internal arrows: kept for an internal
// suction.
inline constexpr std::array<Traco, 8> CabecasNasPontasInternas = {{
    {{163, 103}, {170, 96}},
    {{163, 105}, {169, 110}},
    {{104, 76}, {96, 74}},
    {{104, 76}, {106, 68}},
    {{143, 77}, {141, 68}},
    {{143, 76}, {151, 74}},
    {{84, 105}, {78, 110}},
    {{84, 103}, {78, 97}},
}};

// The external arrow of the left slope at 90°, headed at both ends in the
// template: the head at the roof (kept for a pressure) and the outer head
// (kept for a suction).
inline constexpr std::array<Traco, 2> CabecaExternaNoTelhado = {{{{83, 39}, {72, 36}}, {{83, 39}, {86, 28}}}};
inline constexpr std::array<Traco, 2> CabecaExternaAfastada = {{{{66, 9}, {63, 21}}, {{66, 9}, {77, 12}}}};

}  // namespace sopralis
