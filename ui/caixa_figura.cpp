#include "ui/caixa_figura.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace sopralis {

namespace {

// Whether the picture is filtered when the screen has `razao` device pixels
// per pixel of the picture: only for a fractional ratio.
bool SuavizaNaEscala(qreal razao) { return std::abs(razao - std::round(razao)) > 1e-6; }

}  // namespace

CaixaFigura::CaixaFigura(QWidget* pai, const char* nome, const QImage* figura, int x, int y, int largura,
                         int altura)
    : QWidget(pai), figura_(figura), tamanho_(largura, altura) {
  setObjectName(QString::fromLatin1(nome));
  setGeometry(x, y, largura, altura);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

CaixaFigura::CaixaFigura(QWidget* pai, const char* nome, std::function<const QImage&()> fonte, int x, int y,
                         int largura, int altura)
    : CaixaFigura(pai, nome, nullptr, x, y, largura, altura) {
  fonte_ = std::move(fonte);
}

const QImage& CaixaFigura::figura() const {
  if (figura_ == nullptr) figura_ = &fonte_();
  return *figura_;
}

QRect CaixaFigura::AreaDaFigura() const {
  // At the design size the picture keeps its own pixels: the few rows of a
  // picture larger than its control were never shown.
  if (size() == tamanho_) return rect();
  const QSize lado = figura().size().scaled(size(), Qt::KeepAspectRatio);
  return QRect(QPoint((width() - lado.width()) / 2, 0), lado);
}

void CaixaFigura::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  if (tamanho_.width() <= 0) return;
  const int justa = std::max(tamanho_.height(), width() * tamanho_.height() / tamanho_.width());
  if (maximumHeight() != justa) setMaximumHeight(justa);
}

void CaixaFigura::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  // On a high-density screen the picture, drawn pixel by pixel at its own
  // size, is scaled as a whole: by a whole factor every pixel becomes a
  // square of pixels and the one-pixel lines and the text stay sharp; by a
  // fractional factor that would double some rows and not others, so the
  // picture is filtered instead.
  pintor.setRenderHint(QPainter::SmoothPixmapTransform, SuavizaNaEscala(devicePixelRatioF()));
  const QRect area = AreaDaFigura();
  pintor.fillRect(area, Qt::white);
  if (size() == tamanho_) {
    pintor.drawImage(QPoint(0, 0), figura());
    return;
  }
  pintor.setRenderHint(QPainter::SmoothPixmapTransform);
  pintor.drawImage(area, figura());
}

}  // namespace sopralis
