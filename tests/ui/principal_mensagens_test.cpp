// The messages of the main window's operations and of the error box, with
// their exact texts, and what stays changed after a failure: geometry
// checks, conversion errors, floating-point errors, the refusal of geometry
// outside the coefficient tables, and the balance rule of the Cpi page.
// Layer: main window with the real engine, offscreen.

#include <QApplication>
#include <QtTest>

#include "janela_principal_teste.h"

using namespace sopralis;
using namespace sopralis::teste;

namespace {

const QString kAMenorQueB =
    QStringLiteral("Verifique seus dados (a>=b)\r        a-> maior dimensão\r        b-> menor dimensão");
const QString kErroDimensional = QStringLiteral("    Erro Dimensional!\rVerfique altura(h)!");

// The conversion message, and on its second line the box it is about.
QString Conversao(const QString& texto, const QString& campo) {
  return QStringLiteral("'%1' não é um número. Use «.» como separador decimal.\rCampo: %2").arg(texto, campo);
}

const QString kLarguraNula =
    QStringLiteral("Largura b = 0.00: informe um valor maior que zero.\rCampo: b (Geometria)");

}  // namespace

class MensagensJanela : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setApplicationName(QStringLiteral("Sopralis")); }
  void confirmaGeometria_data();
  void confirmaGeometria();
  void medidaNegativaMostraOValorUsado_data();
  void medidaNegativaMostraOValorUsado();
  void rejeicaoGuardaAsCincoCaixas_data();
  void rejeicaoGuardaAsCincoCaixas();
  void rejeicaoDesabilitaContinuar();
  void aberturaInvalidaNaoMudaDePagina();
  void velocidadeInvalida();
  void foraDaTabelaChegaACaixaDeErro_data();
  void foraDaTabelaChegaACaixaDeErro();
  void aposRecusaNadaSeCalculaComCoeficientesAntigos();
  void equilibrioSemSolucao();
  void regraCpiSemAberturasFicaNaPagina_data();
  void regraCpiSemAberturasFicaNaPagina();
};

void MensagensJanela::confirmaGeometria_data() {
  QTest::addColumn<QStringList>("entradas");  // largura, compri, altura, angulo, d_portico
  QTest::addColumn<bool>("porAltura");
  QTest::addColumn<QString>("h1");
  QTest::addColumn<QStringList>("mensagens");
  QTest::addColumn<bool>("continuar");
  QTest::addColumn<double>("b");
  QTest::addColumn<double>("a");

  const auto linha = [](const char* nome, QStringList e, bool porAltura, const char* h1, QStringList m,
                        bool continuar, double b, double a) {
    QTest::newRow(nome) << e << porAltura << QString::fromLatin1(h1) << m << continuar << b << a;
  };
  linha("example accepted", {"12", "30", "6", "10", "5"}, false, "", {}, true, 12, 30);
  linha("negative width taken by its absolute value", {"-12", "30", "6", "10", "5"}, false, "", {}, true, 12,
        30);
  linha("a = b = 0 is refused at b", {"0", "0", "3", "10", "5"}, false, "", {kLarguraNula}, false, 0, 0);
  linha("non-numeric length stops after b", {"12", "abc", "6", "10", "5"}, false, "",
        {Conversao("abc", "a (Geometria)")}, false, 12, 0);
  linha("empty angle stops after the dimensions", {"12", "30", "6", "", "5"}, false, "",
        {Conversao("", "ß (Geometria)")}, false, 12, 30);
  linha("inf is not a number", {"inf", "30", "6", "10", "5"}, false, "", {Conversao("inf", "b (Geometria)")},
        false, 0, 0);
  linha("nan is not a number", {"12", "nan", "6", "10", "5"}, false, "", {Conversao("nan", "a (Geometria)")},
        false, 12, 0);
  // b = 0 is refused before the roof, which could not be formed from it.
  linha("roof height with b = 0", {"0", "30", "6", "", "5"}, true, "2", {kLarguraNula}, false, 0, 30);
  linha("roof height and b both 0", {"0", "30", "6", "", "5"}, true, "0", {kLarguraNula}, false, 0, 30);
}

