// The keyboard walk of the wizard: the order in which Tab visits a page's
// controls, Enter in a page's inputs pressing its "Confirmar", "Calcular"
// or "Continuar", and the Alt letters of the buttons, distinct on every
// page. Layer: the real main window driven by keys, offscreen.

#include <QApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QtTest>

#include "janela_principal_teste.h"

using namespace sopralis;
using namespace sopralis::teste;

namespace {

QStringList Aberturas() {
  QStringList caixas;
  for (const char* zona : {"A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2", "D1", "D2"})
    caixas << QStringLiteral("abert%1_F").arg(QLatin1String(zona))
           << QStringLiteral("abert%1_M").arg(QLatin1String(zona));
  return caixas;
}

QString Foco() {
  const QWidget* w = QApplication::focusWidget();
  return w == nullptr ? QStringLiteral("(nenhum)") : w->objectName();
}

// The names Tab visits from the focused control on, `n` presses.
QStringList CaminhoDoTab(int n) {
  QStringList caminho;
  for (int i = 0; i < n; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    caminho << Foco();
  }
  return caminho;
}

bool Ativa(JanelaPrincipal& j) {
  j.janela().activateWindow();
  return QTest::qWaitForWindowActive(&j.janela());
}

}  // namespace

class Teclado : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setApplicationName(QStringLiteral("Sopralis")); }

  void ordemTabGeometria_data();
  void ordemTabGeometria();
  void ordemTabOutrasPaginas_data();
  void ordemTabOutrasPaginas();
  void enterPressionaProximoPasso_data();
  void enterPressionaProximoPasso();
  void enterComBotaoDesabilitado();
  void paginaMostradaFocaPrimeiraEntrada_data();
  void paginaMostradaFocaPrimeiraEntrada();
  void valoresDigitadosEmSequenciaNaoSePerdem();
  void setasEscolhemNoGrupo();
  void letrasAltDistintasPorPagina();
  void altPressionaBotao();
};

void Teclado::ordemTabGeometria_data() {
  QTest::addColumn<bool>("porAltura");
  QTest::addColumn<QStringList>("esperado");
  const QStringList depois = QStringList{"Button3"} + Aberturas() +
                             QStringList{"SpeedButton1", "SpeedButton16", "SpeedButton15"};
  // From h straight to the roof box of the mode: the box the mode computes
  // is read-only and out of the walk. A group of option buttons is one
  // stop, at its selected button (the arrows move within it), after p.
  QTest::newRow("roof by angle") << false
                                 << QStringList{"compri", "altura", "angulo", "d_portico", "Check_ang"} + depois;
  QTest::newRow("roof by height") << true
                                  << QStringList{"compri", "altura", "alturaT", "d_portico", "Check_h1"} + depois;
}

void Teclado::ordemTabGeometria() {
  QFETCH(bool, porAltura);
  QFETCH(QStringList, esperado);
  JanelaPrincipal j;
  QVERIFY(Ativa(j));
  // The typing begins in the first box of the first page.
  QCOMPARE(Foco(), QStringLiteral("largura"));
  DigitaGeometriaExemplo(j);
  if (porAltura) {
    QVERIFY(j.clica("Check_h1"));
    j.digita("alturaT", QStringLiteral("1"));
  }
  QVERIFY(j.clica("Button3"));  // "Continuar" takes part in the walk once enabled
  j.caixa("largura")->setFocus();
  QCOMPARE(CaminhoDoTab(int(esperado.size())), esperado);
}

void Teclado::ordemTabOutrasPaginas_data() {
  QTest::addColumn<int>("pagina");
  QTest::addColumn<QStringList>("esperado");
  QTest::newRow("2 Velocidade Básica") << 2 << QStringList{"Vbasica", "SpeedButton3", "SpeedButton2"};
  // With hills, "Continuar" waits for "Calcular".
  QTest::newRow("3 Fator S1, hills") << 3
                                     << QStringList{"Check2_S1", "anguloTM", "alturaVTM",
                                                    "compriTM",  "Button1",  "SpeedButton5"};
  // The class buttons are always disabled, and so is "Continuar" until
  // "Calcular".
  QTest::newRow("4 Fator S2") << 4 << QStringList{"categoria3", "Button2", "SpeedButton7"};
  QTest::newRow("8 Cpi") << 8 << QStringList{"Cpi_1B", "SpeedButton6", "SpeedButton14"};
  QTest::newRow("10 Esforços") << 10 << QStringList{"BitBtn10", "BitBtn11",      "BitBtn14",
                                                    "BitBtn15", "SpeedButton18", "SpeedButton21"};
}

