#include "ui/figuras_janela.h"

#include "diagrams/artwork/artwork.h"

namespace sopralis {

ArteJanela CriaArteJanela() {
  ArteJanela arte;
  for (int vista = 1; vista <= 4; ++vista) arte.galpao[vista - 1] = DesenhaGalpao(vista);
  arte.mapaIsopletas = DesenhaMapaIsopletas();
  arte.taludeMorro = DesenhaTaludeMorro();
  return arte;
}

}  // namespace sopralis
