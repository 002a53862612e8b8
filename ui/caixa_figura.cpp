#include "ui/caixa_figura.h"

#include <QPainter>

namespace sopralis {

CaixaFigura::CaixaFigura(QWidget* pai, const char* nome, const QImage* figura, int x, int y, int largura,
                         int altura)
    : QWidget(pai), figura_(figura) {
  setObjectName(QString::fromLatin1(nome));
  setGeometry(x, y, largura, altura);
  setFixedSize(largura, altura);
}

void CaixaFigura::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  pintor.fillRect(rect(), Qt::white);
  pintor.drawImage(QPoint(0, 0), *figura_);
}

}  // namespace sopralis
