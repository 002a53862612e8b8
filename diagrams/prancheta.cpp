/*
 * Works out the pixel positions of arrows, hatching and lettering and passes them to the sheet
 * through its operations or the stroke helpers. Arrows are built from a unit vector along the
 * shaft and its perpendicular, so one formula serves every direction. Corners are rounded to whole
 * pixels only at the end.
 */
#include "diagrams/prancheta.h"

#include <QFontMetrics>
#include <QPolygon>
#include <algorithm>
#include <cmath>

#include "diagrams/fonte_comic.h"
#include "diagrams/tracado.h"

namespace sopralis {

namespace {

// Halves round away from zero: 132.5 becomes 133.
QPoint Arredonda(double x, double y) {
  return QPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

}  // namespace

Folha FolhaBranca(int largura, int altura) { return Folha(largura, altura); }

// With the tip at (12,104), the tail at (40,104) and both sizes 6, the strokes end at (18,110) and
// (18,98).
void CabecaAberta(Folha& figura, QPoint ponta, QPoint cauda, int comprimento, int abertura) {
  const double dx = cauda.x() - ponta.x();
  const double dy = cauda.y() - ponta.y();
  const double norma = std::hypot(dx, dy);
  // Coinciding points give no direction, and the division below needs a length other than zero.
  if (norma == 0) return;
  const double ux = dx / norma, uy = dy / norma;
  const double bx = ponta.x() + ux * comprimento, by = ponta.y() + uy * comprimento;
  TracaLinha(figura, ponta, Arredonda(bx - uy * abertura, by + ux * abertura));
  TracaLinha(figura, ponta, Arredonda(bx + uy * abertura, by - ux * abertura));
}

void SetaSimples(Folha& figura, QPoint cauda, QPoint ponta, int comprimento, int abertura) {
  TracaLinha(figura, cauda, ponta);
  CabecaAberta(figura, ponta, cauda, comprimento, abertura);
}

void SetaCheia(Folha& figura, QPoint cauda, QPoint ponta, int espessura, int comprimentoCabeca,
               int meiaLargura) {
  const double dx = ponta.x() - cauda.x();
  const double dy = ponta.y() - cauda.y();
  const double norma = std::hypot(dx, dy);
  if (norma == 0) return;
  const double ux = dx / norma, uy = dy / norma;
  // The point where shaft meets head: for an arrow from (134,3) to (134,58) with a head of 12, it
  // is (134,46), and a half-width of 6 puts the head's corners at (128,46) and (140,46).
  const double baseX = ponta.x() - ux * comprimentoCabeca, baseY = ponta.y() - uy * comprimentoCabeca;
  const double meiaHaste = espessura / 2.0;
  // One polygon for shaft and head, so a slanted shaft has no holes.
  const QPolygon contorno({Arredonda(cauda.x() - uy * meiaHaste, cauda.y() + ux * meiaHaste),
                           Arredonda(baseX - uy * meiaHaste, baseY + ux * meiaHaste),
                           Arredonda(baseX - uy * meiaLargura, baseY + ux * meiaLargura), ponta,
                           Arredonda(baseX + uy * meiaLargura, baseY - ux * meiaLargura),
                           Arredonda(baseX + uy * meiaHaste, baseY - ux * meiaHaste),
                           Arredonda(cauda.x() + uy * meiaHaste, cauda.y() - ux * meiaHaste)});
  figura.Poligono(contorno, CorPreta);
}

void LinhaPontilhada(Folha& figura, QPoint de, QPoint ate, int passo) {
  const auto pixels = PixelsDoTraco(de, ate);
  // The step must be positive, since zero would never advance.
  for (std::size_t i = 0; i < pixels.size(); i += static_cast<std::size_t>(passo)) {
    PintaPixel(figura, pixels[i], CorPreta);
  }
}

void HachuraDiagonal(Folha& figura, const QRect& area, int passo) {
  // The pixels with x + y a multiple of `passo`: on each such diagonal, one
  // line across the rectangle.
  if (area.isEmpty()) return;
  // Rounds left + top up to a multiple of the step: 5 with step 4 starts at 8. This holds for sums
  // of zero or more. Counting from the sheet's origin keeps the diagonals of neighbouring
  // rectangles in line.
  const int primeira = (area.left() + area.top() + passo - 1) / passo * passo;
  for (int k = primeira; k <= area.right() + area.bottom(); k += passo) {
    // Limits x so that y = k - x stays between top and bottom. For x from 0 to 9, y from 0 to 4
    // and k = 8, the line goes from (4,4) to (8,0).
    const int x0 = std::max(area.left(), k - area.bottom());
    const int x1 = std::min(area.right(), k - area.top());
    if (x0 <= x1) TracaLinha(figura, QPoint(x0, k - x0), QPoint(x1, k - x1));
  }
}

// Rows count from the rectangle's own top, which is always hatched.
void HachuraHorizontal(Folha& figura, const QRect& area, int passo) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    if ((y - area.top()) % passo != 0) continue;
    TracaLinha(figura, QPoint(area.left(), y), QPoint(area.right(), y));
  }
}

void Pontilhado(Folha& figura, const QRect& area, int passo) {
  for (int y = area.top(); y <= area.bottom(); y += passo) {
    for (int x = area.left(); x <= area.right(); x += passo) PintaPixel(figura, QPoint(x, y), CorPreta);
  }
}

QFont FonteLetras(int pixels, bool negrito) {
  QFont fonte = FonteComicPixels(pixels);
  fonte.setBold(negrito);
  fonte.setStyleStrategy(QFont::NoAntialias);
  return fonte;
}

void Letreiro(Folha& figura, int x, int y, const QString& texto, const QFont& fonte) {
  // Texto expects the baseline, so the font's ascent is added to the top: y = 20 with an ascent of
  // 11 gives 31.
  figura.Texto(QPoint(x, y + QFontMetrics(fonte).ascent()), texto, fonte, CorPreta);
}

}  // namespace sopralis
