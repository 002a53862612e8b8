#include "ui/pagina_geometria.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>

#include "engine/entradas.h"
#include "engine/procedimento.h"
#include "engine/projeto.h"
#include "engine/zonas_abertura.h"
#include "report/dialogos.h"
#include "ui/avisos_janela.h"
#include "ui/botao_opcao.h"
#include "ui/caixa_figura.h"
#include "ui/erro_na_caixa.h"
#include "ui/figuras_janela.h"
#include "ui/formato.h"
#include "ui/leitura_caixas.h"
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
}

void PaginaGeometria::MontaMedidas(QWidget* quadro) {
  auto* medidas = Grupo(quadro, QStringLiteral("Medidas"), 8, 20, 250, 300);
  const auto linha = [&](const QString& simbolo, const char* nome, int y, const QString& unidade) {
    Rotulo(medidas, simbolo, 30, y + 2);
    auto* caixa = Caixa(medidas, nome, 50, y, 62);
    Rotulo(medidas, unidade, 116, y + 2);
    return caixa;
  };
  const auto resultado = [&](const QString& simbolo, const char* nome, int y) {
    Rotulo(medidas, simbolo, 145, y + 2);
    auto* caixa = CaixaResultado(medidas, nome, 165, y, 55);
    Rotulo(medidas, QStringLiteral("m"), 224, y + 2);
    return caixa;
  };
  largura_ = linha(QStringLiteral("b"), "largura", 26, QStringLiteral("m"));
  largura1_ = resultado(QStringLiteral("b1"), "largura1", 26);
  compri_ = linha(QStringLiteral("a"), "compri", 56, QStringLiteral("m"));
  compri1_ = resultado(QStringLiteral("a1"), "compri1", 56);
  compri2_ = resultado(QStringLiteral("a2"), "compri2", 86);
  altura_ = linha(QStringLiteral("h"), "altura", 86, QStringLiteral("m"));

  // The two roof modes carry no caption: each stands left of its quantity.
  checkAng_ = Opcao(medidas, "Check_ang", QString(), 10, 118);
  angulo_ = linha(QStringLiteral("ß"), "angulo", 116, QStringLiteral("°"));
  checkH1_ = Opcao(medidas, "Check_h1", QString(), 10, 148);
  alturaT_ = linha(QStringLiteral("h1"), "alturaT", 146, QStringLiteral("m"));

  Rotulo(medidas, QStringLiteral("Distância entre pórticos"), 12, 182);
  d_portico_ = linha(QStringLiteral("p"), "d_portico", 202, QStringLiteral("m"));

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
    abertura_[zona][0] = Caixa(grupo, ZonasAbertura[zona].caixaFixa, 36, y, 50, QStringLiteral("0"));
    Rotulo(grupo, QStringLiteral("m²"), 89, y + 2);
    abertura_[zona][1] = Caixa(grupo, ZonasAbertura[zona].caixaMovel, 108, y, 50, QStringLiteral("0"));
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

ResultadoDimensoes PaginaGeometria::ConfirmaGeometria() {
  bool aceita = false;
  const auto aviso = qScopeGuard([&] { emit ConfirmacaoTerminada(aceita); });
  // The openings lead on only with a geometry this confirmation accepted.
  continuar_->setEnabled(false);
  Projeto& p = ctx_.projeto;
  p.b = LeCaixaAbs(largura_);
  p.a = LeCaixaAbs(compri_);
  p.h = LeCaixaAbs(altura_);
  p.p = LeCaixaAbs(d_portico_);
  NaCaixaDaEntrada([&] { VerificaDimensoes(p, SeparadorDecimal()); });

  AvisosJanela avisos(ctx_.dialogos);
  const ResultadoDimensoes resultado = EtapaDimensoes(p, avisos);
  if (resultado == ResultadoDimensoes::Rejeitada) {
    EsvaziaCaixasGeometria();
    return resultado;
  }

  compri1_->setText(Formata(p.a1, 4, 2));
  compri2_->setText(Formata(p.a2, 4, 2));
  largura1_->setText(Formata(p.b1, 4, 2));

  QLineEdit* calculada = nullptr;
  if (checkH1_->isChecked()) {
    p.h1 = LeCaixaAbs(alturaT_);
    EtapaTelhado(p);
    calculada = angulo_;
  }
  if (checkAng_->isChecked()) {
    p.beta = LeCaixaAbs(angulo_);
    EtapaTelhado(p);
    calculada = alturaT_;
  }
  NaCaixaDaEntrada([&] { VerificaGeometriaNasTabelas(p, SeparadorDecimal()); });
  if (calculada == angulo_) angulo_->setText(Formata(p.beta, 6, 2));
  if (calculada == alturaT_) alturaT_->setText(Formata(p.h1, 4, 2));
  continuar_->setEnabled(true);
  aceita = true;
  return resultado;
}

void PaginaGeometria::NaCaixaDaEntrada(const std::function<void()>& verifica) {
  try {
    verifica();
  } catch (const ErroEntrada& recusa) {
    QLineEdit* caixa = largura_;
    switch (recusa.entrada()) {
      case Entrada::a:
        caixa = compri_;
        break;
      case Entrada::h:
        caixa = altura_;
        break;
      case Entrada::p:
        caixa = d_portico_;
        break;
      case Entrada::beta:
        caixa = angulo_;
        break;
      case Entrada::h1:
        caixa = alturaT_;
        break;
      default:
        break;
    }
    RecusaNaCaixa(recusa, caixa);
  }
}

void PaginaGeometria::EsvaziaCaixasGeometria() {
  for (QLineEdit* caixa :
       {largura_, largura1_, compri_, compri1_, compri2_, altura_, alturaT_, angulo_, d_portico_})
    caixa->clear();
}

void PaginaGeometria::LeAberturas() {
  Projeto& p = ctx_.projeto;
  for (int zona = 0; zona < NumZonasAbertura; ++zona)
    p.*ZonasAbertura[zona].fixa = LeCaixaAbs(abertura_[zona][0]);
  for (int zona = 0; zona < NumZonasAbertura; ++zona)
    p.*ZonasAbertura[zona].movel = LeCaixaAbs(abertura_[zona][1]);
}

void PaginaGeometria::Button3Click() { ConfirmaGeometria(); }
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
