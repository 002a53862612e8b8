#pragma once

// Pixel-exact one-pixel segments. The templates draw their erasable
// arrowheads and the drawing steps erase them with the same rule, so that
// painting a stroke white removes exactly the black pixels it once made.

#include <QImage>
#include <QPoint>
#include <vector>

#include "diagrams/folha.h"

namespace sopralis {

inline constexpr QRgb CorPreta = 0xff000000u;
inline constexpr QRgb CorBranca = 0xffffffffu;

// The pixels of a pen stroke from `de` to `ate`, `ate` itself left out: one
// pixel per step along the longer axis, the other coordinate rounded half
// away from zero. A stroke from a point to itself paints nothing.
std::vector<QPoint> PixelsDoTraco(QPoint de, QPoint ate);

// Paints the stroke from `de` to `ate` (the second point left unpainted) in
// the given colour; pixels outside the picture are skipped.
void TracaSegmento(Folha& figura, QPoint de, QPoint ate, QRgb cor);

// Paints the straight line from `de` to `ate`, both ends included.
void TracaLinha(Folha& figura, QPoint de, QPoint ate, QRgb cor = CorPreta);

// Paints one pixel when it lies inside the picture.
void PintaPixel(Folha& figura, QPoint ponto, QRgb cor);

}  // namespace sopralis
