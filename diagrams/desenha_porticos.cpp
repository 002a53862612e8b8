/*
 * Turns the governing frame of each load case into a titled picture, taking the frame choice from
 * PorticosGovernantes and the drawing from DesenhaCargas.
 */
#include "diagrams/desenha_porticos.h"

#include <cstddef>
#include <string>
#include <utility>

#include "diagrams/desenha_esforcos.h"
#include "diagrams/templates_esforcos.h"

namespace sopralis {

std::vector<FiguraPortico> DesenhaPorticosGovernantes(const std::vector<LinhaPortico>& porticos,
                                                      char separador) {
  // The template never changes: drawn once per run.
  static const Folha modelo = ModeloEsforcos();
  const std::vector<int> governantes = PorticosGovernantes(porticos);
  std::vector<FiguraPortico> figuras;
  figuras.reserve(governantes.size());
  for (std::size_t c = 0; c < governantes.size(); ++c) {
    // The position c is the case and the value stored there is the frame: {2, 0} draws casos[0] of
    // frame 2, then casos[1] of frame 0. This needs every frame to hold its cases in the same
    // order.
    const int indice = governantes[c];
    const CasoPortico& caso = porticos[static_cast<std::size_t>(indice)].casos[c];
    FiguraPortico f;
    f.caso = static_cast<int>(c);
    f.portico = indice;
    f.titulo = QString::fromStdString(NomeDoCasoPortico(caso, separador) + ": " +
                                      NomeDoPortico(porticos, indice, separador));
    DesenhaCargas(f.figura, modelo, caso.cargas, separador);
    figuras.push_back(std::move(f));
  }
  return figuras;
}

}  // namespace sopralis
