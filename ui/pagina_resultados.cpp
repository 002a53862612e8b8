#include "ui/pagina_resultados.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "ui/formato.h"
#include "ui/icones_botoes.h"
#include "ui/montagem.h"
#include "ui/preenche_grade.h"

namespace sopralis {

namespace {

// A table at least as high as its rows need at the window's starting size;
// it takes whatever width it is given.
QTableWidget* Grade(QWidget* pai, const char* nome, int largura, int altura) {
  auto* grade = NovaGrade(pai, nome);
  grade->setMinimumSize(largura / 2, altura);
  grade->resize(largura, altura);
  grade->horizontalHeader()->setStretchLastSection(true);
  grade->horizontalHeader()->setFont(FonteAplicacao());
  return grade;
}

}  // namespace

PaginaResultados::PaginaResultados(const ContextoPagina& contexto, QWidget* pai)
    : QWidget(pai), projeto_(contexto.projeto) {
  setObjectName(QStringLiteral("TabSheet11"));
  auto* quadro = QuadroDaPagina(this, QStringLiteral("Relatório Sopralis"));
  auto* coluna = new QVBoxLayout(quadro);
  coluna->setContentsMargins(8, 2, 8, 6);
  auto* fila = new QHBoxLayout;
  fila->setSpacing(12);
  coluna->addLayout(fila, 1);
  const auto titulo = [&](const QString& texto) {
    auto* rotulo = new QLabel(texto, quadro);
    rotulo->setFont(FonteAplicacao());
    return rotulo;
  };

  // On the left the factors (ten rows when the two winds have their own
  // S2, Vk and q) and the findings of the Cpi check.
  auto* esquerda = new QVBoxLayout;
  esquerda->setSpacing(2);
  fila->addLayout(esquerda, 240);
  esquerda->addWidget(titulo(QStringLiteral("Fatores, Vk e q")));
  fatores_ = Grade(quadro, "TabelaFatores", 240, 214);
  fatores_->setMaximumHeight(214);
  esquerda->addWidget(fatores_);
  esquerda->addSpacing(6);
  constatacoes_ = RotuloRolavel(quadro, "ConstatacoesCpi", 210);
  constatacoes_->setFont(FonteAplicacao());
  auto* rolagem = quadro->findChild<QWidget*>(QStringLiteral("ConstatacoesCpiRolagem"));
  rolagem->setMinimumHeight(100);
  rolagem->setMaximumHeight(QWIDGETSIZE_MAX);
  esquerda->addWidget(rolagem, 1);

  // On the right the loads of the first strip's frame and, below, the
  // envelope over every frame line; the loads of each frame are in the
  // copied table and in the report.
  auto* direita = new QVBoxLayout;
  direita->setSpacing(2);
  fila->addLayout(direita, 510);
  direita->addWidget(
      titulo(QStringLiteral("Cargas no pórtico da primeira faixa, largura p (+ pressão, − sucção)")));
  cargas_ = Grade(quadro, "TabelaCargas", 510, 188);
  direita->addWidget(cargas_, 3);
  direita->addSpacing(2);
  direita->addWidget(titulo(QStringLiteral("Envoltória em todos os pórticos (kN/m)")));
  envoltoria_ = Grade(quadro, "TabelaEnvoltoria", 510, 124);
  direita->addWidget(envoltoria_, 2);

  auto* acoes = new QHBoxLayout;
  acoes->setContentsMargins(0, 6, 0, 0);
  copiar_ = Botao(quadro, "CopiarTabela", QStringLiteral("Copiar &tabela"), QSize(110, 25));
  copiar_->setToolTip(
      QStringLiteral("Copia a tabela para a área de transferência (planilha ou editor de texto)"));
  connect(copiar_, &QPushButton::clicked, this, &PaginaResultados::CopiarTabelaClick);
  dados_ = Botao(quadro, "DadosProjetoResultados", QStringLiteral("Dados do projeto..."), QSize(120, 25));
  acoes->addWidget(copiar_);
  acoes->addSpacing(10);
  acoes->addWidget(dados_);
  acoes->addStretch(1);
  direita->addLayout(acoes);

  gerar_ = Botao(quadro, "Button4", QStringLiteral("Gerar &Relatório"), QSize(150, 40));
  gerar_->setFont(FontePagina(10, true));
  gerar_->setIcon(Icone(IconeBotao::Lista));
  auto* linhaGerar = new QHBoxLayout;
  linhaGerar->setContentsMargins(54, 22, 0, 0);
  linhaGerar->addWidget(gerar_);
  linhaGerar->addStretch(1);
  direita->addLayout(linhaGerar);
  voltar_ = BotaoVoltar(quadro, "SpeedButton22");
  continuar_ = BotaoContinuar(quadro, "ContinuaVedacoes");
  LinhaDosBotoes(coluna, voltar_, continuar_);
  Atualiza();
}

void PaginaResultados::Atualiza(const QStringList& constatacoes) {
  tabela_ = MontaTabelaResultados(projeto_, SeparadorDecimal(), constatacoes);
  PreencheGrade(*fatores_, tabela_.cabecalhoFatores, tabela_.fatores);
  PreencheGrade(*cargas_, tabela_.cabecalhoCargas, tabela_.cargas);
  PreencheGrade(*envoltoria_, tabela_.cabecalhoEnvoltoria, tabela_.envoltoria);
  constatacoes_->setText(tabela_.constatacoes.join(QStringLiteral("\n\n")));
}

void PaginaResultados::CopiarTabelaClick() { CopiaTabela(tabela_); }

}  // namespace sopralis
