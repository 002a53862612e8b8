#include "ui/dicas_opcoes.h"

#include <QAbstractButton>
#include <QWidget>

#include "engine/campos.h"

namespace sopralis {

namespace {

// The building class is no input: the program chooses it from the largest
// dimension, and its buttons only show the choice.
constexpr const char* kClasses[][2] = {
    {"classeA",
     "Classe A: maior dimensão da superfície frontal até 20 m, escolhida pelo programa; NBR 6123, "
     "5.3.2"},
    {"classeB",
     "Classe B: maior dimensão da superfície frontal entre 20 e 50 m, escolhida pelo programa; "
     "NBR 6123, 5.3.2"},
    {"classeC",
     "Classe C: maior dimensão da superfície frontal acima de 50 m, escolhida pelo programa; "
     "NBR 6123, 5.3.2"},
};

void PoeDica(QWidget& janela, const char* nome, const std::string& dica) {
  if (auto* botao = janela.findChild<QAbstractButton*>(QString::fromLatin1(nome)))
    botao->setToolTip(QString::fromStdString(dica));
}

}  // namespace

void PoeDicasDasOpcoes(QWidget& janela) {
  for (const DadosCampo& dados : Campos()) {
    if (dados.tipo == TipoCampo::Decimal) continue;
    for (int n = 1; n <= MaxBotoes && dados.controles[static_cast<std::size_t>(n - 1)] != nullptr; ++n)
      PoeDica(janela, dados.controles[static_cast<std::size_t>(n - 1)], DicaDoBotao(dados.campo, n));
  }
  for (const auto& [nome, dica] : kClasses) PoeDica(janela, nome, dica);
}

}  // namespace sopralis
