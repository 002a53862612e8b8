// The results table of a project (report/tabela_resultados): its numbers
// from the record in the orders of Caso and Elemento, each case's Cpi, the
// kgf conversion, the decimal separator, the tab-separated text and the
// HTML of the clipboard, the findings of the Cpi check, and the two tables
// written into a document. Report layer, no engine calculation is run.

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include "engine/projeto.h"
#include "report/rtf/formato_bloco.h"
#include "report/tabela_resultados.h"

namespace sopralis {

namespace {

// Distinct values in every cell, so that a swapped index shows.
Projeto ProjetoDistinto() {
  Projeto p;
  p.S1 = 1.1;
  p.S2 = 0.8876;
  p.S3 = 0.95;
  p.Vk = 29.5;
  p.q = 9.80665;  // 1000 kgf/m² exactly
  p.Cpi1 = 0.2;
  p.Cpi2 = -0.3;
  p.CpiCaso = {p.Cpi1, p.Cpi2, p.Cpi1, p.Cpi2};
  for (int c = 0; c < NumCasos; ++c)
    for (int m = 0; m < NumElementos; ++m) {
      p.CoefComb[c][m] = -(c + 1) - m / 10.0;
      p.EsforcoPortico[c][m] = (c + 1) * 1.5 + m * 0.0981 + 0.00049;
    }
  return p;
}

}  // namespace

class TabelaResultadosTest : public QObject {
  Q_OBJECT

 private slots:
  void numerosDoRegistroNasOrdensDosCasos() {
    const Projeto p = ProjetoDistinto();
    const TabelaResultados t = MontaTabelaResultados(p, '.');
    QCOMPARE(t.fatores.size(), 6);
    QCOMPARE(t.fatores[1], (QStringList{"S2", "0.8876", "adimensional"}));
    QCOMPARE(t.fatores[3], (QStringList{"Vk", "29.50", "m/s"}));
    QCOMPARE(t.fatores[4], (QStringList{"q", "9.8067", "kN/m²"}));
    QCOMPARE(t.fatores[5], (QStringList{"q", "1000.00", "kgf/m²"}));
    QCOMPARE(t.cargas.size(), 16);
    // Case 90° with Cpi2, member q3 (wall on the left).
    const QStringList l = t.cargas[Vento90Cpi2 * NumElementos + ParedeEsquerda];
    QCOMPARE(l, (QStringList{"Vento 90°", "-0.300", "q3 parede esquerda", "-4.200", "6.20", "631.89"}));
    QCOMPARE(t.cargas[Vento0Cpi2 * NumElementos][1], QStringLiteral("-0.300"));
    QCOMPARE(t.cargas[Vento90Cpi1 * NumElementos][1], QStringLiteral("0.200"));
    QCOMPARE(t.cargas[0][2], QStringLiteral("q1 água esquerda"));
    QCOMPARE(t.cabecalhoCargas[4], QStringLiteral("Carga (kN/m)"));
    QCOMPARE(t.cabecalhoCargas[5], QStringLiteral("Carga (kgf/m)"));
    // The user's separator.
    QCOMPARE(MontaTabelaResultados(p, ',').fatores[5][1], QStringLiteral("1000,00"));
  }

  void textoDaAreaDeTransferencia() {
    const TabelaResultados t =
        MontaTabelaResultados(ProjetoDistinto(), '.', {QStringLiteral("Cpi < 0 com <aberturas> & portas")});
    const QStringList linhas = TabelaParaTsv(t).split(QLatin1Char('\n'));
    QCOMPARE(linhas[0], QStringLiteral("Grandeza\tValor\tUnidade"));
    QCOMPARE(linhas[7], QString());
    QCOMPARE(linhas[8], QStringLiteral("Caso\tCpi\tElemento\tCpe − Cpi\tCarga (kN/m)\tCarga (kgf/m)"));
    QCOMPARE(linhas[9], QStringLiteral("Vento 0°\t0.200\tq1 água esquerda\t-1.000\t1.50\t153.01"));
    QCOMPARE(linhas[25], QString());
    // Then the envelope and the frame lines, each with its header.
    QCOMPARE(linhas[26], t.cabecalhoEnvoltoria.join(QLatin1Char('\t')));
    QCOMPARE(linhas[27].section(QLatin1Char('\t'), 0, 0), QStringLiteral("q1 água esquerda"));
    QCOMPARE(linhas[31], QString());
    QCOMPARE(linhas[32], t.cabecalhoPorticos.join(QLatin1Char('\t')));
    QCOMPARE(linhas[linhas.size() - 2], QStringLiteral("Cpi < 0 com <aberturas> & portas"));
    const QString html = TabelaParaHtml(t);
    QCOMPARE(html.count(QStringLiteral("<tr>")), 7 + 17 + 5 + 1 + t.porticos.size());
    QVERIFY(html.contains(QStringLiteral("<li>Cpi &lt; 0 com &lt;aberturas&gt; &amp; portas</li>")));
    // Without findings there is no trailing part.
    const TabelaResultados semAchados = MontaTabelaResultados(ProjetoDistinto(), '.');
    QVERIFY(TabelaParaTsv(semAchados).endsWith((semAchados.porticos.isEmpty() ? semAchados.cabecalhoPorticos
                                                                              : semAchados.porticos.last())
                                                   .join(QLatin1Char('\t')) +
                                               QLatin1Char('\n')));
  }

  void tabelasNoDocumento() {
    QTextDocument d;
    QTextCursor c(&d);
    InsereTabelaResultados(c, MontaTabelaResultados(ProjetoDistinto(), '.', {QStringLiteral("achado")}));
    QList<QTextTable*> tabelas;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
      QTextTable* t = QTextCursor(b).currentTable();
      if (t != nullptr && !tabelas.contains(t)) tabelas << t;
    }
    QCOMPARE(tabelas.size(), 4);
    QCOMPARE(tabelas[0]->rows(), 7);
    QCOMPARE(tabelas[1]->rows(), 17);
    QCOMPARE(tabelas[1]->format().headerRowCount(), 1);
    // The caption and every row but the last stay with what follows.
    QVERIFY(MantidoComOSeguinte(d.begin().blockFormat()));
    QVERIFY(MantidoComOSeguinte(tabelas[1]->cellAt(15, 5).firstCursorPosition().blockFormat()));
    QVERIFY(!MantidoComOSeguinte(tabelas[1]->cellAt(16, 0).firstCursorPosition().blockFormat()));
    QCOMPARE(tabelas[1]->cellAt(0, 0).firstCursorPosition().charFormat().fontWeight(), int(QFont::Bold));
    QVERIFY(d.toPlainText().contains(QStringLiteral("achado")));
  }
};

}  // namespace sopralis

int ExecutaTabelaResultadosTest(int argc, char** argv) {
  sopralis::TabelaResultadosTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "tabela_resultados_test.moc"
