#pragma once

// What every wizard page works on: the window's project record, its
// pictures and the dialog seam. All three belong to the main window.

namespace sopralis {

struct Projeto;
class FigurasSobDemanda;
struct ArteJanela;
class Dialogos;

struct ContextoPagina {
  Projeto& projeto;
  FigurasSobDemanda& figuras;
  const ArteJanela& arte;
  Dialogos& dialogos;
};

}  // namespace sopralis
