// Inputs that make no building are refused where they are typed: zero
// dimensions and geometry outside the tables at "Confirmar", V0 = 0, the
// hill inputs of S1; S1 with hills must be calculated before "Continuar";
// a box that holds no number is named and focused. Each case checks the
// message, the focus, that the boxes keep what was typed and that nothing
// leads on. Layer: the real main window, offscreen.

#include <QApplication>
#include <QtTest>
#include <cmath>
#include <numbers>

#include "carga_apoio.h"
#include "engine/cpe_paredes.h"
#include "engine/cpe_telhado.h"
#include "engine/erros.h"

using namespace sopralis;
using namespace sopralis::teste;

namespace {

// Asks the window for its own focus child rather than the application, so the answer does not
// depend on the window being the active one. An empty name means no focus, which matches none of
// the expected boxes.
QString Foco(JanelaPrincipal& j) {
  const QWidget* w = j.janela().focusWidget();
  return w == nullptr ? QString() : w->objectName();
}

// The refusal the coefficients give later for the same geometry.
QString RecusaDosCoeficientes(double b, double a, double h, double beta) {
  // Just these four values are set and the rest of the project keeps its defaults, so the refusal
  // obtained here can only come from the geometry.
  Projeto p;
  p.b = b;
  p.a = a;
  p.h = h;
  p.beta = beta;
  try {
    // Walls go before the roof: when both would refuse, the text returned is that of the walls.
    CalculaCpeParedes(p, '.');
    CalculaCpeTelhado(p, '.');
  } catch (const ErroForaDaTabela& e) {
    return QString::fromUtf8(e.what());
  }
  // Empty means both calculations took the geometry. Exceptions of other types are not caught and
  // fail the test that called.
  return {};
}

}  // namespace

// Qt Test runs a slot once per row of the function with the same name plus "_data". Every case
// builds its own window, so no typed value or message passes from one row to the next.
class ArmadilhasEntradas : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Sopralis"));
    // The default locale reaches only QLocale objects made afterwards, so it is set here, before
    // the first window exists.
    QLocale::setDefault(QLocale::c());
  }
  void dimensaoForaDaFaixaRecusada_data();
  void dimensaoForaDaFaixaRecusada();
  void foraDaTabelaRecusadaAoConfirmar_data();
  void foraDaTabelaRecusadaAoConfirmar();
  void telhadoPlanoAceito();
  void velocidadeForaDaFaixaRecusada_data();
  void velocidadeForaDaFaixaRecusada();
  void taludeRecusado_data();
  void taludeRecusado();
  void taludeSoSegueCalculado();
  void caixaSemNumeroNomeadaEFocada_data();
  void caixaSemNumeroNomeadaEFocada();
};

