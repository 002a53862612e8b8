#pragma once

// What the project file's reader and writer and the question on leaving ask
// of the main window, so that they need not know the window itself: its
// controls, found by the names of the table of inputs, its project, its
// dialogs, and the running of the engine's steps.

#include <QString>

#include "engine/campos.h"

class QWidget;

namespace sopralis {

class Dialogos;
class OrigemEntradas;
struct Projeto;

class JanelaProjeto {
 public:
  virtual ~JanelaProjeto() = default;

  // The window whose children are the boxes and options, every page built.
  virtual QWidget& Controles() = 0;
  virtual const Projeto& projeto() const = 0;
  virtual Projeto& projetoParaCarga() = 0;
  virtual Dialogos& dialogos() const = 0;

  // Option n of a field (1..; a check box 0 or 1) chosen as a user's click
  // would: its operation runs only when it was not chosen.
  virtual void SelecionaOpcao(Campo campo, int n) = 0;

  // "Ler Arquivo" after the file was read: the tabs up to `paginaAlcancada`
  // shown, the steps of the table that lead there run with `origem`, the
  // later inputs put in their boxes, and on the last page the report.
  // Throws what stopped it.
  virtual void ReproduzProjeto(OrigemEntradas& origem, int paginaAlcancada) = 0;

  // The project's file, once saved or loaded, and whether a box or option
  // changed since then.
  virtual void ProjetoGravadoOuLido(const QString& arquivo) = 0;
  virtual QString ArquivoDoProjeto() const = 0;
  virtual bool ProjetoAlterado() const = 0;
};

}  // namespace sopralis
