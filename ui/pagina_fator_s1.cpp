/*
 * Lets the user choose the topographic factor S1 from three terrain options. Options 1 and 3
 * settle S1 at once, while option 2 opens three input boxes and a button that runs the calculation
 * step. The "continue" button carries the state: under option 2 it stays disabled until MostraS1
 * shows a result, and editing a box disables it again, so the user does not move on with an S1
 * that belongs to older inputs.
 */
#include "ui/pagina_fator_s1.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "engine/campos.h"
#include "engine/fator_s1.h"
#include "engine/projeto.h"
#include "ui/botao_opcao.h"
#include "ui/caixa_figura.h"
#include "ui/figuras_janela.h"
#include "ui/formato.h"
#include "ui/montagem.h"
#include "ui/protecao.h"

namespace sopralis {

PaginaFatorS1::PaginaFatorS1(ContextoPagina contexto, QWidget* pai)
    : QWidget(pai), ctx_(contexto), opcoes_(new GrupoOpcoes(contexto.dialogos, this)) {
  setObjectName(QStringLiteral("TabSheet3"));
  auto* quadro = QuadroDaPagina(this, QStringLiteral("Fator Topográfico"));
  auto* coluna = new QVBoxLayout(quadro);
  coluna->setContentsMargins(8, 6, 6, 6);
  auto* fila = new QHBoxLayout;
  fila->setSpacing(18);
  coluna->addLayout(fila, 1);
  auto* esquerda = new QVBoxLayout;
  esquerda->setSpacing(16);
  fila->addLayout(esquerda, 1);
  // The picture box gets a function instead of an image. The explicit return type matters, since
  // without it the lambda would return a copy of the image. It holds the address of the artwork,
  // which must outlive the box.
  esquerda->addWidget(new CaixaFigura(
      quadro, "Image3", [arte = &ctx_.arte]() -> const QImage& { return arte->taludeMorro(); }, 0, 0, 390,
      360));
  esquerda->addWidget(Rotulo(
      quadro, QStringLiteral("    Pode ser admitido um fluxo de ar bidimensional soprando no sentido \n"
                             "indicado na figura.\n"
                             "    Nos pontos A e C (Taludes) e no ponto A (Morros): S1=1.00 ")));
  esquerda->addStretch(1);

  auto* direita = new QVBoxLayout;
  direita->setSpacing(10);
  fila->addLayout(direita);
  auto* grupoS1 = Grupo(quadro, QStringLiteral("Fator S1"));
  grupoS1->setFixedSize(355, 128);
  auto* opcoes = new QGridLayout(grupoS1);
  opcoes->setContentsMargins(14, 8, 8, 8);
  opcoes->setVerticalSpacing(2);
  // The long option texts continue in a label on the next row, in column 1. This narrow first
  // column indents that label so that it lines up with the text beside the radio button.
  opcoes->setColumnMinimumWidth(0, 19);
  opcoes->setColumnStretch(1, 1);
  auto* opcao1 = Opcao(grupoS1, NomeBotao(Campo::OpcaoS1, 1), QStringLiteral("Terreno plano ou fracamente "));
  opcoes->addWidget(opcao1, 0, 0, 1, 2, Qt::AlignLeft);
  opcoes->addWidget(Rotulo(grupoS1, QStringLiteral("acidentado")), 1, 1);
  auto* opcao2 = Opcao(grupoS1, NomeBotao(Campo::OpcaoS1, 2), QStringLiteral("Talude e Morros"));
  opcoes->addWidget(opcao2, 2, 0, 1, 2, Qt::AlignLeft);
  auto* opcao3 = Opcao(grupoS1, NomeBotao(Campo::OpcaoS1, 3), QStringLiteral("Vales profundos, protegidos"));
  opcoes->addWidget(opcao3, 3, 0, 1, 2, Qt::AlignLeft);
  opcoes->addWidget(Rotulo(grupoS1, QStringLiteral("de vento de qualquer direção")), 4, 1);
  direita->addWidget(grupoS1);
  // The default is set before the options are registered, so the state built below has to agree
  // with option 1: boxes in the button colour, group disabled, S1 shown as 1.
  opcao1->setChecked(true);
  opcoes_->Adiciona(opcao1, [this] { Check1_S1Click(); });
  opcoes_->Adiciona(opcao2, [this] { Check2_S1Click(); });
  opcoes_->Adiciona(opcao3, [this] { Check3_S1Click(); });

  taludes_ = Grupo(quadro, QStringLiteral("Taludes e Morros"), "Taludes");
  taludes_->setFixedSize(355, 132);
  auto* grade = new QGridLayout(taludes_);
  grade->setContentsMargins(20, 10, 20, 10);
  grade->setHorizontalSpacing(6);
  // Builds one row of label, box and unit from the field's own data. The box starts in the button
  // colour, as an inactive one; EscolheOpcaoS1 gives it the window colour when option 2 is chosen.
  const auto entrada = [&](Campo campo, int fila) {
    const DadosCampo& dados = DadosDe(campo);
    grade->addWidget(Rotulo(taludes_, QString::fromStdString(dados.rotulo)), fila, 0);
    auto* caixa = CaixaDoCampo(taludes_, campo, 70);
    grade->addWidget(caixa, fila, 1);
    grade->addWidget(Rotulo(taludes_, QString::fromStdString(dados.unidade)), fila, 2);
    PintaCaixa(caixa, CorCaixa::Botao);
    return caixa;
  };
  anguloTM_ = entrada(Campo::theta, 0);
  alturaVTM_ = entrada(Campo::z, 1);
  compriTM_ = entrada(Campo::d, 2);
  grade->setColumnStretch(3, 1);
  auto* calcular = Botao(taludes_, "Button1", QStringLiteral("Calc&ular"), QSize(85, 27));
  grade->addWidget(calcular, 1, 4);
  LigaClique(calcular, ctx_.dialogos, [this] { Button1Click(); });
  taludes_->setEnabled(false);
  direita->addWidget(taludes_);

  auto* linhaS1 = new QHBoxLayout;
  linhaS1->setContentsMargins(20, 14, 0, 0);
  linhaS1->addWidget(Rotulo(quadro, QStringLiteral("S1"), 10));
  valorS1_ = CaixaResultado(quadro, "valorS1", 70, CorCaixa::Botao, Formata(1.0, 4, 2));
  linhaS1->addWidget(valorS1_);
  linhaS1->addStretch(1);
  direita->addLayout(linhaS1);
  direita->addStretch(1);

  voltar_ = BotaoVoltar(quadro, "SpeedButton5");
  continuar_ = BotaoContinuar(quadro, "SpeedButton4");
  LinhaDosBotoes(coluna, voltar_, continuar_);

  // With embankments and hills, S1 belongs to the three boxes only once
  // "Calcular" has run on what they hold now.
  for (QLineEdit* caixa : {anguloTM_, alturaVTM_, compriTM_})
    connect(caixa, &QLineEdit::textChanged, this, [this] {
      // The signal textChanged also fires when a program sets the text, so filling the boxes from
      // code blocks the way forward as typing does. Under options 1 and 3 the boxes have no part
      // in S1 and are ignored.
      if (OpcaoS1Selecionada() == 2) continuar_->setEnabled(false);
    });
}

void PaginaFatorS1::Check1_S1Click() { EscolheOpcaoS1(1); }
void PaginaFatorS1::Check2_S1Click() { EscolheOpcaoS1(2); }
void PaginaFatorS1::Check3_S1Click() { EscolheOpcaoS1(3); }

// Stores the option in the project first, because the S1 displayed below is read back from there.
// The qualified call is needed since this method hides the engine function of the same name.
void PaginaFatorS1::EscolheOpcaoS1(int opcao) {
  sopralis::EscolheOpcaoS1(ctx_.projeto, opcao);
  const bool talude = opcao == 2;
  taludes_->setEnabled(talude);
  for (QLineEdit* caixa : {anguloTM_, alturaVTM_, compriTM_})
    PintaCaixa(caixa, talude ? CorCaixa::Janela : CorCaixa::Botao);
  // Flat terrain shows one decimal (1.0), the other two options two.
  valorS1_->setText(opcao == 1 ? Formata(ctx_.projeto.S1, 1, 1) : Formata(ctx_.projeto.S1, 1, 2));
  // Options 1 and 3 allow the user to go on at once. Option 2 has to wait for "Calcular", even if
  // S1 had been calculated before switching away and back.
  continuar_->setEnabled(!talude);
  // Works only because the group was enabled above: a disabled widget cannot take the focus.
  if (talude) anguloTM_->setFocus();
}

void PaginaFatorS1::Button1Click() {
  // Disabled before the step runs, so if the step ends without a result the button stays that way
  // and the old S1 is not carried forward.
  continuar_->setEnabled(false);
  ctx_.executa(Etapa::S1);
}

// Called once the project holds a calculated S1. This is what enables the "continue" button again
// under option 2, so it should not be called before the value is ready.
void PaginaFatorS1::MostraS1() {
  valorS1_->setText(Formata(ctx_.projeto.S1, 4, 2));
  continuar_->setEnabled(true);
}

void PaginaFatorS1::SelecionaOpcaoS1(int opcao) { opcoes_->Seleciona(opcao); }
int PaginaFatorS1::OpcaoS1Selecionada() const { return opcoes_->Selecionado(); }

}  // namespace sopralis
