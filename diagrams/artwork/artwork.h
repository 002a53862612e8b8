#pragma once

// Page artwork of the main window: the four views of the building on the
// "Geometria" page, the map of the basic wind speed isopleths and the figure of
// the embankment and the hill on the S1 page. Nothing is written on these
// pictures; they are drawn once when the window is built.

#include <QImage>
#include <QSize>

#include "diagrams/desenho_vetorial.h"

namespace sopralis {

// Base sizes of the pictures, in pixels.
inline constexpr QSize kTamanhoGalpao{310, 280};
inline constexpr QSize kTamanhoMapaIsopletas{390, 420};
inline constexpr QSize kTamanhoTaludeMorro{390, 360};

// Isometric view of the gable building: vista 1 shows faces C and A
// (Im_Galpao01), 2 faces A and D, 3 faces D and B, 4 faces B and C.
// A vista outside 1..4 or an empty size gives a null image.
QImage DesenhaGalpao(int vista);
QImage DesenhaGalpao(int vista, QSize tamanho);
// The same view as a vector drawing at the base size, for the PDF and the
// printer; none for a vista outside 1..4.
DesenhoVetorial DesenhoGalpao(int vista);

// Map of the V0 isopleths over Brazil (Image2). The data are compiled in as
// resources. An empty size gives a null image.
QImage DesenhaMapaIsopletas();
QImage DesenhaMapaIsopletas(QSize tamanho);

// The two terrain cases of S1, embankment (TALUDE) and hill (MORRO) (Image3).
// An empty size gives a null image.
QImage DesenhaTaludeMorro();
QImage DesenhaTaludeMorro(QSize tamanho);

}  // namespace sopralis
