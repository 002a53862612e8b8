#pragma once

// Small drawing helpers shared by the page artwork: fonts, arrows, dimension
// lines, boxed labels and the scaled rendering of a fixed-size drawing.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

namespace sopralis::artwork {

inline const QColor kCorTraco{0x22, 0x22, 0x22};
inline const QColor kCorCota{0x33, 0x33, 0x33};
inline const QColor kCorVento{0x1f, 0x5f, 0xa8};

QFont FonteDesenho(double pixels, bool negrito = false);

// A line from `de` to `ate` ending in a filled arrowhead of length `cabeca`.
void DesenhaSeta(QPainter& p, QPointF de, QPointF ate, double cabeca, const QColor& cor, double espessura);

// A dimension line from `a` to `b` with an arrowhead at each end.
void DesenhaLinhaCota(QPainter& p, QPointF a, QPointF b, const QColor& cor);

// The rectangle a boxed label centred at `centro` takes.
QRectF CaixaTexto(QPointF centro, const QString& texto, const QFont& fonte, double margem = 1.5);

// Text centred at `centro` on a white box; returns the box.
QRectF TextoEmCaixa(QPainter& p, QPointF centro, const QString& texto, const QFont& fonte, const QColor& cor,
                    double margem = 1.5);

// Text centred at `centro`, no box.
void TextoCentrado(QPainter& p, QPointF centro, const QString& texto, const QFont& fonte, const QColor& cor);

// Renders a drawing made for a `base`-sized frame into a white image of
// `tamanho`, scaled uniformly and centred. Empty `tamanho`: null image.
QImage DesenhaEscalado(QSize base, QSize tamanho, const std::function<void(QPainter&)>& desenho);

}  // namespace sopralis::artwork
