/*
 * Builds the page that shows the wall external pressure coefficients as two pictures, one for each
 * wind, beside a box with their mean. The constructor only assembles widgets and calculates
 * nothing. DesenhaCpeParedes later paints the project's values into the shared images and
 * refreshes what is on screen, and the copy slots read those same images, so a copy shows whatever
 * was drawn last.
 */
#include "ui/pagina_cpe_paredes.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "diagrams/copia_figura.h"
#include "engine/projeto.h"
#include "ui/caixa_figura.h"
#include "ui/figuras_janela.h"
#include "ui/formato.h"
#include "ui/montagem.h"
#include "ui/protecao.h"

namespace sopralis {

PaginaCpeParedes::PaginaCpeParedes(ContextoPagina contexto, QWidget* pai) : QWidget(pai), ctx_(contexto) {
  setObjectName(QStringLiteral("TabSheet6"));
  auto* quadro = QuadroDaPagina(this, QStringLiteral("Coeficiente de pressão externa - Paredes"));
  auto* coluna = new QVBoxLayout(quadro);
  coluna->setContentsMargins(6, 2, 6, 6);
  auto* fila = new QHBoxLayout;
  fila->setSpacing(10);
  coluna->addLayout(fila, 1);

  auto* vento0 = Grupo(quadro, QStringLiteral("Vento 0°"));
  cpeP0_ = new CaixaFigura(vento0, "Cpe_P_0", ctx_.figuras.Fonte(&Figuras::Cpe_P_0), 0, 0, 270, 386);
  auto* copiar0 = BotaoCopiar(vento0, "BitBtn1");
  // The stretch factors repeat the nominal picture widths, so the two groups share the row in the
  // ratio 270 to 290: out of 560 px they get 270 and 290, as far as their minimum sizes allow.
  fila->addWidget(ComFiguraECopiar(vento0, cpeP0_, copiar0), 270);

  auto* vento90 = Grupo(quadro, QStringLiteral("Vento 90°"));
  cpeP90_ = new CaixaFigura(vento90, "Cpe_P_90", ctx_.figuras.Fonte(&Figuras::Cpe_P_90), 0, 0, 290, 350);
  auto* copiar90 = BotaoCopiar(vento90, "BitBtn2");
  fila->addWidget(ComFiguraECopiar(vento90, cpeP90_, copiar90), 290);

  auto* medio = new QVBoxLayout;
  medio->setContentsMargins(4, 22, 0, 0);
  medio->addWidget(Rotulo(quadro, QStringLiteral("Cpe médio"), 9));
  valorCpeP_ = CaixaResultado(quadro, "valorCpeP", 80);
  medio->addWidget(valorCpeP_);
  medio->addStretch(1);
  fila->addLayout(medio);

  LigaClique(copiar0, ctx_.dialogos, [this] { BitBtn1Click(); });
  LigaClique(copiar90, ctx_.dialogos, [this] { BitBtn2Click(); });

  voltar_ = BotaoVoltar(quadro, "SpeedButton11");
  continuar_ = BotaoContinuar(quadro, "SpeedButton10");
  LinhaDosBotoes(coluna, voltar_, continuar_);
}

void PaginaCpeParedes::DesenhaCpeParedes() {
  // The namespace must be spelled out: inside the class the plain name finds this method, which
  // takes no arguments, and hides the free function that draws.
  sopralis::DesenhaCpeParedes(ctx_.figuras(), ctx_.projeto, SeparadorDecimal());
  // The drawing changes the images behind the widgets, so each widget has to be asked to repaint
  // afterwards.
  cpeP0_->update();
  cpeP90_->update();
  valorCpeP_->setText(Formata(ctx_.projeto.CpeMedio, 4, 2));
}

void PaginaCpeParedes::BitBtn1Click() { CopiaFigura(ctx_.figuras().Cpe_P_0, QStringLiteral("Cpe - Paredes - Vento 0°")); }
void PaginaCpeParedes::BitBtn2Click() { CopiaFigura(ctx_.figuras().Cpe_P_90, QStringLiteral("Cpe - Paredes - Vento 90°")); }

}  // namespace sopralis
