/*
 * Shows the four combination cases as pictures in two rows, one per wind, each with a button that
 * copies it. The constructor builds the controls once, with provisional titles; DesenhaCombinacoes
 * then sets titles and headings from the project record and redraws the shared images that the
 * picture boxes show. The copy slots read those same images, so a copy holds what was last drawn.
 * It must therefore be called again whenever the project's results change.
 */
#include "ui/pagina_combinacoes.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "diagrams/copia_figura.h"
#include "diagrams/desenha_combinacoes.h"
#include "engine/casos.h"
#include "engine/projeto.h"
#include "ui/caixa_figura.h"
#include "ui/figuras_janela.h"
#include "ui/formato.h"
#include "ui/montagem.h"
#include "ui/protecao.h"

namespace sopralis {

namespace {

QFrame* Separador(QWidget* pai) {
  auto* linha = new QFrame(pai);
  linha->setFrameShape(QFrame::HLine);
  linha->setFrameShadow(QFrame::Sunken);
  return linha;
}

}  // namespace

PaginaCombinacoes::PaginaCombinacoes(ContextoPagina contexto, QWidget* pai) : QWidget(pai), ctx_(contexto) {
  setObjectName(QStringLiteral("TabSheet9"));
  auto* quadro = QuadroDaPagina(this, QStringLiteral("Combinação dos Coeficientes de Pressão"));
  FigurasSobDemanda& f = ctx_.figuras;
  auto* coluna = new QVBoxLayout(quadro);
  coluna->setContentsMargins(6, 0, 6, 6);
  // Each wind's row: its heading, a rule, and the two cases, each with its
  // "Copiar" at the bottom right of its picture.
  auto* grade = new QGridLayout;
  grade->setHorizontalSpacing(6);
  grade->setVerticalSpacing(4);
  coluna->addLayout(grade, 1);

  // Builds one case and hands its picture box and button back through the last two pointers. The
  // picture goes in column col and the button in col + 1, so cases start at column 0 or 2. The
  // locals are captured by reference, so the lambda is good only inside the constructor.
  const auto caso = [&](const char* nomeGrupo, int numeroCpi, const char* nomeFigura,
                        std::function<const QImage&()> figura, const char* nomeBotao, int fila, int col,
                        CaixaFigura** caixa, QPushButton** copiar) {
    auto* grupo = Grupo(quadro, QStringLiteral("Cpi %1").arg(numeroCpi), nomeGrupo);
    *caixa = new CaixaFigura(grupo, nomeFigura, figura, 0, 0, 250, 160);
    auto* dentro = new QVBoxLayout(grupo);
    dentro->setContentsMargins(11, 2, 11, 6);
    dentro->addWidget(*caixa);
    grade->addWidget(grupo, fila, col);
    *copiar = BotaoCopiar(quadro, nomeBotao);
    grade->addWidget(*copiar, fila, col + 1, Qt::AlignBottom | Qt::AlignLeft);
    return grupo;
  };
  // Takes two grid rows, heading and rule, across all four columns. A heading at row 4 puts its
  // rule at row 5 and its pictures at row 6.
  const auto vento = [&](int n, const QString& texto, int fila) {
    linhaVento_[n] = Rotulo(quadro, texto, 10);
    grade->addWidget(linhaVento_[n], fila, 0, 1, 4);
    grade->addWidget(Separador(quadro), fila + 1, 0, 1, 4);
  };

  vento(0, QStringLiteral("Vento 0°"), 0);
  // Needed only until the clicks are connected below; the buttons themselves belong to the frame.
  QPushButton* copiar[4];
  vento0Cpi1_ = caso("Vento_0_Cpi1", 1, "Comb_0_1", f.Fonte(&Figuras::Comb_0_1), "BitBtn6", 2, 0, &comb_[0],
                     &copiar[0]);
  vento0Cpi2_ = caso("Vento_0_Cpi2", 2, "Comb_0_2", f.Fonte(&Figuras::Comb_0_2), "BitBtn7", 2, 2, &comb_[1],
                     &copiar[1]);
  // Row 3 holds no widget and serves as the gap between the two winds.
  grade->setRowMinimumHeight(3, 16);
  vento(1, QStringLiteral("Vento 90°"), 4);
  vento90Cpi1_ = caso("Vento_90_Cpi1", 1, "Comb_90_1", f.Fonte(&Figuras::Comb_90_1), "BitBtn8", 6, 0,
                      &comb_[2], &copiar[2]);
  vento90Cpi2_ = caso("Vento_90_Cpi2", 2, "Comb_90_2", f.Fonte(&Figuras::Comb_90_2), "BitBtn9", 6, 2,
                      &comb_[3], &copiar[3]);
  // Spare width goes equally to the two picture columns, and spare height to the two picture rows;
  // buttons, headings and rules keep their size.
  grade->setColumnStretch(0, 1);
  grade->setColumnStretch(2, 1);
  grade->setRowStretch(2, 1);
  grade->setRowStretch(6, 1);

  // Clean templates of the four pictures, kept with the page.
  auto* auxiliares = Grupo(quadro, QStringLiteral("Imagens Auxiliares"), 10, 470, 100, 50);
  new CaixaFigura(auxiliares, "Image_Aux0", f.Fonte(&Figuras::Image_Aux0), 8, 14, 33, 33);
  new CaixaFigura(auxiliares, "Image_Aux90", f.Fonte(&Figuras::Image_Aux90), 50, 14, 33, 33);
  // The group is in no layout, and hiding it explicitly keeps it from appearing when the page is
  // shown.
  auxiliares->setVisible(false);

  LigaClique(copiar[0], ctx_.dialogos, [this] { BitBtn6Click(); });
  LigaClique(copiar[1], ctx_.dialogos, [this] { BitBtn7Click(); });
  LigaClique(copiar[2], ctx_.dialogos, [this] { BitBtn8Click(); });
  LigaClique(copiar[3], ctx_.dialogos, [this] { BitBtn9Click(); });

  voltar_ = BotaoVoltar(quadro, "SpeedButton25");
  continuar_ = BotaoContinuar(quadro, "SpeedButton26");
  LinhaDosBotoes(coluna, voltar_, continuar_);
}

void PaginaCombinacoes::DesenhaCombinacoes() {
  const Projeto& p = ctx_.projeto;
  // Read once, so that titles and pictures of one redraw use the same decimal separator.
  const char separador = SeparadorDecimal();
  vento0Cpi1_->setTitle(TituloCaso(p, Vento0Cpi1, separador));
  vento0Cpi2_->setTitle(TituloCaso(p, Vento0Cpi2, separador));
  vento90Cpi1_->setTitle(TituloCaso(p, Vento90Cpi1, separador));
  vento90Cpi2_->setTitle(TituloCaso(p, Vento90Cpi2, separador));
  // Under rule 9 each row holds a wind and its opposite.
  const bool direcoes = CasosPorDirecao(p);
  // Both texts are set on every call, since the page may have shown the other form for an earlier
  // state of the project.
  linhaVento_[0]->setText(direcoes ? QStringLiteral("Vento 0° e 180°") : QStringLiteral("Vento 0°"));
  linhaVento_[1]->setText(direcoes ? QStringLiteral("Vento 90° e 270°") : QStringLiteral("Vento 90°"));
  // The qualifier is needed: inside the class the plain name means this method, which hides the
  // free function.
  sopralis::DesenhaCombinacoes(ctx_.figuras(), p, separador);
  // Drawing changes only the images; the boxes must be told to repaint.
  for (CaixaFigura* caixa : comb_) caixa->update();
}

namespace {

// The copy of a case's picture, under the page's subject and the case.
void CopiaDoCaso(const QImage& figura, const Projeto& p, int caso) {
  // The caption is composed at the click, from the project as it stands then.
  CopiaFigura(figura, QStringLiteral("Combinação dos coeficientes - ") + TituloCasoPorExtenso(p, caso, SeparadorDecimal()));
}

}  // namespace

// In each slot the image and the case number must name the same case, or the copy would carry
// another case's caption.
void PaginaCombinacoes::BitBtn6Click() { CopiaDoCaso(ctx_.figuras().Comb_0_1, ctx_.projeto, Vento0Cpi1); }
void PaginaCombinacoes::BitBtn7Click() { CopiaDoCaso(ctx_.figuras().Comb_0_2, ctx_.projeto, Vento0Cpi2); }
void PaginaCombinacoes::BitBtn8Click() { CopiaDoCaso(ctx_.figuras().Comb_90_1, ctx_.projeto, Vento90Cpi1); }
void PaginaCombinacoes::BitBtn9Click() { CopiaDoCaso(ctx_.figuras().Comb_90_2, ctx_.projeto, Vento90Cpi2); }

}  // namespace sopralis
