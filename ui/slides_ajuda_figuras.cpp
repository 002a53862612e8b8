/*
 * Draws the sketches that accompany the help slides: a building with its dimensions, a small
 * isopleth map, and a frame with its pressures. Each drawing function takes a painter and a frame,
 * works out its points from that frame in logical units and restores the painter's state at the
 * end. Lengths inside the two line sketches are fixed, so a different area moves them without
 * scaling them, whereas the map is scaled to fit. Screen y grows downward, which is why heights
 * are subtracted.
 */
#include "ui/slides_ajuda_figuras.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "diagrams/artwork/artwork.h"

namespace sopralis {

namespace {

const QColor kContorno(0x1f, 0x2a, 0x36);
const QColor kParedeFrente(0xf4, 0xe9, 0xd0);
const QColor kParedeLado(0xdc, 0xcd, 0xac);
const QColor kTelhadoClaro(0xe0, 0x5a, 0x3a);
const QColor kTelhadoEscuro(0xb8, 0x3f, 0x24);
const QColor kCota(0x3e, 0x2c, 0xaa);
const QColor kVento(0x2f, 0x6d, 0xb5);

QFont Fonte(int pixels, bool italico = false, bool negrito = false) {
  QFont fonte;
  fonte.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  fonte.setPixelSize(pixels);
  fonte.setItalic(italico);
  fonte.setBold(negrito);
  return fonte;
}

// A straight arrow from `de` to `ate`, the head at `ate`.
void Seta(QPainter& pintor, QPointF de, QPointF ate, const QColor& cor, qreal espessura = 2,
          Qt::PenStyle estilo = Qt::SolidLine) {
  const QLineF linha(de, ate);
  // The head grows with the line: a thickness of 2 gives 4 + 5 = 9.
  const qreal ponta = 4 + 2.5 * espessura;
  // The shaft stops inside the head, so that its flat end does not show at the tip. On an arrow 26
  // long with a head of 9 it ends 7.2 short, at about 0.72 of the way. For arrows shorter than
  // that qMax holds the position at the start.
  const QLineF haste(de, linha.pointAt(qMax(0.0, 1 - ponta * 0.8 / linha.length())));
  pintor.setPen(QPen(cor, espessura, estilo, Qt::FlatCap));
  pintor.drawLine(haste);
  // QLineF counts angles counterclockwise, while the sine and cosine below work with y pointing
  // down, hence the change of sign.
  const qreal angulo = qDegreesToRadians(-linha.angle());
  // The two back corners lie at 0.42 rad (about 24 degrees) on either side of the shaft, at the
  // head's length from the tip.
  const QPointF a = ate - QPointF(std::cos(angulo - 0.42), std::sin(angulo - 0.42)) * ponta;
  const QPointF b = ate - QPointF(std::cos(angulo + 0.42), std::sin(angulo + 0.42)) * ponta;
  const QPointF cabeca[] = {ate, a, b};
  pintor.setPen(Qt::NoPen);
  pintor.setBrush(cor);
  pintor.drawPolygon(cabeca, 3);
}

// A dimension line from `de` to `ate` with end ticks and its letter beside it.
void Cota(QPainter& pintor, QPointF de, QPointF ate, const QString& letra, QPointF posLetra) {
  pintor.setPen(QPen(kCota, 1.3));
  pintor.drawLine(de, ate);
  // A vector of length 5 across the line, whatever its direction, so the ticks stand square on the
  // slanted dimension too.
  const QLineF normal = QLineF(de, ate).normalVector().unitVector();
  const QPointF d = (normal.p2() - normal.p1()) * 5;
  pintor.drawLine(de - d, de + d);
  pintor.drawLine(ate - d, ate + d);
  pintor.setFont(Fonte(16, true, true));
  // posLetra is the centre of the letter, not its corner: the box of 24 x 20 is laid around it.
  pintor.drawText(QRectF(posLetra - QPointF(12, 10), QSizeF(24, 20)), Qt::AlignCenter, letra);
}

}  // namespace

void DesenhaEsbocoEdificacao(QPainter& pintor, const QRectF& area) {
  pintor.save();
  pintor.setRenderHint(QPainter::Antialiasing);
  // Front (gable end) in the plane of the picture, the length a running back
  // to the upper right.
  const qreal b = 96, h = 72, h1 = 34;
  // Added to a front corner, it gives the matching rear corner: 100 to the right and 58 up.
  const QPointF fundo(100, -58);                        // the depth a
  const QPointF o(area.left() + 26, area.top() + 200);  // front bottom left
  // The left eave, the right eave and the ridge, which stands over the middle of the front.
  const QPointF fe = o + QPointF(0, -h), fd = o + QPointF(b, -h), fr = o + QPointF(b / 2, -h - h1);
  const QPointF od = o + QPointF(b, 0);

  pintor.setPen(QPen(kContorno, 1.6, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
  // Painted from back to front: side wall, left slope, right slope, then the front. Later shapes
  // cover the parts of earlier ones that lie behind them, so the order matters.
  const QPointF lado[] = {od, od + fundo, fd + fundo, fd};
  pintor.setBrush(kParedeLado);
  pintor.drawPolygon(lado, 4);
  const QPointF aguaEsquerda[] = {fe, fr, fr + fundo, fe + fundo};
  pintor.setBrush(kTelhadoEscuro);
  pintor.drawPolygon(aguaEsquerda, 4);
  const QPointF aguaDireita[] = {fr, fd, fd + fundo, fr + fundo};
  pintor.setBrush(kTelhadoClaro);
  pintor.drawPolygon(aguaDireita, 4);
  const QPointF frente[] = {o, od, fd, fr, fe};
  pintor.setBrush(kParedeFrente);
  pintor.drawPolygon(frente, 5);

  Cota(pintor, o + QPointF(0, 16), od + QPointF(0, 16), QStringLiteral("b"), o + QPointF(b / 2, 30));
  Cota(pintor, o + QPointF(-14, 0), fe + QPointF(-14, 0), QStringLiteral("h"), o + QPointF(-24, -h / 2));
  // Shifts the line for a down and to the right, clear of the wall's lower edge that it runs
  // parallel to.
  const QPointF afasta(9, 14);
  Cota(pintor, od + afasta, od + fundo + afasta, QStringLiteral("a"),
       od + fundo / 2 + afasta + QPointF(10, 12));

  pintor.setPen(kContorno);
  pintor.setFont(Fonte(12, true));
  pintor.drawText(QRectF(area.left(), o.y() + 46, area.width(), 18), Qt::AlignHCenter,
                  QStringLiteral("a é sempre a maior dimensão: a ≥ b"));
  pintor.restore();
}

void DesenhaMiniaturaMapa(QPainter& pintor, const QRectF& area) {
  pintor.save();
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setRenderHint(QPainter::SmoothPixmapTransform);
  // The map keeps its proportions inside the frame, drawn at the density of
  // the device so that it is as sharp as the text around it.
  const QSizeF caixa(area.width() - 16, area.height() - 36);
  // The box leaves 36 in height for the caption and the gaps. An area of 223 x 288 gives a box of
  // 207 x 252, and the map takes the largest size of its own proportions inside it.
  const QSizeF mapa = QSizeF(kTamanhoMapaIsopletas).scaled(caixa, Qt::KeepAspectRatio);
  const QRectF quadro(area.left() + (area.width() - mapa.width()) / 2, area.top() + 4, mapa.width(),
                      mapa.height());
  // At a ratio of 2, a map of 200 x 240 is requested as 400 x 480 pixels and drawn into the same
  // logical rectangle. Without a device the ratio is 1.
  const qreal razao = pintor.device() ? pintor.device()->devicePixelRatioF() : 1.0;
  const QImage imagem = DesenhaMapaIsopletas((mapa * razao).toSize());
  // With no image the border and the caption are still drawn, so the slide keeps its layout.
  if (!imagem.isNull()) pintor.drawImage(quadro, imagem);
  pintor.setPen(QPen(kCota, 1.2));
  pintor.setBrush(Qt::NoBrush);
  pintor.drawRect(quadro.adjusted(-0.5, -0.5, 0.5, 0.5));
  pintor.setPen(kContorno);
  pintor.setFont(Fonte(12, true));
  pintor.drawText(QRectF(area.left() - 10, quadro.bottom() + 6, area.width() + 20, 20), Qt::AlignHCenter,
                  QStringLiteral("Isopletas da velocidade básica V0 (m/s)"));
  pintor.restore();
}

void DesenhaEsbocoPressoes(QPainter& pintor, const QRectF& area) {
  pintor.save();
  pintor.setRenderHint(QPainter::Antialiasing);
  const qreal largura = 120, altura = 86, flecha = 36;
  // The middle of the frame stands 10 to the right of the area's middle, as the labels and arrows
  // reach further out on the left.
  const QPointF base(area.center().x() - largura / 2 + 10, area.top() + 200);
  const QPointF pe = base, pd = base + QPointF(largura, 0);
  const QPointF be = pe - QPointF(0, altura), bd = pd - QPointF(0, altura);
  const QPointF cume = (be + bd) / 2 - QPointF(0, flecha);

  // The frame: columns and rafters, fixed at the ground.
  pintor.setPen(QPen(kContorno, 3.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  const QPointF portico[] = {pe, be, cume, bd, pd};
  // An open line, not a polygon: the two column feet are not joined by a member.
  pintor.drawPolyline(portico, 5);
  pintor.setPen(QPen(kContorno, 1.2));
  pintor.drawLine(pe - QPointF(24, 0), pd + QPointF(24, 0));

  // External pressures: on the windward wall, suction on the lee wall and roof.
  const QColor externa(0xc2, 0x3b, 0x22);
  for (int i = 0; i < 3; ++i) {
    // Three arrows at 16, 40 and 64 below the eave, on columns 86 high.
    const qreal y = be.y() + 16 + i * 24;
    // Both arrows point right: the first ends 4 short of the windward column, the second starts 4
    // beyond the lee one and leads away from it.
    Seta(pintor, QPointF(pe.x() - 30, y), QPointF(pe.x() - 4, y), externa);
    Seta(pintor, QPointF(pd.x() + 4, y), QPointF(pd.x() + 30, y), externa);
  }
  for (qreal t : {0.3, 0.7}) {
    // Points at 30% and 70% of each rafter, e going up to the ridge and d coming down from it. The
    // arrows start just off the rafter and lean outward.
    const QPointF e = be + (cume - be) * t, d = cume + (bd - cume) * t;
    Seta(pintor, e + QPointF(-3, -5), e + QPointF(-11, -24), externa);
    Seta(pintor, d + QPointF(3, -5), d + QPointF(11, -24), externa);
  }
  // Internal pressure, pushing out on every member.
  const QColor interna(0x2f, 0x6d, 0xb5);
  const QPointF centro = (be + bd) / 2 + QPointF(0, 16);
  // The dashed arrows start away from the centre, to leave it free for the label, and end 8 short
  // of the columns.
  Seta(pintor, centro + QPointF(-18, 0), QPointF(pe.x() + 8, centro.y()), interna, 1.6, Qt::DashLine);
  Seta(pintor, centro + QPointF(18, 0), QPointF(pd.x() - 8, centro.y()), interna, 1.6, Qt::DashLine);
  Seta(pintor, centro + QPointF(0, -10), QPointF(centro.x(), cume.y() + 14), interna, 1.6, Qt::DashLine);

  pintor.setFont(Fonte(14, true, true));
  pintor.setPen(externa);
  pintor.drawText(QRectF(pe.x() - 58, be.y() - 34, 50, 20), Qt::AlignCenter, QStringLiteral("Cpe"));
  pintor.setPen(interna);
  pintor.drawText(QRectF(centro.x() - 25, centro.y() + 10, 50, 20), Qt::AlignCenter, QStringLiteral("Cpi"));
  pintor.setPen(kContorno);
  pintor.setFont(Fonte(12, true));
  // The line break in the text splits the caption in two, and the height of 34 holds both lines.
  pintor.drawText(QRectF(area.left(), base.y() + 14, area.width(), 34), Qt::AlignHCenter | Qt::TextWordWrap,
                  QStringLiteral("carga no elemento:\n(Cpe − Cpi) · q · p"));
  pintor.restore();
}

}  // namespace sopralis
