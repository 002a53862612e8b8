// Rule 9 in the main window: the rule and its check box on the Cpi page,
// its four read-only boxes, the cases it gives to the combination and load
// pages, the warning of the check on "Esforços" and in the report, and the
// project file with lines 23 = 9 and 24 = 1 replayed and saved again.
// Layer: the real main window with its report window, offscreen.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

#include "carga_apoio.h"
#include "engine/cpi_direcoes.h"
#include "engine/formata_fixo.h"

using namespace sopralis;
using namespace sopralis::teste;

class CpiDirecoesJanela : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setApplicationName(QStringLiteral("Sopralis")); }

  void galpaoMostraAsQuatroDirecoesEAvisa();
  void regra9DaOsQuatroCasos();
  void caixaDasAberturasMoveis();
  void arquivoComRegra9EMoveis();
};

namespace {

QStringList CaixasRegra9(const JanelaCarga& j) {
  return {j.texto("valorCpi9_0"), j.texto("valorCpi9_90"), j.texto("valorCpi9_180"),
          j.texto("valorCpi9_270")};
}

QString Relatorio(JanelaCarga& j) { return j.reporte.RichEdit1()->document()->toPlainText(); }

QString Aviso(JanelaCarga& j) { return j.controle<QLabel>("avisoCpi")->text(); }

}  // namespace

// The shed of rule 3: the Cpi page shows rule 9 beside it, and "Esforços"
// and the report say where rule 3 falls short.
void CpiDirecoesJanela::galpaoMostraAsQuatroDirecoesEAvisa() {
  JanelaCarga j;
  j.carrega(Dados("galpao.sld"));
  QCOMPARE(j.dialogos.mensagens, QStringList{});
  QVERIFY(j.marcado("Cpi_3B"));
  QVERIFY(!j.marcado("Cpi_9B"));
  QVERIFY(!j.controle<QCheckBox>("CheckMoveisCpi9")->isChecked());
  QCOMPARE(CaixasRegra9(j), (QStringList{"0.41", "-0.73", "-0.29", "-0.47"}));
  for (const char* caixa : {"valorCpi9_0", "valorCpi9_90", "valorCpi9_180", "valorCpi9_270"})
    QVERIFY(j.caixa(caixa)->isReadOnly());

  const QString paredes = QStringLiteral(
      "Atenção: com o balanço por direção (regra 9, vento 90°) as paredes recebem 5.77 kN/m de pressão; com "
      "a regra escolhida (regra 3), no máximo 2.43 kN/m.");
  j.vaiParaAba(10);
  QVERIFY(j.controle<QLabel>("avisoCpi")->isVisible());
  // Every finding can be read on the page: the labels sit in frames that
  // scroll instead of cutting lines off at a fixed height.
  for (const char* nome : {"avisoCpi", "ConstatacoesCpi"})
    QVERIFY2(qobject_cast<QScrollArea*>(j.controle<QLabel>(nome)->parentWidget()->parentWidget()) != nullptr, nome);
  QVERIFY2(Aviso(j).contains(paredes), qPrintable(Aviso(j)));
  QVERIFY(j.controle<QLabel>("ConstatacoesCpi")->text().contains(paredes));
  QVERIFY(Relatorio(j).contains(QStringLiteral("Verificação da regra do Cpi pelo balanço por direção\n")));
  QVERIFY(Relatorio(j).contains(paredes));
  // Rule 3 keeps the pairs: no first-strip case is named by a direction
  // (the frame lines give every direction).
  QVERIFY(!Relatorio(j).contains(QStringLiteral("Vento 180° - Cpi")));
  QCOMPARE(j.titulo("Esforco_0_cpi2"), QStringLiteral("Cpi -> 0.39"));  // C = 24 over 14: r = 1.71

  // The check box is an input of the Cpi page: once it changes, the report
  // is not made from the pages computed before.
  j.vaiParaAba(11);
  QVERIFY(j.clica("Button4"));
  QCOMPARE(j.janela().relatorios, 2);
  j.vaiParaAba(8);
  QVERIFY(j.clica("CheckMoveisCpi9"));
  j.vaiParaAba(11);
  QVERIFY(j.clica("Button4"));
  QCOMPARE(j.janela().relatorios, 2);
  QVERIFY2(j.dialogos.mensagens.last().startsWith(
               QStringLiteral("O relatório não foi gerado: há páginas desatualizadas (")),
           qPrintable(j.dialogos.mensagens.last()));
}

