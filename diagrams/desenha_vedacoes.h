#pragma once

// The picture of the cladding: a plan of the roof and elevations of wall A
// and gable C, each zone and strip drawn to scale with its largest
// pressure and suction (kN/m², + pressure, - suction). Drawn from Projeto
// alone, after the cladding has been computed.

#include <QImage>
#include <QRectF>
#include <QString>
#include <vector>

#include "diagrams/desenho_vetorial.h"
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

// Where the picture puts its zones, strips and labels, in the pixels of
// the picture at its size on screen. A zone's label sits in the part of
// the zone that no strip covers: its name and values on two lines, on one,
// or its name alone, as the room allows. Whatever does not fit there is
// written in the list beside the plan, "E: -0.31 / -0.87".
struct RotuloZona {
  QString nome;
  QRectF zona;
  QRectF caixa;     // empty when the name went to the list beside the plan
  bool comValores;  // the values inside the zone, or in the list
};
struct GeometriaVedacoes {
  std::vector<QRectF> faixas;
  std::vector<RotuloZona> rotulos;
};
GeometriaVedacoes GeometriaDasVedacoes(const Projeto& p, char separador);

// `fator` draws the same picture that many times larger, with the
// resolution that keeps its size on paper (FatorImpressao for the memo).
QImage DesenhaVedacoes(const Projeto& p, char separador, int fator = 1);

// The same picture as a vector drawing, for the PDF and the printer.
DesenhoVetorial DesenhoVedacoes(const Projeto& p, char separador);

}  // namespace sopralis
