// The main window as it is created: its frame, the toolbar, the one visible
// page, the start states of every page, and the names by which the project
// loader and the report reach the controls.
// Layer: main window, offscreen.

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "janela_principal_teste.h"
#include "engine/campos.h"
#include "ui/caixa_figura.h"

using namespace sopralis;
using namespace sopralis::teste;

// Checks a main window that nobody has typed in or loaded a file into. Each test function builds
// its own JanelaPrincipal, and the data-driven ones build one per row, so no test depends on what
// another left behind. Controls are reached by object name through that fixture, whose dialogos
// member records the messages and modal windows for the test to read. Two tests take names and
// expected values from tables in their _data functions. The tooltip test instead starts from the
// engine's table of fields, which ties each input field to the controls that fill it.
class InicioJanela : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs this slot once before the first test, so the application name is set before any
  // window is built.
  void initTestCase() { QApplication::setApplicationName(QStringLiteral("Sopralis")); }
  void janelaEBarra();
  void estadosIniciais();
  void janelasDaBarra();
  // QtTest pairs a _data slot with the test of the same name and runs that test once for each row;
  // renaming one without the other breaks the pairing.
  void controlesPeloNome_data();
  void controlesPeloNome();
  void figurasNosTamanhos_data();
  void figurasNosTamanhos();
  void cadaEntradaTemDica();
};

// "Sair" must stay the last step: it closes the window, and the checks before it read a window
// still on show.
void InicioJanela::janelaEBarra() {
  JanelaPrincipal j;
  QCOMPARE(j.janela().windowTitle(), QStringLiteral("Sopralis"));
  // It opens at the size its pages are drawn for, and may be resized and
  // maximised.
  QCOMPARE(j.janela().size(), QSize(800, 594));
  QVERIFY(j.janela().minimumSize().width() < 800 && j.janela().minimumSize().height() < 594);
  // A widget without a set maximum reports 16777215 both ways, so this fails only when someone
  // caps the width at 2560 or less, or the height at 1600 or less.
  QVERIFY(j.janela().maximumSize().width() > 2560 && j.janela().maximumSize().height() > 1600);
  QVERIFY(j.janela().windowFlags() & Qt::WindowMaximizeButtonHint);
  QCOMPARE(j.controle("ToolBar1")->height(), 41);

  // The row order is part of the test: the loop below expects the buttons from left to right as
  // they are listed here.
  const struct {
    const char* nome;
    const char* texto;
    bool habilitado;
  } barra[] = {{"SpeedButton33", "Ler Arquivo", true}, {"SalvaArquivo", "Gravar Arquivo", true},
               {"SpeedButton30", "Sair", true},        {"SpeedButton29", "Notações", true},
               {"SpeedButton32", "Ajuda", true},       {"SpeedButton24", "Sobre o Programa", true}};
  // Starts at -1 so that a first button standing at x = 0 still passes the strict comparison.
  int xAnterior = -1;
  for (const auto& b : barra) {
    auto* botao = j.controle<QAbstractButton>(b.nome);
    // The caption as it reads; the '&' only underlines the Alt letter.
    QCOMPARE(QString(botao->text()).remove(QLatin1Char('&')), QString::fromUtf8(b.texto));
    QCOMPARE(botao->isEnabled(), b.habilitado);
    QCOMPARE(botao->height(), 31);
    QVERIFY2(botao->x() > xAnterior, b.nome);  // left to right in this order
    xAnterior = botao->x();
  }

  // Only "Geometria" is reachable; the tabs keep the page order.
  static const char* const kAbas[] = {"Geometria",   "Velocidade Básica", "Fator S1",      "Fator S2",
                                      "Fator S3",    "Cpe - Paredes",     "Cpe - Telhado", "Cpi",
                                      "Combinações", "Esforços",          "Resultados"};
  // The bar holds twelve tabs, but the loop checks only the eleven named in kAbas; the last one is
  // only counted.
  QCOMPARE(j.abas()->count(), 12);
  // Pages count from 1 and tab indexes from 0: page 1 is index 0, "Geometria", with the object
  // name TabSheet1.
  for (int n = 1; n <= 11; ++n) {
    QCOMPARE(j.abas()->tabText(n - 1), QString::fromUtf8(kAbas[n - 1]));
    QCOMPARE(j.abas()->widget(n - 1)->objectName(), QStringLiteral("TabSheet%1").arg(n));
    QCOMPARE(j.abaVisivel(n), n == 1);
  }
  QCOMPARE(j.paginaCorrente(), 1);

  // "Sair" closes the window and asks nothing.
  QVERIFY(j.clica("SpeedButton30"));
  // The fixture outlives the closing, so the window can still be asked whether it is visible.
  QVERIFY(!j.janela().isVisible());
  QVERIFY(j.dialogos.mensagens.isEmpty());
}

