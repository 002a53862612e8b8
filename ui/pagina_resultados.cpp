#include "ui/pagina_resultados.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "ui/formato.h"
#include "ui/icones_botoes.h"
#include "ui/montagem.h"

namespace sopralis {

namespace {

QTableWidget* Grade(QWidget* pai, const char* nome, int x, int y, int largura, int altura) {
  auto* grade = new QTableWidget(pai);
  grade->setObjectName(QString::fromLatin1(nome));
  grade->setGeometry(x, y, largura, altura);
  grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grade->setSelectionMode(QAbstractItemView::ContiguousSelection);
  grade->verticalHeader()->setVisible(false);
  grade->verticalHeader()->setDefaultSectionSize(19);
  grade->horizontalHeader()->setStretchLastSection(true);
  grade->setFont(FontePagina(8, false));
  grade->horizontalHeader()->setFont(FonteAplicacao());
  return grade;
}

void Preenche(QTableWidget& grade, const QStringList& cabecalho, const QList<QStringList>& linhas) {
  grade.clear();
  grade.setColumnCount(static_cast<int>(cabecalho.size()));
  grade.setRowCount(static_cast<int>(linhas.size()));
  grade.setHorizontalHeaderLabels(cabecalho);
  for (int l = 0; l < linhas.size(); ++l) {
    for (int c = 0; c < linhas[l].size(); ++c) {
      auto* item = new QTableWidgetItem(linhas[l][c]);
      // Numbers to the right, so that their decimals line up.
      const bool numero = !linhas[l][c].isEmpty() && (linhas[l][c][0].isDigit() || linhas[l][c][0] == u'-');
      item->setTextAlignment(Qt::AlignVCenter | (numero ? Qt::AlignRight : Qt::AlignLeft));
      grade.setItem(l, c, item);
    }
  }
  grade.resizeColumnsToContents();
}

}  // namespace

PaginaResultados::PaginaResultados(const ContextoPagina& contexto, QWidget* pai)
    : QWidget(pai), projeto_(contexto.projeto) {
  setObjectName(QStringLiteral("TabSheet11"));
  auto* quadro = QuadroFixo(this, QStringLiteral("Relatório Sopralis"));

  auto* tituloFatores = new QLabel(QStringLiteral("Fatores, Vk e q"), quadro);
  tituloFatores->setFont(FonteAplicacao());
  tituloFatores->setGeometry(12, 18, 240, 16);
  // Ten rows when the two winds have their own S2, Vk and q.
  fatores_ = Grade(quadro, "TabelaFatores", 12, 36, 240, 214);
  constatacoes_ = RotuloRolavel(quadro, "ConstatacoesCpi", 12, 258, 240, 210);
  constatacoes_->setFont(FonteAplicacao());

  auto* tituloCargas = new QLabel(
      QStringLiteral("Cargas no pórtico da primeira faixa, largura p (+ pressão, − sucção)"), quadro);
  tituloCargas->setFont(FonteAplicacao());
  tituloCargas->setGeometry(264, 18, 510, 16);
  cargas_ = Grade(quadro, "TabelaCargas", 264, 36, 510, 188);
  // Below it, the envelope over every frame line; the loads of each frame
  // are in the copied table and in the report.
  auto* tituloEnvoltoria = new QLabel(QStringLiteral("Envoltória em todos os pórticos (kN/m)"), quadro);
  tituloEnvoltoria->setFont(FonteAplicacao());
  tituloEnvoltoria->setGeometry(264, 228, 510, 16);
  envoltoria_ = Grade(quadro, "TabelaEnvoltoria", 264, 246, 510, 124);

  copiar_ = Botao(quadro, "CopiarTabela", QStringLiteral("Copiar &tabela"), 264, 376, 110, 25);
  copiar_->setToolTip(
      QStringLiteral("Copia a tabela para a área de transferência (planilha ou editor de texto)"));
  connect(copiar_, &QPushButton::clicked, this, &PaginaResultados::CopiarTabelaClick);
  dados_ = Botao(quadro, "DadosProjetoResultados", QStringLiteral("Dados do projeto..."), 384, 376, 120, 25);

  gerar_ = Botao(quadro, "Button4", QStringLiteral("Gerar &Relatório"), 318, 430, 150, 40);
  gerar_->setFont(FontePagina(10, true));
  gerar_->setIcon(Icone(IconeBotao::Lista));
  voltar_ = BotaoVoltar(quadro, "SpeedButton22", 680, 480);
  Atualiza();
}

void PaginaResultados::Atualiza(const QStringList& constatacoes) {
  tabela_ = MontaTabelaResultados(projeto_, SeparadorDecimal(), constatacoes);
  Preenche(*fatores_, tabela_.cabecalhoFatores, tabela_.fatores);
  Preenche(*cargas_, tabela_.cabecalhoCargas, tabela_.cargas);
  Preenche(*envoltoria_, tabela_.cabecalhoEnvoltoria, tabela_.envoltoria);
  constatacoes_->setText(tabela_.constatacoes.join(QStringLiteral("\n\n")));
}

void PaginaResultados::CopiarTabelaClick() { CopiaTabela(tabela_); }

}  // namespace sopralis
