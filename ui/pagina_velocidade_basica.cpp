/*
 * Builds the page with the isopleth map on the left and, on the right, the box for V0 above its
 * definition. It has no calculation or slots of its own: voltar() and continuar() hand out the two
 * buttons.
 */
#include "ui/pagina_velocidade_basica.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "engine/campos.h"
#include "engine/projeto.h"
#include "ui/caixa_figura.h"
#include "ui/figuras_janela.h"
#include "ui/formato.h"
#include "ui/montagem.h"

namespace sopralis {

PaginaVelocidadeBasica::PaginaVelocidadeBasica(ContextoPagina contexto, QWidget* pai)
    : QWidget(pai), ctx_(contexto) {
  setObjectName(QStringLiteral("TabSheet2"));
  auto* quadro = QuadroDaPagina(this, QStringLiteral("Análise das Isopletas de Vento"));
  auto* coluna = new QVBoxLayout(quadro);
  coluna->setContentsMargins(8, 6, 6, 6);
  auto* fila = new QHBoxLayout;
  fila->setSpacing(28);
  coluna->addLayout(fila, 1);
  // The map is asked for through the lambda, which holds the address of arte, whenever CaixaFigura
  // calls it. The return type is written out because a lambda would otherwise return the QImage by
  // value.
  auto* mapa = new CaixaFigura(
      quadro, "Image2", [arte = &ctx_.arte]() -> const QImage& { return arte->mapaIsopletas(); }, 0, 0, 390,
      420);
  fila->addWidget(mapa, 1);

  auto* lado = new QVBoxLayout;
  lado->setContentsMargins(0, 16, 0, 0);
  lado->setSpacing(20);
  fila->addLayout(lado, 1);
  auto* grupo = Grupo(quadro, QStringLiteral("Velocidade Básica"));
  grupo->setFixedSize(200, 62);
  auto* linha = new QHBoxLayout(grupo);
  linha->setContentsMargins(14, 10, 8, 8);
  // Label, box and unit all take Campo::V0, so they cannot come to describe different fields.
  linha->addWidget(Rotulo(grupo, QString::fromStdString(DadosDe(Campo::V0).rotulo)));
  vbasica_ = CaixaDoCampo(grupo, Campo::V0, 80);
  linha->addWidget(vbasica_);
  linha->addWidget(Rotulo(grupo, QString::fromStdString(DadosDe(Campo::V0).unidade)));
  linha->addStretch(1);
  lado->addWidget(grupo);
  lado->addWidget(Rotulo(quadro, QStringLiteral("Vo: Máxima velocidade média sobre 3 segundos,\n"
                                                "      que pode ser extendida em média uma vez \n"
                                                "      em 50 anos, a 10m sobre o nível do terreno\n"
                                                "      em lugar aberto e plano.")));
  // Takes up the spare height, which keeps the group and the note at the top.
  lado->addStretch(1);

  voltar_ = BotaoVoltar(quadro, "SpeedButton3");
  continuar_ = BotaoContinuar(quadro, "SpeedButton2");
  LinhaDosBotoes(coluna, voltar_, continuar_);
}

}  // namespace sopralis
