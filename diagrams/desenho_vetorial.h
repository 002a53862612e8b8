#pragma once

// A picture as drawing commands rather than pixels: what a PDF or a printer
// gets, so that its lines and lettering stay sharp at any zoom and on any
// printer. Painted in the pixels of the picture on screen (96 ppi, origin
// at the top-left corner); the caller scales the painter to the place the
// picture takes.

#include <QMetaType>
#include <QSize>
#include <functional>

class QPainter;

namespace sopralis {

struct DesenhoVetorial {
  QSize tamanho;                          // of the picture on screen
  std::function<void(QPainter&)> pinta;  // none: the picture has no drawing

  explicit operator bool() const { return static_cast<bool>(pinta) && !tamanho.isEmpty(); }
};

}  // namespace sopralis

Q_DECLARE_METATYPE(sopralis::DesenhoVetorial)
