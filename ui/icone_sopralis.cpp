#include "ui/icone_sopralis.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "diagrams/icone_sob_demanda.h"

// The resources of a static library are registered by hand; the call must sit
// outside any namespace.
static void RegistraRecursosIcone() { Q_INIT_RESOURCE(sopralis_icone); }

namespace sopralis {

namespace {

// Colours of the motif; the hand-written ui/icone/sopralis.svg uses the same.
const QColor kCeu(0x2f, 0x6d, 0xb5);
const QColor kChao(0x4c, 0x9a, 0x4c);
const QColor kParede(0xf4, 0xe9, 0xd0);
const QColor kTelhado(0xd2, 0x49, 0x2a);
const QColor kPorta(0x7a, 0x4a, 0x2a);
const QColor kContorno(0x1f, 0x2a, 0x36);
const QColor kVento(0xff, 0xff, 0xff);

}  // namespace

// Read when first drawn (the window system asks for every size once a window
// is on screen), once for the run: copies share the read pictures. Never
// destroyed: pixmaps must not outlive the application object at exit.
QIcon IconeSopralis() {
  static const QIcon* icone = new QIcon(IconeSobDemanda([] {
    RegistraRecursosIcone();
    QIcon lido;
    for (int lado : {16, 32, 48, 64, 128, 256})
      lido.addFile(QStringLiteral(":/icone/sopralis_%1.png").arg(lado), QSize(lado, lado));
    return lido;
  }));
  return *icone;
}

void DesenhaMotivoSopralis(QPainter& pintor, const QRectF& area) {
  pintor.save();
  pintor.setRenderHint(QPainter::Antialiasing);
  // The drawing is laid out on a 256 x 256 grid.
  pintor.translate(area.topLeft());
  pintor.scale(area.width() / 256.0, area.height() / 256.0);
  const qreal lado = qMin(area.width(), area.height());
  const bool minimo = lado < 24;
  const bool pequeno = lado < 40;
  // Strokes grow as the icon shrinks so that they stay about a pixel wide.
  const qreal traco = minimo ? 12.0 : (pequeno ? 10.0 : (lado < 100 ? 8.0 : 6.0));

  QPainterPath fundo;
  fundo.addRoundedRect(QRectF(8, 8, 240, 240), 40, 40);
  pintor.setPen(Qt::NoPen);
  pintor.setBrush(kCeu);
  pintor.drawPath(fundo);
  // The ground follows the rounded bottom corners.
  QPainterPath chao;
  chao.moveTo(8, 204);
  chao.lineTo(248, 204);
  chao.lineTo(248, 208);
  chao.arcTo(QRectF(168, 168, 80, 80), 0, -90);
  chao.lineTo(48, 248);
  chao.arcTo(QRectF(8, 168, 80, 80), 270, -90);
  chao.closeSubpath();
  pintor.setBrush(kChao);
  pintor.drawPath(chao);

  // Walls, roof with eaves overhang, door.
  QPen contorno(kContorno, traco, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  pintor.setPen(contorno);
  pintor.setBrush(kParede);
  pintor.drawRect(QRectF(104, 128, 108, 78));
  const QPointF telhado[] = {{88, 136}, {158, 74}, {228, 136}};
  pintor.setBrush(kTelhado);
  pintor.drawPolygon(telhado, 3);
  if (!pequeno) {
    pintor.setBrush(kPorta);
    pintor.drawRect(QRectF(144, 162, 28, 44));
  }

  // Wind lines blowing on the gable end, two of them ending in a curl.
  QPen vento(kVento, minimo ? 18.0 : 12.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  pintor.setPen(vento);
  pintor.setBrush(Qt::NoBrush);
  if (minimo) {
    // At 16 pixels the curls blur into blobs: two plain strokes instead.
    pintor.drawLine(QPointF(26, 108), QPointF(74, 108));
    pintor.drawLine(QPointF(26, 168), QPointF(74, 168));
    pintor.restore();
    return;
  }
  QPainterPath alto;
  alto.moveTo(24, 104);
  alto.lineTo(60, 104);
  alto.cubicTo(80, 104, 82, 78, 64, 78);
  QPainterPath baixo;
  baixo.moveTo(28, 176);
  baixo.lineTo(62, 176);
  baixo.cubicTo(82, 176, 84, 202, 66, 202);
  pintor.drawPath(alto);
  pintor.drawPath(baixo);
  pintor.drawLine(QPointF(18, 140), QPointF(82, 140));
  pintor.restore();
}

void DesenhaLogoProjeto(QPainter& pintor, const QRectF& area) {
  pintor.save();
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setRenderHint(QPainter::TextAntialiasing);
  // The motif takes the top of the area, the two words the rest.
  const qreal alturaTexto = area.height() * 0.26;
  const qreal ladoMotivo = qMin(area.width(), area.height() - alturaTexto);
  const QRectF motivo(area.center().x() - ladoMotivo / 2, area.top(), ladoMotivo, ladoMotivo);
  DesenhaMotivoSopralis(pintor, motivo);

  const QRectF texto(area.left(), motivo.bottom(), area.width(), area.bottom() - motivo.bottom());
  QFont fonte(QStringLiteral("Liberation Sans"));
  fonte.setBold(true);
  fonte.setPixelSize(qMax(7, qRound(texto.height() * 0.42)));
  pintor.setFont(fonte);
  pintor.setPen(kContorno);
  pintor.drawText(texto, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap,
                  QStringLiteral("Projeto\nSopralis"));
  pintor.restore();
}

QImage ImagemLogoProjeto(int largura, int altura, qreal razaoPixel) {
  QImage imagem(QSize(qRound(largura * razaoPixel), qRound(altura * razaoPixel)),
                QImage::Format_ARGB32_Premultiplied);
  imagem.setDevicePixelRatio(razaoPixel);
  imagem.fill(Qt::transparent);
  QPainter pintor(&imagem);
  DesenhaLogoProjeto(pintor, QRectF(0, 0, largura, altura));
  return imagem;
}

}  // namespace sopralis
