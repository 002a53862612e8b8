#include "ui/pagina_cpe_telhado.h"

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
  auto* quadro = QuadroFixo(this, QStringLiteral("Coeficiente de pressão externa - Telhado"));

  auto* vento0 = Grupo(quadro, QStringLiteral("Vento 0°"), 10, 20, 232, 322);
  cpeT0_ = new CaixaFigura(vento0, "Cpe_T_0", ctx_.figuras.Fonte(&Figuras::Cpe_T_0), 11, 22, 210, 260);
  auto* copiar0 = BotaoCopiar(vento0, "BitBtn3", 11, 290);

  auto* vento90 = Grupo(quadro, QStringLiteral("Vento 90°"), 252, 20, 232, 322);
  cpeT90_ = new CaixaFigura(vento90, "Cpe_T_90", ctx_.figuras.Fonte(&Figuras::Cpe_T_90), 11, 22, 210, 260);
  auto* copiar90 = BotaoCopiar(vento90, "BitBtn4", 11, 290);

  auto* medio = Grupo(quadro, QStringLiteral("Cpe Médio"), 494, 20, 242, 342);
  cpeTEsp_ = new CaixaFigura(medio, "Cpe_T_Esp", ctx_.figuras.Fonte(&Figuras::Cpe_T_Esp), 11, 22, 220, 280);
  auto* copiarEsp = BotaoCopiar(medio, "BitBtn5", 11, 310);

  // A roof plan with the 90° arrow kept with the page; nothing draws on it.
  auto* auxiliar = Grupo(quadro, QStringLiteral("Imagem Auxiliar"), 10, 380, 80, 50);
  new CaixaFigura(auxiliar, "Image_AuxT90", ctx_.figuras.Fonte(&Figuras::Image_AuxT90), 10, 22, 41, 17);
  auxiliar->setVisible(false);

  LigaClique(copiar0, ctx_.dialogos, [this] { BitBtn3Click(); });
  LigaClique(copiar90, ctx_.dialogos, [this] { BitBtn4Click(); });
  LigaClique(copiarEsp, ctx_.dialogos, [this] { BitBtn5Click(); });

  voltar_ = BotaoVoltar(quadro, "SpeedButton12", 580, 480);
  continuar_ = BotaoContinuar(quadro, "SpeedButton13", 680, 480);
}

void PaginaCpeTelhado::DesenhaCpeTelhado() {
  sopralis::DesenhaCpeTelhado(ctx_.figuras(), ctx_.projeto, SeparadorDecimal());
  cpeT0_->update();
  cpeT90_->update();
  cpeTEsp_->update();
}

void PaginaCpeTelhado::BitBtn3Click() { CopiaFigura(ctx_.figuras().Cpe_T_0); }
void PaginaCpeTelhado::BitBtn4Click() { CopiaFigura(ctx_.figuras().Cpe_T_90); }
void PaginaCpeTelhado::BitBtn5Click() { CopiaFigura(ctx_.figuras().Cpe_T_Esp); }

}  // namespace sopralis