void MensagensJanela::confirmaGeometria() {
  QFETCH(QStringList, entradas);
  QFETCH(bool, porAltura);
  QFETCH(QString, h1);
  QFETCH(QStringList, mensagens);
  QFETCH(bool, continuar);
  QFETCH(double, b);
  QFETCH(double, a);

  JanelaPrincipal j;
  static const char* const kCaixas[] = {"largura", "compri", "altura", "angulo", "d_portico"};
  if (porAltura) QVERIFY(j.clica("Check_h1"));
  for (int i = 0; i < 5; ++i)
    if (!(porAltura && i == 3)) j.digita(kCaixas[i], entradas.at(i));
  if (porAltura) j.digita("alturaT", h1);
  QVERIFY(j.clica("Button3"));

  QCOMPARE(j.dialogos.mensagens, mensagens);
  QCOMPARE(j.habilitado("SpeedButton1"), continuar);
  QCOMPARE(j.projeto().b, b);
  QCOMPARE(j.projeto().a, a);
  // The boxes keep what was typed, unless it was a negative measure taken
  // by its absolute value.
  QCOMPARE(j.texto("largura"), entradas.at(0).startsWith(QLatin1Char('-')) && continuar
                                   ? QLocale().toString(b, 'f', 2)
                                   : entradas.at(0));
  QVERIFY(j.janela().isVisible());
}

void MensagensJanela::medidaNegativaMostraOValorUsado_data() {
  QTest::addColumn<QLocale>("local");
  QTest::addColumn<bool>("porAltura");
  QTest::addColumn<QString>("caixa");
  QTest::addColumn<QString>("digitado");
  QTest::addColumn<QString>("mostrado");
  const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
  QTest::newRow("b -12 shows 12.00") << QLocale::c() << false << "largura"
                                     << "-12" << "12.00";
  QTest::newRow("pt_BR a -20 shows 20,00") << brasil << false << "compri"
                                           << "-20" << "20,00";
  QTest::newRow("pt_BR h keeps the decimals typed") << brasil << false << "altura"
                                                    << " -6,125" << "6,125";
  QTest::newRow("p -5e0 shows 5.00") << QLocale::c() << false << "d_portico"
                                     << "-5e0" << "5.00";
  QTest::newRow("roof angle -10") << QLocale::c() << false << "angulo"
                                  << "-10" << "10.00";
  QTest::newRow("roof height -2") << QLocale::c() << true << "alturaT"
                                  << "-2" << "2.00";
  QTest::newRow("positive measure kept as typed") << brasil << false << "largura"
                                                  << "12,5" << "12,5";
}

// The box shows the value the confirmation used, and showing it is not an
// edit: the pages computed from it stay current and "Continuar" enabled.
void MensagensJanela::medidaNegativaMostraOValorUsado() {
  QFETCH(QLocale, local);
  QFETCH(bool, porAltura);
  QFETCH(QString, caixa);
  QFETCH(QString, digitado);
  QFETCH(QString, mostrado);
  QLocale::setDefault(local);
  JanelaPrincipal j;
  static const char* const kCaixas[] = {"largura", "compri", "altura", "angulo", "d_portico"};
  static const char* const kValores[] = {"12", "30", "6", "10", "5"};
  if (porAltura) QVERIFY(j.clica("Check_h1"));
  for (int i = 0; i < 5; ++i)
    if (!(porAltura && i == 3)) j.digita(kCaixas[i], QString::fromLatin1(kValores[i]));
  if (porAltura) j.digita("alturaT", QStringLiteral("2"));
  j.digita(qPrintable(caixa), digitado);
  QVERIFY(j.clica("Button3"));
  QCOMPARE(j.dialogos.mensagens, QStringList{});
  QCOMPARE(j.texto(qPrintable(caixa)), mostrado);
  QVERIFY(j.habilitado("SpeedButton1"));
  QVERIFY(j.clica("SpeedButton1"));
  QCOMPARE(j.paginaCorrente(), 2);
  // Confirmed again with the box as it now reads: the same geometry.
  const Projeto antes = j.projeto();
  j.vaiParaAba(1);
  QVERIFY(j.clica("Button3"));
  QCOMPARE(j.texto(qPrintable(caixa)), mostrado);
  QCOMPARE(j.projeto().b, antes.b);
  QCOMPARE(j.projeto().h, antes.h);
  QCOMPARE(j.projeto().beta, antes.beta);
  QLocale::setDefault(QLocale::c());
}