void Teclado::ordemTabOutrasPaginas() {
  QFETCH(int, pagina);
  QFETCH(QStringList, esperado);
  JanelaPrincipal j;
  QVERIFY(Ativa(j));
  QVERIFY(AvancaExemploAte(j, pagina));
  if (pagina == 3) QVERIFY(j.clica("Check2_S1"));
  // From the page's first control, Tab walks the rest in order.
  j.controle(qPrintable(esperado.first()))->setFocus();
  QCOMPARE(Foco(), esperado.first());
  QCOMPARE(CaminhoDoTab(int(esperado.size()) - 1), esperado.mid(1));
}

void Teclado::enterPressionaProximoPasso_data() {
  QTest::addColumn<int>("pagina");
  QTest::addColumn<QString>("caixa");
  QTest::addColumn<int>("tecla");
  QTest::addColumn<int>("paginaDepois");
  QTest::addColumn<QString>("resultado");  // name=text after the key
  QTest::newRow("1 geometry box: Confirmar")
      << 1 << "d_portico" << int(Qt::Key_Return) << 1 << "compri1=7.50";
  QTest::newRow("1 roof mode: Confirmar") << 1 << "Check_ang" << int(Qt::Key_Return) << 1 << "alturaT=1.06";
  QTest::newRow("1 opening box: Continuar") << 1 << "abertD2_M" << int(Qt::Key_Enter) << 2 << "Vbasica=";
  QTest::newRow("2 V0: Continuar") << 2 << "Vbasica" << int(Qt::Key_Return) << 3 << "valorS1=1.00";
  QTest::newRow("3 hill box: Calcular") << 3 << "compriTM" << int(Qt::Key_Return) << 3 << "valorS1=1.00";
  QTest::newRow("3 hill option: Calcular") << 3 << "Check2_S1" << int(Qt::Key_Return) << 3 << "valorS1=1.00";
  QTest::newRow("3 flat terrain option: Continuar") << 3 << "Check1_S1" << int(Qt::Key_Return) << 4 << "";
  QTest::newRow("3 deep valley option: Continuar") << 3 << "Check3_S1" << int(Qt::Key_Enter) << 4 << "";
  QTest::newRow("4 category: Calcular") << 4 << "categoria2" << int(Qt::Key_Enter) << 4 << "valorS2=0.95";
  QTest::newRow("5 group: Continuar") << 5 << "grupo1" << int(Qt::Key_Return) << 6 << "valorS3=1.10";
  QTest::newRow("8 rule: Continuar") << 8 << "Cpi_2B" << int(Qt::Key_Return) << 9 << "";
}

void Teclado::enterPressionaProximoPasso() {
  QFETCH(int, pagina);
  QFETCH(QString, caixa);
  QFETCH(int, tecla);
  QFETCH(int, paginaDepois);
  QFETCH(QString, resultado);
  JanelaPrincipal j;
  QVERIFY(Ativa(j));
  if (pagina == 1) {
    DigitaGeometriaExemplo(j);
    if (caixa.startsWith(QLatin1String("abert"))) QVERIFY(j.clica("Button3"));
  } else {
    QVERIFY(AvancaExemploAte(j, pagina));
  }
  if (pagina == 2) j.digita("Vbasica", QStringLiteral("35"));
  if (pagina == 3) {
    QVERIFY(j.clica("Check2_S1"));
    j.digita("anguloTM", QStringLiteral("2"));
    j.digita("alturaVTM", QStringLiteral("10"));
    j.digita("compriTM", QStringLiteral("20"));
  }
  QWidget* entrada = j.controle(qPrintable(caixa));
  if (qobject_cast<QRadioButton*>(entrada) != nullptr) QVERIFY(j.clica(qPrintable(caixa)));
  entrada->setFocus();
  const Qt::KeyboardModifiers modificador = tecla == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
  QTest::keyClick(entrada, Qt::Key(tecla), modificador);

  QCOMPARE(j.dialogos.mensagens, QStringList{});
  QCOMPARE(j.paginaCorrente(), paginaDepois);
  if (!resultado.isEmpty()) {
    const QString nome = resultado.section(QLatin1Char('='), 0, 0);
    QCOMPARE(nome + "=" + j.texto(qPrintable(nome)), resultado);
  }
  if (pagina == 2) QCOMPARE(j.projeto().V0, 35.0);
  // Computed: 0 until "Calcular" on hills; 0.9 in deep valleys.
  if (pagina == 3) QCOMPARE(j.projeto().S1, caixa == QLatin1String("Check3_S1") ? 0.9 : 1.0);
  if (paginaDepois == 4 && pagina == 3) QCOMPARE(QString::fromStdString(j.projeto().Classe), QStringLiteral("B"));
  if (pagina == 4) QVERIFY(j.habilitado("VaiS3"));
  if (pagina == 8) QCOMPARE(j.projeto().Cpi1, -0.3);
}

