#pragma once

// The governing frame of each case over every frame line: the frame with
// the largest load in that case, drawn as the load pictures are, with its
// four loads and their arrows. The frame is always seen with wall A on the
// left: at 270° the windward wall is q4.

#include <QString>
#include <vector>

#include "diagrams/folha.h"
#include "engine/porticos.h"

namespace sopralis {

struct FiguraPortico {
  int caso = 0;     // index into the frame's casos
  int portico = 0;  // index into the frame lines, 0 at gable C
  // "Vento 0°, Cpi = -0,71: pórtico 6 (x = 25,00 m)"
  QString titulo;
  Folha figura;  // 337 x 180, as the load pictures
};

// One picture for each case of the frame lines, in the order of their
// cases (PorticosGovernantes). Empty without frames. Needs a
// QGuiApplication (fonts).
std::vector<FiguraPortico> DesenhaPorticosGovernantes(const std::vector<LinhaPortico>& porticos,
                                                      char separador);

}  // namespace sopralis
