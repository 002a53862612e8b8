// Option buttons of the main window: a user's click on an unselected button
// runs its operation, a click on the selected one does nothing, and a
// selection by program (the project loader's way) runs the operation once
// only when the button was not selected. Also the enabled states that the
// options and "Calcular" switch, and the building-picture carousel.
// Layer: main window with the real engine, offscreen.

#include <QApplication>
#include <QtTest>

#include "janela_principal_teste.h"
#include "ui/pagina_geometria.h"

using namespace sopralis;
using namespace sopralis::teste;

class OpcoesJanela : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setApplicationName(QStringLiteral("Sopralis")); }
  void opcoesS1();
  void calculaS1();
  void categoriaTravaContinuar();
  void classeTrocadaPeloPrograma();
  void grupoEVoltaAoS3();
  void modoAlturaDoTelhado();
  void selecaoPorProgramaSoQuandoDesmarcada();
  void carrossel_data();
  void carrossel();
};

void OpcoesJanela::opcoesS1() {
  JanelaPrincipal j;
  QVERIFY(AvancaExemploAte(j, 3));
  // Option 1 is already selected: clicking it runs nothing (it would show 1.0).
  QVERIFY(j.clica("Check1_S1"));
  QCOMPARE(j.texto("valorS1"), QStringLiteral("1.00"));

  QVERIFY(j.clica("Check2_S1"));
  QCOMPARE(j.projeto().S1, 0.0);
  QCOMPARE(j.texto("valorS1"), QStringLiteral("0.00"));
  QVERIFY(j.habilitado("Taludes"));
  QCOMPARE(j.caixa("anguloTM")->palette().color(QPalette::Base),
           QApplication::palette().color(QPalette::Base));

  QVERIFY(j.clica("Check3_S1"));
  QCOMPARE(j.projeto().S1, 0.9);
  QCOMPARE(j.texto("valorS1"), QStringLiteral("0.90"));
  QVERIFY(!j.habilitado("Taludes"));
  QCOMPARE(j.caixa("anguloTM")->palette().color(QPalette::Base),
           QApplication::palette().color(QPalette::Button));

  QVERIFY(j.clica("Check1_S1"));
  QCOMPARE(j.texto("valorS1"), QStringLiteral("1.0"));  // one decimal
  QCOMPARE(j.janela().OpcaoS1Selecionada(), 1);
  QVERIFY(j.dialogos.mensagens.isEmpty());
}

void OpcoesJanela::calculaS1() {
  JanelaPrincipal j;
  QVERIFY(AvancaExemploAte(j, 3));
  QVERIFY(j.clica("Check2_S1"));
  j.digita("anguloTM", QStringLiteral("10"));
  j.digita("alturaVTM", QStringLiteral("10"));
  j.digita("compriTM", QStringLiteral("20"));
  QVERIFY(j.clica("Button1"));
  QCOMPARE(j.texto("valorS1"), QStringLiteral("1.25"));
  const double s1 = j.projeto().S1;

  // d = 0 with a slope: refused before the arithmetic; S1 and its box stay.
  j.digita("compriTM", QStringLiteral("0"));
  QVERIFY(j.clica("Button1"));
  QCOMPARE(j.dialogos.mensagens,
           QStringList{QStringLiteral("Altura do talude ou morro d = 0.00 m: com φ acima de 3°, informe um valor "
                                      "maior que zero.\rCampo: d (Fator S1)")});
  QCOMPARE(j.projeto().S1, s1);
  QCOMPARE(j.texto("valorS1"), QStringLiteral("1.25"));
  QCOMPARE(j.projeto().d, 0.0);  // stored before the refusal
}

