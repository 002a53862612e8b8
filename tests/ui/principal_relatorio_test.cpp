// "Gerar Relatório" on the last page of the wizard: the report window gets
// the whole report of the project on screen, with its pictures, and is
// shown beside the main window, which stays usable; an edit after it was
// composed puts the out-of-date banner on it; and the "Copiar" buttons that put one picture on the
// clipboard. Layer: main window with the real engine, diagrams and report
// window, offscreen.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPageLayout>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

#include "diagrams/figura_impressao.h"
#include "janela_principal_teste.h"
#include "report/conversores.h"
#include "report/documento_relatorio.h"
#include "report/impressao.h"
#include "report/relatorios.h"
#include "ui/caixa_figura.h"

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

// The pictures pasted through the clipboard at print quality take the size
// of the window's pictures in the document: the size of each, in the order
// of the report.
QList<QSize> TamanhosDasFiguras(const QTextDocument& documento) {
  QList<QSize> tamanhos;
  for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next())
    for (auto it = bloco.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat()) {
        const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
        tamanhos << QSizeF(f.width(), f.height()).toSize();
      }
  return tamanhos;
}

// How many of the document's pictures it prints from a drawing of their own.
int FigurasComDesenho(const QTextDocument& documento) {
  int comDesenho = 0;
  for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next())
    for (auto it = bloco.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat() &&
          DesenhoVetorialDe(documento, it.fragment().charFormat().toImageFormat().name()))
        ++comDesenho;
  return comDesenho;
}

// How many bitmaps the document's PDF export holds (-1 without pdfimages).
int ImagensDoPdf(const QTextDocument& documento) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty()) return -1;
  QTemporaryDir pasta;
  QFile pdf(pasta.filePath(QStringLiteral("relatorio.pdf")));
  if (!pdf.open(QIODevice::WriteOnly)) return -1;
  const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, MargensIniciaisMm, QPageLayout::Millimeter);
  for (const Conversor& c : Conversores())
    if (c.extensoes.contains(QStringLiteral("pdf"))) c.exporta(documento, a4, pdf);
  pdf.close();
  QProcess lista;
  lista.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf.fileName()});
  if (!lista.waitForFinished(60000)) return -1;
  // Two heading lines, then a line for each bitmap.
  return static_cast<int>(QString::fromUtf8(lista.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).size()) - 2;
}

}  // namespace

class RelatorioDoAssistente : public QObject {
  Q_OBJECT

 private slots:
  void relatorioAbertoDeixaAJanelaEmUso();
  void initTestCase() { QApplication::setApplicationName(QStringLiteral("Sopralis")); }

  void copiarPoeAFiguraNaAreaDeTransferencia_data();
  void copiarPoeAFiguraNaAreaDeTransferencia();

  void gerarRelatorioMostraORelatorioDoProjeto() {
    JanelaPrincipal j;
    TReporte reporte(j.dialogos);
    j.janela().DefineJanelas(nullptr, nullptr, nullptr, &reporte);
    QVERIFY(AvancaExemploAte(j, 11));

    QVERIFY(j.clica("Button4"));
    // Beside the main window, not modal.
    QCOMPARE(j.dialogos.mostradas, QList<QWidget*>{&reporte});
    QVERIFY(j.dialogos.modais.isEmpty());

    const QTextDocument& documento = *reporte.RichEdit1()->document();
    QCOMPARE(documento.begin().text(), QStringLiteral("Relatório"));
    QVERIFY(documento.toPlainText().contains(QStringLiteral("b = 12.00 m ")));
    QVERIFY(documento.toPlainText().contains(QStringLiteral("= 0.8881\n")));
    QVERIFY(documento.toPlainText().contains(QStringLiteral("Cpi 2 = -0.300")));
    // The nine pictures of the wizard, and one governing frame for each of
    // the eight cases of rules 1 to 8.
    QCOMPARE(ContaFiguras(documento), 9 + 8);
    // Pasted through the clipboard, each picture is still printed from its
    // drawing: the window's PDF holds no bitmap.
    QCOMPARE(FigurasComDesenho(documento), 9 + 8);
    QCOMPARE(ImagensDoPdf(documento), 0);
    const Figuras& f = j.janela().figuras();
    QCOMPARE(TamanhosDasFiguras(documento).mid(0, 9),
             (QList<QSize>{QSize(310, 280), f.Cpe_P_0.size(), f.Cpe_P_90.size(), f.Cpe_T_0.size(), f.Cpe_T_90.size(),
                           f.Resulta1.size(), f.Resulta2.size(), f.Resulta3.size(), f.Resulta4.size()}));
    // The last picture pasted stays on the clipboard, at print quality: the
    // governing frame of the last case, as the "Esforços" page shows it.
    auto* ultima = j.controle<QLabel>("FiguraPorticoGovernante8");
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
             FiguraParaImpressao(ultima->pixmap().toImage()).convertToFormat(QImage::Format_RGB32));

    // A second report replaces the first instead of adding to it.
    const QString primeiro = documento.toPlainText();
    QVERIFY(j.clica("Button4"));
    QCOMPARE(documento.toPlainText(), primeiro);
    QCOMPARE(ContaFiguras(documento), 9 + 8);
    QCOMPARE(FigurasComDesenho(documento), 9 + 8);
  }
};

