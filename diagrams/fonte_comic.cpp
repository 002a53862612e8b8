/*
 * Both builders take the family name from one helper and differ only in the unit of size.
 */
#include "diagrams/fonte_comic.h"

#include <QString>

namespace sopralis {

namespace {

QString Familia() { return QStringLiteral("Comic Sans MS"); }

}  // namespace

QFont FonteComicPixels(int pixels) {
  QFont fonte(Familia());
  fonte.setPixelSize(pixels);
  return fonte;
}

QFont FonteComicPontos(int pontos) { return QFont(Familia(), pontos); }

}  // namespace sopralis