void ArmadilhasEntradas::dimensaoForaDaFaixaRecusada_data() {
  // The order is that of kCaixas in the test, which pairs text and box by index.
  QTest::addColumn<QStringList>("entradas");  // b, a, h, ß, p
  QTest::addColumn<QString>("caixa");
  QTest::addColumn<QString>("mensagem");
  QTest::newRow("b = 0") << QStringList{"0", "30", "6", "10", "5"} << "largura"
                         << "Largura b = 0.00: informe um valor maior que zero.\rCampo: b (Geometria)";
  // The sign typed in b is dropped: -12 counts as 12, passes, and the refusal falls on a.
  QTest::newRow("a = 0, b typed negative") << QStringList{"-12", "0", "6", "10", "5"} << "compri"
                                           << "Comprimento a = 0.00: informe um valor maior que zero.\r"
                                              "Campo: a (Geometria)";
  QTest::newRow("h = 0") << QStringList{"12", "30", "0", "10", "5"} << "altura"
                         << "Altura h = 0.00: informe um valor maior que zero.\rCampo: h (Geometria)";
  QTest::newRow("p = -0") << QStringList{"12", "30", "6", "10", "-0"} << "d_portico"
                          << "Distância entre pórticos p = 0.00: informe um valor maior que zero.\r"
                             "Campo: p (Geometria)";
  // The limit named is the fixed 1000 m, not a = 30 m, although p is beyond both. The value is
  // written with an exponent instead of two decimals.
  QTest::newRow("p = 1e300") << QStringList{"12", "30", "6", "10", "1e300"} << "d_portico"
                             << "Distância entre pórticos p = 1E300 m: informe um valor maior que zero, até "
                                "1000 m.\rCampo: p (Geometria)";
  QTest::newRow("p beyond a") << QStringList{"12", "30", "6", "10", "31"} << "d_portico"
                              << "Distância entre pórticos p = 31.00 m: informe um valor maior que zero, até "
                                 "o comprimento a = 30.00 m.\rCampo: p (Geometria)";
  // With a = 400 the smallest spacing is 400 / 1000 = 0.40 m; p = 0.001 would make 400000 bays.
  // The message shows 0.00 because it rounds to two decimals.
  QTest::newRow("frames 1 mm apart") << QStringList{"12", "400", "6", "10", "0.001"} << "d_portico"
                                     << "Distância entre pórticos p = 0.00 m: informe um valor de pelo menos "
                                        "a / 1000 = 0.40 m, no máximo 1000 vãos entre pórticos.\rCampo: p "
                                        "(Geometria)";
  // The limit applies after the sign is dropped: -1200 is read as 1200, above 1000, and the
  // message shows it without the sign.
  QTest::newRow("b above 1000 m, typed negative")
      << QStringList{"-1200", "3000", "6", "10", "5"} << "largura"
      << "Largura b = 1200.00 m: informe um valor maior que zero, "
         "até 1000 m.\rCampo: b (Geometria)";
}

// Today b = 0 would end five pages later in a division by zero and a report
// with b = 0,00 m, and p = 1e300 m in loads of -5.9E299 kN/m: they are
// refused by "Confirmar" itself.
void ArmadilhasEntradas::dimensaoForaDaFaixaRecusada() {
  QFETCH(QStringList, entradas);
  QFETCH(QString, caixa);
  QFETCH(QString, mensagem);
  JanelaPrincipal j;
  // Going past this page first matters: on a fresh window the button might be disabled anyway, and
  // the check after the refusal would prove nothing.
  QVERIFY(AvancaExemploAte(j, 3));  // "Continuar" was enabled before
  j.vaiParaAba(1);
  static const char* const kCaixas[] = {"largura", "compri", "altura", "angulo", "d_portico"};
  for (int i = 0; i < 5; ++i) j.digita(kCaixas[i], entradas.at(i));
  QVERIFY(j.clica("Button3"));
  // Comparing the whole list also proves that a single message came up.
  QCOMPARE(j.dialogos.mensagens, QStringList{mensagem});
  QCOMPARE(Foco(j), caixa);
  // The boxes keep the raw text, so "-12" must still read "-12" even where the value was taken as
  // 12.
  for (int i = 0; i < 5; ++i) QCOMPARE(j.texto(kCaixas[i]), entradas.at(i));
  QVERIFY(!j.habilitado("SpeedButton1"));
  // Mended, the page leads on again.
  DigitaGeometriaExemplo(j);
  QVERIFY(j.clica("Button3"));
  QVERIFY(j.habilitado("SpeedButton1"));
  // Still the one message of the refusal: the second "Confirmar" added none.
  QCOMPARE(j.dialogos.mensagens.size(), 1);
}

void ArmadilhasEntradas::foraDaTabelaRecusadaAoConfirmar_data() {
  QTest::addColumn<QStringList>("entradas");  // b, a, h, ß or h1, p
  QTest::addColumn<bool>("porAltura");
  QTest::addColumn<QString>("caixa");
  // Kept apart from the entries because in the h1 row the fourth entry is a height, not an angle.
  QTest::addColumn<double>("beta");  // the slope the refusal is about
  // 70 / 10 = 7, with a slope of 10° that is not at fault, so the height box is the one to be
  // focused.
  QTest::newRow("h/b = 7") << QStringList{"10", "20", "70", "10", "5"} << false << "altura" << 10.0;
  QTest::newRow("slope typed 61°") << QStringList{"12", "30", "6", "61", "5"} << false << "angulo" << 61.0;
  // h1 = 12 over b/2 = 6: 63.43°.
  QTest::newRow("slope from h1") << QStringList{"12", "30", "6", "12", "5"} << true << "alturaT"
                                 << std::atan2(12.0, 6.0) * 180 / std::numbers::pi;
}

