// The figure of the S1 page: the two terrain cases of the topographic factor
// (NBR 6123/1988, 5.2), the embankment (TALUDE) with the points A, B and C and
// the hill (MORRO) with the points A and B, each with the wind over it, the
// height d, the slope angle φ, the height z above the terrain at B and the
// speed profiles S1(z).

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "diagrams/artwork/artwork.h"
#include "diagrams/artwork/desenho_tecnico.h"

namespace sopralis {

namespace {

using artwork::kCorCota;
using artwork::kCorTraco;
using artwork::kCorVento;

const QColor kCorSolo(0xec, 0xe6, 0xd8);
const QColor kCorPerfil(0x1f, 0x5f, 0xa8);
constexpr double kAlturaPerfil = 78;  // pixels
constexpr double kPhi = 27 * std::numbers::pi / 180;

// Speed profile with the height (pixels above the ground): the approaching
// wind, and over a crest the same wind sped up near the ground.
double Velocidade(double altura, bool acelerado) {
  const double base = 30 * std::pow(std::max(altura, 0.0) / kAlturaPerfil, 0.22);
  if (!acelerado) return base;
  return base * (1 + 0.9 * std::exp(-altura / (0.32 * kAlturaPerfil)));
}

// A vertical axis from the ground up, the profile curve and a few speed arrows.
void DesenhaPerfil(QPainter& p, QPointF chao, bool acelerado) {
  p.setPen(QPen(kCorTraco, 0.9));
  p.drawLine(chao, chao - QPointF(0, kAlturaPerfil));

  if (acelerado) {
    // The approaching profile, for comparison.
    QPolygonF referencia;
    for (int i = 0; i <= 40; ++i) {
      const double z = kAlturaPerfil * i / 40;
      referencia << chao + QPointF(Velocidade(z, false), -z);
    }
    p.setPen(QPen(QColor(0x9a, 0xb4, 0xd6), 1.0, Qt::DashLine));
    p.drawPolyline(referencia);
  }
  QPolygonF curva;
  for (int i = 0; i <= 40; ++i) {
    const double z = kAlturaPerfil * i / 40;
    curva << chao + QPointF(Velocidade(z, acelerado), -z);
  }
  p.setPen(QPen(kCorPerfil, 1.4));
  p.drawPolyline(curva);
  for (double fracao : {0.18, 0.42, 0.68, 0.94}) {
    const double z = kAlturaPerfil * fracao;
    const QPointF de = chao - QPointF(0, z);
    artwork::DesenhaSeta(p, de, de + QPointF(Velocidade(z, acelerado), 0), 5, kCorPerfil, 0.8);
  }
}

void Ponto(QPainter& p, QPointF no, const QString& nome, QPointF deslocamento) {
  p.setPen(Qt::NoPen);
  p.setBrush(kCorTraco);
  p.drawEllipse(no, 2.4, 2.4);
  p.setBrush(Qt::NoBrush);
  artwork::TextoCentrado(p, no + deslocamento, nome, artwork::FonteDesenho(12, true), kCorTraco);
}

// Vertical dimension with its text to the left or right of the line.
void CotaVertical(QPainter& p, double x, double y0, double y1, const QString& texto, bool textoADireita) {
  artwork::DesenhaLinhaCota(p, QPointF(x, y0), QPointF(x, y1), kCorCota);
  QFont fonte = artwork::FonteDesenho(12);
  fonte.setItalic(true);
  artwork::TextoEmCaixa(p, QPointF(x + (textoADireita ? 8 : -8), (y0 + y1) / 2), texto, fonte, kCorCota, 1.0);
}

void LinhaAuxiliar(QPainter& p, QPointF a, QPointF b) {
  p.setPen(QPen(QColor(0x77, 0x77, 0x77), 0.7, Qt::DashLine));
  p.drawLine(a, b);
}

// The slope angle at the foot, between the horizontal and the slope.
void Angulo(QPainter& p, QPointF pe, double raio, bool paraDireita) {
  const double graus = kPhi * 180 / std::numbers::pi;
  const QRectF caixa(pe.x() - raio, pe.y() - raio, 2 * raio, 2 * raio);
  p.setPen(QPen(kCorCota, 0.8));
  p.setBrush(Qt::NoBrush);
  if (paraDireita) {
    p.drawArc(caixa, 0, static_cast<int>(graus * 16));
  } else {
    p.drawArc(caixa, static_cast<int>((180 - graus) * 16), static_cast<int>(graus * 16));
  }
  const double meio = kPhi / 2, r = raio + 8;
  const QPointF rotulo = pe + QPointF((paraDireita ? 1 : -1) * r * std::cos(meio), -r * std::sin(meio));
  artwork::TextoCentrado(p, rotulo, QString::fromUtf8("φ"), artwork::FonteDesenho(13, true), kCorCota);
}

void Vento(QPainter& p, QPointF inicio) {
  artwork::DesenhaSeta(p, inicio, inicio + QPointF(62, 0), 11, kCorVento, 2.6);
  artwork::TextoCentrado(p, inicio + QPointF(31, -11), "VENTO", artwork::FonteDesenho(10, true), kCorVento);
}

void Titulo(QPainter& p, QPointF em, const QString& texto) {
  p.setFont(artwork::FonteDesenho(13, true));
  p.setPen(kCorTraco);
  p.drawText(em, texto);
}

void DesenhaSolo(QPainter& p, const QPolygonF& superficie, double fundo) {
  QPolygonF solo = superficie;
  solo << QPointF(superficie.last().x(), fundo) << QPointF(superficie.first().x(), fundo);
  p.setPen(Qt::NoPen);
  p.setBrush(kCorSolo);
  p.drawPolygon(solo);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kCorTraco, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(superficie);
}

// Embankment: lower ground, the slope at φ up to the crest B, the plateau.
void DesenhaTalude(QPainter& p) {
  const double baixo = 150, d = 52, xPe = 120;
  const double xCrista = xPe + d / std::tan(kPhi), alto = baixo - d;
  const double xC = 318;
  DesenhaSolo(p,
              QPolygonF{QPointF(8, baixo), QPointF(xPe, baixo), QPointF(xCrista, alto), QPointF(382, alto)},
              baixo + 16);

  Titulo(p, QPointF(10, 20), "TALUDE");
  Vento(p, QPointF(14, 48));

  // Lower ground level carried under the slope: the side of φ and of d.
  LinhaAuxiliar(p, QPointF(xPe, baixo), QPointF(376, baixo));
  Angulo(p, QPointF(xPe, baixo), 26, true);
  CotaVertical(p, 370, baixo, alto, "d", false);

  DesenhaPerfil(p, QPointF(xPe - 34, baixo), false);
  DesenhaPerfil(p, QPointF(xCrista, alto), true);
  DesenhaPerfil(p, QPointF(xC, alto), false);

  // z: height above the terrain at B.
  const double z = 44;
  LinhaAuxiliar(p, QPointF(xCrista - 24, alto - z), QPointF(xCrista, alto - z));
  CotaVertical(p, xCrista - 18, alto, alto - z, "z", false);

  Ponto(p, QPointF(xPe - 34, baixo), "A", QPointF(0, 11));
  Ponto(p, QPointF(xCrista, alto), "B", QPointF(-1, 12));
  Ponto(p, QPointF(xC, alto), "C", QPointF(0, 12));
  artwork::TextoCentrado(p, QPointF(xCrista + 44, alto - kAlturaPerfil - 6), "S1(z)",
                         artwork::FonteDesenho(11, true), kCorPerfil);
}

// Hill: ground on both sides, slopes at φ, a rounded top at B.
void DesenhaMorro(QPainter& p) {
  const double baixo = 335, d = 56, xPe = 110;
  const double topo = baixo - d, meiaBase = d / std::tan(kPhi);
  const double xTopo = xPe + meiaBase, xPe2 = xTopo + meiaBase;
  // Straight flanks joined by a short rounded top.
  const double r = 14;
  QPainterPath caminho(QPointF(8, baixo));
  caminho.lineTo(xPe, baixo);
  caminho.lineTo(xTopo - r, topo + r * std::tan(kPhi));
  caminho.quadTo(QPointF(xTopo, topo), QPointF(xTopo + r, topo + r * std::tan(kPhi)));
  caminho.lineTo(xPe2, baixo);
  caminho.lineTo(382, baixo);
  const QPolygonF superficie = caminho.toFillPolygon();
  QPolygonF aberta = superficie;
  if (aberta.size() > 1 && aberta.first() == aberta.last()) aberta.removeLast();
  const double yB = topo + r * std::tan(kPhi) / 2;
  DesenhaSolo(p, aberta, baixo + 16);

  Titulo(p, QPointF(10, 205), "MORRO");
  Vento(p, QPointF(14, 233));

  LinhaAuxiliar(p, QPointF(xPe, baixo), QPointF(xPe + 60, baixo));
  Angulo(p, QPointF(xPe, baixo), 26, true);
  LinhaAuxiliar(p, QPointF(xTopo + 40, yB), QPointF(376, yB));
  CotaVertical(p, 370, baixo, yB, "d", false);

  DesenhaPerfil(p, QPointF(xPe - 34, baixo), false);
  DesenhaPerfil(p, QPointF(xTopo, yB), true);

  const double z = 44;
  LinhaAuxiliar(p, QPointF(xTopo - 24, yB - z), QPointF(xTopo, yB - z));
  CotaVertical(p, xTopo - 18, yB, yB - z, "z", false);

  Ponto(p, QPointF(xPe - 34, baixo), "A", QPointF(0, 11));
  Ponto(p, QPointF(xTopo, yB), "B", QPointF(0, 14));
  artwork::TextoCentrado(p, QPointF(xTopo + 44, yB - kAlturaPerfil - 6), "S1(z)",
                         artwork::FonteDesenho(11, true), kCorPerfil);
}

}  // namespace

QImage DesenhaTaludeMorro(QSize tamanho) {
  return artwork::DesenhaEscalado(kTamanhoTaludeMorro, tamanho, [](QPainter& p) {
    DesenhaTalude(p);
    p.setPen(QPen(QColor(0xcc, 0xcc, 0xcc), 0.8));
    p.drawLine(QPointF(10, 182), QPointF(380, 182));
    DesenhaMorro(p);
  });
}

QImage DesenhaTaludeMorro() { return DesenhaTaludeMorro(kTamanhoTaludeMorro); }

}  // namespace sopralis
