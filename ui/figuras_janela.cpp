#include "ui/figuras_janela.h"

#include "diagrams/artwork/artwork.h"

namespace sopralis {

namespace {

ArteJanela DesenhaArteJanela() {
  ArteJanela arte;
  for (int vista = 1; vista <= 4; ++vista) arte.galpao[vista - 1] = DesenhaGalpao(vista);
  arte.mapaIsopletas = DesenhaMapaIsopletas();
  arte.taludeMorro = DesenhaTaludeMorro();
  return arte;
}

}  // namespace

// The artwork never changes during a run, so it is drawn once; every window
// shares the same bitmaps (QImage copies are shared until written).
ArteJanela CriaArteJanela() {
  static const ArteJanela arte = DesenhaArteJanela();
  return arte;
}

}  // namespace sopralis
