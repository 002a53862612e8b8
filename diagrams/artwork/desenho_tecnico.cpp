/*
 * Draws arrows, dimension lines and labels with a QPainter, and renders a fixed-size drawing into
 * an image of another size. The drawing helpers restore the painter's state, so the caller's pen,
 * brush and font survive. Lengths are in the painter's own units and so grow with the scale
 * DesenhaEscalado sets.
 */
#include "diagrams/artwork/desenho_tecnico.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace sopralis::artwork {

QFont FonteDesenho(double pixels, bool negrito) {
  QFont fonte("Arial");
  fonte.setStyleHint(QFont::SansSerif);
  // Qt needs a pixel size above zero, hence the floor of 1; 10.6 rounds to 11.
  fonte.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  fonte.setBold(negrito);
  return fonte;
}

namespace {

// Fills a triangle with its tip at `ate`, pointing away from `de`. From (0,0) to (10,0) with
// length 6 and half-width 2, the base centre is (4,0) and the corners are (4,-2) and (4,2).
void Cabeca(QPainter& p, QPointF de, QPointF ate, double comprimento, double meiaLargura, const QColor& cor) {
  const QLineF linha(ate, de);
  if (linha.length() <= 0) return;
  const QPointF u = (de - ate) / linha.length();
  const QPointF n(-u.y(), u.x());
  const QPointF base = ate + u * comprimento;
  const QPolygonF cabeca{ate, base + n * meiaLargura, base - n * meiaLargura};
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(cor);
  p.drawPolygon(cabeca);
  p.restore();
}

}  // namespace

void DesenhaSeta(QPainter& p, QPointF de, QPointF ate, double cabeca, const QColor& cor, double espessura) {
  const QLineF linha(de, ate);
  // Coinciding ends give no direction, and the division below would be by zero.
  if (linha.length() <= 0) return;
  // Stop the shaft inside the head so the thick line does not blunt its tip.
  const QPointF u = (ate - de) / linha.length();
  p.save();
  p.setPen(QPen(cor, espessura, Qt::SolidLine, Qt::FlatCap));
  // With a head of 10 the shaft ends 6 before the tip, 4 inside the head.
  p.drawLine(de, ate - u * (cabeca * 0.6));
  p.restore();
  Cabeca(p, de, ate, cabeca, cabeca * 0.38, cor);
}

void DesenhaLinhaCota(QPainter& p, QPointF a, QPointF b, const QColor& cor) {
  p.save();
  p.setPen(QPen(cor, 0.8));
  p.drawLine(a, b);
  p.restore();
  Cabeca(p, b, a, 6.0, 2.0, cor);
  Cabeca(p, a, b, 6.0, 2.0, cor);
}

QRectF CaixaTexto(QPointF centro, const QString& texto, const QFont& fonte, double margem) {
  const QFontMetricsF metricas(fonte);
  const double largura = metricas.horizontalAdvance(texto) + 2 * margem;
  // Only half the descent is counted, which keeps the box tight: ascent 10, descent 4 and margin
  // 1.5 give a height of 15.
  const double altura = metricas.ascent() + metricas.descent() * 0.5 + 2 * margem;
  return QRectF(centro.x() - largura / 2, centro.y() - altura / 2, largura, altura);
}

QRectF TextoEmCaixa(QPainter& p, QPointF centro, const QString& texto, const QFont& fonte, const QColor& cor,
                    double margem) {
  const QRectF caixa = CaixaTexto(centro, texto, fonte, margem);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(caixa);
  p.restore();
  // Drawn after the box, which would otherwise cover the text.
  TextoCentrado(p, centro, texto, fonte, cor);
  return caixa;
}

void TextoCentrado(QPainter& p, QPointF centro, const QString& texto, const QFont& fonte, const QColor& cor) {
  const QFontMetricsF metricas(fonte);
  const double largura = metricas.horizontalAdvance(texto);
  // Centre the cap height (ascent without the accent room) on the point.
  const double base = centro.y() + metricas.capHeight() / 2;
  p.save();
  p.setFont(fonte);
  p.setPen(cor);
  p.drawText(QPointF(centro.x() - largura / 2, base), texto);
  p.restore();
}

QImage DesenhaEscalado(QSize base, QSize tamanho, const std::function<void(QPainter&)>& desenho) {
  if (tamanho.isEmpty() || base.isEmpty()) return QImage();
  QImage imagem(tamanho, QImage::Format_RGB32);
  imagem.fill(Qt::white);
  QPainter p(&imagem);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The smaller ratio keeps the whole drawing visible: 310x280 into 620x280 gives scale 1 and a
  // left offset of 155.
  const double escala =
      std::min(double(tamanho.width()) / base.width(), double(tamanho.height()) / base.height());
  // Translating before scaling keeps the offset in image pixels.
  p.translate((tamanho.width() - base.width() * escala) / 2, (tamanho.height() - base.height() * escala) / 2);
  p.scale(escala, escala);
  desenho(p);
  p.end();
  return imagem;
}

}  // namespace sopralis::artwork