// The expected text is not written out but taken from the coefficient calculations, so the page
// and the engine cannot drift apart in what they refuse or how they say it.
void ArmadilhasEntradas::foraDaTabelaRecusadaAoConfirmar() {
  QFETCH(QStringList, entradas);
  QFETCH(bool, porAltura);
  QFETCH(QString, caixa);
  QFETCH(double, beta);
  JanelaPrincipal j;
  if (porAltura) QVERIFY(j.clica("Check_h1"));
  // The roof is given by one box or the other; the fourth entry goes to the one that Check_h1
  // selects.
  const char* const roof = porAltura ? "alturaT" : "angulo";
  const char* const caixas[] = {"largura", "compri", "altura", roof, "d_portico"};
  for (int i = 0; i < 5; ++i) j.digita(caixas[i], entradas.at(i));
  QVERIFY(j.clica("Button3"));

  const QString depois = RecusaDosCoeficientes(entradas.at(0).toDouble(), entradas.at(1).toDouble(),
                                               entradas.at(2).toDouble(), beta);
  // Guards the row itself: if the engine accepted the geometry, there would be no refusal to
  // compare the page with.
  QVERIFY(!depois.isEmpty());
  const QStringList nomes = {"largura", "compri", "altura", "angulo", "alturaT"};
  // The two lists run in parallel: "altura" is at index 2 and gives "h", "alturaT" at index 4
  // gives "h1". A box added to one needs its symbol in the other.
  const QString campo = QStringList{"b", "a", "h", "ß", "h1"}.at(nomes.indexOf(caixa));
  QCOMPARE(j.dialogos.mensagens, QStringList{depois + "\rCampo: " + campo + " (Geometria)"});
  QCOMPARE(Foco(j), caixa);
  for (int i = 0; i < 5; ++i) QCOMPARE(j.texto(caixas[i]), entradas.at(i));
  QVERIFY(!j.habilitado("SpeedButton1"));
}

// A flat roof is a roof: 0° by angle, h1 = 0 by height.
void ArmadilhasEntradas::telhadoPlanoAceito() {
  for (const bool porAltura : {false, true}) {
    JanelaPrincipal j;
    if (porAltura) QVERIFY(j.clica("Check_h1"));
    DigitaGeometriaExemplo(j);
    // Typed after the example geometry, so the zero is what stands when "Button3" is clicked.
    j.digita(porAltura ? "alturaT" : "angulo", QStringLiteral("0"));
    QVERIFY(j.clica("Button3"));
    QVERIFY2(j.dialogos.mensagens.isEmpty(), qPrintable(j.dialogos.mensagens.join('|')));
    QVERIFY(j.habilitado("SpeedButton1"));
    // Both fields are checked in both modes: a zero typed as an angle must give a zero height too,
    // and the reverse. Compared with 0.0, QCOMPARE leaves no tolerance.
    QCOMPARE(j.projeto().beta, 0.0);
    QCOMPARE(j.projeto().h1, 0.0);
  }
}

void ArmadilhasEntradas::velocidadeForaDaFaixaRecusada_data() {
  QTest::addColumn<QString>("V0");
  QTest::addColumn<QString>("mensagem");
  QTest::newRow("0") << "0"
                     << "Velocidade básica Vo = 0.00: informe um valor maior que zero.";
  // It went on to "Floating point overflow" at the loads, naming nothing.
  QTest::newRow("1e300") << "1e300"
                         << "Velocidade básica Vo = 1E300 m/s: informe um valor maior que zero, até 100 m/s.";
}

