#pragma once

// The pictures of the main window, in one place: the diagram pictures that
// the calculation pages write on (Figuras, with the drawing steps) and the
// fixed artwork of the first three pages.

#include <QImage>

#include "diagrams/desenha_combinacoes.h"
#include "diagrams/desenha_cpe.h"
#include "diagrams/desenha_esforcos.h"
#include "diagrams/figuras.h"

namespace sopralis {

// The building views (Im_Galpao01..04), the isopleth map (Image2) and the
// embankment and hill (Image3). Nothing is ever written on them.
struct ArteJanela {
  QImage galpao[4];
  QImage mapaIsopletas;
  QImage taludeMorro;
};
ArteJanela CriaArteJanela();

}  // namespace sopralis
