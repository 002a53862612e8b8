#pragma once

// A group of option buttons, each with its operation. A user's click on a
// button that was not selected runs its operation (inside the error box);
// clicking the selected one does nothing. Selecting by program behaves the
// same way: the operation runs, exactly once, only when the button was not
// selected, and its failure propagates to the caller.

#include <QButtonGroup>
#include <QList>
#include <functional>

class QRadioButton;

namespace sopralis {

class Dialogos;

class GrupoOpcoes : public QObject {
  Q_OBJECT

 public:
  GrupoOpcoes(Dialogos& dialogos, QObject* pai);

  // Adds the next button (numbered 1, 2, ... in the order added).
  void Adiciona(QRadioButton* botao, std::function<void()> operacao = {});

  void Seleciona(int numero);
  void Seleciona(QRadioButton* botao);

  // Number of the selected button, 0 when none is.
  int Selecionado() const;
  QRadioButton* Botao(int numero) const;

 private:
  void AoMudar(int indice, bool marcado);

  Dialogos& dialogos_;
  QButtonGroup grupo_;
  QList<QRadioButton*> botoes_;
  QList<std::function<void()>> operacoes_;
  bool porPrograma_ = false;
};

}  // namespace sopralis
