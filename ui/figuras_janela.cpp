/*
 * Each fixed picture is drawn on first request and kept in a function-level static, so the
 * references stay valid across calls.
 */
#include "ui/figuras_janela.h"

#include <array>

#include "diagrams/artwork/artwork.h"

namespace sopralis {

const QImage& ArteJanela::galpao(int indice) const {
  static std::array<QImage, 4> vistas;
  // Index 0 asks for drawing 1; at() throws outside 0 to 3.
  QImage& vista = vistas.at(static_cast<std::size_t>(indice));
  if (vista.isNull()) vista = DesenhaGalpao(indice + 1);
  return vista;
}

const QImage& ArteJanela::mapaIsopletas() const {
  static const QImage mapa = DesenhaMapaIsopletas();
  return mapa;
}

const QImage& ArteJanela::taludeMorro() const {
  static const QImage figura = DesenhaTaludeMorro();
  return figura;
}

ArteJanela CriaArteJanela() { return {}; }

}  // namespace sopralis
