/*
 * Builds the geometry page: the measures with the values derived from them, the opening areas and
 * a carousel of four pictures. The confirm button runs the geometry step through the context;
 * MostraDimensoes and MostraTelhado show what it stored in the project, and GeometriaRejeitada
 * empties the derived boxes after a refusal. The roof is given either by angle or by height, and
 * EscolheEntradaTelhado decides which of the two boxes is typed and which is calculated. Editing a
 * typed measure or switching the mode disables the continue button until the geometry is confirmed
 * again. The carousel works apart from all this, on its own index.
 */
#include "ui/pagina_geometria.h"

#include <QBoxLayout>
#include <QGridLayout>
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
  auto* quadro = QuadroDaPagina(this, QStringLiteral("Dimensões"));
  auto* coluna = new QVBoxLayout(quadro);
  coluna->setContentsMargins(4, 2, 6, 6);
  auto* fila = new QHBoxLayout;
  fila->setContentsMargins(0, 0, 4, 0);
  coluna->addLayout(fila, 1);
  fila->addWidget(MontaMedidas(quadro), 0, Qt::AlignTop);
  fila->addLayout(MontaAberturas(quadro));
  fila->addLayout(MontaCarrossel(quadro), 1);
  continuar_ = BotaoContinuar(quadro, "SpeedButton1");
  LinhaDosBotoes(coluna, nullptr, continuar_);
  // Comes before the connections below, whose handlers use the button. The methods of this class
  // disable it and never enable it; that is done through continuar().
  continuar_->setEnabled(false);
  // The openings lead on only with the geometry as confirmed: an edit of a
  // measure or of the roof mode waits for "Confirmar" again. The box the
  // confirmation writes its result into is read-only then.
  for (QLineEdit* caixa : {largura_, compri_, altura_, angulo_, alturaT_, d_portico_})
    connect(caixa, &QLineEdit::textChanged, this, [this, caixa] {
      // The read-only state is looked up when the signal arrives, not when it is connected, so the
      // check follows the roof mode. In angle mode a result written to alturaT_ passes without
      // effect, while typing in angulo_ disables the button.
      if (!caixa->isReadOnly()) continuar_->setEnabled(false);
    });
  for (QRadioButton* modo : {checkAng_, checkH1_})
    connect(modo, &QRadioButton::toggled, this, [this](bool marcado) {
      // A switch makes both buttons emit toggled, one with false and one with true; reacting to
      // the one now checked is enough.
      if (marcado) continuar_->setEnabled(false);
    });
}

// Builds the grid with two helpers: linha puts a typed field in columns 1 to 3, and resultado puts
// a derived value in columns 4 to 6 of the same row. Column 0 is left for the two roof mode
// buttons.
QWidget* PaginaGeometria::MontaMedidas(QWidget* quadro) {
  auto* medidas = Grupo(quadro, QStringLiteral("Medidas"));
  medidas->setFixedSize(250, 300);
  auto* grade = new QGridLayout(medidas);
  grade->setContentsMargins(8, 6, 8, 8);
  grade->setHorizontalSpacing(4);
  grade->setVerticalSpacing(10);
  // Columns: the roof mode, the quantity, its box and unit, then the
  // derived value, its box and unit.
  const auto linha = [&](Campo campo, int fila) {
    // Caption and unit come from the engine's field data, so they are not repeated here.
    const DadosCampo& dados = DadosDe(campo);
    grade->addWidget(Rotulo(medidas, QString::fromStdString(dados.rotulo)), fila, 1, Qt::AlignRight);
    auto* caixa = CaixaDoCampo(medidas, campo, 62);
    grade->addWidget(caixa, fila, 2);
    grade->addWidget(Rotulo(medidas, QString::fromStdString(dados.unidade)), fila, 3);
    return caixa;
  };
  const auto resultado = [&](const QString& simbolo, const char* nome, int fila) {
    grade->addWidget(Rotulo(medidas, simbolo), fila, 4, Qt::AlignRight);
    auto* caixa = CaixaResultado(medidas, nome, 55);
    grade->addWidget(caixa, fila, 5);
    grade->addWidget(Rotulo(medidas, QStringLiteral("m")), fila, 6);
    return caixa;
  };
  largura_ = linha(Campo::b, 0);
  largura1_ = resultado(QStringLiteral("b1"), "largura1", 0);
  compri_ = linha(Campo::a, 1);
  compri1_ = resultado(QStringLiteral("a1"), "compri1", 1);
  compri2_ = resultado(QStringLiteral("a2"), "compri2", 2);
  altura_ = linha(Campo::h, 2);

  // The two roof modes carry no caption: each stands left of its quantity.
  checkAng_ = Opcao(medidas, NomeBotao(Campo::ModoTelhado, 1), QString());
  grade->addWidget(checkAng_, 3, 0);
  angulo_ = linha(Campo::beta, 3);
  checkH1_ = Opcao(medidas, NomeBotao(Campo::ModoTelhado, 2), QString());
  grade->addWidget(checkH1_, 4, 0);
  alturaT_ = linha(Campo::h1, 4);

  grade->addWidget(Rotulo(medidas, QStringLiteral("Distância entre pórticos")), 5, 0, 1, 7);
  d_portico_ = linha(Campo::p, 6);

  auto* confirmar = Botao(medidas, "Button3", QStringLiteral("Con&firmar"), QSize(85, 27));
  grade->addWidget(confirmar, 7, 0, 1, 7, Qt::AlignHCenter);
  grade->setRowStretch(8, 1);
  grade->setColumnStretch(7, 1);
  LigaClique(confirmar, ctx_.dialogos, [this] { Button3Click(); });

  // The mark is set before the actions are attached, so it triggers neither of them. The direct
  // call to EscolheEntradaTelhado(true) further down is what brings the project and the two boxes
  // into line with it.
  checkAng_->setChecked(true);
  // The order gives the modes their numbers, 1 for the angle and 2 for the height.
  // GeometriaRejeitada compares with 2, so swapping these lines would make it clear the typed box.
  modoTelhado_->Adiciona(checkAng_, [this] { Check_angClick(); });
  modoTelhado_->Adiciona(checkH1_, [this] { Check_h1Click(); });
  EscolheEntradaTelhado(true);
  return medidas;
}

