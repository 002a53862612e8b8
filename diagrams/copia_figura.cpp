#include "diagrams/copia_figura.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

namespace sopralis {

void CopiaFigura(const QImage& figura) {
  QClipboard* areaTransferencia = QGuiApplication::clipboard();
  if (areaTransferencia == nullptr) return;  // no clipboard: silently skipped
  areaTransferencia->setImage(figura);
}

}  // namespace sopralis
