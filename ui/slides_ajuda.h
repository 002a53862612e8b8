#pragma once

// The five slides of the help window, laid out by code from their Portuguese
// text: a title band, the text blocks and a sketch. Being drawn, not stored
// as bitmaps, they stay sharp at any screen scale and their text is edited
// here like any other string.

#include <QImage>

class QPainter;

namespace sopralis {

inline constexpr int kLarguraSlide = 745;
inline constexpr int kAlturaSlide = 369;
inline constexpr int kNumeroSlides = 5;

// Draws slide `numero` (1 to 5) on a 745 x 369 logical canvas. Any other
// number draws nothing.
void DesenhaSlideAjuda(QPainter& pintor, int numero);

// The slide as a picture of 745 x 369 logical pixels at the given density.
QImage ImagemSlideAjuda(int numero, qreal razaoPixel = 1.0);

// Whether every text block of the slide fits the frame given to it; a text
// edited too long for its slide makes this false.
bool TextoDoSlideCabe(int numero);

}  // namespace sopralis