QBoxLayout* PaginaGeometria::MontaAberturas(QWidget* quadro) {
  auto* coluna = new QVBoxLayout;
  auto* grupo = Grupo(quadro, QStringLiteral("Área das abeturas"));
  grupo->setFixedSize(192, 300);
  auto* grade = new QGridLayout(grupo);
  grade->setContentsMargins(8, 14, 8, 8);
  grade->setHorizontalSpacing(3);
  grade->setVerticalSpacing(5);
  grade->addWidget(Rotulo(grupo, QStringLiteral("Fixa")), 0, 1, Qt::AlignHCenter);
  grade->addWidget(Rotulo(grupo, QStringLiteral("Móvel")), 0, 3, Qt::AlignHCenter);
  // Zone 0 goes in row 1, under the captions. Index 0 of the second dimension is the fixed area
  // and index 1 the movable one.
  for (int zona = 0; zona < NumZonasAbertura; ++zona) {
    const int fila = zona + 1;
    grade->addWidget(Rotulo(grupo, QString::fromLatin1(ZonasAbertura[zona].zona)), fila, 0);
    abertura_[zona][0] = CaixaDoCampo(grupo, CampoFixa(zona), 50, QStringLiteral("0"));
    grade->addWidget(abertura_[zona][0], fila, 1);
    grade->addWidget(Rotulo(grupo, QStringLiteral("m²")), fila, 2);
    abertura_[zona][1] = CaixaDoCampo(grupo, CampoMovel(zona), 50, QStringLiteral("0"));
    grade->addWidget(abertura_[zona][1], fila, 3);
    grade->addWidget(Rotulo(grupo, QStringLiteral("m²")), fila, 4);
  }
  grade->setRowStretch(NumZonasAbertura + 1, 1);
  coluna->addWidget(grupo);
  // Below the group: the movable areas go to the report only.
  auto* nota = Rotulo(quadro, kNotaAberturasMoveis);
  nota->setObjectName(QStringLiteral("notaMoveis"));
  nota->setWordWrap(true);
  nota->setFixedWidth(196);
  coluna->addWidget(nota);
  coluna->addStretch(1);
  return coluna;
}

