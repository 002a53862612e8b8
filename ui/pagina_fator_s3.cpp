/*
 * Builds the page for the group of use and shows S3 as soon as a group is clicked, with no button
 * to calculate it. Each click runs its slot, then EscolheGrupo, which lets the engine update the
 * project, and MostraS3 reads the factor back into the box. MostraS3Inicial writes a fixed 1 to
 * the box without touching the project, so box and project can differ until MostraS3 runs again.
 */
#include "ui/pagina_fator_s3.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "engine/campos.h"
#include "engine/fator_s3.h"
#include "engine/projeto.h"
#include "ui/botao_opcao.h"
#include "ui/formato.h"
#include "ui/montagem.h"

namespace sopralis {

namespace {

// NBR 6123, Tabela 3: the groups of use.
const char* const kDescricaoGrupo[5] = {
    "Edificações cuja ruína total ou parcial pode afetar a segurança ou possibilidade de socorro \n"
    "a pessoas após uma tempestade destrutiva (hospitais, quartéis de bombeiros, centrais de \n"
    "comunicação, etc)",
    "Edificações para hotéis e residências. Edificações para comércio e industria com alto fator \n"
    "de ocupação",
    "Edificações e instalações industriais com baixo fator de ocupação (depósitos, silos, \n"
    "construções rurais, etc)",
    "Vedações (telhas, vidros, painéis de vedação, etc)",
    "Edificações temporárias. Estruturas dos grupos 1 a 3 durante a construção",
};

}  // namespace

PaginaFatorS3::PaginaFatorS3(ContextoPagina contexto, QWidget* pai)
    : QWidget(pai), ctx_(contexto), grupos_(new GrupoOpcoes(contexto.dialogos, this)) {
  setObjectName(QStringLiteral("TabSheet5"));
  auto* quadro = QuadroDaPagina(this, QStringLiteral("Fator Estátistico"));
  auto* coluna = new QVBoxLayout(quadro);
  coluna->setContentsMargins(8, 0, 6, 6);
  auto* grupo = Grupo(quadro, QStringLiteral("Fator S3"));
  grupo->setMinimumHeight(330);
  coluna->addWidget(grupo);
  auto* grade = new QGridLayout(grupo);
  grade->setContentsMargins(10, 4, 10, 10);
  grade->setHorizontalSpacing(8);
  grade->setVerticalSpacing(12);
  grade->setColumnMinimumWidth(0, 62);
  grade->addWidget(Rotulo(grupo, QStringLiteral("Grupo")), 0, 0);
  grade->addWidget(Rotulo(grupo, QStringLiteral("Descrição")), 0, 1, 1, 2);
  // Entry n is the slot of group n + 1, in the order of kDescricaoGrupo. The button "4" has n = 3
  // and so reaches grupo4Click.
  static constexpr void (PaginaFatorS3::*kClique[5])() = {
      &PaginaFatorS3::grupo1Click, &PaginaFatorS3::grupo2Click, &PaginaFatorS3::grupo3Click,
      &PaginaFatorS3::grupo4Click, &PaginaFatorS3::grupo5Click};
  for (int n = 0; n < 5; ++n) {
    auto* opcao = Opcao(grupo, NomeBotao(Campo::Grupo, n + 1), QString::number(n + 1));
    grade->addWidget(opcao, n + 1, 0, Qt::AlignLeft | Qt::AlignTop);
    grade->addWidget(Rotulo(grupo, QString::fromUtf8(kDescricaoGrupo[n])), n + 1, 1, 1, 2, Qt::AlignTop);
    // Group 2 starts checked, before its action is attached: the action would end in MostraS3, and
    // valorS3_ is created after this loop. The mark alone therefore tells the engine nothing.
    if (n == 1) opcao->setChecked(true);
    grupos_->Adiciona(opcao, [this, n] { (this->*kClique[n])(); });
  }
  auto* linhaS3 = new QHBoxLayout;
  linhaS3->addWidget(Rotulo(grupo, QStringLiteral("S3"), 10));
  valorS3_ = CaixaResultado(grupo, "valorS3", 70);
  linhaS3->addWidget(valorS3_);
  linhaS3->addStretch(1);
  // Rows 1 to 5 hold the groups, so the result goes in row 6 and the empty row 7 takes the spare
  // height.
  grade->addLayout(linhaS3, 6, 1, 1, 2);
  grade->setColumnStretch(2, 1);
  grade->setRowStretch(7, 1);
  coluna->addStretch(1);

  voltar_ = BotaoVoltar(quadro, "SpeedButton9");
  continuar_ = BotaoContinuar(quadro, "SpeedButton8");
  LinhaDosBotoes(coluna, voltar_, continuar_);
}

// The engine call has to come first, because MostraS3 shows whatever S3 the project holds at that
// moment. The qualifier picks the engine's function instead of this member of the same name.
void PaginaFatorS3::EscolheGrupo(int n) {
  sopralis::EscolheGrupo(ctx_.projeto, n);
  MostraS3();
}

// Writes the box and nothing else, so it can be called again at any time once the page is built.
void PaginaFatorS3::MostraS3() { valorS3_->setText(Formata(ctx_.projeto.S3, 3, 2)); }

// "1.00" with the locale's separator, as every other number on the pages.
void PaginaFatorS3::MostraS3Inicial() { valorS3_->setText(Formata(1.0, 3, 2)); }

void PaginaFatorS3::grupo1Click() { EscolheGrupo(1); }
void PaginaFatorS3::grupo2Click() { EscolheGrupo(2); }
void PaginaFatorS3::grupo3Click() { EscolheGrupo(3); }
void PaginaFatorS3::grupo4Click() { EscolheGrupo(4); }
void PaginaFatorS3::grupo5Click() { EscolheGrupo(5); }

void PaginaFatorS3::SelecionaGrupo(int n) { grupos_->Seleciona(n); }
int PaginaFatorS3::GrupoSelecionado() const { return grupos_->Selecionado(); }

}  // namespace sopralis