void CpiDirecoesJanela::regra9DaOsQuatroCasos() {
  JanelaCarga j;
  j.carrega(Dados("galpao.sld"));
  j.vaiParaAba(8);
  QVERIFY(j.clica("Cpi_9B"));
  QVERIFY(j.clica("SpeedButton14"));
  QCOMPARE(j.paginaCorrente(), 9);
  const Projeto& p = j.projeto();
  QCOMPARE(p.OpcaoCpi, 9);
  const CpiDirecoes d = CalculaCpiDirecoes(p, false);
  QVERIFY(p.CpiCaso == CasosDaRegra9(d));
  QCOMPARE(p.Cpi1, d.cpi[Direcao0]);
  QCOMPARE(p.Cpi2, d.cpi[Direcao90]);
  QCOMPARE(j.titulo("Vento_0_Cpi2"), QStringLiteral("Vento 180° - Cpi -> -0.29"));
  QCOMPARE(j.titulo("Vento_90_Cpi2"), QStringLiteral("Vento 270° (pórtico espelhado) - Cpi -> -0.47"));

  QVERIFY(j.clica("SpeedButton26"));
  QCOMPARE(j.paginaCorrente(), 10);
  QCOMPARE(j.titulo("Esforco_0_cpi1"), QStringLiteral("Vento 0° - Cpi -> 0.41"));
  QCOMPARE(j.titulo("Esforco_90_cpi1"), QStringLiteral("Vento 90° - Cpi -> -0.73"));
  // Each row of pictures names both of its winds, on both pages.
  for (int pagina : {9, 10}) {
    QStringList linhas;
    for (QLabel* rotulo : j.abas()->widget(pagina - 1)->findChildren<QLabel*>())
      if (rotulo->text().startsWith(QStringLiteral("Vento "))) linhas << rotulo->text();
    QVERIFY2(linhas.contains(QStringLiteral("Vento 0° e 180°")), qPrintable(linhas.join(QLatin1Char('|'))));
    QVERIFY2(linhas.contains(QStringLiteral("Vento 90° e 270°")), qPrintable(linhas.join(QLatin1Char('|'))));
  }
  // Under rule 9 the check runs the other way: the door C1, dominant and at
  // 90° in the zone of high suction, gets 6.2.5 c)'s -0.9 against the
  // balance's -0.73.
  QVERIFY(j.controle<QLabel>("avisoCpi")->isVisible());
  QVERIFY2(Aviso(j).contains(QStringLiteral("pela NBR 6123, 6.2.5 c) (vento 90°, face C dominante")),
           qPrintable(Aviso(j)));
  QVERIFY2(Aviso(j).contains(QStringLiteral("com a regra escolhida (regra 9), no máximo 5.77 kN/m.")),
           qPrintable(Aviso(j)));
  // The walls at 90°: 5.77 kN/m of pressure, as the check said of rule 3.
  QVERIFY(qAbs(p.EsforcoPortico[Vento90Cpi1][ParedeEsquerda] - 5.77) < 0.005);
  QVERIFY(qAbs(p.EsforcoPortico[Vento90Cpi2][ParedeEsquerda] - (p.CpeA_90 - d.cpi[Direcao270]) * p.q * p.p) <
          1e-12);

  QVERIFY(j.clica("SpeedButton21"));
  // The cladding computed before with the earlier rule is brought up to date
  // too: the report waits for it.
  QVERIFY(j.clica("ContinuaVedacoes"));
  j.vaiParaAba(11);
  QVERIFY(j.clica("Button4"));
  const QString relatorio = Relatorio(j);
  QVERIFY(relatorio.contains(QStringLiteral("Balanço das aberturas em cada direção do vento (regra 9)\n")));
  QVERIFY(relatorio.contains(QStringLiteral("(A3 + B3)·a1/(a/2): S = ")));
  QVERIFY(relatorio.contains(QStringLiteral("Vento 270° (pórtico espelhado) - Cpi = -0.465")));
  QVERIFY(relatorio.contains(QStringLiteral("tomadas como distribuídas por igual")));
  // The memo's only findings are 6.2.5 c)'s, with the threshold it says is
  // the program's.
  QVERIFY(!relatorio.contains(QStringLiteral("Atenção: com o balanço por direção")));
  QVERIFY(relatorio.contains(QStringLiteral("Atenção: pela NBR 6123, 6.2.5 c) (vento 90°")));
  QVERIFY(relatorio.contains(QStringLiteral("esse limite de face dominante é do programa, não da norma")));
}

