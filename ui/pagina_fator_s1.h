#pragma once

// Page 3 "Fator S1": the terrain option and, for embankments and hills,
// the slope angle and the two heights of the topographic factor.

#include <QWidget>

#include "ui/pagina.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace sopralis {

class GrupoOpcoes;

class PaginaFatorS1 : public QWidget {
  Q_OBJECT

 public:
  PaginaFatorS1(ContextoPagina contexto, QWidget* pai);

  // Selects option 1..3 as a user's click would (runs EscolheOpcaoS1 only
  // when it was not selected); 0 when none is selected.
  void SelecionaOpcaoS1(int opcao);
  int OpcaoS1Selecionada() const;

  // S1 as "Calcular" formed it; the page's "Continuar" leads on again.
  void MostraS1();

  QPushButton* voltar() const { return voltar_; }
  QPushButton* continuar() const { return continuar_; }

 public slots:
  void Check1_S1Click();
  void Check2_S1Click();
  void Check3_S1Click();
  // The S1 step of the engine's table; the page's "Continuar" is enabled
  // by a calculation that succeeds and disabled again when the boxes change.
  void Button1Click();

 private:
  void EscolheOpcaoS1(int opcao);

  ContextoPagina ctx_;
  GrupoOpcoes* opcoes_;
  QGroupBox* taludes_;
  QLineEdit *anguloTM_, *alturaVTM_, *compriTM_, *valorS1_;
  QPushButton *voltar_, *continuar_;
};

}  // namespace sopralis
