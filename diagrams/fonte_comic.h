#pragma once

// The one face of the wizard's pages, the labels on the pictures and the
// notation window: "Comic Sans MS". Where it is not installed, the font
// configuration matches it to Comic Neue (the package depends on it).

#include <QFont>

namespace sopralis {

// Sized in pixels, the same on every screen density: the labels of the
// pictures and the windows laid out to the pixel.
QFont FonteComicPixels(int pixels);

// Sized in points, as the controls of the pages are.
QFont FonteComicPontos(int pontos);

}  // namespace sopralis
