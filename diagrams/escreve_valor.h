#pragma once

// Labels on the diagram pictures: a number (or a given text) written with
// the top-left corner of its text cell at a pixel, black on a white cell.

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include "diagrams/folha.h"

namespace sopralis {

// "Comic Sans MS", 12 pixels high whatever the screen density, regular,
// without antialiasing so that every pixel is black or white.
QFont FonteRotulo();

// The text of a value on a picture: FormataFixo (valor, 4, 2).
QString TextoValor(double valor, char separador);

// The cell a text occupies when written at (x, y): its advance width by the
// font's full line height.
QRect CelulaTexto(int x, int y, const QString& texto);

// Paints the cell white, then writes the text in black inside it.
void EscreveTexto(Folha& figura, int x, int y, const QString& texto);

// Writes FormataFixo (valor, 4, 2) with the given decimal separator.
void EscreveValor(Folha& figura, int x, int y, double valor, char separador);

}  // namespace sopralis
