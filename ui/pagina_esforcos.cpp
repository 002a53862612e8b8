#include "ui/pagina_esforcos.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <string>
#include <vector>

#include "diagrams/copia_figura.h"
#include "engine/casos.h"
#include "engine/cpi_direcoes.h"
#include "engine/projeto.h"
#include "ui/caixa_figura.h"
#include "ui/figuras_janela.h"
#include "ui/formato.h"
#include "ui/montagem.h"
#include "ui/protecao.h"

namespace sopralis {

PaginaEsforcos::PaginaEsforcos(ContextoPagina contexto, QWidget* pai) : QWidget(pai), ctx_(contexto) {
  setObjectName(QStringLiteral("TabSheet10"));
  auto* quadro = QuadroFixo(this, QStringLiteral("Esforços resultantes"));
  FigurasSobDemanda& f = ctx_.figuras;

  struct Caso {
    const char* quadro;
    int cpi;
    const char* figura;
    std::function<const QImage&()> imagem;
    const char* botao;
    int x, y;
  };
  const Caso casos[4] = {
      {"Esforco_0_cpi1", 1, "Resulta1", f.Fonte(&Figuras::Resulta1), "BitBtn10", 10, 32},
      {"Esforco_0_cpi2", 2, "Resulta2", f.Fonte(&Figuras::Resulta2), "BitBtn11", 378, 32},
      {"Esforco_90_cpi1", 1, "Resulta3", f.Fonte(&Figuras::Resulta3), "BitBtn14", 10, 284},
      {"Esforco_90_cpi2", 2, "Resulta4", f.Fonte(&Figuras::Resulta4), "BitBtn15", 378, 284}};
  linhaVento_[0] = Rotulo(quadro, QStringLiteral("Vento 0°"), 12, 14, 10);
  linhaVento_[1] = Rotulo(quadro, QStringLiteral("Vento 90°"), 12, 265, 10);
  QPushButton* copiar[4];
  for (int i = 0; i < 4; ++i) {
    const Caso& c = casos[i];
    quadroCaso_[i] = Grupo(quadro, QStringLiteral("Cpi %1").arg(c.cpi), c.x, c.y, 359, 204, c.quadro);
    resulta_[i] = new CaixaFigura(quadroCaso_[i], c.figura, c.imagem, 11, 20, 337, 180);
    copiar[i] = BotaoCopiar(quadro, c.botao, c.x, c.y + 206);
  }

  // Clean template of the four pictures, kept with the page.
  auto* auxiliar = Grupo(quadro, QStringLiteral("Imagem Auxiliar"), 740, 36, 44, 60);
  new CaixaFigura(auxiliar, "Aux_Rea", f.Fonte(&Figuras::Aux_Rea), 2, 16, 40, 42);
  auxiliar->setVisible(false);

  LigaClique(copiar[0], ctx_.dialogos, [this] { BitBtn10Click(); });
  LigaClique(copiar[1], ctx_.dialogos, [this] { BitBtn11Click(); });
  LigaClique(copiar[2], ctx_.dialogos, [this] { BitBtn12Click(); });
  LigaClique(copiar[3], ctx_.dialogos, [this] { BitBtn13Click(); });

  // Every finding, however many: the two lines above the pictures scroll.
  avisoCpi_ = RotuloRolavel(quadro, "avisoCpi", 130, 1, 652, 30);
  avisoCpi_->setFont(FontePagina(7));
  avisoCpi_->setStyleSheet(QStringLiteral("color: #a00000;"));
  avisoCpi_->setVisible(false);

  voltar_ = BotaoVoltar(quadro, "SpeedButton18", 580, 488);
  continuar_ = BotaoContinuar(quadro, "SpeedButton21", 680, 488);
}

void PaginaEsforcos::DesenhaEsforcos() {
  const Projeto& p = ctx_.projeto;
  const char separador = SeparadorDecimal();
  sopralis::DesenhaEsforcos(ctx_.figuras(), p, separador);
  for (CaixaFigura* caixa : resulta_) caixa->update();
  for (int caso = 0; caso < NumCasos; ++caso) quadroCaso_[caso]->setTitle(TituloCaso(p, caso, separador));
  // Under rule 9 each row holds a wind and its opposite.
  const bool direcoes = CasosPorDirecao(p);
  linhaVento_[0]->setText(direcoes ? QStringLiteral("Vento 0° e 180°") : QStringLiteral("Vento 0°"));
  linhaVento_[1]->setText(direcoes ? QStringLiteral("Vento 90° e 270°") : QStringLiteral("Vento 90°"));
  for (QLabel* linha : linhaVento_) linha->adjustSize();
  // The check of the chosen rule against the balance in each direction:
  // advice beside the loads, not a refusal.
  const std::vector<std::string> achados = VerificacaoCpi(p, separador);
  QStringList linhas;
  for (const std::string& achado : achados) linhas << QString::fromStdString(achado);
  avisoCpi_->setText(linhas.join(QLatin1Char('\n')));
  avisoCpi_->setToolTip(avisoCpi_->text());
  avisoCpi_->setVisible(!linhas.isEmpty());
}

void PaginaEsforcos::BitBtn10Click() { CopiaFigura(ctx_.figuras().Resulta1); }
void PaginaEsforcos::BitBtn11Click() { CopiaFigura(ctx_.figuras().Resulta2); }
void PaginaEsforcos::BitBtn12Click() { CopiaFigura(ctx_.figuras().Resulta3); }
void PaginaEsforcos::BitBtn13Click() { CopiaFigura(ctx_.figuras().Resulta4); }

}  // namespace sopralis
