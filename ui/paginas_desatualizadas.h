#pragma once

// Which pages still show results of the inputs as they now read. The steps
// of the engine's table that have results of their own form a chain; a
// step is current when it ran after every step before it was current and
// nothing it reads was edited since. Editing a box or option makes its step
// and every later one out of date: the pages that show their results get a
// banner and their "Copiar" buttons are disabled, and the report is
// refused, until the steps run again. What each step reads and which pages
// show its results come from the engine's tables.

#include <QObject>
#include <QString>
#include <array>

#include "engine/etapa.h"

class QTabWidget;
class QWidget;

namespace sopralis {

class PaginasDesatualizadas : public QObject {
  Q_OBJECT

 public:
  // Watches the inputs of the window's pages (found by name) and puts the
  // banners on the tab widget's pages.
  PaginasDesatualizadas(QWidget* janela, QTabWidget* abas);

  // A step that ran: it is current when it succeeded and the step before it
  // is current; a step that is not, and every one after it, is out of date.
  // Steps without results of their own are not followed.
  void Terminou(Etapa etapa, bool sucesso);

  bool Atual(Etapa etapa) const;
  // Page 1..11 shows a result that is out of date.
  bool PaginaDesatualizada(int pagina) const;
  // Throws ErroSopralis, naming the pages, unless the loads are current.
  void VerificaRelatorio() const;

 signals:
  // A box or option changed (typed, chosen, or put there by the loader).
  void Editado();

 private:
  void Editou(Etapa primeira);
  void Atualiza();

  QTabWidget* abas_;
  std::array<bool, NumEtapas> rodou_{};
  std::array<bool, NumEtapas> produziu_{};  // succeeded at least once
  std::array<bool, NumEtapas> atual_{};
};

}  // namespace sopralis