// The check box counts the movable openings in rule 9 only: the four boxes
// follow it, and rules 1 to 8 stay as they were.
void CpiDirecoesJanela::caixaDasAberturasMoveis() {
  JanelaCarga j;
  j.carrega(Dados("galpao.sld"));
  const QStringList fixas = CaixasRegra9(j);
  const QString regra8 = j.texto("valorCpi1");
  j.vaiParaAba(1);
  j.digita("abertB2_M", QStringLiteral("30"));
  QVERIFY(j.clica("SpeedButton1"));
  j.vaiParaAba(7);
  QVERIFY(j.clica("SpeedButton13"));
  QCOMPARE(CaixasRegra9(j), fixas);
  QVERIFY(j.clica("CheckMoveisCpi9"));
  QVERIFY(j.projeto().CpiIncluiMoveis);
  const CpiDirecoes comMoveis = CalculaCpiDirecoes(j.projeto(), true);
  QStringList esperado;
  for (double cpi : comMoveis.cpi) esperado << QString::fromStdString(FormataFixo(cpi, 4, 2));
  QCOMPARE(CaixasRegra9(j), esperado);
  QVERIFY(CaixasRegra9(j) != fixas);
  QCOMPARE(j.texto("valorCpi1"), regra8);
  QVERIFY(j.clica("CheckMoveisCpi9"));
  QCOMPARE(CaixasRegra9(j), fixas);
  QCOMPARE(j.dialogos.mensagens, QStringList{});
}

// Lines 23 = 9 and 24 = 1: rule 9 with the movable openings, replayed to
// the report without a word, and saved again byte for byte.
void CpiDirecoesJanela::arquivoComRegra9EMoveis() {
  JanelaCarga j;
  j.carrega(Dados("galpao_regra9.sld"));
  QCOMPARE(j.dialogos.mensagens, QStringList{});
  QCOMPARE(j.janela().relatorios, 1);
  QVERIFY(j.marcado("Cpi_9B"));
  QVERIFY(j.controle<QCheckBox>("CheckMoveisCpi9")->isChecked());
  const Projeto& p = j.projeto();
  QVERIFY(p.CpiIncluiMoveis);
  QVERIFY(p.CpiCaso == CasosDaRegra9(CalculaCpiDirecoes(p, true)));
  QVERIFY(p.CpiCaso != CasosDaRegra9(CalculaCpiDirecoes(p, false)));
  QVERIFY(
      Relatorio(j).contains(QStringLiteral("Balanço das aberturas em cada direção do vento (regra 9), com as "
                                           "aberturas móveis consideradas abertas")));

  QTemporaryDir pasta;
  const QString copia = pasta.filePath(QStringLiteral("galpao.sld"));
  j.grava(copia);
  QCOMPARE(Conteudo(copia), Conteudo(Dados("galpao_regra9.sld")));

  // The same file without line 24 reads as unchecked.
  QByteArray antigo = Conteudo(Dados("galpao_regra9.sld"));
  antigo.chop(3);
  const QString semLinha24 = pasta.filePath(QStringLiteral("antigo.sld"));
  QFile f(semLinha24);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(antigo);
  f.close();
  j.carrega(semLinha24);
  QCOMPARE(j.dialogos.mensagens, QStringList{});
  QVERIFY(!j.controle<QCheckBox>("CheckMoveisCpi9")->isChecked());
  QVERIFY(j.projeto().CpiCaso == CasosDaRegra9(CalculaCpiDirecoes(j.projeto(), false)));
}

QTEST_MAIN(CpiDirecoesJanela)
#include "cpi_direcoes_test.moc"
