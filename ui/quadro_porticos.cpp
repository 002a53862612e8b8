/*
 * Builds a scrolling panel of result tables and picture slots once, then refills the same widgets
 * from a project. Atualiza writes the tables, has the governing frames drawn and keeps the images
 * in figuras_, which the copy buttons read when clicked, so a click copies what was drawn last.
 * The checkable button drives visibility: its toggled signal shows the panel and hides the
 * controls in ocultos_, or the reverse. Refilling and showing both end in Redimensiona, because
 * the contents change size with the data.
 */
#include "ui/quadro_porticos.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "diagrams/copia_figura.h"
#include "diagrams/desenha_porticos.h"
#include "engine/erros.h"
#include "engine/projeto.h"
#include "report/tabela_resultados.h"
#include "ui/montagem.h"
#include "ui/preenche_grade.h"
#include "ui/protecao.h"

namespace sopralis {

namespace {

constexpr QSize kTamanhoFigura(337, 180);

QLabel* Titulo(const QString& texto, QWidget* pai) {
  auto* titulo = new QLabel(texto, pai);
  titulo->setFont(FonteAplicacao());
  return titulo;
}

// A table as large as its cells: the panel scrolls, not the table.
QTableWidget* Grade(QWidget* pai, const char* nome) {
  auto* grade = NovaGrade(pai, nome);
  grade->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grade->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grade->horizontalHeader()->setFont(FonteAplicacao(7));
  return grade;
}

// The table at the size of all its rows and columns: the panel scrolls,
// not the table.
void Preenche(QTableWidget& grade, const QStringList& cabecalho, const QList<QStringList>& linhas) {
  PreencheGrade(grade, cabecalho, linhas);
  // The width is the sum of the columns plus the frame on both sides: columns of 60, 50 and 40
  // with a frame of 1 give 152. Grade turned the scroll bars off, so a smaller size would cut
  // cells off.
  int largura = 0;
  for (int c = 0; c < grade.columnCount(); ++c) largura += grade.columnWidth(c);
  grade.setFixedSize(largura + 2 * grade.frameWidth(), grade.horizontalHeader()->sizeHint().height() +
                                                           AlturaLinhaGrade * grade.rowCount() +
                                                           2 * grade.frameWidth());
}

}  // namespace

QuadroPorticos::QuadroPorticos(QWidget* pai, Dialogos& dialogos) : QScrollArea(pai) {
  setObjectName(QStringLiteral("QuadroPorticos"));
  setWidgetResizable(true);

  auto* conteudo = new QWidget(this);
  auto* coluna = new QVBoxLayout(conteudo);
  coluna->setContentsMargins(2, 4, 2, 4);
  coluna->addWidget(Titulo(QStringLiteral("Envoltória em todos os pórticos (kN/m)"), conteudo));
  envoltoria_ = Grade(conteudo, "EnvoltoriaPorticos");
  coluna->addWidget(envoltoria_, 0, Qt::AlignLeft);
  coluna->addWidget(
      Titulo(QStringLiteral(
                 "Cargas em cada pórtico, de x = 0 na empena C; o pórtico visto com a parede A à esquerda "
                 "(kN/m)"),
             conteudo));
  porticos_ = Grade(conteudo, "CargasPorticos");
  coluna->addWidget(porticos_, 0, Qt::AlignLeft);
  coluna->addWidget(Titulo(
      QStringLiteral("Pórtico governante de cada caso: o de maior carga em valor absoluto (no empate, o mais "
                     "próximo da empena C)"),
      conteudo));

  auto* grade = new QGridLayout;
  for (int i = 0; i < MaxCasosPortico; ++i) {
    Governante& g = governantes_[static_cast<std::size_t>(i)];
    g.quadro = new QGroupBox(conteudo);
    g.quadro->setObjectName(QStringLiteral("PorticoGovernante%1").arg(i + 1));
    g.quadro->setFont(FonteAplicacao());
    auto* dentro = new QVBoxLayout(g.quadro);
    g.figura = new QLabel(g.quadro);
    g.figura->setObjectName(QStringLiteral("FiguraPorticoGovernante%1").arg(i + 1));
    g.figura->setFixedSize(kTamanhoFigura);
    dentro->addWidget(g.figura);
    // The byte array owns the characters constData() points to, so it has to outlive the
    // BotaoCopiar call.
    const QByteArray nome = QStringLiteral("CopiarPorticoGovernante%1").arg(i + 1).toLatin1();
    g.copiar = BotaoCopiar(g.quadro, nome.constData(), 0, 0);
    g.copiar->setFixedSize(75, 23);
    dentro->addWidget(g.copiar, 0, Qt::AlignLeft);
    // The handler captures the index, not the image or the title, so it copies what Atualiza
    // stored last in that slot.
    LigaClique(g.copiar, dialogos, [this, i] {
      const Governante& copiado = governantes_[static_cast<std::size_t>(i)];
      CopiaFigura(figuras_[static_cast<std::size_t>(i)], copiado.quadro->title());
    });
    // Two slots to a row: i = 3 goes to row 1, column 1.
    grade->addWidget(g.quadro, i / 2, i % 2);
    g.quadro->setVisible(false);
  }
  coluna->addLayout(grade);
  coluna->addStretch();
  setWidget(conteudo);
  setVisible(false);

  // A child of the page and not of the panel, so hiding the panel leaves the button in place to
  // show it again.
  alterna_ = new QPushButton(QStringLiteral("&Todos os pórticos"), pai);
  alterna_->setObjectName(QStringLiteral("TodosPorticos"));
  alterna_->setFont(FontePagina(8));
  alterna_->setCheckable(true);
  alterna_->setToolTip(QStringLiteral(
      "Mostra a envoltória, as cargas em cada pórtico e o pórtico governante de cada caso no lugar das "
      "figuras da primeira faixa"));
  connect(alterna_, &QPushButton::toggled, this, [this](bool marcado) {
    setVisible(marcado);
    for (QWidget* controle : ocultos_) controle->setVisible(!marcado);
    // The panel shares its place with other widgets, hence raise(); the contents are sized again
    // because they may have been refilled while hidden.
    if (marcado) {
      raise();
      Redimensiona();
    }
  });
}

void QuadroPorticos::Atualiza(const Projeto& p, char separador) {
  // Outside the try below: an error here reaches the caller before either table is touched.
  const TabelaResultados tabela = MontaTabelaResultados(p, separador);
  Preenche(*envoltoria_, tabela.cabecalhoEnvoltoria, tabela.envoltoria);
  Preenche(*porticos_, tabela.cabecalhoPorticos, tabela.porticos);
  std::vector<LinhaPortico> porticos;
  try {
    porticos = CalculaPorticos(p);
  } catch (const ErroSopralis&) {
    // Loads that cannot be formed: no frame to draw, as the tables show none.
  }
  const std::vector<FiguraPortico> figuras = DesenhaPorticosGovernantes(porticos, separador);
  for (std::size_t i = 0; i < governantes_.size(); ++i) {
    Governante& g = governantes_[i];
    // Slots past the last picture are emptied and hidden, so nothing of an earlier project
    // lingers: with 3 pictures, indices 0 to 2 are filled and the rest cleared.
    const bool mostra = i < figuras.size();
    figuras_[i] = mostra ? QImage(figuras[i].figura) : QImage();
    g.quadro->setTitle(mostra ? figuras[i].titulo : QString());
    g.figura->setPixmap(mostra ? QPixmap::fromImage(figuras_[i]) : QPixmap());
    g.quadro->setVisible(mostra);
  }
  Redimensiona();
}

void QuadroPorticos::Redimensiona() {
  // A hidden widget's layout waits until it is shown, and the scroll area
  // sizes its contents from the layout: the contents take the size of what
  // they now hold at once, so that no part is laid over another.
  QWidget* conteudo = widget();
  conteudo->layout()->invalidate();
  conteudo->layout()->activate();
  // At least the viewport's size: a hint of 500 x 900 in a viewport of 700 x 400 gives 700 x 900.
  conteudo->resize(conteudo->sizeHint().expandedTo(viewport()->size()));
}

}  // namespace sopralis
