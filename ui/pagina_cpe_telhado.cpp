/*
 * Builds the page that shows the roof external pressure coefficients in three pictures: wind at
 * 0°, wind at 90°, and the mean with the strips. As with the walls, the constructor only lays out
 * widgets and connects the copy buttons. DesenhaCpeTelhado takes the values from the project,
 * draws them into the shared images and repaints the boxes. The copy slots take the images from
 * the same place, so they depend on that drawing having been done first.
 */
#include "ui/pagina_cpe_telhado.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>

#include "diagrams/copia_figura.h"
#include "engine/projeto.h"
#include "ui/caixa_figura.h"
#include "ui/figuras_janela.h"
#include "ui/formato.h"
#include "ui/montagem.h"
#include "ui/protecao.h"

namespace sopralis {

PaginaCpeTelhado::PaginaCpeTelhado(ContextoPagina contexto, QWidget* pai) : QWidget(pai), ctx_(contexto) {
  setObjectName(QStringLiteral("TabSheet7"));
  auto* quadro = QuadroDaPagina(this, QStringLiteral("Coeficiente de pressão externa - Telhado"));
  auto* coluna = new QVBoxLayout(quadro);
  coluna->setContentsMargins(6, 2, 6, 6);
  auto* fila = new QHBoxLayout;
  fila->setSpacing(10);
  coluna->addLayout(fila, 1);

  auto* vento0 = Grupo(quadro, QStringLiteral("Vento 0°"));
  cpeT0_ = new CaixaFigura(vento0, "Cpe_T_0", ctx_.figuras.Fonte(&Figuras::Cpe_T_0), 0, 0, 210, 260);
  auto* copiar0 = BotaoCopiar(vento0, "BitBtn3");
  // The three groups take the row's width in the ratio 210 : 210 : 220, the widths of their
  // pictures, so that none is favoured when the window grows.
  fila->addWidget(ComFiguraECopiar(vento0, cpeT0_, copiar0), 210);

  auto* vento90 = Grupo(quadro, QStringLiteral("Vento 90°"));
  cpeT90_ = new CaixaFigura(vento90, "Cpe_T_90", ctx_.figuras.Fonte(&Figuras::Cpe_T_90), 0, 0, 210, 260);
  auto* copiar90 = BotaoCopiar(vento90, "BitBtn4");
  fila->addWidget(ComFiguraECopiar(vento90, cpeT90_, copiar90), 210);

  auto* medio = Grupo(quadro, QStringLiteral("Cpe Médio"));
  cpeTEsp_ = new CaixaFigura(medio, "Cpe_T_Esp", ctx_.figuras.Fonte(&Figuras::Cpe_T_Esp), 0, 0, 220, 280);
  auto* copiarEsp = BotaoCopiar(medio, "BitBtn5");
  fila->addWidget(ComFiguraECopiar(medio, cpeTEsp_, copiarEsp), 220);
  fila->addSpacing(40);

  // A roof plan with the 90° arrow kept with the page; nothing draws on it.
  auto* auxiliar = Grupo(quadro, QStringLiteral("Imagem Auxiliar"), 10, 380, 80, 50);
  // No pointer to this box is kept and DesenhaCpeTelhado does not refresh it. Its group stands at
  // fixed coordinates outside the row's layout, so hiding it leaves the visible arrangement
  // unchanged.
  new CaixaFigura(auxiliar, "Image_AuxT90", ctx_.figuras.Fonte(&Figuras::Image_AuxT90), 10, 22, 41, 17);
  auxiliar->setVisible(false);

  LigaClique(copiar0, ctx_.dialogos, [this] { BitBtn3Click(); });
  LigaClique(copiar90, ctx_.dialogos, [this] { BitBtn4Click(); });
  LigaClique(copiarEsp, ctx_.dialogos, [this] { BitBtn5Click(); });

  voltar_ = BotaoVoltar(quadro, "SpeedButton12");
  continuar_ = BotaoContinuar(quadro, "SpeedButton13");
  LinhaDosBotoes(coluna, voltar_, continuar_);
}

void PaginaCpeTelhado::DesenhaCpeTelhado() {
  // Qualified because the method of the same name hides the free function. All three images are
  // redrawn before any box is asked to repaint.
  sopralis::DesenhaCpeTelhado(ctx_.figuras(), ctx_.projeto, SeparadorDecimal());
  cpeT0_->update();
  cpeT90_->update();
  cpeTEsp_->update();
}

void PaginaCpeTelhado::BitBtn3Click() { CopiaFigura(ctx_.figuras().Cpe_T_0, QStringLiteral("Cpe - Telhado - Vento 0°")); }
void PaginaCpeTelhado::BitBtn4Click() { CopiaFigura(ctx_.figuras().Cpe_T_90, QStringLiteral("Cpe - Telhado - Vento 90°")); }
void PaginaCpeTelhado::BitBtn5Click() { CopiaFigura(ctx_.figuras().Cpe_T_Esp, QStringLiteral("Cpe - Telhado - Cpe médio e faixas")); }

}  // namespace sopralis