void ArmadilhasEntradas::velocidadeForaDaFaixaRecusada() {
  QFETCH(QString, V0);
  QFETCH(QString, mensagem);
  JanelaPrincipal j;
  // Passing page 2 with the example stores its V0 of 35, the value the last check expects to find
  // untouched.
  QVERIFY(AvancaExemploAte(j, 3));
  j.vaiParaAba(2);
  j.digita("Vbasica", V0);
  QVERIFY(j.clica("SpeedButton2"));
  QCOMPARE(j.dialogos.mensagens, QStringList{mensagem + "\rCampo: Vo (Velocidade Básica)"});
  // Page 3 was already reached once, yet the refusal must still hold the user on page 2.
  QCOMPARE(j.paginaCorrente(), 2);
  QCOMPARE(Foco(j), QStringLiteral("Vbasica"));
  QCOMPARE(j.texto("Vbasica"), V0);
  QCOMPARE(j.projeto().V0, 35.0);  // the refused value never reaches the record
}

void ArmadilhasEntradas::taludeRecusado_data() {
  QTest::addColumn<QStringList>("entradas");  // φ, z, d
  QTest::addColumn<QString>("caixa");
  QTest::addColumn<QString>("campo");
  // Here a negative is refused as typed, unlike the dimensions of the building, whose sign is
  // dropped.
  QTest::newRow("slope below 0") << QStringList{"-5", "10", "20"} << "anguloTM"
                                 << "φ (Fator S1)";
  QTest::newRow("slope above 90") << QStringList{"95", "10", "20"} << "anguloTM"
                                  << "φ (Fator S1)";
  QTest::newRow("z below the terrain") << QStringList{"10", "-1", "20"} << "alturaVTM"
                                       << "z (Fator S1)";
  QTest::newRow("d = 0 with a slope") << QStringList{"10", "10", "0"} << "compriTM"
                                      << "d (Fator S1)";
  QTest::newRow("negative d") << QStringList{"30", "5", "-10"} << "compriTM"
                              << "d (Fator S1)";
  // d = 0.01 is small but positive, so the refusal must name z alone.
  QTest::newRow("z above 1000 m") << QStringList{"10", "1e300", "0.01"} << "alturaVTM"
                                  << "z (Fator S1)";
  QTest::newRow("d above 3000 m") << QStringList{"10", "10", "3500"} << "compriTM"
                                  << "d (Fator S1)";
}

void ArmadilhasEntradas::taludeRecusado() {
  QFETCH(QStringList, entradas);
  QFETCH(QString, caixa);
  QFETCH(QString, campo);
  JanelaPrincipal j;
  QVERIFY(AvancaExemploAte(j, 3));
  QVERIFY(j.clica("Check2_S1"));
  const char* const caixas[] = {"anguloTM", "alturaVTM", "compriTM"};
  for (int i = 0; i < 3; ++i) j.digita(caixas[i], entradas.at(i));
  QVERIFY(j.clica("Button1"));
  QCOMPARE(j.dialogos.mensagens.size(), 1);
  // Only the ending is compared, the part that names the field; the rows do not fix the wording
  // before it.
  QVERIFY2(j.dialogos.mensagens.first().endsWith("\rCampo: " + campo),
           qPrintable(j.dialogos.mensagens.first()));
  QCOMPARE(Foco(j), caixa);
  for (int i = 0; i < 3; ++i) QCOMPARE(j.texto(caixas[i]), entradas.at(i));
  // Choosing the hill option leaves S1 at zero until a calculation succeeds, so a refused one must
  // leave zero both in the record and on the page.
  QCOMPARE(j.projeto().S1, 0.0);
  QCOMPARE(j.texto("valorS1"), QStringLiteral("0.00"));
  QVERIFY(!j.habilitado("SpeedButton4"));
}