void RelatorioDoAssistente::copiarPoeAFiguraNaAreaDeTransferencia_data() {
  QTest::addColumn<int>("pagina");
  QTest::addColumn<QString>("botao");
  QTest::addColumn<QString>("figura");
  QTest::addColumn<QString>("titulo");
  const struct {
    int pagina;
    const char* botao;
    const char* figura;
    const char* titulo;
  } botoes[] = {
      {6, "BitBtn1", "Cpe_P_0", "Cpe - Paredes - Vento 0°"},
      {6, "BitBtn2", "Cpe_P_90", "Cpe - Paredes - Vento 90°"},
      {7, "BitBtn3", "Cpe_T_0", "Cpe - Telhado - Vento 0°"},
      {7, "BitBtn4", "Cpe_T_90", "Cpe - Telhado - Vento 90°"},
      {7, "BitBtn5", "Cpe_T_Esp", "Cpe - Telhado - Cpe médio e faixas"},
      {9, "BitBtn6", "Comb_0_1", "Combinação dos coeficientes - Vento 0° - Cpi -> 0.20"},
      {9, "BitBtn7", "Comb_0_2", "Combinação dos coeficientes - Vento 0° - Cpi -> -0.30"},
      {9, "BitBtn8", "Comb_90_1", "Combinação dos coeficientes - Vento 90° - Cpi -> 0.20"},
      {9, "BitBtn9", "Comb_90_2", "Combinação dos coeficientes - Vento 90° - Cpi -> -0.30"},
      {10, "BitBtn10", "Resulta1", "Esforços - Vento 0° - Cpi -> 0.20"},
      {10, "BitBtn11", "Resulta2", "Esforços - Vento 0° - Cpi -> -0.30"},
      {10, "BitBtn14", "Resulta3", "Esforços - Vento 90° - Cpi -> 0.20"},
      {10, "BitBtn15", "Resulta4", "Esforços - Vento 90° - Cpi -> -0.30"}};
  for (const auto& b : botoes)
    QTest::newRow(b.botao) << b.pagina << QString::fromLatin1(b.botao) << QString::fromLatin1(b.figura)
                           << QString::fromUtf8(b.titulo);
}

// Each "Copiar" puts its own picture, as drawn, on the clipboard at print
// quality under the title of its case, and leaves the picture as it was.
void RelatorioDoAssistente::copiarPoeAFiguraNaAreaDeTransferencia() {
  QFETCH(int, pagina);
  QFETCH(QString, botao);
  QFETCH(QString, figura);
  QFETCH(QString, titulo);
  JanelaPrincipal j;
  QVERIFY(AvancaExemploAte(j, 11));
  QGuiApplication::clipboard()->clear();
  j.vaiParaAba(pagina);
  const QImage antes = j.controle<CaixaFigura>(figura.toLatin1().constData())->figura();
  QVERIFY(j.clica(botao.toLatin1().constData()));
  const QImage copiada = QGuiApplication::clipboard()->image();
  QVERIFY(copiada.width() >= 2 * antes.width() && copiada.height() >= 2 * antes.height());
  QCOMPARE(copiada.convertToFormat(QImage::Format_RGB32),
           FiguraComTitulo(antes, titulo).convertToFormat(QImage::Format_RGB32));
  QCOMPARE(j.controle<CaixaFigura>(figura.toLatin1().constData())->figura(), antes);
  QVERIFY(j.dialogos.mensagens.isEmpty());
}

// With the report open the pages can still be used and the project saved;
// an edit puts the banner on the report until it is composed again.
void RelatorioDoAssistente::relatorioAbertoDeixaAJanelaEmUso() {
  JanelaPrincipal j;
  TReporte reporte(j.dialogos);
  j.janela().DefineJanelas(nullptr, nullptr, nullptr, &reporte);
  QVERIFY(AvancaExemploAte(j, 11));
  QVERIFY(j.clica("Button4"));
  QVERIFY(reporte.isVisible());
  QCOMPARE(reporte.windowModality(), Qt::NonModal);
  QVERIFY(QApplication::activeModalWidget() == nullptr);
  const auto faixa = [&] { return reporte.findChild<QLabel*>(QStringLiteral("AvisoDesatualizada")); };
  QVERIFY(faixa() != nullptr);
  QVERIFY(!faixa()->isVisibleTo(&reporte));

  // Saving asks for a file with the report still open.
  QVERIFY(j.clica("SalvaArquivo"));
  QCOMPARE(j.dialogos.pedidosSalvar.size(), 1);

  // Back on the first page, an edit: the report no longer matches.
  j.vaiParaAba(1);
  j.digita("altura", QStringLiteral("7"));
  QVERIFY(reporte.Desatualizado());
  QVERIFY(faixa()->isVisibleTo(&reporte));
  QVERIFY(reporte.isVisible());

  // "Recalcular" brings the pages up to date, not the report; composing it
  // again does.
  QTest::keyClick(&j.janela(), Qt::Key_F5);
  QVERIFY(faixa()->isVisibleTo(&reporte));
  j.vaiParaAba(11);
  QVERIFY(j.clica("Button4"));
  QVERIFY(!faixa()->isVisibleTo(&reporte));
  QVERIFY(reporte.RichEdit1()->toPlainText().contains(QStringLiteral("h = 7.00 m")));
  QCOMPARE(j.dialogos.mensagens, QStringList{});
}

QTEST_MAIN(RelatorioDoAssistente)
#include "principal_relatorio_test.moc"