void OpcoesJanela::categoriaTravaContinuar() {
  JanelaPrincipal j;
  QVERIFY(AvancaExemploAte(j, 4));
  QVERIFY(j.clica("Button2"));
  QVERIFY(j.habilitado("VaiS3"));
  const double s2 = j.projeto().S2;

  QVERIFY(j.clica("categoria3"));  // already selected
  QVERIFY(j.habilitado("VaiS3"));
  QCOMPARE(j.texto("valorS2"), QStringLiteral("0.89"));

  QVERIFY(j.clica("categoria4"));
  QCOMPARE(j.projeto().Categoria, std::string("IV"));
  QVERIFY(j.texto("valorS2").isEmpty());
  QVERIFY(!j.habilitado("VaiS3"));
  QCOMPARE(j.projeto().S2, s2);  // until "Calcular"
  QVERIFY(j.clica("Button2"));
  QVERIFY(j.habilitado("VaiS3"));
  QCOMPARE(j.janela().CategoriaSelecionada(), 4);
}

void OpcoesJanela::classeTrocadaPeloPrograma() {
  JanelaPrincipal j;
  QVERIFY(AvancaExemploAte(j, 4));
  QVERIFY(j.clica("Button2"));
  // Back to page 1: a = 60 makes the class C.
  j.vaiParaAba(1);
  j.digita("compri", QStringLiteral("60"));
  QVERIFY(j.clica("Button3"));
  j.vaiParaAba(3);
  QVERIFY(j.clica("SpeedButton4"));
  QVERIFY(j.marcado("classeC"));
  QCOMPARE(j.projeto().Classe, std::string("C"));
  QCOMPARE(j.texto("valorMaiorDi"), QStringLiteral("60.00"));
  QVERIFY(j.texto("valorS2").isEmpty());
  QVERIFY(j.habilitado("VaiS3"));  // goes on with the S2 of the previous class

  // The same class again: nothing is emptied.
  QVERIFY(j.clica("Button2"));
  j.vaiParaAba(3);
  QVERIFY(j.clica("SpeedButton4"));
  QVERIFY(!j.texto("valorS2").isEmpty());
}

void OpcoesJanela::grupoEVoltaAoS3() {
  JanelaPrincipal j;
  QVERIFY(AvancaExemploAte(j, 5));
  QVERIFY(j.clica("grupo4"));
  QCOMPARE(j.texto("valorS3"), QStringLiteral("0.88"));
  QCOMPARE(j.projeto().S3, 0.88);
  QCOMPARE(j.projeto().Grupo, std::string("4"));
  QVERIFY(j.clica("grupo1"));
  QCOMPARE(j.texto("valorS3"), QStringLiteral("1.10"));

  // Page 4's "Continuar" puts 1.00 in the box; S3 and the group stay.
  j.vaiParaAba(4);
  QVERIFY(j.clica("VaiS3"));
  QCOMPARE(j.texto("valorS3"), QStringLiteral("1.00"));
  QCOMPARE(j.projeto().S3, 1.10);
  QVERIFY(j.marcado("grupo1"));
  QVERIFY(j.clica("grupo1"));  // already selected: the box keeps 1.00
  QCOMPARE(j.texto("valorS3"), QStringLiteral("1.00"));
}

void OpcoesJanela::modoAlturaDoTelhado() {
  JanelaPrincipal j;
  QVERIFY(j.clica("Check_h1"));
  QVERIFY(j.caixa("angulo")->isReadOnly());
  QVERIFY(!j.caixa("alturaT")->isReadOnly());
  j.digita("largura", QStringLiteral("12"));
  j.digita("compri", QStringLiteral("30"));
  j.digita("altura", QStringLiteral("6"));
  j.digita("d_portico", QStringLiteral("5"));
  j.digita("alturaT", QStringLiteral("2"));
  QVERIFY(j.clica("Button3"));
  QCOMPARE(j.texto("angulo"), QStringLiteral("18.43"));
  QCOMPARE(j.janela().ModoTelhadoSelecionado(), 2);
  QVERIFY(j.clica("Check_ang"));
  QVERIFY(!j.caixa("angulo")->isReadOnly());
  QVERIFY(j.caixa("alturaT")->isReadOnly());
}

