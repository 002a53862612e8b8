#pragma once

// The recovery copy: while the project has changes not saved, a copy of
// it is written every minute to the user's data folder, so that a program
// killed, or a machine that lost its power, loses a minute of typing at
// most. A normal exit removes the copy; the next start after one that did
// not offers to reopen it.
//
// One running program keeps the copy: a lock file beside it says which, and
// a lock left by a program that died is taken over. A second program that
// runs meanwhile keeps no copy of its own.

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

namespace sopralis {

class SopralisMain;

class Recuperacao final : public QObject {
  Q_OBJECT

 public:
  // `pasta`: where the copy lives (QStandardPaths::AppDataLocation when
  // empty); `intervalo` between copies, in milliseconds.
  explicit Recuperacao(SopralisMain& janela, const QString& pasta = QString(), int intervalo = 60000);
  // A normal end: the copy goes.
  ~Recuperacao() override;

  // At start: a copy left by a program that did not end normally is
  // offered; "Reabrir" loads it as a project not yet saved, otherwise it
  // is removed. True when it was reopened.
  bool OfereceCopia();

  // The copy now, when the project has changes not saved (a box that holds
  // no number waits for the next turn); a project with none removes it.
  void Copia();

  QString Arquivo() const { return arquivo_; }
  bool Ativa() const { return trava_ != nullptr; }

 private:
  void Remove();

  SopralisMain& janela_;
  QString arquivo_;
  std::unique_ptr<QLockFile> trava_;
  QTimer relogio_;
};

}  // namespace sopralis
