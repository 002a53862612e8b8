#include "ui/pagina_geometria.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "engine/campos.h"
#include "engine/procedimento.h"
#include "engine/projeto.h"
#include "engine/zonas_abertura.h"
#include "report/dialogos.h"
#include "ui/botao_opcao.h"
#include "ui/caixa_figura.h"
#include "ui/figuras_janela.h"
#include "ui/formato.h"
#include "ui/montagem.h"
#include "ui/protecao.h"

namespace sopralis {

namespace {

// The Cpi page repeats it beside its rules.
const QString kNotaAberturasMoveis = QStringLiteral(
    "As aberturas móveis (\"Móvel\") não entram em nenhuma das regras 1 a 8 do Cpi; só a "
    "regra 9 pode incluí-las, consideradas abertas.");

}  // namespace

PaginaGeometria::PaginaGeometria(ContextoPagina contexto, QWidget* pai)
    : QWidget(pai), ctx_(contexto), modoTelhado_(new GrupoOpcoes(contexto.dialogos, this)) {
  setObjectName(QStringLiteral("TabSheet1"));
  auto* quadro = Grupo(this, QStringLiteral("Dimensões"), 4, 2, 786, 520);
  MontaMedidas(quadro);
  MontaAberturas(quadro);
  MontaCarrossel(quadro);
  continuar_ = BotaoContinuar(quadro, "SpeedButton1", 680, 480);
  continuar_->setEnabled(false);
  // The openings lead on only with the geometry as confirmed: an edit of a
  // measure or of the roof mode waits for "Confirmar" again. The box the
  // confirmation writes its result into is read-only then.
  for (QLineEdit* caixa : {largura_, compri_, altura_, angulo_, alturaT_, d_portico_})
    connect(caixa, &QLineEdit::textChanged, this, [this, caixa] {
      if (!caixa->isReadOnly()) continuar_->setEnabled(false);
    });
  for (QRadioButton* modo : {checkAng_, checkH1_})
    connect(modo, &QRadioButton::toggled, this, [this](bool marcado) {
      if (marcado) continuar_->setEnabled(false);
    });
}

void PaginaGeometria::MontaMedidas(QWidget* quadro) {
  auto* medidas = Grupo(quadro, QStringLiteral("Medidas"), 8, 20, 250, 300);
  const auto linha = [&](Campo campo, int y) {
    const DadosCampo& dados = DadosDe(campo);
    Rotulo(medidas, QString::fromStdString(dados.rotulo), 30, y + 2);
    auto* caixa = CaixaDoCampo(medidas, campo, 50, y, 62);
    Rotulo(medidas, QString::fromStdString(dados.unidade), 116, y + 2);
    return caixa;
  };
  const auto resultado = [&](const QString& simbolo, const char* nome, int y) {
    Rotulo(medidas, simbolo, 145, y + 2);
    auto* caixa = CaixaResultado(medidas, nome, 165, y, 55);
    Rotulo(medidas, QStringLiteral("m"), 224, y + 2);
    return caixa;
  };
  largura_ = linha(Campo::b, 26);
  largura1_ = resultado(QStringLiteral("b1"), "largura1", 26);
  compri_ = linha(Campo::a, 56);
  compri1_ = resultado(QStringLiteral("a1"), "compri1", 56);
  compri2_ = resultado(QStringLiteral("a2"), "compri2", 86);
  altura_ = linha(Campo::h, 86);

  // The two roof modes carry no caption: each stands left of its quantity.
  checkAng_ = Opcao(medidas, NomeBotao(Campo::ModoTelhado, 1), QString(), 10, 118);
  angulo_ = linha(Campo::beta, 116);
  checkH1_ = Opcao(medidas, NomeBotao(Campo::ModoTelhado, 2), QString(), 10, 148);
  alturaT_ = linha(Campo::h1, 146);

  Rotulo(medidas, QStringLiteral("Distância entre pórticos"), 12, 182);
  d_portico_ = linha(Campo::p, 202);

  auto* confirmar = Botao(medidas, "Button3", QStringLiteral("Con&firmar"), 85, 248, 85, 27);
  LigaClique(confirmar, ctx_.dialogos, [this] { Button3Click(); });

  checkAng_->setChecked(true);
  modoTelhado_->Adiciona(checkAng_, [this] { Check_angClick(); });
  modoTelhado_->Adiciona(checkH1_, [this] { Check_h1Click(); });
  EscolheEntradaTelhado(true);
}

void PaginaGeometria::MontaAberturas(QWidget* quadro) {
  auto* grupo = Grupo(quadro, QStringLiteral("Área das abeturas"), 266, 20, 192, 300);
  Rotulo(grupo, QStringLiteral("Fixa"), 48, 18);
  Rotulo(grupo, QStringLiteral("Móvel"), 117, 18);
  for (int zona = 0; zona < NumZonasAbertura; ++zona) {
    const int y = 38 + 25 * zona;
    Rotulo(grupo, QString::fromLatin1(ZonasAbertura[zona].zona), 10, y + 2);
    abertura_[zona][0] = CaixaDoCampo(grupo, CampoFixa(zona), 36, y, 50, QStringLiteral("0"));
    Rotulo(grupo, QStringLiteral("m²"), 89, y + 2);
    abertura_[zona][1] = CaixaDoCampo(grupo, CampoMovel(zona), 108, y, 50, QStringLiteral("0"));
    Rotulo(grupo, QStringLiteral("m²"), 161, y + 2);
  }
  // Below the group: the movable areas go to the report only.
  auto* nota = Rotulo(quadro, kNotaAberturasMoveis, 268, 326);
  nota->setObjectName(QStringLiteral("notaMoveis"));
  nota->setWordWrap(true);
  nota->setFixedWidth(196);
  nota->adjustSize();
}

void PaginaGeometria::MontaCarrossel(QWidget* quadro) {
  auto* painel = new QWidget(quadro);
  painel->setGeometry(468, 24, 310, 280);
  static constexpr const char* kNomes[4] = {"Im_Galpao01", "Im_Galpao02", "Im_Galpao03", "Im_Galpao04"};
  for (int i = 0; i < 4; ++i) {
    galpao_[i] = new CaixaFigura(
        painel, kNomes[i], [arte = &ctx_.arte, i]() -> const QImage& { return arte->galpao(i); }, 0, 0, 310,
        280);
    galpao_[i]->setVisible(i == 0);
  }
  const auto botao = [&](const char* nome, const QString& seta, const QString& dica, int x) {
    auto* b = new QToolButton(quadro);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(seta);
    b->setToolTip(dica);
    // The page face lacks these signs.
    b->setFont(FonteAplicacao(16));
    b->setGeometry(x, 310, 36, 32);
    return b;
  };
  // Back turns anticlockwise, forward clockwise.
  auto* voltaFigura = botao("SpeedButton16", QStringLiteral("↺"), QStringLiteral("Vista anterior"), 580);
  auto* avancaFigura = botao("SpeedButton15", QStringLiteral("↻"), QStringLiteral("Próxima vista"), 630);
  LigaClique(avancaFigura, ctx_.dialogos, [this] { SpeedButton15Click(); });
  LigaClique(voltaFigura, ctx_.dialogos, [this] { SpeedButton16Click(); });
}

void PaginaGeometria::MostraDimensoes() {
  const Projeto& p = ctx_.projeto;
  compri1_->setText(Formata(p.a1, 4, 2));
  compri2_->setText(Formata(p.a2, 4, 2));
  largura1_->setText(Formata(p.b1, 4, 2));
}

void PaginaGeometria::MostraTelhado() {
  const Projeto& p = ctx_.projeto;
  if (p.ModoEntradaTelhado == ModoTelhado::PorAltura)
    angulo_->setText(Formata(p.beta, 6, 2));
  else
    alturaT_->setText(Formata(p.h1, 4, 2));
}

// The measures stay as typed, so the user corrects a slip instead of typing
// the five again; only what was derived from them goes, and the length,
// which the slip is usually in, takes the focus.
void PaginaGeometria::GeometriaRejeitada() {
  for (QLineEdit* caixa : {largura1_, compri1_, compri2_, ModoTelhadoSelecionado() == 2 ? angulo_ : alturaT_})
    caixa->clear();
  FocaComprimento();
}

void PaginaGeometria::FocaComprimento() {
  compri_->setFocus(Qt::OtherFocusReason);
  compri_->selectAll();
}

void PaginaGeometria::Button3Click() {
  try {
    ctx_.executa(Etapa::Confirmar);
  } catch (const ErroGeometriaRejeitada&) {
    // Its message was shown and the length focused: nothing more to say.
  }
}
void PaginaGeometria::Check_angClick() { EscolheEntradaTelhado(true); }
void PaginaGeometria::Check_h1Click() { EscolheEntradaTelhado(false); }

void PaginaGeometria::EscolheEntradaTelhado(bool porAngulo) {
  ctx_.projeto.ModoEntradaTelhado = porAngulo ? ModoTelhado::PorAngulo : ModoTelhado::PorAltura;
  QLineEdit* digitada = porAngulo ? angulo_ : alturaT_;
  QLineEdit* calculada = porAngulo ? alturaT_ : angulo_;
  digitada->setReadOnly(false);
  digitada->setFocusPolicy(Qt::StrongFocus);
  PintaCaixa(digitada, CorCaixa::Janela);
  calculada->setReadOnly(true);
  calculada->setFocusPolicy(Qt::NoFocus);
  PintaCaixa(calculada, CorCaixa::Botao);
}

void PaginaGeometria::SelecionaModoTelhado(int modo) { modoTelhado_->Seleciona(modo); }
int PaginaGeometria::ModoTelhadoSelecionado() const { return modoTelhado_->Selecionado(); }

// The carousel: forward adds one, back subtracts one; 1 or -3 is view 02,
// 2 or -2 view 03, 3 or -1 view 04; anything else goes back to 0 and 01.
void PaginaGeometria::SpeedButton15Click() {
  ++indiceFigura_;
  MostraFiguraDoIndice();
}

void PaginaGeometria::SpeedButton16Click() {
  --indiceFigura_;
  MostraFiguraDoIndice();
}

void PaginaGeometria::MostraFiguraDoIndice() {
  int vista = 1;
  switch (indiceFigura_) {
    case 1:
    case -3:
      vista = 2;
      break;
    case 2:
    case -2:
      vista = 3;
      break;
    case 3:
    case -1:
      vista = 4;
      break;
    default:
      indiceFigura_ = 0;
      vista = 1;
  }
  galpao_[vista - 1]->setVisible(true);
  for (int i = 0; i < 4; ++i)
    if (i != vista - 1) galpao_[i]->setVisible(false);
}

}  // namespace sopralis
