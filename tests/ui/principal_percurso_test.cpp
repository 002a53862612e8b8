// The whole wizard walked by its buttons for the example building, page by
// page, checking what each page shows; under the C locale and under
// Brazilian regional settings (decimal comma read and shown).
// Layer: main window with the real engine and diagrams, offscreen.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLocale>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "diagrams/desenha_vedacoes.h"
#include "diagrams/figura_impressao.h"
#include "diagrams/figuras.h"
#include "engine/forca_longitudinal.h"
#include "engine/vedacoes.h"
#include "janela_principal_teste.h"
#include "ui/caixa_figura.h"
#include "ui/formato.h"

using namespace sopralis;
using namespace sopralis::teste;

class PercursoAssistente : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setApplicationName(QStringLiteral("Sopralis")); }
  void cleanup() { QLocale::setDefault(QLocale::c()); }

  void exemploPaginaAPagina_data();
  void exemploPaginaAPagina();
  void numeroComSeparadorDoLocal_data();
  void numeroComSeparadorDoLocal();
  void gravarArquivoFicaHabilitado();
  void paginaDasVedacoes();
};

void PercursoAssistente::exemploPaginaAPagina_data() {
  QTest::addColumn<QLocale>("local");
  QTest::newRow("C locale, decimal point") << QLocale::c();
  QTest::newRow("pt_BR, decimal comma") << QLocale(QLocale::Portuguese, QLocale::Brazil);
}

