#include "ui/pagina_fator_s1.h"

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
  auto* quadro = QuadroFixo(this, QStringLiteral("Fator Topográfico"));
  new CaixaFigura(
      quadro, "Image3", [arte = &ctx_.arte]() -> const QImage& { return arte->taludeMorro(); }, 12, 24, 390,
      360);

  auto* grupoS1 = Grupo(quadro, QStringLiteral("Fator S1"), 420, 24, 355, 128);
  auto* opcao1 =
      Opcao(grupoS1, NomeBotao(Campo::OpcaoS1, 1), QStringLiteral("Terreno plano ou fracamente "), 14, 24);
  Rotulo(grupoS1, QStringLiteral("acidentado"), 33, 44);
  auto* opcao2 = Opcao(grupoS1, NomeBotao(Campo::OpcaoS1, 2), QStringLiteral("Talude e Morros"), 14, 66);
  auto* opcao3 =
      Opcao(grupoS1, NomeBotao(Campo::OpcaoS1, 3), QStringLiteral("Vales profundos, protegidos"), 14, 88);
  Rotulo(grupoS1, QStringLiteral("de vento de qual quer direção"), 33, 108);
  opcao1->setChecked(true);
  opcoes_->Adiciona(opcao1, [this] { Check1_S1Click(); });
  opcoes_->Adiciona(opcao2, [this] { Check2_S1Click(); });
  opcoes_->Adiciona(opcao3, [this] { Check3_S1Click(); });

  taludes_ = Grupo(quadro, QStringLiteral("Taludes e Morros"), 420, 162, 355, 132, "Taludes");
  const auto entrada = [&](Campo campo, int y) {
    const DadosCampo& dados = DadosDe(campo);
    Rotulo(taludes_, QString::fromStdString(dados.rotulo), 20, y + 2);
    auto* caixa = CaixaDoCampo(taludes_, campo, 44, y, 70);
    Rotulo(taludes_, QString::fromStdString(dados.unidade), 120, y + 2);
    PintaCaixa(caixa, CorCaixa::Botao);
    return caixa;
  };
  anguloTM_ = entrada(Campo::theta, 26);
  alturaVTM_ = entrada(Campo::z, 60);
  compriTM_ = entrada(Campo::d, 94);
  auto* calcular = Botao(taludes_, "Button1", QStringLiteral("Calc&ular"), 210, 58, 85, 27);
  LigaClique(calcular, ctx_.dialogos, [this] { Button1Click(); });
  taludes_->setEnabled(false);

  Rotulo(quadro, QStringLiteral("S1"), 440, 320, 10);
  valorS1_ = CaixaResultado(quadro, "valorS1", 466, 318, 70, CorCaixa::Botao, Formata(1.0, 4, 2));

  Rotulo(quadro,
         QStringLiteral("    Pode ser admitido um fluxo de ar bidimensional soprando no sentido \n"
                        "indicado na figura.\n"
                        "    Nos pontos A e C (Taludes) e no ponto A (Morros): S1=1.00 "),
         12, 400);

  voltar_ = BotaoVoltar(quadro, "SpeedButton5", 580, 480);
  continuar_ = BotaoContinuar(quadro, "SpeedButton4", 680, 480);

  // With embankments and hills, S1 belongs to the three boxes only once
  // "Calcular" has run on what they hold now.
  for (QLineEdit* caixa : {anguloTM_, alturaVTM_, compriTM_})
    connect(caixa, &QLineEdit::textChanged, this, [this] {
      if (OpcaoS1Selecionada() == 2) continuar_->setEnabled(false);
    });
}

void PaginaFatorS1::Check1_S1Click() { EscolheOpcaoS1(1); }
void PaginaFatorS1::Check2_S1Click() { EscolheOpcaoS1(2); }
void PaginaFatorS1::Check3_S1Click() { EscolheOpcaoS1(3); }

void PaginaFatorS1::EscolheOpcaoS1(int opcao) {
  sopralis::EscolheOpcaoS1(ctx_.projeto, opcao);
  const bool talude = opcao == 2;
  taludes_->setEnabled(talude);
  for (QLineEdit* caixa : {anguloTM_, alturaVTM_, compriTM_})
    PintaCaixa(caixa, talude ? CorCaixa::Janela : CorCaixa::Botao);
  // Flat terrain shows one decimal (1.0), the other two options two.
  valorS1_->setText(opcao == 1 ? Formata(ctx_.projeto.S1, 1, 1) : Formata(ctx_.projeto.S1, 1, 2));
  continuar_->setEnabled(!talude);
  if (talude) anguloTM_->setFocus();
}

void PaginaFatorS1::Button1Click() {
  continuar_->setEnabled(false);
  ctx_.executa(Etapa::S1);
}

void PaginaFatorS1::MostraS1() {
  valorS1_->setText(Formata(ctx_.projeto.S1, 4, 2));
  continuar_->setEnabled(true);
}

void PaginaFatorS1::SelecionaOpcaoS1(int opcao) { opcoes_->Seleciona(opcao); }
int PaginaFatorS1::OpcaoS1Selecionada() const { return opcoes_->Selecionado(); }

}  // namespace sopralis
