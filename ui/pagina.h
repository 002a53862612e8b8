#pragma once

// What every wizard page works on: the window's project record, its
// pictures, the dialog seam, the observer through which the engine's steps
// tell the pages what to show, and the way to run a step of the engine's
// table from a page's own button. All belong to the main window.

#include <functional>

#include "engine/etapa.h"

namespace sopralis {

struct Projeto;
class FigurasSobDemanda;
struct ArteJanela;
class Dialogos;
class Acompanhamento;

struct ContextoPagina {
  Projeto& projeto;
  FigurasSobDemanda& figuras;
  const ArteJanela& arte;
  Dialogos& dialogos;
  Acompanhamento& acompanhamento;
  // Runs one step of the table with the boxes as typed.
  std::function<void(Etapa)> executa;
};

}  // namespace sopralis