// A slip of a < b is corrected, not typed again: the five measures keep
// their texts, the derived boxes are emptied (they belonged to no accepted
// geometry) and the length takes the focus, in either roof input mode.
void MensagensJanela::rejeicaoGuardaAsCincoCaixas_data() {
  QTest::addColumn<bool>("porAltura");
  QTest::addColumn<QString>("telhadoDigitado");  // the roof box that is typed
  QTest::addColumn<QString>("telhadoCalculado");
  QTest::newRow("by angle") << false << "angulo" << "alturaT";
  QTest::newRow("by roof height") << true << "alturaT" << "angulo";
}

void MensagensJanela::rejeicaoGuardaAsCincoCaixas() {
  QFETCH(bool, porAltura);
  QFETCH(QString, telhadoDigitado);
  QFETCH(QString, telhadoCalculado);
  JanelaPrincipal j;
  DigitaGeometriaExemplo(j);
  if (porAltura) {
    QVERIFY(j.clica("Check_h1"));
    j.digita("alturaT", QStringLiteral("2"));
  }
  // A first confirmation fills the derived boxes, which must then go.
  QVERIFY(j.clica("Button3"));
  QVERIFY(!j.texto("compri1").isEmpty());
  QVERIFY(!j.texto(telhadoCalculado.toLatin1().constData()).isEmpty());
  const QString digitadoTelhado = j.texto(telhadoDigitado.toLatin1().constData());
  j.digita("largura", QStringLiteral("20"));
  j.digita("compri", QStringLiteral("11"));
  QVERIFY(j.clica("Button3"));
  QCOMPARE(j.dialogos.mensagens, QStringList{kAMenorQueB});
  QCOMPARE(j.texto("largura"), QStringLiteral("20"));
  QCOMPARE(j.texto("compri"), QStringLiteral("11"));
  QCOMPARE(j.texto("altura"), QStringLiteral("6"));
  QCOMPARE(j.texto("d_portico"), QStringLiteral("5"));
  QCOMPARE(j.texto(telhadoDigitado.toLatin1().constData()), digitadoTelhado);
  for (const char* caixa : {"largura1", "compri1", "compri2"}) QVERIFY2(j.texto(caixa).isEmpty(), caixa);
  QVERIFY(j.texto(telhadoCalculado.toLatin1().constData()).isEmpty());
  QCOMPARE(j.janela().focusWidget(), static_cast<QWidget*>(j.caixa("compri")));
  const Projeto& p = j.projeto();
  for (double campo : {p.b, p.b1, p.a, p.a1, p.a2, p.h, p.h1, p.beta, p.p}) QCOMPARE(campo, 0.0);
  QVERIFY(!j.habilitado("SpeedButton1"));
  // The slip corrected in its box, the same boxes confirm.
  j.digita("compri", QStringLiteral("30"));
  QVERIFY(j.clica("Button3"));
  QCOMPARE(j.dialogos.mensagens.size(), 1);
  QCOMPARE(j.projeto().a, 30.0);
  QCOMPARE(j.projeto().b, 20.0);
  // The loader sees the rejection.
  j.digita("largura", QStringLiteral("31"));
  QCOMPARE(j.janela().ConfirmaGeometria(), ResultadoDimensoes::Rejeitada);
  QCOMPARE(j.dialogos.mensagens.size(), 2);
}

// A refused or failed confirmation leaves nothing to lead on with: the
// openings wait for the next confirmation that succeeds.
void MensagensJanela::rejeicaoDesabilitaContinuar() {
  JanelaPrincipal j;
  DigitaGeometriaExemplo(j);
  QVERIFY(j.clica("Button3"));
  QVERIFY(j.habilitado("SpeedButton1"));
  j.digita("largura", QStringLiteral("40"));
  QVERIFY(j.clica("Button3"));
  QCOMPARE(j.dialogos.mensagens, QStringList{kAMenorQueB});
  QVERIFY(!j.habilitado("SpeedButton1"));
  DigitaGeometriaExemplo(j);
  QVERIFY(j.clica("Button3"));
  QVERIFY(j.habilitado("SpeedButton1"));
  j.digita("largura", QStringLiteral("x"));
  QVERIFY(j.clica("Button3"));
  QVERIFY(!j.habilitado("SpeedButton1"));
}