void PercursoAssistente::exemploPaginaAPagina() {
  QFETCH(QLocale, local);
  QLocale::setDefault(local);
  const QChar sep = local.decimalPoint().at(0);
  const auto n = [&](const char* texto) { return QString::fromLatin1(texto).replace(QLatin1Char('.'), sep); };

  JanelaPrincipal j;
  const Figuras modelos = CriaFiguras();
  const auto figura = [&](const char* nome) { return j.controle<CaixaFigura>(nome)->figura(); };

  // Page 1: the geometry.
  DigitaGeometriaExemplo(j);
  QVERIFY(!j.habilitado("SpeedButton1"));
  QVERIFY(j.clica("Button3"));
  QCOMPARE(j.texto("compri1"), n("7.50"));
  QCOMPARE(j.texto("compri2"), n("7.50"));
  QCOMPARE(j.texto("largura1"), n("6.00"));
  QCOMPARE(j.texto("alturaT"), n("1.06"));
  QCOMPARE(j.projeto().faixaBorda, 1.8);
  QVERIFY(j.habilitado("SpeedButton1"));
  j.digita("abertA1_F", QStringLiteral("4"));
  QVERIFY(j.clica("SpeedButton1"));
  QCOMPARE(j.projeto().abertA1_F, 4.0);
  QVERIFY(j.abaVisivel(2));
  QCOMPARE(j.paginaCorrente(), 2);
  QVERIFY(!j.abaVisivel(3));

  // Page 2: V0.
  j.digita("Vbasica", QStringLiteral("35"));
  QVERIFY(j.clica("SpeedButton2"));
  QCOMPARE(j.projeto().V0, 35.0);
  QCOMPARE(j.paginaCorrente(), 3);

  // Page 3: flat terrain, then the building class.
  QCOMPARE(j.texto("valorS1"), n("1.00"));
  QVERIFY(!j.habilitado("anguloTM"));
  QVERIFY(j.clica("SpeedButton4"));
  QCOMPARE(j.paginaCorrente(), 4);
  QCOMPARE(j.texto("valorMaiorDi"), n("30.00"));
  QVERIFY(j.marcado("classeB"));
  QCOMPARE(j.projeto().Classe, std::string("B"));

  // Page 4: S2 for category III.
  QVERIFY(j.marcado("categoria3"));
  QVERIFY(!j.habilitado("VaiS3"));
  QVERIFY(j.clica("Button2"));
  QCOMPARE(j.texto("valorS2"), n("0.89"));
  QVERIFY(j.clica("VaiS3"));
  QCOMPARE(j.paginaCorrente(), 5);

  // Page 5: group 2.
  QVERIFY(j.marcado("grupo2"));
  QCOMPARE(j.texto("valorS3"), n("1.00"));
  QVERIFY(j.clica("SpeedButton8"));
  QCOMPARE(j.paginaCorrente(), 6);

  // Page 6: the walls (band I, a/b = 2.5), drawn on their pictures.
  QCOMPARE(j.texto("valorCpeP"), n("-1.00"));
  QVERIFY(figura("Cpe_P_0") != modelos.Cpe_P_0);
  QVERIFY(figura("Cpe_P_90") != modelos.Cpe_P_90);
  QVERIFY(j.clica("SpeedButton10"));
  QCOMPARE(j.paginaCorrente(), 7);

  // Page 7: the roof pictures.
  QVERIFY(figura("Cpe_T_0") != modelos.Cpe_T_0);
  QVERIFY(figura("Cpe_T_Esp") != modelos.Cpe_T_Esp);
  QVERIFY(j.clica("SpeedButton13"));
  QCOMPARE(j.paginaCorrente(), 8);

  // Page 8: the candidates of the rules that depend on the building. Only
  // A1 is open: every opening on face A (rules 3 and 6 give the ends of
  // their tables for A/B), C and D tie with nothing open, rule 4 takes the
  // leeward faces B (90°) and D (0°), rule 8 has walls without openings.
  QCOMPARE(j.texto("AbertD_barla1"), n("0.80"));
  QCOMPARE(j.texto("AbertD_barla2"), n("0.10"));
  QCOMPARE(j.texto("AbertD_sota1"), n("-0.50"));
  QCOMPARE(j.texto("AbertD_sota2"), n("-0.30"));
  QCOMPARE(j.texto("AbertD_semsuc1"), n("-0.80"));
  QCOMPARE(j.texto("AbertD_semsuc2"), n("-0.90"));
  QCOMPARE(j.texto("AbertD_suc1"), n("-0.90"));
  QCOMPARE(j.texto("AbertD_suc2"), n("-0.40"));
  QCOMPARE(j.texto("valorCpi1"), QStringLiteral("a calcular"));
  QCOMPARE(j.texto("valorCpi2"), QStringLiteral("a calcular"));
  QCOMPARE(j.projeto().Cpi1, 0.0);
  QVERIFY(j.marcado("Cpi_1B"));
  // The constants of rules 1, 2 and 7 are written with the locale's separator too.
  QString regra1;
  for (const QLabel* l : j.janela().findChildren<QLabel*>())
    if (l->text().startsWith(QStringLiteral("Duas faces opostas"))) regra1 = l->text();
  QVERIFY2(regra1.contains(n("Cpi = +0.2")) && regra1.contains(n("Cpi = -0.3")), qPrintable(regra1));

  // Page 9: rule 1 gives +0.2 and -0.3.
  QCOMPARE(j.titulo("Vento_0_Cpi1"), QStringLiteral("Cpi 1"));
  QVERIFY(j.clica("SpeedButton14"));
  QCOMPARE(j.paginaCorrente(), 9);
  QCOMPARE(j.projeto().Cpi1, 0.2);
  QCOMPARE(j.projeto().Cpi2, -0.3);
  QCOMPARE(j.titulo("Vento_0_Cpi1"), n("Cpi -> 0.20"));
  QCOMPARE(j.titulo("Vento_90_Cpi1"), n("Cpi -> 0.20"));
  QCOMPARE(j.titulo("Vento_0_Cpi2"), n("Cpi -> -0.30"));
  QCOMPARE(j.titulo("Vento_90_Cpi2"), n("Cpi -> -0.30"));
  QVERIFY(figura("Comb_0_1") != modelos.Comb_0_1);

  // Page 10: the loads. The project could be saved all along.
  QVERIFY(j.habilitado("SalvaArquivo"));
  QVERIFY(j.clica("SpeedButton26"));
  QCOMPARE(j.paginaCorrente(), 10);
  QVERIFY(j.habilitado("SalvaArquivo"));
  const Projeto& p = j.projeto();
  QVERIFY(qAbs(p.Vk - 35 * p.S2) < 1e-12);
  // The wind along the ridge with the q of the gable's class.
  QVERIFY(qAbs(p.VkVento0 - 35 * p.S2Vento0) < 1e-12);
  QVERIFY(qAbs(p.EsforcoPortico[Vento0Cpi1][AguaEsquerda] - (p.CpeE_0 - 0.2) * p.qVento0 * 5) < 1e-12);
  QCOMPARE(j.titulo("Esforco_0_cpi1"), n("Cpi -> 0.20"));
  QCOMPARE(j.titulo("Esforco_90_cpi2"), n("Cpi -> -0.30"));
  QVERIFY(figura("Resulta1") != modelos.Aux_Rea);
  QVERIFY(figura("Resulta4") != modelos.Aux_Rea);

  // Page 11.
  QVERIFY(j.clica("SpeedButton21"));
  QCOMPARE(j.paginaCorrente(), 11);
  QVERIFY(j.habilitado("Button4"));
  for (int pagina = 1; pagina <= 11; ++pagina) QVERIFY(j.abaVisivel(pagina));
  QVERIFY2(j.dialogos.mensagens.isEmpty(), qPrintable(j.dialogos.mensagens.join(QLatin1Char('|'))));

  // "Voltar" goes back one page at a time without recomputing anything.
  const auto cargas = p.EsforcoPortico;
  QVERIFY(j.clica("SpeedButton22"));
  QCOMPARE(j.paginaCorrente(), 10);
  QVERIFY(j.clica("SpeedButton18"));
  QCOMPARE(j.paginaCorrente(), 9);
  QVERIFY(p.EsforcoPortico == cargas);
}

