// "Gerar Relatório" on the last page of the wizard: the report window gets
// the whole report of the project on screen, with its nine pictures, and is
// shown modally. Layer: main window with the real engine, diagrams and
// report window, offscreen.

#include <QApplication>
#include <QClipboard>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

#include "janela_principal_teste.h"
#include "report/relatorios.h"

using namespace sopralis;
using namespace sopralis::teste;

namespace {

int ContaFiguras(const QTextDocument& documento) {
  int figuras = 0;
  for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) {
    for (auto it = bloco.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().isImageFormat()) ++figuras;
    }
  }
  return figuras;
}

}  // namespace

class RelatorioDoAssistente : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setApplicationName(QStringLiteral("Sopralis")); }

  void gerarRelatorioMostraORelatorioDoProjeto() {
    JanelaPrincipal j;
    TReporte reporte(j.dialogos);
    j.janela().DefineJanelas(nullptr, nullptr, nullptr, &reporte);
    QVERIFY(AvancaExemploAte(j, 11));

    QVERIFY(j.clica("Button4"));
    QCOMPARE(j.dialogos.modais.size(), 1);
    QCOMPARE(j.dialogos.modais.first(), &reporte);

    const QTextDocument& documento = *reporte.RichEdit1()->document();
    QCOMPARE(documento.begin().text(), QStringLiteral("Relatório"));
    QVERIFY(documento.toPlainText().contains(QStringLiteral("b = 12.00 m ")));
    QVERIFY(documento.toPlainText().contains(QStringLiteral("S2 = 0.89")));
    QVERIFY(documento.toPlainText().contains(QStringLiteral("Cpi 2 = -0.30")));
    QCOMPARE(ContaFiguras(documento), 9);
    // The last picture pasted stays on the clipboard: the 90° load diagram with Cpi 2.
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
             j.janela().figuras().Resulta4.convertToFormat(QImage::Format_RGB32));

    // A second report replaces the first instead of adding to it.
    const QString primeiro = documento.toPlainText();
    QVERIFY(j.clica("Button4"));
    QCOMPARE(documento.toPlainText(), primeiro);
    QCOMPARE(ContaFiguras(documento), 9);
  }
};

QTEST_MAIN(RelatorioDoAssistente)
#include "principal_relatorio_test.moc"
