#pragma once

// The five projects last saved or opened, newest first, kept between runs
// (QSettings, key "arquivosRecentes") and offered in a menu on the
// toolbar's "Ler Arquivo" button.

#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>

class QAction;
class QMenu;
class QToolButton;

namespace sopralis {

class ArquivosRecentes final : public QObject {
  Q_OBJECT

 public:
  static constexpr int Maximo = 5;

  // The menu goes on `botao`, the actions `antes` at its top; choosing an
  // entry calls `abre` with its full name.
  ArquivosRecentes(QToolButton* botao, std::function<void(const QString&)> abre, QList<QAction*> antes = {});

  // A project saved or opened goes to the top; the sixth drops out.
  void Adiciona(const QString& arquivo);
  // A file that is no longer there, or not the user's (a recovery copy).
  void Remove(const QString& arquivo);
  QStringList Lista() const;
  QMenu* menu() const { return menu_; }
  // The entries of the recent files, newest first.
  QList<QAction*> Entradas() const;

 private:
  void Grava(const QStringList& lista);
  void AtualizaMenu();

  QMenu* menu_;
  std::function<void(const QString&)> abre_;
  QList<QAction*> antes_;
};

}  // namespace sopralis
