#pragma once

// An icon made the first time it is drawn. Qt reads or draws every picture
// of an icon when the icon is built; the windows created at start carry
// dozens of glyphs that are only drawn once a window is on screen. The
// built icon answers everything once it exists, so the glyph looks exactly
// as the icon `cria` returns.

#include <QIcon>
#include <functional>

namespace sopralis {

QIcon IconeSobDemanda(std::function<QIcon()> cria);

}  // namespace sopralis
