#pragma once

// The program icon and the project's logo. Both carry the same motif: a
// gable-roofed building on the ground with the wind blowing on its gable end.

#include <QIcon>
#include <QImage>
#include <QRectF>

class QPainter;

namespace sopralis {

// The program icon at 16, 32, 48, 64, 128 and 256 pixels, from the resources.
QIcon IconeSopralis();

// Draws the motif, flat colours on a rounded square, filling `area` (a
// square gives the intended proportions). Small areas get thicker strokes
// and fewer details so the building still reads at 16 pixels.
void DesenhaMotivoSopralis(QPainter& pintor, const QRectF& area);

// The project's logo: the motif above the words "Projeto Sopralis".
void DesenhaLogoProjeto(QPainter& pintor, const QRectF& area);
QImage ImagemLogoProjeto(int largura, int altura, qreal razaoPixel = 1.0);

}  // namespace sopralis
