#pragma once

// Drawing helpers for the template artwork: white sheets, arrows, hatching
// and lettering, all black and one pixel wide unless said otherwise.

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include "diagrams/folha.h"

namespace sopralis {

// A white RGB32 picture of the given size, its drawing empty.
Folha FolhaBranca(int largura, int altura);

// An open arrowhead at `ponta`: two lines of `comprimento` pixels back along
// the shaft that runs from `ponta` towards `cauda`, `abertura` pixels to
// each side of it.
void CabecaAberta(Folha& figura, QPoint ponta, QPoint cauda, int comprimento = 5, int abertura = 3);

// A shaft from `cauda` to `ponta`, both included, with an open head at `ponta`.
void SetaSimples(Folha& figura, QPoint cauda, QPoint ponta, int comprimento = 5, int abertura = 3);

// A solid arrow (the wind): a shaft `espessura` pixels thick and a filled
// triangular head `comprimentoCabeca` long and 2 x `meiaLargura` wide.
void SetaCheia(Folha& figura, QPoint cauda, QPoint ponta, int espessura, int comprimentoCabeca,
               int meiaLargura);

// Every `passo`-th pixel of the line from `de` to `ate`.
void LinhaPontilhada(Folha& figura, QPoint de, QPoint ate, int passo = 3);

// Diagonal hatching (lines rising to the right, `passo` pixels apart),
// horizontal hatching and a dot grid, inside the rectangle.
void HachuraDiagonal(Folha& figura, const QRect& area, int passo = 4);
void HachuraHorizontal(Folha& figura, const QRect& area, int passo = 3);
void Pontilhado(Folha& figura, const QRect& area, int passo = 3);

// Black lettering with its top-left text corner at (x, y), no cell painted.
QFont FonteLetras(int pixels = 12, bool negrito = false);
void Letreiro(Folha& figura, int x, int y, const QString& texto, const QFont& fonte = FonteLetras());

}  // namespace sopralis
