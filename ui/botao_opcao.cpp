#include "ui/botao_opcao.h"

#include <QRadioButton>

#include "ui/protecao.h"

namespace sopralis {

GrupoOpcoes::GrupoOpcoes(Dialogos& dialogos, QObject* pai) : QObject(pai), dialogos_(dialogos), grupo_(this) {
  grupo_.setExclusive(true);
}

void GrupoOpcoes::Adiciona(QRadioButton* botao, std::function<void()> operacao) {
  const int indice = static_cast<int>(botoes_.size());
  botoes_.append(botao);
  operacoes_.append(std::move(operacao));
  grupo_.addButton(botao, indice + 1);
  // toggled(true) fires once per change to "selected", from the mouse and
  // the keyboard alike, and never for a click on the selected button.
  connect(botao, &QRadioButton::toggled, this, [this, indice](bool marcado) { AoMudar(indice, marcado); });
}

void GrupoOpcoes::AoMudar(int indice, bool marcado) {
  if (!marcado || porPrograma_) return;
  const auto& operacao = operacoes_.at(indice);
  if (operacao) Protege(dialogos_, operacao);
}

void GrupoOpcoes::Seleciona(int numero) {
  if (numero < 1 || numero > botoes_.size()) return;
  Seleciona(botoes_.at(numero - 1));
}

void GrupoOpcoes::Seleciona(QRadioButton* botao) {
  const auto indice = botoes_.indexOf(botao);
  if (indice < 0 || botao->isChecked()) return;
  porPrograma_ = true;
  botao->setChecked(true);
  porPrograma_ = false;
  const auto& operacao = operacoes_.at(indice);
  if (operacao) operacao();
}

int GrupoOpcoes::Selecionado() const {
  for (int i = 0; i < botoes_.size(); ++i)
    if (botoes_.at(i)->isChecked()) return i + 1;
  return 0;
}

QRadioButton* GrupoOpcoes::Botao(int numero) const {
  return numero >= 1 && numero <= botoes_.size() ? botoes_.at(numero - 1) : nullptr;
}

}  // namespace sopralis