void MensagensJanela::aberturaInvalidaNaoMudaDePagina() {
  JanelaPrincipal j;
  DigitaGeometriaExemplo(j);
  QVERIFY(j.clica("Button3"));
  j.digita("abertA1_F", QStringLiteral("-3.5"));
  j.digita("abertB1_F", QStringLiteral("2"));
  j.digita("abertB2_F", QStringLiteral("x"));
  QVERIFY(j.clica("SpeedButton1"));
  QCOMPARE(j.dialogos.mensagens, QStringList{Conversao("x", "B2 Fixa (Geometria)")});
  QCOMPARE(j.projeto().abertA1_F, 3.5);  // read before the bad box
  QCOMPARE(j.projeto().abertB1_F, 2.0);
  QVERIFY(!j.abaVisivel(2));
  QCOMPARE(j.paginaCorrente(), 1);
}

void MensagensJanela::velocidadeInvalida() {
  JanelaPrincipal j;
  QVERIFY(AvancaExemploAte(j, 2));
  j.digita("Vbasica", QString());
  QVERIFY(j.clica("SpeedButton2"));
  QCOMPARE(j.dialogos.mensagens, QStringList{Conversao("", "Vo (Velocidade Básica)")});
  QVERIFY(!j.abaVisivel(3));
  j.digita("Vbasica", QStringLiteral("-40"));
  QVERIFY(j.clica("SpeedButton2"));
  QCOMPARE(j.projeto().V0, 40.0);
  QCOMPARE(j.paginaCorrente(), 3);
}

void MensagensJanela::foraDaTabelaChegaACaixaDeErro_data() {
  QTest::addColumn<QString>("largura");
  QTest::addColumn<QString>("compri");
  QTest::addColumn<QString>("altura");
  QTest::addColumn<QString>("angulo");
  QTest::addColumn<bool>("paredesCalculadas");
  QTest::newRow("h/b above 6") << "10"
                               << "20"
                               << "70"
                               << "10" << false;
  QTest::newRow("roof slope above 60°") << "12"
                                        << "30"
                                        << "6"
                                        << "70" << true;
}

void MensagensJanela::foraDaTabelaChegaACaixaDeErro() {
  QFETCH(QString, largura);
  QFETCH(QString, compri);
  QFETCH(QString, altura);
  QFETCH(QString, angulo);
  QFETCH(bool, paredesCalculadas);

  JanelaPrincipal j;
  QVERIFY(AvancaExemploAte(j, 5));
  j.vaiParaAba(1);
  j.digita("largura", largura);
  j.digita("compri", compri);
  j.digita("altura", altura);
  j.digita("angulo", angulo);
  QVERIFY(j.clica("Button3"));
  // "Confirmar" refuses first, with the very text of the later refusal.
  QCOMPARE(j.dialogos.mensagens.size(), 1);
  QVERIFY(!j.habilitado("SpeedButton1"));
  const QString recusaSemCampo = j.dialogos.mensagens.first().section(QLatin1Char('\r'), 0, 1);
  j.vaiParaAba(5);
  QVERIFY(j.clica("SpeedButton8"));

  QCOMPARE(j.dialogos.mensagens.size(), 2);
  QVERIFY2(j.dialogos.mensagens.last().contains(QStringLiteral("fora da tabela")),
           qPrintable(j.dialogos.mensagens.last()));
  QCOMPARE(j.dialogos.mensagens.last(), recusaSemCampo);
  QCOMPARE(j.paginaCorrente(), 6);  // the page was shown before the refusal
  // The walls are drawn before the roof is computed.
  QCOMPARE(j.texto("valorCpeP").isEmpty(), !paredesCalculadas);
  QVERIFY(j.janela().isVisible());
  // The window goes on: a valid geometry computes again.
  j.vaiParaAba(1);
  DigitaGeometriaExemplo(j);
  QVERIFY(j.clica("Button3"));
  j.vaiParaAba(5);
  QVERIFY(j.clica("SpeedButton8"));
  QCOMPARE(j.dialogos.mensagens.size(), 2);
  QCOMPARE(j.texto("valorCpeP"), QStringLiteral("-1.00"));
}

