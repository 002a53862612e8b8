#include "ui/glifos_janelas.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

#include "diagrams/icone_sob_demanda.h"

namespace sopralis {

namespace {

// Each glyph is drawn on a 32 x 32 grid and stored at several sizes, and at
// twice those for high-density screens.
QIcon Desenhado(const std::function<void(QPainter&)>& desenha) {
  QIcon icone;
  for (int lado : {16, 24, 32}) {
    for (qreal razao : {1.0, 2.0}) {
      QPixmap pixmap(qRound(lado * razao), qRound(lado * razao));
      pixmap.fill(Qt::transparent);
      QPainter pintor(&pixmap);
      pintor.setRenderHint(QPainter::Antialiasing);
      pintor.scale(lado * razao / 32.0, lado * razao / 32.0);
      desenha(pintor);
      pintor.end();
      pixmap.setDevicePixelRatio(razao);
      icone.addPixmap(pixmap);
    }
  }
  return icone;
}

// Drawn when first shown: the help window's buttons are built at start.
QIcon Glifo(const std::function<void(QPainter&)>& desenha) {
  return IconeSobDemanda([desenha] { return Desenhado(desenha); });
}

const QColor kSeta(0x2f, 0x6d, 0xb5);
const QColor kContorno(0x1f, 0x2a, 0x36);

void DesenhaSeta(QPainter& pintor, bool paraDireita) {
  if (!paraDireita) {
    pintor.translate(32, 0);
    pintor.scale(-1, 1);
  }
  const QPointF seta[] = {{3, 12}, {16, 12}, {16, 4}, {29, 16}, {16, 28}, {16, 20}, {3, 20}};
  pintor.setPen(QPen(kContorno, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
  pintor.setBrush(kSeta);
  pintor.drawPolygon(seta, 7);
}

}  // namespace

QIcon GlifoSetaEsquerda() {
  return Glifo([](QPainter& p) { DesenhaSeta(p, false); });
}

QIcon GlifoSetaDireita() {
  return Glifo([](QPainter& p) { DesenhaSeta(p, true); });
}

QIcon GlifoSaida() {
  return Glifo([](QPainter& p) {
    // Door frame, the door swung open towards the viewer, and an arrow out.
    p.setPen(QPen(kContorno, 1.5));
    p.setBrush(QColor(0xe8, 0xe8, 0xe8));
    p.drawRect(QRectF(4, 3, 14, 26));
    const QPointF porta[] = {{4, 3}, {12, 6}, {12, 31}, {4, 29}};
    p.setBrush(QColor(0x9a, 0x62, 0x38));
    p.drawPolygon(porta, 4);
    const QPointF seta[] = {{15, 13}, {22, 13}, {22, 8}, {30, 16}, {22, 24}, {22, 19}, {15, 19}};
    p.setBrush(QColor(0x3a, 0x9a, 0x3a));
    p.drawPolygon(seta, 7);
  });
}

QIcon GlifoFechar() {
  return Glifo([](QPainter& p) {
    p.setPen(QPen(QColor(0x8a, 0x1c, 0x1c), 1.5));
    p.setBrush(QColor(0xd9, 0x3b, 0x3b));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 11), QPointF(21, 21));
    p.drawLine(QPointF(21, 11), QPointF(11, 21));
  });
}

}  // namespace sopralis
