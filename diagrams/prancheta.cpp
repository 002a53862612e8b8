#include "diagrams/prancheta.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <cmath>

#include "diagrams/fonte_comic.h"
#include "diagrams/tracado.h"

namespace sopralis {

namespace {

QPoint Arredonda(double x, double y) {
  return QPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

}  // namespace

QImage FolhaBranca(int largura, int altura) {
  QImage folha(largura, altura, QImage::Format_RGB32);
  folha.fill(Qt::white);
  return folha;
}

void CabecaAberta(QImage& figura, QPoint ponta, QPoint cauda, int comprimento, int abertura) {
  const double dx = cauda.x() - ponta.x();
  const double dy = cauda.y() - ponta.y();
  const double norma = std::hypot(dx, dy);
  if (norma == 0) return;
  const double ux = dx / norma, uy = dy / norma;
  const double bx = ponta.x() + ux * comprimento, by = ponta.y() + uy * comprimento;
  TracaLinha(figura, ponta, Arredonda(bx - uy * abertura, by + ux * abertura));
  TracaLinha(figura, ponta, Arredonda(bx + uy * abertura, by - ux * abertura));
}

void SetaSimples(QImage& figura, QPoint cauda, QPoint ponta, int comprimento, int abertura) {
  TracaLinha(figura, cauda, ponta);
  CabecaAberta(figura, ponta, cauda, comprimento, abertura);
}

void SetaCheia(QImage& figura, QPoint cauda, QPoint ponta, int espessura, int comprimentoCabeca,
               int meiaLargura) {
  const double dx = ponta.x() - cauda.x();
  const double dy = ponta.y() - cauda.y();
  const double norma = std::hypot(dx, dy);
  if (norma == 0) return;
  const double ux = dx / norma, uy = dy / norma;
  const double baseX = ponta.x() - ux * comprimentoCabeca, baseY = ponta.y() - uy * comprimentoCabeca;
  const double meiaHaste = espessura / 2.0;
  // One polygon for shaft and head, so a slanted shaft has no holes.
  const QPolygon contorno({Arredonda(cauda.x() - uy * meiaHaste, cauda.y() + ux * meiaHaste),
                           Arredonda(baseX - uy * meiaHaste, baseY + ux * meiaHaste),
                           Arredonda(baseX - uy * meiaLargura, baseY + ux * meiaLargura), ponta,
                           Arredonda(baseX + uy * meiaLargura, baseY - ux * meiaLargura),
                           Arredonda(baseX + uy * meiaHaste, baseY - ux * meiaHaste),
                           Arredonda(cauda.x() + uy * meiaHaste, cauda.y() - ux * meiaHaste)});
  QPainter pintor(&figura);
  pintor.setRenderHint(QPainter::Antialiasing, false);
  pintor.setPen(Qt::black);
  pintor.setBrush(Qt::black);
  pintor.drawPolygon(contorno);
}

void LinhaPontilhada(QImage& figura, QPoint de, QPoint ate, int passo) {
  const auto pixels = PixelsDoTraco(de, ate);
  for (std::size_t i = 0; i < pixels.size(); i += static_cast<std::size_t>(passo)) {
    PintaPixel(figura, pixels[i], CorPreta);
  }
}

void HachuraDiagonal(QImage& figura, const QRect& area, int passo) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if ((x + y) % passo == 0) PintaPixel(figura, QPoint(x, y), CorPreta);
    }
  }
}

void HachuraHorizontal(QImage& figura, const QRect& area, int passo) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    if ((y - area.top()) % passo != 0) continue;
    for (int x = area.left(); x <= area.right(); ++x) PintaPixel(figura, QPoint(x, y), CorPreta);
  }
}

void Pontilhado(QImage& figura, const QRect& area, int passo) {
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

void Letreiro(QImage& figura, int x, int y, const QString& texto, const QFont& fonte) {
  QPainter pintor(&figura);
  pintor.setRenderHint(QPainter::TextAntialiasing, false);
  pintor.setFont(fonte);
  pintor.setPen(Qt::black);
  pintor.drawText(x, y + QFontMetrics(fonte).ascent(), texto);
}

}  // namespace sopralis
