#pragma once

// The out-of-date banner that the wizard's pages and the report window
// share, and the colours of advice shown beside results. Both take the
// tooltip colours of the palette: every theme, high-contrast ones included,
// keeps that pair readable together.

#include <QString>

class QLabel;
class QWidget;

namespace sopralis {

// Window and text colours of `aviso` become the palette's tooltip colours,
// in every colour group, and it fills its background.
void PintaAviso(QWidget* aviso);

// A hidden banner named AvisoDesatualizada, with a frame, holding `texto`.
QLabel* FaixaDesatualizada(const QString& texto, QWidget* pai);

}  // namespace sopralis