void PercursoAssistente::numeroComSeparadorDoLocal_data() {
  QTest::addColumn<QLocale>("local");
  QTest::addColumn<QString>("digitado");
  QTest::addColumn<bool>("aceito");
  QTest::addColumn<double>("b");
  const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
  QTest::newRow("pt_BR reads 12,5") << brasil << QStringLiteral("12,5") << true << 12.5;
  QTest::newRow("pt_BR refuses 12.5") << brasil << QStringLiteral("12.5") << false << 0.0;
  QTest::newRow("C reads 12.5") << QLocale::c() << QStringLiteral("12.5") << true << 12.5;
  QTest::newRow("C refuses 12,5") << QLocale::c() << QStringLiteral("12,5") << false << 0.0;
}

void PercursoAssistente::numeroComSeparadorDoLocal() {
  QFETCH(QLocale, local);
  QFETCH(QString, digitado);
  QFETCH(bool, aceito);
  QFETCH(double, b);
  QLocale::setDefault(local);
  JanelaPrincipal j;
  DigitaGeometriaExemplo(j);
  j.digita("largura", digitado);
  QVERIFY(j.clica("Button3"));
  if (aceito) {
    QVERIFY(j.dialogos.mensagens.isEmpty());
    QCOMPARE(j.projeto().b, b);
    // b1 = b/2 shown with the same separator.
    QCOMPARE(j.texto("largura1"), local.toString(6.25, 'f', 2));
  } else {
    QCOMPARE(j.dialogos.mensagens,
             QStringList{QStringLiteral("'%1' não é um número. Use «%2» como separador decimal.\rCampo: b (Geometria)")
                             .arg(digitado, local.decimalPoint())});
    QCOMPARE(j.projeto().b, 0.0);
    QVERIFY(!j.habilitado("SpeedButton1"));
  }
}

void PercursoAssistente::gravarArquivoFicaHabilitado() {
  JanelaPrincipal j;
  QVERIFY(AvancaExemploAte(j, 10));
  QVERIFY(j.habilitado("SalvaArquivo"));
  j.vaiParaAba(1);
  j.digita("largura", QStringLiteral("20"));
  j.digita("compri", QStringLiteral("10"));
  QVERIFY(j.clica("Button3"));  // rejected: a < b
  QCOMPARE(j.dialogos.mensagens.size(), 1);
  QVERIFY(j.habilitado("SalvaArquivo"));
  // The emptied geometry leads nowhere until it is confirmed again.
  QVERIFY(!j.habilitado("SpeedButton1"));
  // The later pages keep what they showed.
  QCOMPARE(j.titulo("Esforco_0_cpi1"), QStringLiteral("Cpi -> 0.20"));
  QVERIFY(j.abaVisivel(10));
}