// "Notações" and "Sobre o Programa" open modally through the dialog seam;
// "Ajuda" is shown without blocking the main window.
void InicioJanela::janelasDaBarra() {
  JanelaPrincipal j;
  // Plain empty widgets take the place of the real windows; the test looks only at which one each
  // button opens and how.
  QWidget sobre, nota, ajuda;
  j.janela().DefineJanelas(&sobre, &nota, &ajuda);
  QVERIFY(j.clica("SpeedButton29"));
  QCOMPARE(j.dialogos.modais, QList<QWidget*>{&nota});
  QVERIFY(j.clica("SpeedButton24"));
  // The list of modal windows accumulates, so the earlier one is expected again, in order of
  // opening. The outer parentheses keep the macro from splitting the braced list at its comma.
  QCOMPARE(j.dialogos.modais, (QList<QWidget*>{&nota, &sobre}));
  QVERIFY(j.clica("SpeedButton32"));
  QVERIFY(ajuda.isVisible());
  // Still two entries: "Ajuda" became visible without passing through the modal call.
  QCOMPARE(j.dialogos.modais.size(), 2);
  QVERIFY(j.janela().isVisible());
}

void InicioJanela::estadosIniciais() {
  JanelaPrincipal j;
  // The project's values and the controls are read side by side, since they must agree from the
  // start: Categoria "III" goes with categoria3, Grupo "2" with grupo2, S1 = 1.0 with the text
  // "1.00".
  const Projeto& p = j.projeto();
  QCOMPARE(p.S1, 1.0);
  QCOMPARE(p.S3, 1.0);
  QCOMPARE(p.Grupo, std::string("2"));
  QCOMPARE(p.Categoria, std::string("III"));
  QCOMPARE(p.Classe, std::string("A"));

  for (const char* marcada : {"Check_ang", "Check1_S1", "categoria3", "classeA", "grupo2", "Cpi_1B"})
    QVERIFY2(j.marcado(marcada), marcada);
  // One button left unchecked for each checked one above, so a start state that marks everything
  // would fail.
  for (const char* desmarcada : {"Check_h1", "Check2_S1", "categoria1", "classeB", "grupo1", "Cpi_8B"})
    QVERIFY2(!j.marcado(desmarcada), desmarcada);

  // Angle mode: the angle is typed, the roof height is a result.
  QVERIFY(!j.caixa("angulo")->isReadOnly());
  QVERIFY(j.caixa("alturaT")->isReadOnly());
  for (const char* resultado : {"largura1", "compri1", "compri2", "valorS1", "valorMaiorDi", "valorS2",
                                "valorS3", "valorCpeP", "AbertD_barla1", "valorCpi2"})
    QVERIFY2(j.caixa(resultado)->isReadOnly(), resultado);
  // Read-only boxes take the button colour as background; compri1 is the sample for them.
  QCOMPARE(j.caixa("compri1")->palette().color(QPalette::Base),
           QApplication::palette().color(QPalette::Button));

  // Ten zones with two boxes each, such as abertA1_F and abertA1_M: these twenty start at "0",
  // unlike the geometry boxes below, which start empty.
  for (const char* zona : {"A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2", "D1", "D2"}) {
    QCOMPARE(j.texto(qPrintable(QStringLiteral("abert%1_F").arg(QLatin1String(zona)))), QStringLiteral("0"));
    QCOMPARE(j.texto(qPrintable(QStringLiteral("abert%1_M").arg(QLatin1String(zona)))), QStringLiteral("0"));
  }
  for (const char* vazia :
       {"largura", "compri", "altura", "angulo", "alturaT", "d_portico", "Vbasica", "valorS2"})
    QVERIFY2(j.texto(vazia).isEmpty(), vazia);
  QCOMPARE(j.texto("valorS1"), QStringLiteral("1.00"));
  // Until the calculation runs these boxes hold a word, not a number, so code that reads them must
  // not expect a numeric text.
  for (const char* calc : {"AbertD_barla1", "AbertD_barla2", "AbertD_sota1", "AbertD_sota2", "AbertD_semsuc1",
                           "AbertD_semsuc2", "AbertD_suc1", "AbertD_suc2"})
    QCOMPARE(j.texto(calc), QStringLiteral("calc"));
  QCOMPARE(j.texto("valorCpi1"), QStringLiteral("a calcular"));

  QVERIFY(!j.habilitado("SpeedButton1"));
  QVERIFY(!j.habilitado("VaiS3"));
  QVERIFY(!j.controle("Taludes")->isEnabled());
  QVERIFY(!j.controle<QRadioButton>("classeA")->isEnabled());  // the class is the program's

  QCOMPARE(j.titulo("Vento_0_Cpi1"), QStringLiteral("Cpi 1"));
  QCOMPARE(j.titulo("Vento_90_Cpi2"), QStringLiteral("Cpi 2"));
  QCOMPARE(j.titulo("Esforco_0_cpi2"), QStringLiteral("Cpi 2"));

  QVERIFY(j.visivel("Im_Galpao01"));
  for (const char* oculta : {"Im_Galpao02", "Im_Galpao03", "Im_Galpao04"}) QVERIFY(!j.visivel(oculta));
  QCOMPARE(j.janela().paginaGeometria() != nullptr, true);
}

