/*
 * Lays out the nine rules for the internal pressure coefficient as radio buttons beside lines of
 * text, with read-only boxes set into the gaps of that text. A click passes the rule's number to
 * the engine through EscolheRegraCpi, and the values come back by the other path, when
 * EscreveRegra, MostraBalanco, MostraIndisponivel or MostraRegra9 is called to fill the boxes. The
 * page itself computes no coefficient. The constructor creates all the boxes through MontaRegras
 * and MontaRegra9, so these methods can rely on them.
 */
#include "ui/pagina_cpi.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "engine/campos.h"
#include "engine/cpi.h"
#include "engine/cpi_direcoes.h"
#include "engine/erros.h"
#include "engine/procedimento.h"
#include "engine/projeto.h"
#include "report/aviso_desatualizado.h"
#include "report/dialogos.h"
#include "ui/botao_opcao.h"
#include "ui/formato.h"
#include "ui/montagem.h"
#include "ui/protecao.h"

namespace sopralis {

namespace {

// Left edge shared by the rule texts, the headings and the block of rule 9. The radio buttons
// stand at x = 12, which leaves 22 px for the button before its text begins.
constexpr int kXMemo = 34;
constexpr int kAlturaLinha = 16;

// The blanks before "ou" are part of the layout: PoeCaixasNaLacuna measures seven of them for the
// width of a box, and the ending "ou" makes Memo choose the font with wider blanks. The same
// constant must go to both the label and the measuring, or the boxes drift off the gap.
const QString kLinhaBarlavento =
    QStringLiteral("Abertura dominante na face de barlavento -> Cpi =         ou");
const QString kLinhaSotavento = QStringLiteral("Abertura dominante na face de sotavento -> Cpi =         ou");
const QString kLinhaSemSuccao =
    QStringLiteral("Abertura dominante não situada em zona de alta sucção externa -> Cpi =         ou");
const QString kLinhaSuccao =
    QStringLiteral("Abertura dominante situada em zona de alta sucção externa -> Cpi =         ou");
// Used twice, as part of rule 8's text and as the measure of where its box begins, so a change of
// wording moves the box along with it.
const QString kLinha0 = QStringLiteral("        - vento a 0° -> Cpi = ");
const QString kLinha90 = QStringLiteral("        - vento a 90° -> Cpi = ");
const QString kLinhaRegra9 =
    QStringLiteral("Balanço das aberturas em cada direção do vento (0°, 90°, 180°, 270°)");

// A constant of rules 1, 2 and 7 as the rule's line states it: "+0,2",
// "-0,3", "0,0", with the user's separator.
QString Constante(double cpi) { return (cpi > 0 ? QStringLiteral("+") : QString()) + Formata(cpi, 2, 1); }

QFont FonteMemo(bool comLacuna) {
  QFont fonte = FontePagina(9);
  // Wider blanks, so that a value fits in the gap before "ou".
  if (comLacuna) fonte.setWordSpacing(2);
  return fonte;
}

// A result box made to look like part of the sentence: no frame, centred text, and a fixed height
// of one line so that it does not cover the lines above and below.
QLineEdit* CaixaMemo(QWidget* pai, const char* nome, int x, int y, int largura, const QString& texto) {
  auto* caixa = CaixaResultado(pai, nome, x, y, largura, CorCaixa::Menu, texto);
  caixa->setFrame(false);
  caixa->setAlignment(Qt::AlignCenter);
  caixa->setFixedHeight(kAlturaLinha);
  return caixa;
}

}  // namespace

PaginaCpi::PaginaCpi(ContextoPagina contexto, QWidget* pai)
    : QWidget(pai), ctx_(contexto), regras_(new GrupoOpcoes(contexto.dialogos, this)) {
  setObjectName(QStringLiteral("TabSheet8"));
  auto* quadro = QuadroDaPagina(this, QStringLiteral("Coeficiente de pressão interna"));
  auto* coluna = new QVBoxLayout(quadro);
  coluna->setContentsMargins(2, 0, 0, 6);
  // The rules are lines of text with their values in the gaps of the text:
  // inside the group they stand where the text's measures put them.
  auto* grupo = Grupo(quadro, QStringLiteral("Cpi"));
  // The contents are placed by coordinates with no layout inside the group, so nothing would tell
  // the outer layout how much room they need. A rule added or lengthened may need a larger size
  // here.
  grupo->setFixedSize(770, 450);
  coluna->addWidget(grupo);
  MontaRegras(grupo);
  coluna->addStretch(1);
  voltar_ = BotaoVoltar(quadro, "SpeedButton6");
  continuar_ = BotaoContinuar(quadro, "SpeedButton14");
  LinhaDosBotoes(coluna, voltar_, continuar_);
}

QLabel* PaginaCpi::Memo(QGroupBox* grupo, const QString& texto, int y) {
  auto* memo = new QLabel(texto, grupo);
  memo->setTextFormat(Qt::PlainText);
  // Only the lines that end in "ou" have a gap to fill. Rule 2 also contains "ou", but in mid-line
  // between two constants, and keeps the normal spacing.
  memo->setFont(FonteMemo(texto.endsWith(QStringLiteral("ou"))));
  memo->setAutoFillBackground(true);
  memo->setBackgroundRole(QPalette::Window);
  memo->move(kXMemo, y);
  // The label must have its final size before it is returned, because the callers use its height
  // to place whatever comes below.
  memo->adjustSize();
  return memo;
}

// Finds the gap by measuring the text in the label's own font. The prefix runs up to and including
// the last "= ", so with the label at x = 34 and a prefix 260 px wide the first box starts at 294.
// It is as wide as the next seven characters, all blanks, and the second box, equally wide, starts
// 4 px after the end of the line. Both are stored in the caller's pair, which must have room for
// two.
void PaginaCpi::PoeCaixasNaLacuna(QGroupBox* grupo, QLabel* memo, const QString& linha, const char* primeira,
                                  const char* segunda, QLineEdit** caixas) {
  const QFontMetrics medida(memo->font());
  const QString antes = linha.left(linha.lastIndexOf(QStringLiteral("= ")) + 2);
  const int xLacuna = memo->x() + medida.horizontalAdvance(antes);
  const int larguraLacuna = medida.horizontalAdvance(linha.mid(antes.size(), 7));
  const int xDepois = memo->x() + medida.horizontalAdvance(linha) + 4;
  caixas[0] = CaixaMemo(grupo, primeira, xLacuna, memo->y(), larguraLacuna, QStringLiteral("calc"));
  caixas[1] = CaixaMemo(grupo, segunda, xDepois, memo->y(), larguraLacuna, QStringLiteral("calc"));
}

void PaginaCpi::MontaRegras(QGroupBox* grupo) {
  int y = 22;
  // Adds one rule at the current height and moves y below it. The label's real height is used, so
  // a text of two or three lines pushes the later rules down by itself.
  const auto regra = [&](const char* nome, const QString& texto) {
    auto* opcao = Opcao(grupo, nome, QString(), 12, y);
    QLabel* memo = Memo(grupo, texto, y);
    y += memo->height() + 12;
    return std::pair{opcao, memo};
  };
  const auto titulo = [&](const QString& texto) {
    auto* rotulo = Rotulo(grupo, texto, kXMemo, y, 9);
    rotulo->setFont(FontePagina(9, true));
    rotulo->adjustSize();
    y += rotulo->height() + 4;
  };

  // The constants in the texts come from CpiConstante, so the page shows the numbers the engine
  // holds instead of a second set typed into the wording.
  auto [cpi1, m1] =
      regra(NomeBotao(Campo::RegraCpi, 1),
            QStringLiteral("Duas faces opostas igualmente permeáveis, as outras faces impermeáveis:\n"
                           "        - vento perpendicular a uma face permeável -> Cpi = ") +
                Constante(CpiConstante(1).cpi1) +
                QStringLiteral("\n        - vento perpendicular a uma face impermeável -> Cpi = ") +
                Constante(CpiConstante(1).cpi2));
  auto [cpi2, m2] =
      regra(NomeBotao(Campo::RegraCpi, 2), QStringLiteral("Quatro faces igualmente permeáveis -> Cpi = ") +
                                               Constante(CpiConstante(2).cpi1) + QStringLiteral(" ou ") +
                                               Constante(CpiConstante(2).cpi2) + QStringLiteral(" \n"));
  titulo(QStringLiteral("Abertura dominante em uma face, as outras faces de igual permeabilidade"));
  auto [cpi3, m3] = regra(NomeBotao(Campo::RegraCpi, 3), kLinhaBarlavento);
  // Row 0 of valores_ belongs to rule 3, row 1 to rule 4 and so on to row 3 for rule 6.
  // EscreveRegra relies on this offset of three.
  PoeCaixasNaLacuna(grupo, m3, kLinhaBarlavento, "AbertD_barla1", "AbertD_barla2", valores_[0]);
  auto [cpi4, m4] = regra(NomeBotao(Campo::RegraCpi, 4), kLinhaSotavento);
  PoeCaixasNaLacuna(grupo, m4, kLinhaSotavento, "AbertD_sota1", "AbertD_sota2", valores_[1]);
  titulo(QStringLiteral("Abertura dominante em uma face paralela ao vento"));
  auto [cpi5, m5] = regra(NomeBotao(Campo::RegraCpi, 5), kLinhaSemSuccao);
  PoeCaixasNaLacuna(grupo, m5, kLinhaSemSuccao, "AbertD_semsuc1", "AbertD_semsuc2", valores_[2]);
  auto [cpi6, m6] = regra(NomeBotao(Campo::RegraCpi, 6), kLinhaSuccao);
  PoeCaixasNaLacuna(grupo, m6, kLinhaSuccao, "AbertD_suc1", "AbertD_suc2", valores_[3]);
  auto [cpi7, m7] = regra(
      NomeBotao(Campo::RegraCpi, 7),
      QStringLiteral("Edificaçãoes efativamente estanques e com janelas fixas que tenham uma probabilidade \n"
                     "desprezável de serem rompidas por acidente -> Cpi = ") +
          Constante(CpiConstante(7).cpi1) + QStringLiteral(" ou ") + Constante(CpiConstante(7).cpi2));
  auto [cpi8, m8] = regra(NomeBotao(Campo::RegraCpi, 8),
                          QStringLiteral("Relação entre a área das aberturas e a área total da face:\n") +
                              kLinha0 + QStringLiteral("\n") + kLinha90);
  const QFontMetrics medida(m8->font());
  // Rule 8's text has three lines: a heading, then one line for each wind. The boxes therefore go
  // one and two line spacings below the label's top, each just after the measured text of its own
  // line.
  const int linha = medida.lineSpacing();
  valorCpi1_ = CaixaMemo(grupo, "valorCpi1", m8->x() + medida.horizontalAdvance(kLinha0), m8->y() + linha, 70,
                         QStringLiteral("a calcular"));
  valorCpi2_ = CaixaMemo(grupo, "valorCpi2", m8->x() + medida.horizontalAdvance(kLinha90),
                         m8->y() + 2 * linha, 70, QStringLiteral("a calcular"));

  // Replaces the height left by regra, which had added 12 px below rule 8, with a gap of 8, so
  // rule 9 stands 4 px higher than it otherwise would.
  y = m8->y() + m8->height() + 8;
  auto [cpi9, m9] = regra(NomeBotao(Campo::RegraCpi, 9), kLinhaRegra9);
  // Has to come before the note below, whose position is taken from the check box created in this
  // call.
  MontaRegra9(grupo, m9);

  // Beside the check box of rule 9, the one rule that can count them.
  auto* nota = Rotulo(grupo, QStringLiteral("(As aberturas móveis não entram em nenhuma das regras 1 a 8.)"),
                      moveis9_->x() + moveis9_->width() + 16, moveis9_->y() + 2, 8);
  nota->setObjectName(QStringLiteral("notaMoveisCpi"));
  nota->adjustSize();
  (void)m1, (void)m2, (void)m7;
  // Done before the options are handed to the group, while no operation is attached to them yet.
  cpi1->setChecked(true);
  // Only rule 8 has an operation of its own; every selection is kept in
  // OpcaoCpi.
  int n = 0;
  for (QRadioButton* opcao : {cpi1, cpi2, cpi3, cpi4, cpi5, cpi6, cpi7}) {
    ++n;
    // The number is captured by value, so each button keeps its own. Adiciona receives no rule
    // number, so the buttons are added in the order 1 to 9, the numbering that SelecionaCpi and
    // CpiSelecionada use.
    regras_->Adiciona(opcao, [this, n] { EscolheRegraCpi(ctx_.projeto, n, ctx_.acompanhamento); });
  }
  regras_->Adiciona(cpi8, [this] { Cpi_8BClick(); });
  regras_->Adiciona(cpi9, [this] { EscolheRegraCpi(ctx_.projeto, 9, ctx_.acompanhamento); });
}

// Below the rule's line: the check box of the movable openings, the four
// directions' values and one line on what the rule is.
void PaginaCpi::MontaRegra9(QGroupBox* grupo, QLabel* memo) {
  const int x = kXMemo;
  int y = memo->y() + memo->height() + 4;
  moveis9_ = new QCheckBox(QStringLiteral("Incluir as aberturas móveis (consideradas abertas)"), grupo);
  moveis9_->setObjectName(QString::fromLatin1(NomeCaixa(Campo::MoveisCpi)));
  moveis9_->setFont(FontePagina(9));
  moveis9_->move(x, y);
  moveis9_->adjustSize();
  // The signal toggled fires for a change made by setChecked as well as for a click, which is how
  // DefineIncluiMoveis gets the operation run. The operation goes through Protege, like the page's
  // other work started by the user.
  QObject::connect(moveis9_, &QCheckBox::toggled, this, [this](bool marcado) {
    Protege(ctx_.dialogos, [this, marcado] { EscolheMoveisCpi(ctx_.projeto, marcado, ctx_.acompanhamento); });
  });
  y += moveis9_->height() + 4;

  static constexpr const char* kNomes[NumDirecoes] = {"valorCpi9_0", "valorCpi9_90", "valorCpi9_180",
                                                      "valorCpi9_270"};
  int xCaixa = x;
  // Label and box alternate along one line, each placed by the width of the one before. A first
  // label 100 px wide at x = 34 puts its box at 136 and the next label at 136 + 62 + 10 = 208.
  for (int d = 0; d < NumDirecoes; ++d) {
    auto* rotulo = Rotulo(grupo, QStringLiteral("vento a %1 -> Cpi =").arg(QString::fromUtf8(NomeDirecao(d))),
                          xCaixa, y + 1, 9);
    rotulo->adjustSize();
    xCaixa += rotulo->width() + 2;
    valores9_[d] = CaixaMemo(grupo, kNomes[d], xCaixa, y, 62, QStringLiteral("a calcular"));
    xCaixa += 62 + 10;
  }
  y += kAlturaLinha + 6;

  aviso9_ =
      Rotulo(grupo,
             QStringLiteral("Regra 9: o balanço das aberturas informadas (Anexo D), que nada sabe da "
                            "permeabilidade de fundo das paredes; onde uma direção divide uma zona, suas "
                            "aberturas são tomadas como distribuídas por igual."),
             x, y, 8);
  aviso9_->setObjectName(QStringLiteral("explicacaoCpi9"));
  aviso9_->setWordWrap(true);
  aviso9_->setFixedWidth(700);
  aviso9_->adjustSize();
  // In the explanation's place when no direction can be formed.
  semAberturas9_ = Rotulo(grupo, QString(), x, y, 8);
  semAberturas9_->setObjectName(QStringLiteral("semAberturasCpi9"));
  PintaAviso(semAberturas9_);
  semAberturas9_->setWordWrap(true);
  semAberturas9_->setFixedWidth(700);
  semAberturas9_->hide();  // its colours show only with a reason in it
}

// The four balances as the engine formed them; without them the boxes show
// no number and the reason stands in the explanation's place.
void PaginaCpi::MostraRegra9(const CpiDirecoes& direcoes, const std::string& motivo) {
  // A reason decides the case: when there is one, direcoes is not read at all. Exactly one of the
  // two texts is left visible, since they occupy the same place.
  if (!motivo.empty()) {
    for (QLineEdit* caixa : valores9_) caixa->setText(QStringLiteral("a calcular"));
    semAberturas9_->setText(QString::fromStdString(motivo).replace(QLatin1Char('\r'), QLatin1Char(' ')));
    // The width is fixed at 700, so a longer reason grows downwards; without this the label would
    // keep the height of its previous text.
    semAberturas9_->adjustSize();
    semAberturas9_->show();
    aviso9_->hide();
    return;
  }
  semAberturas9_->clear();
  semAberturas9_->hide();
  aviso9_->show();
  for (int i = 0; i < NumDirecoes; ++i)
    valores9_[i]->setText(Formata(direcoes.cpi[static_cast<std::size_t>(i)], 4, 2));
}

bool PaginaCpi::IncluiMoveis() const { return moveis9_->isChecked(); }

void PaginaCpi::DefineIncluiMoveis(bool incluir) {
  // Setting the box to the state it already has emits no toggled, so the operation would not run.
  // The project's flag is then written directly, in case it differs from the box.
  if (moveis9_->isChecked() == incluir) {
    ctx_.projeto.CpiIncluiMoveis = incluir;
    return;
  }
  moveis9_->setChecked(incluir);
}

void PaginaCpi::EscreveRegra(int regra, const ParCpi& valores) {
  if (regra < 3 || regra > 6) return;  // only these rules have boxes of their own
  valores_[regra - 3][0]->setText(Formata(valores.cpi1, 4, 2));
  valores_[regra - 3][1]->setText(Formata(valores.cpi2, 4, 2));
}

// Rule 8 has two boxes: the 90° direction goes to the second, and any other direction to the
// first.
void PaginaCpi::MostraBalanco(Direcao vento, double cpi) {
  (vento == Direcao90 ? valorCpi2_ : valorCpi1_)->setText(Formata(cpi, 4, 2));
}

// For rule 8 only its own two boxes are reset. Any other number resets all eight boxes of rules 3
// to 6 together, not just the pair of the rule given.
void PaginaCpi::MostraIndisponivel(int regra) {
  if (regra == 8) {
    valorCpi1_->setText(QStringLiteral("a calcular"));
    valorCpi2_->setText(QStringLiteral("a calcular"));
    return;
  }
  for (auto& caixas : valores_)
    for (QLineEdit* caixa : caixas) caixa->setText(QStringLiteral("calc"));
}

void PaginaCpi::Cpi_8BClick() { EscolheRegraCpi(ctx_.projeto, 8, ctx_.acompanhamento); }

void PaginaCpi::SelecionaCpi(int regra) { regras_->Seleciona(regra); }

int PaginaCpi::CpiSelecionada() const { return regras_->Selecionado(); }

}  // namespace sopralis
