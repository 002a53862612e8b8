#pragma once

// The glyphs of the toolbar and of the pages' buttons, read from the
// program's own resources (ui/icones): no icon theme is searched on disk, and
// they look the same on every desktop.

#include <QIcon>

namespace sopralis {

enum class IconeBotao { Abrir, Gravar, Fechar, Lista, Ajuda, Informacao, Dados, Recalcular, SetaEsquerda, SetaDireita };

// Read once for the run, when first drawn, and shared by every button that
// shows it.
const QIcon& Icone(IconeBotao qual);

}  // namespace sopralis
