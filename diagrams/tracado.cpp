/*
 * Works out the pixels of a stroke in integer arithmetic alone and hands the painting itself to
 * the sheet.
 */
#include "diagrams/tracado.h"

#include <algorithm>
#include <cstdlib>

namespace sopralis {

namespace {

// numerador / denominador rounded half away from zero (denominador > 0).
int DivideArredondando(int numerador, int denominador) {
  const int meio = numerador >= 0 ? denominador : -denominador;
  // Both terms are doubled to keep the half exact: 3/2 gives (6 + 2) / 4 = 2, and -3/2 gives (-6 -
  // 2) / 4 = -2.
  return (2 * numerador + meio) / (2 * denominador);
}

}  // namespace

std::vector<QPoint> PixelsDoTraco(QPoint de, QPoint ate) {
  const int dx = ate.x() - de.x();
  const int dy = ate.y() - de.y();
  const int passos = std::max(std::abs(dx), std::abs(dy));
  std::vector<QPoint> pixels;
  pixels.reserve(static_cast<std::size_t>(passos));
  // Equal points give zero steps, so the loop and its division by passos are skipped.
  for (int i = 0; i < passos; ++i) {
    pixels.emplace_back(de.x() + DivideArredondando(i * dx, passos),
                        de.y() + DivideArredondando(i * dy, passos));
  }
  return pixels;
}

void PintaPixel(Folha& figura, QPoint ponto, QRgb cor) { figura.Pixel(ponto, cor); }

void TracaSegmento(Folha& figura, QPoint de, QPoint ate, QRgb cor) { figura.Segmento(de, ate, cor); }

void TracaLinha(Folha& figura, QPoint de, QPoint ate, QRgb cor) { figura.Linha(de, ate, cor); }

}  // namespace sopralis