// With the geometry refused from the first confirmation on, the wizard
// never gets past page 1: no coefficient of 0.0 standing in for a real one
// can reach the Cpi page.
void MensagensJanela::equilibrioSemSolucao() {
  JanelaPrincipal j;
  j.digita("largura", QStringLiteral("10"));
  j.digita("compri", QStringLiteral("50"));
  j.digita("altura", QStringLiteral("70"));
  j.digita("angulo", QStringLiteral("10"));
  j.digita("d_portico", QStringLiteral("5"));
  QVERIFY(j.clica("Button3"));  // refused: h/b = 7
  QCOMPARE(j.dialogos.mensagens.size(), 1);
  QVERIFY2(j.dialogos.mensagens.first().startsWith(QStringLiteral("Relação h/b = 7")),
           qPrintable(j.dialogos.mensagens.first()));
  QVERIFY(j.dialogos.mensagens.first().endsWith(QStringLiteral("\rCampo: h (Geometria)")));
  for (const char* zona : {"abertA1_F", "abertB1_F", "abertC1_F", "abertD1_F"})
    j.digita(zona, QStringLiteral("1"));
  QVERIFY(!j.clica("SpeedButton1"));
  QVERIFY(!j.abaVisivel(2));
  QCOMPARE(j.texto("valorCpi2"), QStringLiteral("a calcular"));
  QCOMPARE(j.projeto().CpeA1_0, 0.0);
}

// After a refusal the coefficients on record belong to the earlier building:
// the later pages refuse to form internal coefficients, loads or the report
// from them, with the same message, until page 5 computes again.
void MensagensJanela::aposRecusaNadaSeCalculaComCoeficientesAntigos() {
  JanelaPrincipal j;
  QVERIFY(AvancaExemploAte(j, 11));
  const auto cargas = j.projeto().EsforcoPortico;
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));

  j.vaiParaAba(1);
  j.digita("altura", QStringLiteral("78"));  // h/b = 6,5
  QVERIFY(j.clica("Button3"));
  QCOMPARE(j.dialogos.mensagens.size(), 1);  // refused where it was typed
  j.vaiParaAba(5);
  QVERIFY(j.clica("SpeedButton8"));
  QCOMPARE(j.dialogos.mensagens.size(), 2);
  const QString recusa = j.dialogos.mensagens.last();
  QVERIFY2(recusa.startsWith(QStringLiteral("Relação h/b = 6,50 fora da tabela")), qPrintable(recusa));

  const std::pair<const char*, int> seguintes[] = {
      {"SpeedButton13", 7}, {"SpeedButton14", 8}, {"SpeedButton26", 9}, {"Button4", 11}};
  for (const auto& [botao, pagina] : seguintes) {
    j.vaiParaAba(pagina);
    QVERIFY2(j.clica(botao), botao);
    QCOMPARE(j.dialogos.mensagens.last(), recusa);
    QCOMPARE(j.paginaCorrente(), pagina);
  }
  QCOMPARE(j.dialogos.mensagens.size(), 6);
  QVERIFY(j.projeto().EsforcoPortico == cargas);

  // A geometry inside the tables clears the refusal.
  j.vaiParaAba(1);
  j.digita("altura", QStringLiteral("6"));
  QVERIFY(j.clica("Button3"));
  j.vaiParaAba(5);
  QVERIFY(j.clica("SpeedButton8"));
  j.vaiParaAba(9);
  QVERIFY(j.clica("SpeedButton26"));
  QCOMPARE(j.dialogos.mensagens.size(), 6);
  QCOMPARE(j.paginaCorrente(), 10);
}

