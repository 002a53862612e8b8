/*
 * Draws the toolbar icons of the report window with QPainter on a small transparent pixmap, and
 * builds the print preview icon from embedded PNG resources instead. GlifoBarra prepares the
 * pixmap and hands a painter to Desenha, whose switch composes each glyph from plain shapes or
 * from the shared helpers for a ruled sheet, a letter and aligned lines. Pen and brush carry over
 * from one step to the next, so the order of the calls matters.
 */
#include "report/glifos_barra.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "diagrams/icone_sob_demanda.h"

// The resources of a static library are registered by hand; the call must sit
// outside any namespace.
static void RegistraRecursosRelatorio() { Q_INIT_RESOURCE(icones_relatorio); }

namespace sopralis {

namespace {

constexpr int Lado = 16;

// The outline takes the pen the caller has set. On return the pen is black and the brush still
// white, so callers must set their own brush for what follows. The rulings start 3 below the top
// and stop short of the bottom edge: a sheet 6 high gets one, a sheet 10 high gets three.
void Folha(QPainter& p, const QRectF& r) {
  p.setBrush(Qt::white);
  p.drawRect(r);
  p.setPen(QPen(QColor(120, 120, 120), 1));
  for (double y = r.top() + 3; y < r.bottom() - 1; y += 2.5)
    p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
  p.setPen(QPen(Qt::black, 1));
}

// The size is in pixels, not points, so the letter fits the 16-pixel square whatever the screen's
// dpi.
void Letra(QPainter& p, const QString& letra, bool negrito, bool italico, bool sublinhado) {
  QFont f(QStringLiteral("Liberation Serif"));
  f.setPixelSize(14);
  f.setBold(negrito);
  f.setItalic(italico);
  f.setUnderline(sublinhado);
  p.setFont(f);
  p.drawText(QRect(0, 0, Lado, Lado), Qt::AlignCenter, letra);
}

// Only the 8-wide lines show the alignment: they start at x = 2, 4 or 6 for left, centre and
// right, while the 12-wide ones start at 2 in all three. The term i / 2 is an integer division
// that spreads the rows to y = 3, 5, 8, 10 and 13.
void Linhas(QPainter& p, Qt::Alignment alinhamento) {
  const int larguras[] = {12, 8, 12, 8, 12};
  for (int i = 0; i < 5; ++i) {
    const int w = larguras[i];
    const int x = alinhamento == Qt::AlignLeft    ? 2
                  : alinhamento == Qt::AlignRight ? Lado - 2 - w
                                                  : (Lado - w) / 2;
    p.drawLine(x, 3 + 2 * i + i / 2, x + w, 3 + 2 * i + i / 2);
  }
}

void Desenha(QPainter& p, Glifo glifo) {
  p.setPen(QPen(Qt::black, 1));
  switch (glifo) {
    case Glifo::Abrir: {
      p.setBrush(QColor(230, 190, 80));
      p.drawRect(QRectF(1.5, 4.5, 12, 9));
      p.drawRect(QRectF(1.5, 3.5, 5, 2));
      p.setBrush(QColor(250, 220, 120));
      QPainterPath tampa;
      tampa.moveTo(3.5, 7.5);
      tampa.lineTo(15.5, 7.5);
      tampa.lineTo(13.5, 13.5);
      tampa.lineTo(1.5, 13.5);
      tampa.closeSubpath();
      p.drawPath(tampa);
      break;
    }
    case Glifo::Salvar:
      p.setBrush(QColor(60, 90, 160));
      p.drawRect(QRectF(1.5, 1.5, 13, 13));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(3.5, 1.5, 9, 6));
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(QRectF(4.5, 10.5, 7, 4));
      break;
    case Glifo::Imprimir:
      Folha(p, QRectF(4.5, 1.5, 7, 6));
      p.setBrush(QColor(190, 190, 190));
      p.drawRect(QRectF(1.5, 6.5, 13, 6));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(4.5, 10.5, 7, 4));
      p.setPen(QPen(Qt::darkGreen, 1));
      p.drawPoint(12, 8);
      break;
    case Glifo::ConfiguraPagina:
      Folha(p, QRectF(3.5, 1.5, 9, 13));
      p.setPen(QPen(Qt::red, 1, Qt::DotLine));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(5.5, 3.5, 5, 9));
      break;
    case Glifo::Desfazer: {
      QPainterPath seta;
      seta.moveTo(4, 7);
      seta.cubicTo(7, 3, 14, 4, 13, 10);
      p.setPen(QPen(QColor(30, 60, 140), 2));
      p.setBrush(Qt::NoBrush);
      p.drawPath(seta);
      // Without a pen the arrowhead is a plain filled triangle, not widened by the 2-pixel stroke
      // of the curve.
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(30, 60, 140));
      p.drawPolygon(QPolygonF({QPointF(1, 4), QPointF(7, 4), QPointF(3, 10)}));
      break;
    }
    case Glifo::Copiar:
      Folha(p, QRectF(1.5, 1.5, 8, 10));
      // Drawn second, so that its white fill covers the corner of the sheet behind.
      Folha(p, QRectF(6.5, 4.5, 8, 10));
      break;
    case Glifo::Colar:
      p.setBrush(QColor(170, 120, 60));
      p.drawRect(QRectF(1.5, 2.5, 10, 12));
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(QRectF(4.5, 1.5, 4, 3));
      Folha(p, QRectF(7.5, 6.5, 7, 8));
      break;
    case Glifo::Negrito:
      Letra(p, QStringLiteral("B"), true, false, false);
      break;
    case Glifo::Italico:
      Letra(p, QStringLiteral("I"), false, true, false);
      break;
    case Glifo::Sublinhado:
      Letra(p, QStringLiteral("U"), false, false, true);
      break;
    case Glifo::AlinhaEsquerda:
      Linhas(p, Qt::AlignLeft);
      break;
    case Glifo::Centraliza:
      Linhas(p, Qt::AlignHCenter);
      break;
    case Glifo::AlinhaDireita:
      Linhas(p, Qt::AlignRight);
      break;
  }
}

}  // namespace

QIcon GlifoBarra(Glifo glifo) {
  QPixmap imagem(Lado, Lado);
  imagem.fill(Qt::transparent);
  {
    // The inner scope ends the painter before the pixmap is copied into the icon.
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    Desenha(p, glifo);
  }
  return QIcon(imagem);
}

QIcon GlifoPrevia() {
  return IconeSobDemanda([] {
    // The ":/" paths resolve only once the resources are registered, so this precedes addFile.
    RegistraRecursosRelatorio();
    QIcon icone;
    for (int lado : {16, 32})
      icone.addFile(QStringLiteral(":/icones_relatorio/previa_%1.png").arg(lado), QSize(lado, lado));
    return icone;
  });
}

}  // namespace sopralis