void Teclado::enterComBotaoDesabilitado() {
  JanelaPrincipal j;
  QVERIFY(Ativa(j));
  // "Continuar" waits for the first confirmation: Enter in an opening box
  // does nothing then.
  QLineEdit* abertura = j.caixa("abertA1_F");
  abertura->setFocus();
  QTest::keyClick(abertura, Qt::Key_Return);
  QCOMPARE(j.paginaCorrente(), 1);
  QVERIFY(!j.abaVisivel(2));
  QCOMPARE(j.dialogos.mensagens, QStringList{});
  // An empty box pressed on by Enter gives the operation's own failure.
  QLineEdit* largura = j.caixa("largura");
  largura->setFocus();
  QTest::keyClick(largura, Qt::Key_Return);
  QCOMPARE(j.dialogos.mensagens, QStringList{"'' não é um número. Use «.» como separador decimal.\rCampo: b (Geometria)"});
}

void Teclado::paginaMostradaFocaPrimeiraEntrada_data() {
  QTest::addColumn<int>("pagina");
  QTest::addColumn<QString>("foco");
  QTest::newRow("2 the V0 box") << 2 << "Vbasica";
  QTest::newRow("3 the selected terrain option") << 3 << "Check1_S1";
  QTest::newRow("4 the selected category") << 4 << "categoria3";
  QTest::newRow("5 the selected group") << 5 << "grupo2";
  QTest::newRow("6 no input: Continuar") << 6 << "SpeedButton10";
  QTest::newRow("8 the selected rule") << 8 << "Cpi_1B";
  QTest::newRow("10 no input: Continuar") << 10 << "SpeedButton21";
  QTest::newRow("11 Gerar Relatório") << 11 << "Button4";
}

// Each "Continuar" leaves the focus in the next page's first input, never
// on "Voltar"; so does coming back to a page by its tab.
void Teclado::paginaMostradaFocaPrimeiraEntrada() {
  QFETCH(int, pagina);
  QFETCH(QString, foco);
  JanelaPrincipal j;
  QVERIFY(Ativa(j));
  QVERIFY(AvancaExemploAte(j, pagina));
  QCOMPARE(j.paginaCorrente(), pagina);
  QCOMPARE(Foco(), foco);
  j.vaiParaAba(1);
  QCOMPARE(Foco(), QStringLiteral("largura"));
  j.vaiParaAba(pagina);
  QCOMPARE(Foco(), foco);
}

