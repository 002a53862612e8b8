/*
 * Lays out the inputs and outputs of the cladding page and writes the results into it. The
 * constructor creates the widgets and ends with Mostra, which reads projeto_ and turns it into
 * tables, two lines of text and a picture. The page itself neither reads the boxes nor changes the
 * project: it hands out its button through calcular(), and Mostra has to be called again once the
 * project holds new values. projeto_ is a reference, so the project must outlive the page. The
 * picture last drawn stays in figura_, which feeds the label, Figura() and "Copiar".
 */
#include "ui/pagina_vedacoes.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "diagrams/copia_figura.h"
#include "diagrams/desenha_vedacoes.h"
#include "engine/campos.h"
#include "engine/casos.h"
#include "engine/erros.h"
#include "engine/forca_longitudinal.h"
#include "engine/projeto.h"
#include "engine/unidades.h"
#include "engine/vedacoes.h"
#include "ui/formato.h"
#include "ui/montagem.h"
#include "ui/preenche_grade.h"

namespace sopralis {

namespace {

// The one format for coefficients and loads, so that the tables and the force line agree; S2 and q
// pass 4 instead of 2 to Formata.
QString N(double x) { return Formata(x, 18, 2); }

// Made without a parent: the layout that receives the table gives it one. The stretched last
// column takes the width left over after PreencheGrade has fitted the columns to their text.
QTableWidget* Grade(const char* nome) {
  auto* grade = NovaGrade(nullptr, nome);
  grade->horizontalHeader()->setStretchLastSection(true);
  return grade;
}

// The page keeps no pointer to the box, so its object name is the way to find it later. The
// placeholder shows while the box is empty, which tells a spacing not given from a typed zero.
QLineEdit* CaixaDeEspacamento(Campo campo) {
  auto* caixa = new QLineEdit;
  caixa->setObjectName(QString::fromLatin1(NomeCaixa(campo)));
  caixa->setToolTip(QString::fromStdString(DadosDe(campo).dica));
  caixa->setPlaceholderText(QStringLiteral("não dado"));
  caixa->setMaximumWidth(90);
  return caixa;
}

}  // namespace

PaginaVedacoes::PaginaVedacoes(const ContextoPagina& contexto, QWidget* pai)
    : QWidget(pai), projeto_(contexto.projeto) {
  setObjectName(QStringLiteral("TabSheet12"));
  auto* quadro = QuadroDaPagina(this, QStringLiteral("Vedações e contraventamento"));
  auto* raiz = new QVBoxLayout(quadro);
  raiz->setContentsMargins(6, 0, 6, 4);

  // The inputs: the three spacings and C'f, then "Calcular".
  auto* entradas = new QGroupBox(QStringLiteral("Barras e telhas"));
  auto* linhaEntradas = new QHBoxLayout(entradas);
  auto* formulario = new QFormLayout;
  for (Campo campo : {Campo::EspacamentoTercas, Campo::EspacamentoLongarinas, Campo::EspacamentoPilaresOitao})
    formulario->addRow(QString::fromStdString(DadosDe(campo).rotulo) + QStringLiteral(" (m)"),
                       CaixaDeEspacamento(campo));
  linhaEntradas->addLayout(formulario);
  auto* grupoAtrito = new QGroupBox(QStringLiteral("C'f (atrito, NBR 6123 6.4)"));
  auto* colunaAtrito = new QVBoxLayout(grupoAtrito);
  atrito_ = new QButtonGroup(this);
  const QString textos[] = {QStringLiteral("0,01 - superfícies lisas"),
                            QStringLiteral("0,02 - ondulações transversais ao vento"),
                            QStringLiteral("0,04 - nervuras transversais ao vento")};
  // n runs from 1 because it is both the group id that SelecionaAtrito takes and the number passed
  // to NomeBotao; the texts are indexed from 0, hence n - 1. Without an explicit id Qt would
  // assign negative ones and atrito_->button(3) below would be null.
  for (int n = 1; n <= 3; ++n) {
    auto* botao = new QRadioButton(textos[n - 1]);
    botao->setObjectName(QString::fromLatin1(NomeBotao(Campo::CoeficienteAtrito, n)));
    atrito_->addButton(botao, n);
    colunaAtrito->addWidget(botao);
  }
  atrito_->button(3)->setChecked(true);  // the safe side
  linhaEntradas->addWidget(grupoAtrito);
  calcular_ = new QPushButton(QStringLiteral("&Calcular"));
  calcular_->setObjectName(QStringLiteral("CalculaVedacoes"));
  linhaEntradas->addWidget(calcular_, 0, Qt::AlignBottom);
  raiz->addWidget(entradas);

  fatores_ = new QLabel;
  fatores_->setObjectName(QStringLiteral("FatoresVedacoes"));
  fatores_->setFont(FonteAplicacao());
  raiz->addWidget(fatores_);

  // The tables, and the picture with its "Copiar", on two tabs.
  auto* vistas = new QTabWidget;
  vistas->setObjectName(QStringLiteral("VistasVedacoes"));
  auto* tabelas = new QWidget;
  auto* colunaTabelas = new QVBoxLayout(tabelas);
  zonas_ = Grade("TabelaVedacoes");
  colunaTabelas->addWidget(zonas_, 3);
  oitoes_ = Grade("TabelaOitoes");
  // 19 is the value of AlturaLinhaGrade, so four rows take 76 pixels and the minimum is 102; the
  // two must change together.
  oitoes_->setMinimumHeight(19 * 4 + 26);
  colunaTabelas->addWidget(oitoes_, 2);
  vistas->addTab(tabelas, QStringLiteral("Tabelas"));
  auto* paginaFigura = new QWidget;
  auto* colunaFigura = new QVBoxLayout(paginaFigura);
  desenho_ = new QLabel;
  desenho_->setObjectName(QStringLiteral("FiguraVedacoes"));
  desenho_->setAlignment(Qt::AlignCenter);
  // At its own size, to be read; the page scrolls it.
  auto* rolagem = new QScrollArea;
  rolagem->setWidget(desenho_);
  // The label grows with the view, which lets its centred alignment work when the picture is the
  // smaller one; a larger picture keeps its size and gets scroll bars.
  rolagem->setWidgetResizable(true);
  colunaFigura->addWidget(rolagem, 1);
  copiar_ = BotaoCopiar(paginaFigura, "CopiaVedacoes");
  // Captures the page, not the image: figura_ is read at the click, so the copy is of the picture
  // Mostra drew last.
  connect(copiar_, &QPushButton::clicked, this,
          [this] { CopiaFigura(figura_, QStringLiteral("Vedações - cobertura em planta, parede A e oitão C")); });
  colunaFigura->addWidget(copiar_, 0, Qt::AlignRight);
  vistas->addTab(paginaFigura, QStringLiteral("F&igura"));
  raiz->addWidget(vistas, 1);

  forca_ = new QLabel;
  forca_->setObjectName(QStringLiteral("ForcaLongitudinal"));
  forca_->setFont(FonteAplicacao());
  forca_->setWordWrap(true);
  raiz->addWidget(forca_);

  voltar_ = BotaoVoltar(quadro, "VoltaVedacoes");
  LinhaDosBotoes(raiz, voltar_, nullptr);
  // Has to come last, since Mostra writes to the labels and tables created above.
  Mostra();
}

// The group is exclusive, so checking one button releases the other. An n outside 1 to 3 finds no
// button and leaves the choice as it was.
void PaginaVedacoes::SelecionaAtrito(int n) {
  if (QAbstractButton* botao = atrito_->button(n)) botao->setChecked(true);
}

void PaginaVedacoes::Mostra() {
  const Projeto& p = projeto_;
  // A q that is not positive is taken as "not calculated yet". The outputs are emptied together,
  // figura_ included, so that no earlier result stays beside the prompt.
  if (p.qVedacao <= 0) {
    fatores_->setText(QStringLiteral("Use \"Calcular\" para as cargas das vedações."));
    PreencheGrade(*zonas_, {}, {});
    PreencheGrade(*oitoes_, {}, {});
    forca_->clear();
    figura_ = QImage();
    desenho_->clear();
    return;
  }
  try {
    fatores_->setText(QStringLiteral("Vedações (classe A): S2 = %1   q = %2 kN/m²   (+ pressão, − sucção)")
                          .arg(Formata(p.S2Vedacao, 18, 4), Formata(p.qVedacao, 18, 4)));
    QList<QStringList> linhas;
    for (const PressaoVedacao& z : PressoesVedacao(p)) {
      // The spacing depends on the surface the zone lies on; when it is not above zero the line
      // load is shown as "-" while the pressures still appear.
      const double s = EspacamentoDe(p, z.superficie);
      // Eight cells, in the order of the eight headings below. A strip leaves its 90° cell blank,
      // because a zero there would read as a coefficient.
      linhas << QStringList{QString::fromStdString(z.zona),
                            N(z.cpe0),
                            z.faixa ? QString() : N(z.cpe90),
                            N(z.pressaoMax),
                            N(z.succaoMax),
                            N(KNParaKgf(z.pressaoMax)),
                            N(KNParaKgf(z.succaoMax)),
                            s > 0 ? N(CargaLinear(z.pressaoMax, s)) + " / " + N(CargaLinear(z.succaoMax, s))
                                  : QStringLiteral("-")};
    }
    PreencheGrade(
        *zonas_,
        {QStringLiteral("Zona ou faixa"), QStringLiteral("Cpe 0°"), QStringLiteral("Cpe 90°"),
         QStringLiteral("Pressão kN/m²"), QStringLiteral("Sucção kN/m²"), QStringLiteral("Pressão kgf/m²"),
         QStringLiteral("Sucção kgf/m²"), QStringLiteral("Terça/longarina kN/m")},
        linhas);
    QList<QStringList> gables;
    const double s = p.espacamentoPilaresOitao;
    for (const OitaoDoCaso& o : Oitoes(p)) {
      QStringList l{
          QString::fromStdString(NomeDoCaso(p, o.caso)), N(o.cpi), N(o.C1), N(o.C2), N(o.D1), N(o.D2)};
      // Suction is negative, so the minimum of the four walls gives the largest suction and the
      // maximum the largest pressure. With C1 = 0,50, C2 = -0,30, D1 = -0,80 and D2 = 0,20, the
      // pair comes from -0,80 and 0,50. Suction stands first here, the reverse of the zones'
      // table.
      l << (s > 0 ? N(CargaLinear(std::min({o.C1, o.C2, o.D1, o.D2}), s)) + " / " +
                        N(CargaLinear(std::max({o.C1, o.C2, o.D1, o.D2}), s))
                  : QStringLiteral("-"));
      gables << l;
    }
    PreencheGrade(
        *oitoes_,
        {QStringLiteral("Oitões"), QStringLiteral("Cpi"), QStringLiteral("C1 kN/m²"), QStringLiteral("C2"),
         QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("Pilar kN/m (sucção / pressão)")},
        gables);
    // Only the first entry is used; the text presents it for both 0° and 180°.
    const ForcaLongitudinal f = ForcasLongitudinais(p)[0];
    QString texto = QStringLiteral("Força longitudinal, vento 0° e 180°: oitões %1 kN (Cf = %2)")
                        .arg(N(f.oitoes), N(f.Cf));
    if (f.comAtrito)
      texto += QStringLiteral("; atrito na cobertura %1 kN, nas paredes %2 kN (C'f = %3)")
                   .arg(N(f.atritoCobertura), N(f.atritoParedes), N(p.coeficienteAtrito));
    else
      texto += QStringLiteral("; sem atrito (a/h e a/b até 4)");
    forca_->setText(texto + QStringLiteral("; total %1 kN").arg(N(f.total)));
    // Kept as an image for copying and for Figura(); the label gets a pixmap made from it.
    figura_ = DesenhaVedacoes(p, SeparadorDecimal());
    desenho_->setPixmap(QPixmap::fromImage(figura_));
  } catch (const ErroSopralis&) {
    fatores_->setText(QStringLiteral("Valores grandes demais para as vedações."));
  }
}

}  // namespace sopralis
