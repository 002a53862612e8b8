#include "ui/geometria_janela.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace sopralis {

namespace {

const QString kChave = QStringLiteral("janela/geometria");

}  // namespace

void GuardaGeometria(const QWidget& janela, QSettings& configuracoes) {
  configuracoes.setValue(kChave, janela.saveGeometry());
}

bool RestauraGeometria(QWidget& janela, QSettings& configuracoes) {
  const QByteArray guardada = configuracoes.value(kChave).toByteArray();
  if (guardada.isEmpty() || !janela.restoreGeometry(guardada)) return false;
  // Qt brings a window back onto a screen; one larger than every screen
  // is not kept.
  for (const QScreen* tela : QGuiApplication::screens())
    if (tela->availableGeometry().contains(janela.geometry())) return true;
  return janela.isMaximized();
}

}  // namespace sopralis