void InicioJanela::controlesPeloNome_data() {
  QTest::addColumn<QString>("nome");
  QTest::addColumn<QString>("tipo");
  // The control's name is also the row's tag, so a failure report names the control.
  const auto linhas = [](const char* tipo, std::initializer_list<const char*> nomes) {
    for (const char* nome : nomes)
      QTest::newRow(nome) << QString::fromLatin1(nome) << QString::fromLatin1(tipo);
  };
  linhas("QLineEdit", {"largura",      "compri",         "altura",         "alturaT",       "angulo",
                       "d_portico",    "largura1",       "compri1",        "compri2",       "abertA1_F",
                       "abertD2_F",    "abertA1_M",      "abertD2_M",      "Vbasica",       "anguloTM",
                       "alturaVTM",    "compriTM",       "valorS1",        "valorMaiorDi",  "valorS2",
                       "valorS3",      "valorCpeP",      "AbertD_barla1",  "AbertD_barla2", "AbertD_sota1",
                       "AbertD_sota2", "AbertD_semsuc1", "AbertD_semsuc2", "AbertD_suc1",   "AbertD_suc2",
                       "valorCpi1",    "valorCpi2"});
  linhas("QRadioButton", {"Check_ang", "Check_h1", "Check1_S1", "Check2_S1", "Check3_S1", "categoria1",
                          "categoria5", "classeA", "classeC", "grupo1", "grupo5", "Cpi_1B", "Cpi_2B",
                          "Cpi_3B", "Cpi_4B", "Cpi_5B", "Cpi_6B", "Cpi_7B", "Cpi_8B"});
  // The type is a base class, so a button may change its concrete class without touching this
  // table. Numbers absent from the list, such as SpeedButton17 or BitBtn12, are not checked.
  linhas(
      "QAbstractButton",
      {"Button1",       "Button2",       "Button3",       "Button4",       "SpeedButton1",  "SpeedButton2",
       "SpeedButton3",  "SpeedButton4",  "SpeedButton5",  "SpeedButton6",  "SpeedButton7",  "SpeedButton8",
       "SpeedButton9",  "SpeedButton10", "SpeedButton11", "SpeedButton12", "SpeedButton13", "SpeedButton14",
       "SpeedButton15", "SpeedButton16", "SpeedButton18", "SpeedButton21", "SpeedButton25", "SpeedButton26",
       "VaiS3",         "BitBtn1",       "BitBtn2",       "BitBtn3",       "BitBtn4",       "BitBtn5",
       "BitBtn6",       "BitBtn7",       "BitBtn8",       "BitBtn9",       "BitBtn10",      "BitBtn11",
       "BitBtn14",      "BitBtn15"});
  linhas("QGroupBox", {"Vento_0_Cpi1", "Vento_0_Cpi2", "Vento_90_Cpi1", "Vento_90_Cpi2", "Esforco_0_cpi1",
                       "Esforco_0_cpi2", "Esforco_90_cpi1", "Esforco_90_cpi2", "Taludes"});
}

