#pragma once

// Button glyphs of the notation, help and about windows, drawn by code so that
// they stay sharp at any screen scale.

#include <QIcon>

namespace sopralis {

QIcon GlifoSetaEsquerda();  // "Slide Anterior"
QIcon GlifoSetaDireita();   // "Slide Próximo"
QIcon GlifoSaida();         // "Sair da AJuda": an open door with an arrow
QIcon GlifoFechar();        // "Fechar": a cross in a red disc

}  // namespace sopralis