void MensagensJanela::regraCpiSemAberturasFicaNaPagina_data() {
  QTest::addColumn<QString>("regra");
  QTest::addColumn<QString>("fixaA1");  // the example's only fixed opening
  QTest::addColumn<QString>("inicio");  // how the message starts
  QTest::addColumn<QString>("valem");   // its last line: the rules that still apply
  QTest::newRow("rule 8, walls B, C and D closed")
      << "Cpi_8B"
      << "4"
      << "A regra 8 do Cpi (balanço das aberturas) pede ao menos uma abertura fixa em cada "
         "parede; não há abertura fixa nas paredes B, C e D."
      << "Valem as regras 1 a 7.";
  QTest::newRow("rule 3, only a movable opening")
      << "Cpi_3B"
      << "0"
      << "A regra 3 do Cpi pede uma abertura dominante, e não há abertura fixa em nenhuma parede."
      << "Sem aberturas fixas valem as regras 1, 2 e 7.";
  QTest::newRow("rule 5, only a movable opening")
      << "Cpi_5B"
      << "0"
      << "A regra 5 do Cpi pede uma abertura dominante, e não há abertura fixa em nenhuma parede."
      << "Sem aberturas fixas valem as regras 1, 2 e 7.";
}

// A rule the openings cannot form: "Continuar" says what is missing and
// which rules still apply, and stays on the page; Cpi1 and Cpi2 keep the
// values of the last rule that could be formed, and nothing later is formed
// from them until a rule that can be formed is chosen.
void MensagensJanela::regraCpiSemAberturasFicaNaPagina() {
  QFETCH(QString, regra);
  QFETCH(QString, fixaA1);
  QFETCH(QString, inicio);
  QFETCH(QString, valem);
  JanelaPrincipal j;
  QVERIFY(AvancaExemploAte(j, 11));
  const auto cargas = j.projeto().EsforcoPortico;
  j.vaiParaAba(1);
  j.digita("abertA1_F", fixaA1);
  j.digita("abertA1_M", QStringLiteral("3"));
  QVERIFY(j.clica("SpeedButton1"));
  j.vaiParaAba(7);
  QVERIFY(j.clica("SpeedButton13"));
  QCOMPARE(j.dialogos.mensagens, QStringList{});
  if (fixaA1 == QStringLiteral("0")) QCOMPARE(j.texto("AbertD_barla1"), QStringLiteral("calc"));
  QCOMPARE(j.texto("valorCpi1"), QStringLiteral("a calcular"));
  QVERIFY(j.clica(regra.toLatin1().constData()));
  QVERIFY(j.clica("SpeedButton14"));
  QCOMPARE(j.dialogos.mensagens.size(), 1);
  const QString mensagem = j.dialogos.mensagens.first();
  QVERIFY2(mensagem.startsWith(inicio), qPrintable(mensagem));
  QVERIFY2(mensagem.contains(QStringLiteral("\rAs aberturas móveis não entram nas regras 1 a 8.\r")),
           qPrintable(mensagem));
  QVERIFY2(mensagem.endsWith(valem), qPrintable(mensagem));
  QCOMPARE(j.paginaCorrente(), 8);
  QCOMPARE(j.projeto().Cpi1, 0.2);
  QCOMPARE(j.projeto().Cpi2, -0.3);

  for (const auto& [botao, pagina] : {std::pair{"SpeedButton26", 9}, std::pair{"Button4", 11}}) {
    j.vaiParaAba(pagina);
    QVERIFY2(j.clica(botao), botao);
    QCOMPARE(j.dialogos.mensagens.last(), mensagem);
    QCOMPARE(j.paginaCorrente(), pagina);
  }
  QVERIFY(j.projeto().EsforcoPortico == cargas);

  // Rule 7 needs no opening: the refusal is over.
  j.vaiParaAba(8);
  QVERIFY(j.clica("Cpi_7B"));
  QVERIFY(j.clica("SpeedButton14"));
  QCOMPARE(j.paginaCorrente(), 9);
  QCOMPARE(j.projeto().Cpi1, -0.2);
  QVERIFY(j.clica("SpeedButton26"));
  QCOMPARE(j.paginaCorrente(), 10);
  QCOMPARE(j.dialogos.mensagens.size(), 3);
}

QTEST_MAIN(MensagensJanela)
#include "principal_mensagens_test.moc"