void InicioJanela::controlesPeloNome() {
  QFETCH(QString, nome);
  QFETCH(QString, tipo);
  JanelaPrincipal j;
  // The search goes through the whole widget tree, so a second control of the same name on another
  // page fails the count below. That count also guards first(), as QCOMPARE leaves the function on
  // failure.
  const QList<QWidget*> achados = j.janela().findChildren<QWidget*>(nome);
  QCOMPARE(achados.size(), 1);  // one control per name
  // The expected type comes as text from the table, so it is checked by class name at run time;
  // subclasses pass too.
  QVERIFY(achados.first()->inherits(qPrintable(tipo)));
  if (nome.startsWith(QLatin1String("BitBtn"))) {
    auto* copiar = qobject_cast<QAbstractButton*>(achados.first());
    QCOMPARE(copiar->text(), QStringLiteral("Copiar"));
    QCOMPARE(copiar->toolTip(), QStringLiteral("Copia para área de transferência"));
  }
}

// Every box and option button the user fills says what it is, in which
// unit, and which item or table of NBR 6123 it feeds; the buttons of one
// group each say what they choose. A control left out of the table of
// inputs still has to say something.
void InicioJanela::cadaEntradaTemDica() {
  JanelaPrincipal j;
  QWidget& janela = j.janela().Controles();
  // A decimal field has one box, whose tip must open with the label and a dash and also hold the
  // unit after a comma; the other fields have a group of buttons, checked after the continue.
  for (const DadosCampo& dados : Campos()) {
    const QString rotulo = QString::fromStdString(dados.rotulo);
    if (dados.tipo == TipoCampo::Decimal) {
      const QString dica = j.caixa(NomeCaixa(dados.campo))->toolTip();
      QVERIFY2(dica.startsWith(rotulo + QStringLiteral(" — ")), qPrintable(dica));
      QVERIFY2(dica.contains(QStringLiteral(", ") + QString::fromStdString(dados.unidade)), qPrintable(dica));
      QVERIFY2(dica.contains(QStringLiteral("NBR 6123")), qPrintable(dica));
      continue;
    }
    QStringList dicas;
    // The buttons fill the array from the front and the first null ends them; the bound is tested
    // first, so a full array is not read past MaxBotoes.
    for (int n = 1; n <= MaxBotoes && dados.controles[static_cast<std::size_t>(n - 1)] != nullptr; ++n)
      dicas << j.controle<QAbstractButton>(NomeBotao(dados.campo, n))->toolTip();
    for (const QString& dica : dicas) QVERIFY2(dica.contains(QStringLiteral("NBR 6123")), qPrintable(rotulo));
    dicas.removeDuplicates();
    // A Marca field must have one text for all its buttons. Any other field needs as many
    // different tips as it has values: one running from 1 to 5 needs five, so a repeated tip or a
    // missing button fails.
    QVERIFY2(dicas.size() == (dados.tipo == TipoCampo::Marca ? 1 : dados.maximo - dados.minimo + 1),
             qPrintable(rotulo));
  }
  // Second sweep, from the window instead of the table, to catch inputs the table lacks. Read-only
  // boxes are left out because nobody types in them, and unnamed ones because no name leads to
  // them.
  for (auto* caixa : janela.findChildren<QLineEdit*>())
    if (!caixa->isReadOnly() && !caixa->objectName().isEmpty())
      QVERIFY2(!caixa->toolTip().isEmpty(), qPrintable(caixa->objectName()));
  for (auto* botao : janela.findChildren<QAbstractButton*>())
    if (botao->inherits("QRadioButton") || botao->inherits("QCheckBox"))
      QVERIFY2(!botao->toolTip().isEmpty(), qPrintable(botao->objectName()));
}