// Page 12: "Continuar" on the results computes the cladding with nothing
// given (C'f 0.04 chosen); the spacings typed and "Calcular" give the
// purlin loads; "Copiar" puts the picture on the clipboard.
void PercursoAssistente::paginaDasVedacoes() {
  JanelaPrincipal j;
  QVERIFY(AvancaExemploAte(j, 11));
  QVERIFY(j.clica("ContinuaVedacoes"));
  QCOMPARE(j.paginaCorrente(), 12);
  const Projeto& p = j.projeto();
  QVERIFY(j.marcado("atritoNervurado"));
  QCOMPARE(p.coeficienteAtrito, 0.04);
  QCOMPARE(p.espacamentoTercas, 0.0);
  QVERIFY(p.qVedacao > 0);
  auto* zonas = j.controle<QTableWidget>("TabelaVedacoes");
  QCOMPARE(zonas->rowCount(), static_cast<int>(PressoesVedacao(p).size()));
  QCOMPARE(zonas->item(0, 0)->text(), QStringLiteral("E"));
  QCOMPARE(zonas->item(0, 7)->text(), QStringLiteral("-"));
  QVERIFY(j.controle<QLabel>("ForcaLongitudinal")
              ->text()
              .contains(QStringLiteral("total %1 kN").arg(Formata(ForcasLongitudinais(p)[0].total, 18, 2))));

  j.digita("espacamentoTercas", QStringLiteral("2"));
  QVERIFY(j.clica("atritoLiso"));
  QVERIFY(j.clica("CalculaVedacoes"));
  QCOMPARE(p.espacamentoTercas, 2.0);
  QCOMPARE(p.coeficienteAtrito, 0.01);
  const PressaoVedacao e = PressoesVedacao(p)[0];
  QCOMPARE(zonas->item(0, 7)->text(),
           Formata(2 * e.pressaoMax, 18, 2) + QStringLiteral(" / ") + Formata(2 * e.succaoMax, 18, 2));
  QVERIFY2(j.dialogos.mensagens.isEmpty(), qPrintable(j.dialogos.mensagens.join(QLatin1Char('|'))));

  QApplication::clipboard()->clear();
  j.controle<QTabWidget>("VistasVedacoes")->setCurrentIndex(1);
  QVERIFY(j.clica("CopiaVedacoes"));
  // The picture at print quality under its title, as every "Copiar" gives it.
  const QImage desenho = j.controle<QLabel>("FiguraVedacoes")->pixmap().toImage();
  QCOMPARE(desenho.size(), QSize(LarguraFiguraVedacoes, AlturaFiguraVedacoes));
  QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
           FiguraComTitulo(desenho, QStringLiteral("Vedações - cobertura em planta, parede A e oitão C"))
               .convertToFormat(QImage::Format_RGB32));
  j.controle<QTabWidget>("VistasVedacoes")->setCurrentIndex(0);

  // A spacing beyond any shed is refused where it was typed.
  j.digita("espacamentoLongarinas", QStringLiteral("5000"));
  QVERIFY(j.clica("CalculaVedacoes"));
  QCOMPARE(j.dialogos.mensagens.size(), 1);
  QVERIFY2(j.dialogos.mensagens[0].startsWith(QStringLiteral("Espaçamento das longarinas = 5000")),
           qPrintable(j.dialogos.mensagens[0]));
  QCOMPARE(p.espacamentoLongarinas, 0.0);

  // The page is out of date then: its picture is not copied.
  j.controle<QTabWidget>("VistasVedacoes")->setCurrentIndex(1);
  QVERIFY(!j.habilitado("CopiaVedacoes"));
}

QTEST_MAIN(PercursoAssistente)
#include "principal_percurso_test.moc"
