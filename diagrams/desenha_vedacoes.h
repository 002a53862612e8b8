#pragma once

// The picture of the cladding: a plan of the roof and elevations of wall A
// and gable C, each zone and strip drawn to scale with its largest
// pressure and suction (kN/m², + pressure, - suction). Drawn from Projeto
// alone, after the cladding has been computed.

#include <QImage>

namespace sopralis {

struct Projeto;

inline constexpr int LarguraFiguraVedacoes = 760;
inline constexpr int AlturaFiguraVedacoes = 440;

// The plan's scale (pixels per metre) and origin, for a test to find a
// zone's edge: x along a from gable C, y across b from the eave of E-F-I.
struct EscalaPlanta {
  double pixelsPorMetro;
  int x0, y0;
};
EscalaPlanta EscalaDaPlanta(const Projeto& p);

QImage DesenhaVedacoes(const Projeto& p, char separador);

}  // namespace sopralis
