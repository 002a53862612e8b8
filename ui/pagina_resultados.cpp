#include "ui/pagina_resultados.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "ui/montagem.h"

namespace sopralis {

PaginaResultados::PaginaResultados(QWidget* pai) : QWidget(pai) {
  setObjectName(QStringLiteral("TabSheet11"));
  auto* quadro = Grupo(this, QStringLiteral("Relatório Sopralis"), 4, 2, 786, 520);
  gerar_ = Botao(quadro, "Button4", QStringLiteral("Gerar &Relatório"), 318, 230, 150, 40);
  gerar_->setFont(FontePagina(10, true));
  gerar_->setIcon(gerar_->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  voltar_ = BotaoVoltar(quadro, "SpeedButton22", 680, 480);
}

}  // namespace sopralis