// Typing the page's values one after the other with Tab between them puts
// each in its own box, in either roof mode; on the hills page the first
// box is the slope's.
void Teclado::valoresDigitadosEmSequenciaNaoSePerdem() {
  for (const bool porAltura : {false, true}) {
    JanelaPrincipal j;
    QVERIFY(Ativa(j));
    if (porAltura) QVERIFY(j.clica("Check_h1"));
    j.janela().TornaCorrente(1);
    j.caixa("largura")->setFocus();
    for (const char* valor : {"12", "30", "6", "2", "5"}) {
      QTest::keyClicks(QApplication::focusWidget(), QLatin1String(valor));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(j.texto("altura"), QStringLiteral("6"));
    QCOMPARE(j.texto(porAltura ? "alturaT" : "angulo"), QStringLiteral("2"));
    QCOMPARE(j.texto("d_portico"), QStringLiteral("5"));
    QTest::keyClick(j.caixa("d_portico"), Qt::Key_Return);  // "Confirmar"
    QVERIFY(j.dialogos.mensagens.isEmpty());
    QCOMPARE(j.projeto().p, 5.0);
  }
  JanelaPrincipal j;
  QVERIFY(Ativa(j));
  QVERIFY(AvancaExemploAte(j, 3));
  QVERIFY(j.clica("Check2_S1"));
  j.vaiParaAba(2);
  j.vaiParaAba(3);
  QCOMPARE(Foco(), QStringLiteral("anguloTM"));
}

// Within a group of option buttons the arrows select, and the selection
// runs the button's operation as a click would.
void Teclado::setasEscolhemNoGrupo() {
  JanelaPrincipal j;
  QVERIFY(Ativa(j));
  QVERIFY(AvancaExemploAte(j, 4));
  QVERIFY(j.clica("Button2"));
  QVERIFY(j.habilitado("VaiS3"));
  QRadioButton* categoria3 = j.controle<QRadioButton>("categoria3");
  categoria3->setFocus();
  QTest::keyClick(categoria3, Qt::Key_Down);
  QCOMPARE(Foco(), QStringLiteral("categoria4"));
  QVERIFY(j.marcado("categoria4"));
  QCOMPARE(QString::fromStdString(j.projeto().Categoria), QStringLiteral("IV"));
  QVERIFY(!j.habilitado("VaiS3"));  // a new category waits for "Calcular" again
  QTest::keyClick(j.controle("categoria4"), Qt::Key_Return);
  QVERIFY(j.habilitado("VaiS3"));
  QCOMPARE(j.dialogos.mensagens, QStringList{});
}

// With every page reachable, the Alt letters that work on a page (its own
// visible, enabled buttons and the toolbar's) are all different.
void Teclado::letrasAltDistintasPorPagina() {
  JanelaPrincipal j;
  QVERIFY(AvancaExemploAte(j, 12));
  QVERIFY(j.habilitado("SalvaArquivo"));
  for (int n = 1; n <= 12; ++n) {
    j.vaiParaAba(n);
    QMap<QString, QString> dono;  // letter -> button
    for (QAbstractButton* b : j.janela().findChildren<QAbstractButton*>()) {
      if (!b->isVisible() || !b->isEnabled()) continue;
      const QString letra = QKeySequence::mnemonic(b->text()).toString();
      if (letra.isEmpty()) continue;
      QVERIFY2(!dono.contains(letra), qPrintable(QStringLiteral("page %1: %2 in %3 and %4")
                                                     .arg(n)
                                                     .arg(letra, dono.value(letra), b->objectName())));
      dono.insert(letra, b->objectName());
    }
    // Alt+V and Alt+C are the page's own "Voltar" and "Continuar".
    static const char* const kVoltar[] = {"",
                                          "SpeedButton3",
                                          "SpeedButton5",
                                          "SpeedButton7",
                                          "SpeedButton9",
                                          "SpeedButton11",
                                          "SpeedButton12",
                                          "SpeedButton6",
                                          "SpeedButton25",
                                          "SpeedButton18",
                                          "SpeedButton22",
                                          "VoltaVedacoes"};
    static const char* const kContinuar[] = {"SpeedButton1",
                                             "SpeedButton2",
                                             "SpeedButton4",
                                             "VaiS3",
                                             "SpeedButton8",
                                             "SpeedButton10",
                                             "SpeedButton13",
                                             "SpeedButton14",
                                             "SpeedButton26",
                                             "SpeedButton21",
                                             "ContinuaVedacoes",
                                             "CalculaVedacoes"};
    QCOMPARE(dono.value(QStringLiteral("Alt+V")), QLatin1String(kVoltar[n - 1]));
    QCOMPARE(dono.value(QStringLiteral("Alt+C")), QLatin1String(kContinuar[n - 1]));
    for (const char* letra : {"Alt+L", "Alt+G", "Alt+S", "Alt+N", "Alt+A", "Alt+P"})
      QVERIFY2(dono.contains(QLatin1String(letra)), letra);
  }
}

void Teclado::altPressionaBotao() {
  JanelaPrincipal j;
  QVERIFY(Ativa(j));
  DigitaGeometriaExemplo(j);
  QTest::keyClick(&j.janela(), Qt::Key_F, Qt::AltModifier);  // "Confirmar"
  QTRY_VERIFY(j.habilitado("SpeedButton1"));
  QCOMPARE(j.texto("compri1"), QStringLiteral("7.50"));
  QTest::keyClick(&j.janela(), Qt::Key_C, Qt::AltModifier);  // "Continuar"
  QTRY_COMPARE(j.paginaCorrente(), 2);
  QTest::keyClick(&j.janela(), Qt::Key_V, Qt::AltModifier);  // "Voltar"
  QTRY_COMPARE(j.paginaCorrente(), 1);
  QCOMPARE(j.dialogos.mensagens, QStringList{});
}

QTEST_MAIN(Teclado)
#include "teclado_test.moc"