// Control and picture sizes are separate columns because they can differ: Cpe_P_0 shows a 270 x
// 390 picture in a control 386 high, and the three hidden controls are far smaller than their
// pictures.
void InicioJanela::figurasNosTamanhos_data() {
  QTest::addColumn<QString>("nome");
  QTest::addColumn<QSize>("controle");
  QTest::addColumn<QSize>("figura");
  QTest::addColumn<bool>("visivelNaPagina");
  QTest::newRow("Im_Galpao01") << "Im_Galpao01" << QSize(310, 280) << QSize(310, 280) << true;
  QTest::newRow("Image2") << "Image2" << QSize(390, 420) << QSize(390, 420) << true;
  QTest::newRow("Image3") << "Image3" << QSize(390, 360) << QSize(390, 360) << true;
  QTest::newRow("Cpe_P_0") << "Cpe_P_0" << QSize(270, 386) << QSize(270, 390) << true;
  QTest::newRow("Cpe_P_90") << "Cpe_P_90" << QSize(290, 350) << QSize(290, 350) << true;
  QTest::newRow("Cpe_T_0") << "Cpe_T_0" << QSize(210, 260) << QSize(210, 260) << true;
  QTest::newRow("Cpe_T_Esp") << "Cpe_T_Esp" << QSize(220, 280) << QSize(220, 280) << true;
  QTest::newRow("Image_AuxT90") << "Image_AuxT90" << QSize(41, 17) << QSize(200, 260) << false;
  QTest::newRow("Comb_90_2") << "Comb_90_2" << QSize(250, 160) << QSize(250, 160) << true;
  QTest::newRow("Image_Aux0") << "Image_Aux0" << QSize(33, 33) << QSize(250, 160) << false;
  QTest::newRow("Resulta3") << "Resulta3" << QSize(337, 180) << QSize(337, 180) << true;
  QTest::newRow("Aux_Rea") << "Aux_Rea" << QSize(40, 42) << QSize(337, 180) << false;
}

void InicioJanela::figurasNosTamanhos() {
  QFETCH(QString, nome);
  QFETCH(QSize, controle);
  QFETCH(QSize, figura);
  QFETCH(bool, visivelNaPagina);
  JanelaPrincipal j;
  auto* caixa = j.janela().findChild<CaixaFigura*>(nome);
  QVERIFY(caixa != nullptr);
  QCOMPARE(caixa->size(), controle);
  QCOMPARE(caixa->figura().size(), figura);
  // Climbs from the picture to the TabSheet page that holds it; without such a page it stops at
  // the topmost widget.
  QWidget* pagina = caixa;
  while (pagina->parentWidget() != nullptr && !pagina->objectName().startsWith(QLatin1String("TabSheet")))
    pagina = pagina->parentWidget();
  // Visibility is asked relative to the page, because only page 1 is on show in a new window and
  // isVisible() would be false for pictures on the other pages.
  QCOMPARE(caixa->isVisibleTo(pagina), visivelNaPagina);
}

// Supplies main() with a QApplication and runs the slots. The .moc include below is needed because
// the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(InicioJanela)
#include "principal_inicio_test.moc"
