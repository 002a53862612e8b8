/*
 * Puts a picture on the system clipboard as an image; the titled overload first composes picture
 * and title with FiguraComTitulo, then uses the plain one.
 */
#include "diagrams/copia_figura.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "diagrams/figura_impressao.h"

namespace sopralis {

void CopiaFigura(const QImage& figura) {
  QClipboard* areaTransferencia = QGuiApplication::clipboard();
  if (areaTransferencia == nullptr) return;  // no clipboard: silently skipped
  areaTransferencia->setImage(figura);
}

void CopiaFigura(const QImage& figura, const QString& titulo) { CopiaFigura(FiguraComTitulo(figura, titulo)); }

}  // namespace sopralis
