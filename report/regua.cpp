/*
 * Converts paragraph indents between block formats, points and marker pixels, and draws the ruler
 * whose markers show them. A block's format is read into RecuosParagrafo, which the ruler turns
 * into marker positions. Dragging goes the other way: markers only emit signals, and the receiver
 * moves them, turns the released position into points and writes these back to the block. The
 * ruler keeps the last indents it was given, so a resize can place the markers again.
 */
#include "report/regua.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlockFormat>
#include <algorithm>
#include <cmath>

namespace sopralis {

namespace {

// Points to document pixels and back, settled to a millionth so that a value
// read back is the value written.
double PontosParaPixels(double pt) { return std::round(pt * regua::PixelsPorPonto * 1e6) / 1e6; }
double PixelsParaPontos(double px) { return std::round(px * regua::PontosPorPixel * 1e6) / 1e6; }

}  // namespace

// The format measures the first line from the others, the struct the others from the first, hence
// the sign change: margin 40 px with indent -20 px gives primeira 15 and esquerda 15.
RecuosParagrafo RecuosDoBloco(const QTextBlockFormat& formato) {
  RecuosParagrafo r;
  r.primeira = PixelsParaPontos(formato.leftMargin() + formato.textIndent());
  r.esquerda = PixelsParaPontos(-formato.textIndent());
  r.direita = PixelsParaPontos(formato.rightMargin());
  return r;
}

// Clamps the resulting edges, not esquerda itself, so a read back can differ: primeira 10 with
// esquerda -15 puts the other lines at 0 and reads back as esquerda -10.
void AplicaRecuos(const RecuosParagrafo& recuos, QTextBlockFormat& formato) {
  const double primeira = std::max(0.0, recuos.primeira);
  const double outras = std::max(0.0, recuos.primeira + recuos.esquerda);
  formato.setLeftMargin(PontosParaPixels(outras));
  formato.setTextIndent(PontosParaPixels(primeira) - PontosParaPixels(outras));
  formato.setRightMargin(PontosParaPixels(std::max(0.0, recuos.direita)));
}

namespace regua {

int Trunc(double x) {
  // Settle the value to a millionth first, then cut towards zero.
  return static_cast<int>(std::trunc(std::round(x * 1e6) / 1e6));
}

// 18 pt gives 24 - 4 + 6 = 26.
int PosicaoPrimeira(const RecuosParagrafo& r) { return Trunc(r.primeira * PixelsPorPonto) - 4 + Calha; }

int PosicaoEsquerda(const RecuosParagrafo& r) {
  return Trunc((r.esquerda + r.primeira) * PixelsPorPonto) - 4 + Calha;
}

// The gutter counts twice, once as pixels and once as points: at width 596 a zero indent gives 590
// - 8 = 582.
int PosicaoDireita(const RecuosParagrafo& r, int larguraRegua) {
  return (larguraRegua - Calha) - Trunc((r.direita + Calha) * PixelsPorPonto);
}

// Undoes PosicaoPrimeira in whole points: marker at 26, half width 5, gives 25 px, or 18.75, cut
// to 18.
double PrimeiraDoMarcador(int esquerdaMarcador, int deslocArrasto) {
  return Trunc((esquerdaMarcador + deslocArrasto - Calha) * PontosPorPixel);
}

// Negative when the marker is released left of the first line's indent.
double EsquerdaDoMarcador(int esquerdaMarcador, int deslocArrasto, double primeira) {
  return Trunc((esquerdaMarcador + deslocArrasto - Calha) * PontosPorPixel) - primeira;
}

// Undoes PosicaoDireita: width 596, marker at 582 and half width 4 give 16 px, or 12 pt, less 12 =
// 0. Further right it turns negative, which AplicaRecuos clamps.
double DireitaDoMarcador(int esquerdaMarcador, int deslocArrasto, int larguraRegua) {
  return Trunc((larguraRegua - esquerdaMarcador + deslocArrasto - 2) * PontosPorPixel) - 12;
}

int LarguraLinha(int larguraRegua) { return larguraRegua - 2 * InicioLinha; }

}  // namespace regua

MarcadorRegua::MarcadorRegua(const QString& nome, Ponta ponta, int largura, QWidget* pai)
    : QWidget(pai), ponta_(ponta) {
  setObjectName(nome);
  resize(largura, 9);
  setCursor(Qt::SizeHorCursor);
}

void MarcadorRegua::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset keeps the 1 px outline inside the widget.
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath triangulo;
  if (ponta_ == Ponta::ParaBaixo) {
    triangulo.moveTo(r.topLeft());
    triangulo.lineTo(r.topRight());
    triangulo.lineTo(r.center().x(), r.bottom());
  } else {
    triangulo.moveTo(r.bottomLeft());
    triangulo.lineTo(r.bottomRight());
    triangulo.lineTo(r.center().x(), r.top());
  }
  triangulo.closeSubpath();
  p.setPen(QPen(palette().color(QPalette::WindowText), 1));
  p.setBrush(palette().color(QPalette::Mid));
  p.drawPath(triangulo);
}

void MarcadorRegua::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit Pressionado(qRound(e->position().x()));
}

// Emitted whichever button is held, so the receiver must itself track whether a left press began a
// drag.
void MarcadorRegua::mouseMoveEvent(QMouseEvent* e) { emit Movido(qRound(e->position().x())); }

void MarcadorRegua::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit Solto(qRound(e->position().x()));
}

Regua::Regua(QWidget* pai) : QFrame(pai) {
  setObjectName(QStringLiteral("Ruler"));
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setFixedHeight(26);

  rulerLine_ = new QFrame(this);
  rulerLine_->setObjectName(QStringLiteral("RulerLine"));
  rulerLine_->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  rulerLine_->setGeometry(regua::InicioLinha, 11, regua::LarguraLinha(width()), 3);

  firstInd_ = new MarcadorRegua(QStringLiteral("FirstInd"), MarcadorRegua::Ponta::ParaBaixo,
                                regua::LarguraMarcadorEsquerdo, this);
  firstInd_->move(0, 2);
  leftInd_ = new MarcadorRegua(QStringLiteral("LeftInd"), MarcadorRegua::Ponta::ParaCima,
                               regua::LarguraMarcadorEsquerdo, this);
  leftInd_->move(0, 14);
  rightInd_ = new MarcadorRegua(QStringLiteral("RightInd"), MarcadorRegua::Ponta::ParaCima,
                                regua::LarguraMarcadorDireito, this);
  rightInd_->move(0, 14);
}

void Regua::PosicionaMarcadores(const RecuosParagrafo& r) {
  recuos_ = r;
  firstInd_->move(regua::PosicaoPrimeira(r), firstInd_->y());
  leftInd_->move(regua::PosicaoEsquerda(r), leftInd_->y());
  rightInd_->move(regua::PosicaoDireita(r, width()), rightInd_->y());
}

void Regua::RulerResize() { rulerLine_->resize(regua::LarguraLinha(width()), rulerLine_->height()); }

void Regua::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  RulerResize();
  // Needed for the right marker, whose position depends on the width.
  PosicionaMarcadores(recuos_);
}

}  // namespace sopralis