// Rule 8 shows a message each time its operation runs with a balance that
// fails, which counts the runs.
void OpcoesJanela::selecaoPorProgramaSoQuandoDesmarcada() {
  JanelaPrincipal j;
  j.digita("largura", QStringLiteral("10"));
  j.digita("compri", QStringLiteral("40"));
  j.digita("altura", QStringLiteral("4"));
  j.digita("angulo", QStringLiteral("10"));
  j.digita("d_portico", QStringLiteral("5"));
  QVERIFY(j.clica("Button3"));
  for (const char* zona : {"abertA1_F", "abertB1_F", "abertC1_F", "abertD1_F"})
    j.digita(zona, QStringLiteral("1"));
  QVERIFY(j.clica("SpeedButton1"));

  SopralisMain& w = j.janela();
  w.SelecionaCpi(8);
  QCOMPARE(j.dialogos.mensagens, QStringList{QStringLiteral("Verifique os dados das aberturas!")});
  QCOMPARE(w.CpiSelecionada(), 8);
  QCOMPARE(j.projeto().OpcaoCpi, 8);
  w.SelecionaCpi(8);
  QCOMPARE(j.dialogos.mensagens.size(), 1);
  w.SelecionaCpi(2);
  QCOMPARE(j.projeto().OpcaoCpi, 2);
  QVERIFY(!j.marcado("Cpi_8B"));
  QCOMPARE(j.dialogos.mensagens.size(), 1);

  // S1: selecting the selected option keeps its box; another one runs.
  w.SelecionaOpcaoS1(1);
  QCOMPARE(j.texto("valorS1"), QStringLiteral("1.00"));
  w.SelecionaOpcaoS1(3);
  QCOMPARE(j.texto("valorS1"), QStringLiteral("0.90"));
  QVERIFY(j.marcado("Check3_S1") && !j.marcado("Check1_S1"));

  // Group and category the same way; out-of-range numbers select nothing.
  w.SelecionaGrupo(2);
  QVERIFY(j.texto("valorS3").isEmpty());
  w.SelecionaGrupo(5);
  QCOMPARE(j.texto("valorS3"), QStringLiteral("0.83"));
  w.SelecionaGrupo(0);
  w.SelecionaGrupo(9);
  QCOMPARE(w.GrupoSelecionado(), 5);
  w.SelecionaCategoria(1);
  QCOMPARE(j.projeto().Categoria, std::string("I"));

  // A failure of the operation reaches the caller of a programmatic
  // selection (the loader ends on it), not the error box.
  w.SelecionaCpi(1);
  bool falhou = false;
  try {
    w.SelecionaOpcaoS1(2);
    j.digita("anguloTM", QStringLiteral("x"));
    w.CalculaS1();
  } catch (const std::exception&) {
    falhou = true;
  }
  QVERIFY(falhou);
  QCOMPARE(j.dialogos.mensagens.size(), 1);
}

void OpcoesJanela::carrossel_data() {
  QTest::addColumn<QString>("botoes");  // f forward, b back
  QTest::addColumn<QList<int>>("vistas");
  QTest::newRow("forward five times") << "fffff" << QList<int>{2, 3, 4, 1, 2};
  QTest::newRow("five forward, one more, three back") << "ffffffbbb" << QList<int>{2, 3, 4, 1, 2, 3, 2, 1, 4};
  QTest::newRow("back, back, forward") << "bbf" << QList<int>{4, 3, 4};
  QTest::newRow("four back return to the start") << "bbbb" << QList<int>{4, 3, 2, 1};
}

void OpcoesJanela::carrossel() {
  QFETCH(QString, botoes);
  QFETCH(QList<int>, vistas);
  JanelaPrincipal j;
  for (int i = 0; i < botoes.size(); ++i) {
    QVERIFY(j.clica(botoes.at(i) == QLatin1Char('f') ? "SpeedButton15" : "SpeedButton16"));
    for (int vista = 1; vista <= 4; ++vista) {
      const QByteArray nome = "Im_Galpao0" + QByteArray::number(vista);
      QCOMPARE(j.visivel(nome.constData()), vista == vistas.at(i));
    }
    QVERIFY(j.janela().paginaGeometria()->IndiceFigura() >= -3);
    QVERIFY(j.janela().paginaGeometria()->IndiceFigura() <= 3);
  }
}

QTEST_MAIN(OpcoesJanela)
#include "principal_opcoes_test.moc"
