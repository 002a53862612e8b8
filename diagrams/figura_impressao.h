#pragma once

// Pictures at print quality. The diagrams are drawn pixel by pixel at the
// size the window shows them (96 ppi), where a decimal comma is two or
// three pixels. In the report's editor, in the RTF and on the clipboard
// each pixel becomes a square of FatorImpressao by FatorImpressao, and the
// picture keeps its size through its resolution (384 ppi): no reader then
// smooths or compresses the lettering into a point. On paper and in the
// PDF a diagram is painted from its drawing instead (folha.h); a picture
// without one goes there as this bitmap.

#include <QImage>
#include <QString>

namespace sopralis {

inline constexpr int FatorImpressao = 4;
inline constexpr int DpiTela = 96;

// A picture of black and white only (every diagram) enlarged
// FatorImpressao times, pixel for pixel, at one bit a pixel, with the
// resolution that gives it its size at 96 ppi. Any other picture as it is.
QImage FiguraParaImpressao(const QImage& figura);

// The size a picture takes in a document laid out at 96 ppi: its pixels,
// or, for a picture of twice that resolution or more, its pixels at its
// resolution.
QSize TamanhoNoDocumento(const QImage& figura);

// What a "Copiar" button puts on the clipboard: the picture at print
// quality under a band with its title (the case it shows).
QImage FiguraComTitulo(const QImage& figura, const QString& titulo);

}  // namespace sopralis
