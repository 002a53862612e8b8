#include "ui/pagina_velocidade_basica.h"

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
  auto* quadro = QuadroFixo(this, QStringLiteral("Análise das Isopletas de Vento"));
  new CaixaFigura(
      quadro, "Image2", [arte = &ctx_.arte]() -> const QImage& { return arte->mapaIsopletas(); }, 12, 24, 390,
      420);

  auto* grupo = Grupo(quadro, QStringLiteral("Velocidade Básica"), 430, 40, 200, 62);
  Rotulo(grupo, QString::fromStdString(DadosDe(Campo::V0).rotulo), 16, 28);
  vbasica_ = CaixaDoCampo(grupo, Campo::V0, 42, 26, 80);
  Rotulo(grupo, QString::fromStdString(DadosDe(Campo::V0).unidade), 128, 28);

  Rotulo(quadro,
         QStringLiteral("Vo: Máxima velocidade média sobre 3 segundos,\n"
                        "      que pode ser extendida em média uma vez \n"
                        "      em 50 anos, a 10m sobre o nível do terreno\n"
                        "      em lugar aberto e plano."),
         430, 122);

  voltar_ = BotaoVoltar(quadro, "SpeedButton3", 580, 480);
  continuar_ = BotaoContinuar(quadro, "SpeedButton2", 680, 480);
}

}  // namespace sopralis
