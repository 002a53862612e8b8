#pragma once

class QImage;
class QString;

namespace sopralis {

// Replaces the whole content of the system clipboard with the picture's
// bitmap. Without a clipboard the copy has no effect and says nothing.
void CopiaFigura(const QImage& figura);

// A "Copiar" button's copy: the picture at print quality under its title,
// the case it shows (FiguraComTitulo).
void CopiaFigura(const QImage& figura, const QString& titulo);

}  // namespace sopralis
