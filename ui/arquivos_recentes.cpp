#include "ui/arquivos_recentes.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QToolButton>
#include <utility>

namespace sopralis {

namespace {

const QString kChave = QStringLiteral("arquivosRecentes");

// The program's settings: ~/.config/Sopralis/Sopralis.conf on Linux, the
// registry under Sopralis on Windows. Tests name an organization of their
// own.
QSettings Configuracao() {
  const QString organizacao = QCoreApplication::organizationName();
  return QSettings(QSettings::UserScope, organizacao.isEmpty() ? QStringLiteral("Sopralis") : organizacao,
                   QStringLiteral("Sopralis"));
}

// One name for one file, however it was reached.
QString Normal(const QString& arquivo) { return QDir::cleanPath(QFileInfo(arquivo).absoluteFilePath()); }

}  // namespace

ArquivosRecentes::ArquivosRecentes(QToolButton* botao, std::function<void(const QString&)> abre,
                                   QList<QAction*> antes)
    : QObject(botao), menu_(new QMenu(botao)), abre_(std::move(abre)), antes_(std::move(antes)) {
  menu_->setObjectName(QStringLiteral("ArquivosRecentes"));
  botao->setMenu(menu_);
  // A click still opens the dialog; held down, the button shows the list.
  // No arrow beside it: the toolbar's captions fill its width already.
  botao->setPopupMode(QToolButton::DelayedPopup);
  botao->setToolTip(
      QStringLiteral("Lê um projeto (Ctrl+O). Mantenha pressionado para o projeto novo e os recentes."));
  AtualizaMenu();
}

QStringList ArquivosRecentes::Lista() const {
  QStringList lista = Configuracao().value(kChave).toStringList();
  lista.removeAll(QString());
  return lista.mid(0, Maximo);
}

void ArquivosRecentes::Grava(const QStringList& lista) {
  Configuracao().setValue(kChave, lista.mid(0, Maximo));
  AtualizaMenu();
}

void ArquivosRecentes::Adiciona(const QString& arquivo) {
  QStringList lista = Lista();
  const QString nome = Normal(arquivo);
  lista.removeAll(nome);
  lista.prepend(nome);
  Grava(lista);
}

void ArquivosRecentes::Remove(const QString& arquivo) {
  QStringList lista = Lista();
  if (lista.removeAll(Normal(arquivo)) > 0) Grava(lista);
}

QList<QAction*> ArquivosRecentes::Entradas() const {
  QList<QAction*> entradas;
  for (QAction* acao : menu_->actions())
    if (acao->objectName().startsWith(QLatin1String("Recente"))) entradas << acao;
  return entradas;
}

void ArquivosRecentes::AtualizaMenu() {
  // The actions of the list go; those given to stay on top stay.
  for (QAction* acao : menu_->actions()) {
    menu_->removeAction(acao);
    if (!antes_.contains(acao)) delete acao;
  }
  for (QAction* acao : antes_) menu_->addAction(acao);
  if (!antes_.isEmpty()) menu_->addSeparator();
  const QStringList lista = Lista();
  if (lista.isEmpty()) {
    menu_->addAction(QStringLiteral("(nenhum projeto recente)"))->setEnabled(false);
    return;
  }
  for (int i = 0; i < lista.size(); ++i) {
    const QString arquivo = lista[i];
    // The name, with its number as the Alt letter; the folder in the tip.
    QString nome = QFileInfo(arquivo).fileName();
    nome.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* acao = menu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(nome));
    acao->setObjectName(QStringLiteral("Recente%1").arg(i + 1));
    acao->setToolTip(QDir::toNativeSeparators(arquivo));
    acao->setStatusTip(QDir::toNativeSeparators(arquivo));
    // Queued: the menu is rebuilt by the loading it starts.
    connect(acao, &QAction::triggered, this, [this, arquivo] {
      QMetaObject::invokeMethod(
          this, [this, arquivo] { abre_(arquivo); }, Qt::QueuedConnection);
    });
  }
  menu_->setToolTipsVisible(true);
}

}  // namespace sopralis
