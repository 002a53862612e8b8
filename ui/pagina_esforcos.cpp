/*
 * Shows the wind loads on the frame for four load cases in a grid of two rows, one for each wind,
 * and two columns, one for each Cpi. The case number, 0 to 3, ties everything together: it indexes
 * the pictures and their frames and selects the title. DesenhaEsforcos draws from the project into
 * the shared images, then renews the titles, the wind headings, the panel of frame lines and the
 * findings on the chosen Cpi rule. The panel shares the pictures' cells.
 */
#include "ui/pagina_esforcos.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <string>
#include <vector>

#include "diagrams/copia_figura.h"
#include "diagrams/desenha_combinacoes.h"
#include "engine/casos.h"
#include "engine/cpi_direcoes.h"
#include "engine/projeto.h"
#include "report/aviso_desatualizado.h"
#include "ui/caixa_figura.h"
#include "ui/figuras_janela.h"
#include "ui/formato.h"
#include "ui/montagem.h"
#include "ui/protecao.h"
#include "ui/quadro_porticos.h"

namespace sopralis {

PaginaEsforcos::PaginaEsforcos(ContextoPagina contexto, QWidget* pai) : QWidget(pai), ctx_(contexto) {
  setObjectName(QStringLiteral("TabSheet10"));
  auto* quadro = QuadroDaPagina(this, QStringLiteral("Esforços resultantes"));
  FigurasSobDemanda& f = ctx_.figuras;
  auto* coluna = new QVBoxLayout(quadro);
  coluna->setContentsMargins(6, 0, 6, 4);
  auto* grade = new QGridLayout;
  grade->setHorizontalSpacing(9);
  grade->setVerticalSpacing(2);
  coluna->addLayout(grade, 1);

  struct Caso {
    const char* quadro;
    int cpi;
    const char* figura;
    std::function<const QImage&()> imagem;
    const char* botao;
    int fila, col;
  };
  // The order must follow the engine's case numbers, because DesenhaEsforcos puts the title of
  // case i on frame i. In the grid the pictures take rows 1 and 4, and rows 0 and 3 hold the wind
  // headings.
  const Caso casos[4] = {{"Esforco_0_cpi1", 1, "Resulta1", f.Fonte(&Figuras::Resulta1), "BitBtn10", 1, 0},
                         {"Esforco_0_cpi2", 2, "Resulta2", f.Fonte(&Figuras::Resulta2), "BitBtn11", 1, 1},
                         {"Esforco_90_cpi1", 1, "Resulta3", f.Fonte(&Figuras::Resulta3), "BitBtn14", 4, 0},
                         {"Esforco_90_cpi2", 2, "Resulta4", f.Fonte(&Figuras::Resulta4), "BitBtn15", 4, 1}};
  // Above the pictures, beside the first heading: every finding of the Cpi
  // check, however many; the two lines scroll.
  auto* topo = new QHBoxLayout;
  linhaVento_[0] = Rotulo(quadro, QStringLiteral("Vento 0°"), 10);
  topo->addWidget(linhaVento_[0], 0, Qt::AlignTop);
  topo->addSpacing(20);
  avisoCpi_ = RotuloRolavel(quadro, "avisoCpi", 30);
  // The scrolling container, not the label inside it, goes into the layout. It is found by its
  // object name, which is the label's name followed by "Rolagem", so the two strings must change
  // together.
  topo->addWidget(quadro->findChild<QWidget*>(QStringLiteral("avisoCpiRolagem")), 1);
  grade->addLayout(topo, 0, 0, 1, 2);
  linhaVento_[1] = Rotulo(quadro, QStringLiteral("Vento 90°"), 10);
  grade->addWidget(linhaVento_[1], 3, 0, 1, 2);
  grade->setRowMinimumHeight(3, 24);
  QPushButton* copiar[4];
  for (int i = 0; i < 4; ++i) {
    const Caso& c = casos[i];
    // The plain "Cpi 1" or "Cpi 2" is only a starting title; DesenhaEsforcos replaces it.
    quadroCaso_[i] = Grupo(quadro, QStringLiteral("Cpi %1").arg(c.cpi), c.quadro);
    resulta_[i] = new CaixaFigura(quadroCaso_[i], c.figura, c.imagem, 0, 0, 337, 180);
    auto* dentro = new QVBoxLayout(quadroCaso_[i]);
    dentro->setContentsMargins(11, 2, 11, 4);
    dentro->addWidget(resulta_[i]);
    grade->addWidget(quadroCaso_[i], c.fila, c.col);
    copiar[i] = BotaoCopiar(quadro, c.botao);
    // Each button goes in the row below its picture, 2 or 5. The fourth is left out because it
    // shares row 5 with the navigation buttons, in a layout of its own.
    if (i < 3) grade->addWidget(copiar[i], c.fila + 1, c.col, Qt::AlignLeft);
  }
  // The pictures fill the page down to its buttons, which share the row of
  // the last "Copiar".
  voltar_ = BotaoVoltar(quadro, "SpeedButton18");
  continuar_ = BotaoContinuar(quadro, "SpeedButton21");
  auto* ultima = new QHBoxLayout;
  ultima->addWidget(copiar[3]);
  ultima->addStretch(1);
  // Every frame line, shown over the first-strip pictures by its button
  // beside "Voltar".
  porticos_ = new QuadroPorticos(quadro, ctx_.dialogos);
  // Rows 0 to 4 over both columns are the very cells of the headings and pictures, so the panel
  // lies over them and leaves row 5 free for the buttons.
  grade->addWidget(porticos_, 0, 0, 5, 2);
  // These two copy buttons are in row 5, outside the area the panel covers, so they have to be
  // named to it. The first two are in row 2, underneath it.
  porticos_->OcultaComOPainel({copiar[2], copiar[3]});
  ultima->addWidget(porticos_->alterna());
  ultima->addSpacing(4);
  ultima->addWidget(voltar_);
  ultima->addSpacing(10);
  ultima->addWidget(continuar_);
  grade->addLayout(ultima, 5, 1);
  // Rows 1 and 4 have equal stretch, so spare height is divided evenly between the two rows of
  // pictures.
  grade->setRowStretch(1, 1);
  grade->setRowStretch(4, 1);

  // Clean template of the four pictures, kept with the page.
  auto* auxiliar = Grupo(quadro, QStringLiteral("Imagem Auxiliar"), 740, 36, 44, 60);
  new CaixaFigura(auxiliar, "Aux_Rea", f.Fonte(&Figuras::Aux_Rea), 2, 16, 40, 42);
  auxiliar->setVisible(false);

  LigaClique(copiar[0], ctx_.dialogos, [this] { BitBtn10Click(); });
  LigaClique(copiar[1], ctx_.dialogos, [this] { BitBtn11Click(); });
  // Buttons are connected by their position in the table, not by name: those named BitBtn14 and
  // BitBtn15 lead to BitBtn12Click and BitBtn13Click.
  LigaClique(copiar[2], ctx_.dialogos, [this] { BitBtn12Click(); });
  LigaClique(copiar[3], ctx_.dialogos, [this] { BitBtn13Click(); });

  avisoCpi_->setFont(FontePagina(7));
  PintaAviso(avisoCpi_);
  avisoCpi_->setVisible(false);
}

void PaginaEsforcos::DesenhaEsforcos() {
  const Projeto& p = ctx_.projeto;
  // Read once, so the pictures, titles and findings of one redraw use the same decimal separator.
  const char separador = SeparadorDecimal();
  sopralis::DesenhaEsforcos(ctx_.figuras(), p, separador);
  for (CaixaFigura* caixa : resulta_) caixa->update();
  porticos_->Atualiza(p, separador);
  for (int caso = 0; caso < NumCasos; ++caso) quadroCaso_[caso]->setTitle(TituloCaso(p, caso, separador));
  // Under rule 9 each row holds a wind and its opposite.
  const bool direcoes = CasosPorDirecao(p);
  linhaVento_[0]->setText(direcoes ? QStringLiteral("Vento 0° e 180°") : QStringLiteral("Vento 0°"));
  linhaVento_[1]->setText(direcoes ? QStringLiteral("Vento 90° e 270°") : QStringLiteral("Vento 90°"));
  // The check of the chosen rule against the balance in each direction:
  // advice beside the loads, not a refusal.
  const std::vector<std::string> achados = VerificacaoCpi(p, separador);
  QStringList linhas;
  for (const std::string& achado : achados) linhas << QString::fromStdString(achado);
  avisoCpi_->setText(linhas.join(QLatin1Char('\n')));
  // The scrolling area may show only part of the findings; the tooltip carries the whole text.
  avisoCpi_->setToolTip(avisoCpi_->text());
  avisoCpi_->setVisible(!linhas.isEmpty());
}

namespace {

// The copy of a case's picture, under the page's subject and the case.
void CopiaDoCaso(const QImage& figura, const Projeto& p, int caso) {
  CopiaFigura(figura, QStringLiteral("Esforços - ") + TituloCasoPorExtenso(p, caso, SeparadorDecimal()));
}

}  // namespace

// Each slot pairs an image with its case number, and the pairs must match the table in the
// constructor, or a copy would carry another case's title.
void PaginaEsforcos::BitBtn10Click() { CopiaDoCaso(ctx_.figuras().Resulta1, ctx_.projeto, Vento0Cpi1); }
void PaginaEsforcos::BitBtn11Click() { CopiaDoCaso(ctx_.figuras().Resulta2, ctx_.projeto, Vento0Cpi2); }
void PaginaEsforcos::BitBtn12Click() { CopiaDoCaso(ctx_.figuras().Resulta3, ctx_.projeto, Vento90Cpi1); }
void PaginaEsforcos::BitBtn13Click() { CopiaDoCaso(ctx_.figuras().Resulta4, ctx_.projeto, Vento90Cpi2); }

}  // namespace sopralis
