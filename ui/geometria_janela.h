#pragma once

// A window's size, position and maximised state, kept in the user's
// settings from one run to the next.

class QSettings;
class QWidget;

namespace sopralis {

void GuardaGeometria(const QWidget& janela, QSettings& configuracoes);

// False when nothing was kept, or what was kept no longer fits any screen
// (a monitor unplugged since): the caller then places the window itself.
bool RestauraGeometria(QWidget& janela, QSettings& configuracoes);

}  // namespace sopralis