// Stacks the four pictures in one grid cell and puts the two arrow buttons below them.
// MostraFiguraDoIndice later switches which picture is visible.
QBoxLayout* PaginaGeometria::MontaCarrossel(QWidget* quadro) {
  auto* coluna = new QVBoxLayout;
  // The four views share one place; the hidden ones take no room.
  auto* lugar = new QGridLayout;
  static constexpr const char* kNomes[4] = {"Im_Galpao01", "Im_Galpao02", "Im_Galpao03", "Im_Galpao04"};
  for (int i = 0; i < 4; ++i) {
    // The box receives a function that returns the picture, not the picture itself. The explicit
    // return type avoids a copy of the QImage, and since the function keeps the address of the art
    // object, that object must live as long as the box.
    galpao_[i] = new CaixaFigura(
        quadro, kNomes[i], [arte = &ctx_.arte, i]() -> const QImage& { return arte->galpao(i); }, 0, 0, 310,
        280);
    // View 01 is the one that matches the starting indiceFigura_ of 0.
    galpao_[i]->setVisible(i == 0);
    lugar->addWidget(galpao_[i], 0, 0);
  }
  coluna->addLayout(lugar);
  const auto botao = [&](const char* nome, const QString& seta, const QString& dica) {
    auto* b = new QToolButton(quadro);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(seta);
    b->setToolTip(dica);
    // The page face lacks these signs.
    b->setFont(FonteAplicacao(16));
    b->setFixedSize(36, 32);
    return b;
  };
  // Back turns anticlockwise, forward clockwise.
  auto* voltaFigura = botao("SpeedButton16", QStringLiteral("↺"), QStringLiteral("Vista anterior"));
  auto* avancaFigura = botao("SpeedButton15", QStringLiteral("↻"), QStringLiteral("Próxima vista"));
  auto* setas = new QHBoxLayout;
  setas->addStretch(1);
  setas->addWidget(voltaFigura);
  setas->addSpacing(14);
  setas->addWidget(avancaFigura);
  setas->addStretch(1);
  coluna->addLayout(setas);
  coluna->addStretch(1);
  LigaClique(avancaFigura, ctx_.dialogos, [this] { SpeedButton15Click(); });
  LigaClique(voltaFigura, ctx_.dialogos, [this] { SpeedButton16Click(); });
  return coluna;
}

// Call it before enabling the continue button: if MostraAbsoluto changes the text of a typed box,
// textChanged disables that button again.
void PaginaGeometria::MostraDimensoes() {
  const Projeto& p = ctx_.projeto;
  for (QLineEdit* medida : {largura_, compri_, altura_, d_portico_}) MostraAbsoluto(medida);
  compri1_->setText(Formata(p.a1, 4, 2));
  compri2_->setText(Formata(p.a2, 4, 2));
  largura1_->setText(Formata(p.b1, 4, 2));
}

// Goes by the mode in the project. With PorAltura the typed height is kept and the angle is
// written from beta; otherwise the angle is kept and the height is written from h1.
void PaginaGeometria::MostraTelhado() {
  const Projeto& p = ctx_.projeto;
  if (p.ModoEntradaTelhado == ModoTelhado::PorAltura) {
    MostraAbsoluto(alturaT_);
    angulo_->setText(Formata(p.beta, 6, 2));
  } else {
    MostraAbsoluto(angulo_);
    alturaT_->setText(Formata(p.h1, 4, 2));
  }
}

// The measures stay as typed, so the user corrects a slip instead of typing
// the five again; only what was derived from them goes, and the length,
// which the slip is usually in, takes the focus.
void PaginaGeometria::GeometriaRejeitada() {
  // The last entry is the roof value that was not typed: the angle in mode 2, otherwise the
  // height.
  for (QLineEdit* caixa : {largura1_, compri1_, compri2_, ModoTelhadoSelecionado() == 2 ? angulo_ : alturaT_})
    caixa->clear();
  FocaComprimento();
}

void PaginaGeometria::FocaComprimento() {
  compri_->setFocus(Qt::OtherFocusReason);
  // With the old length selected, the next key typed replaces it.
  compri_->selectAll();
}

void PaginaGeometria::Button3Click() {
  try {
    // Only a refused geometry is absorbed here; another exception leaves this method and reaches
    // the caller.
    ctx_.executa(Etapa::Confirmar);
  } catch (const ErroGeometriaRejeitada&) {
    // Its message was shown and the length focused: nothing more to say.
  }
}
void PaginaGeometria::Check_angClick() { EscolheEntradaTelhado(true); }
void PaginaGeometria::Check_h1Click() { EscolheEntradaTelhado(false); }

// Sets every property of both boxes on each call, so the result does not depend on the mode
// before. The calculated box also refuses focus, which lets Tab and clicks pass it by. The texts
// stay as they are until the next confirmation.
void PaginaGeometria::EscolheEntradaTelhado(bool porAngulo) {
  // MostraTelhado reads this mode from the project to decide which box to write, so it must change
  // together with the boxes.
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

// Turns the index into a view and brings it back into the range -3 to 3. Both directions agree:
// one step back from 0 gives -1 and view 4, the same view that three steps forward reach.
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
      // Reached with 0, 4 or -4. From 3, one step forward gives 4, which becomes 0 and view 1, so
      // the next step forward gives 1 and view 2.
      indiceFigura_ = 0;
      vista = 1;
  }
  // The new picture is shown before the others are hidden, so the shared cell is not left without
  // a visible one in between.
  galpao_[vista - 1]->setVisible(true);
  for (int i = 0; i < 4; ++i)
    if (i != vista - 1) galpao_[i]->setVisible(false);
}

}  // namespace sopralis
