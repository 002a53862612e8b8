#include "ui/pagina_cpe_paredes.h"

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
  auto* quadro = QuadroFixo(this, QStringLiteral("Coeficiente de pressão externa - Paredes"));

  auto* vento0 = Grupo(quadro, QStringLiteral("Vento 0°"), 10, 20, 292, 446);
  cpeP0_ = new CaixaFigura(vento0, "Cpe_P_0", ctx_.figuras.Fonte(&Figuras::Cpe_P_0), 11, 22, 270, 386);
  auto* copiar0 = BotaoCopiar(vento0, "BitBtn1", 11, 414);

  auto* vento90 = Grupo(quadro, QStringLiteral("Vento 90°"), 312, 20, 312, 410);
  cpeP90_ = new CaixaFigura(vento90, "Cpe_P_90", ctx_.figuras.Fonte(&Figuras::Cpe_P_90), 11, 22, 290, 350);
  auto* copiar90 = BotaoCopiar(vento90, "BitBtn2", 11, 378);

  Rotulo(quadro, QStringLiteral("Cpe médio"), 640, 44, 9);
  valorCpeP_ = CaixaResultado(quadro, "valorCpeP", 640, 68, 80);

  LigaClique(copiar0, ctx_.dialogos, [this] { BitBtn1Click(); });
  LigaClique(copiar90, ctx_.dialogos, [this] { BitBtn2Click(); });

  voltar_ = BotaoVoltar(quadro, "SpeedButton11", 580, 480);
  continuar_ = BotaoContinuar(quadro, "SpeedButton10", 680, 480);
}

void PaginaCpeParedes::DesenhaCpeParedes() {
  sopralis::DesenhaCpeParedes(ctx_.figuras(), ctx_.projeto, SeparadorDecimal());
  cpeP0_->update();
  cpeP90_->update();
  valorCpeP_->setText(Formata(ctx_.projeto.CpeMedio, 4, 2));
}

void PaginaCpeParedes::BitBtn1Click() { CopiaFigura(ctx_.figuras().Cpe_P_0); }
void PaginaCpeParedes::BitBtn2Click() { CopiaFigura(ctx_.figuras().Cpe_P_90); }

}  // namespace sopralis