// With "Talude e Morros", S1 reads 0.00 until "Calcular": the page leads on
// only after a calculation of the boxes as they read now.
void ArmadilhasEntradas::taludeSoSegueCalculado() {
  JanelaPrincipal j;
  QVERIFY(AvancaExemploAte(j, 3));
  QVERIFY(j.habilitado("SpeedButton4"));
  QVERIFY(j.clica("Check2_S1"));
  QVERIFY(!j.habilitado("SpeedButton4"));
  j.digita("anguloTM", QStringLiteral("10"));
  j.digita("alturaVTM", QStringLiteral("10"));
  j.digita("compriTM", QStringLiteral("20"));
  // Filling the three boxes is not enough; only "Button1" enables the way on.
  QVERIFY(!j.habilitado("SpeedButton4"));
  QVERIFY(j.clica("Button1"));
  QVERIFY(j.habilitado("SpeedButton4"));
  QCOMPARE(j.texto("valorS1"), QStringLiteral("1.25"));
  // A box changed after the calculation: S1 no longer belongs to it.
  j.digita("compriTM", QStringLiteral("40"));
  QVERIFY(!j.habilitado("SpeedButton4"));
  QVERIFY(j.clica("Button1"));
  QVERIFY(j.clica("SpeedButton4"));
  QCOMPARE(j.paginaCorrente(), 4);
  // With z kept at 10, raising d from 20 to 40 raises S1 above the 1.25 shown before, which proves
  // the second result replaced the first in the record.
  QVERIFY(j.projeto().S1 > 1.25);
  // Flat terrain and valleys need no calculation.
  j.vaiParaAba(3);
  QVERIFY(j.clica("Check3_S1"));
  QVERIFY(j.habilitado("SpeedButton4"));
  QVERIFY(j.dialogos.mensagens.isEmpty());
}

void ArmadilhasEntradas::caixaSemNumeroNomeadaEFocada_data() {
  QTest::addColumn<int>("pagina");
  QTest::addColumn<QString>("caixa");
  QTest::addColumn<QString>("botao");
  QTest::addColumn<QString>("campo");
  QTest::newRow("b") << 1 << "largura"
                     << "Button3"
                     << "b (Geometria)";
  QTest::newRow("p") << 1 << "d_portico"
                     << "Button3"
                     << "p (Geometria)";
  // This box is checked by "SpeedButton1", not by "Button3" as the other two of page 1, hence the
  // button column.
  QTest::newRow("movable opening C2") << 1 << "abertC2_M"
                                      << "SpeedButton1"
                                      << "C2 Móvel (Geometria)";
  QTest::newRow("V0") << 2 << "Vbasica"
                      << "SpeedButton2"
                      << "Vo (Velocidade Básica)";
  QTest::newRow("z of the hill") << 3 << "alturaVTM"
                                 << "Button1"
                                 << "z (Fator S1)";
}

void ArmadilhasEntradas::caixaSemNumeroNomeadaEFocada() {
  QFETCH(int, pagina);
  QFETCH(QString, caixa);
  QFETCH(QString, botao);
  QFETCH(QString, campo);
  JanelaPrincipal j;
  // Rows of page 1 still advance to page 2 and come back, so that "SpeedButton1" is enabled when
  // the opening row clicks it; page 3 is reached directly.
  QVERIFY(AvancaExemploAte(j, qMax(pagina, 2)));
  j.vaiParaAba(pagina);
  // The other two hill boxes get valid numbers, leaving z as the only box that can be refused.
  if (pagina == 3) {
    QVERIFY(j.clica("Check2_S1"));
    j.digita("anguloTM", QStringLiteral("10"));
    j.digita("compriTM", QStringLiteral("20"));
  }
  // The trailing x makes the text no number whichever decimal separator is in use.
  j.digita(qPrintable(caixa), QStringLiteral("12,5x"));
  QVERIFY(j.clica(qPrintable(botao)));
  QCOMPARE(j.dialogos.mensagens, QStringList{"'12,5x' não é um número. Use «.» como separador decimal.\rCampo: " + campo});
  QCOMPARE(Foco(j), caixa);
  QCOMPARE(j.texto(qPrintable(caixa)), QStringLiteral("12,5x"));
  QCOMPARE(j.paginaCorrente(), pagina);
}

// Supplies a main() that creates the QApplication the windows need. The .moc file is included
// after it because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(ArmadilhasEntradas)
#include "armadilhas_entradas_test.moc"
