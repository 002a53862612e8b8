#pragma once

// The five projects last saved or opened, newest first, kept between runs
// (QSettings, key "arquivosRecentes") and offered in a menu on the
// toolbar's "Ler Arquivo" button.

#include <QObject>
#include <QStringList>
#include <functional>

class QMenu;
class QToolButton;

namespace sopralis {

class ArquivosRecentes final : public QObject {
  Q_OBJECT

 public:
  static constexpr int Maximo = 5;

  // The menu goes on `botao`; choosing an entry calls `abre` with its full
  // name.
  ArquivosRecentes(QToolButton* botao, std::function<void(const QString&)> abre);

  // A project saved or opened goes to the top; the sixth drops out.
  void Adiciona(const QString& arquivo);
  // A file that is no longer there, or not the user's (a recovery copy).
  void Remove(const QString& arquivo);
  QStringList Lista() const;
  QMenu* menu() const { return menu_; }

 private:
  void Grava(const QStringList& lista);
  void AtualizaMenu();

  QMenu* menu_;
  std::function<void(const QString&)> abre_;
};

}  // namespace sopralis
