// The printed memo: a heading kept on the page of the picture or lines it
// introduces (a whole run of them, never a run taller than a page), the
// header with the Obra and the footer "Página N de M" with the Data (or the
// day of printing) and the program's version on every page of the PDF, and
// Qt's print preview from the report window. Report layer with the dialog
// recorder; the PDF is read back with pdftotext.

#include <QBuffer>
#include <QDate>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <algorithm>

#include "apoio_relatorios.h"
#include "engine/projeto.h"
#include "engine/versao.h"
#include "report/conversores.h"
#include "report/gera_relatorio.h"
#include "report/impressao.h"
#include "report/relatorios.h"
#include "report/rtf/formato_bloco.h"
#include "support/dialogos_gravados.h"

namespace sopralis {

namespace {

constexpr double kAltura = 500;  // page height of the layout, pixels

// `linhas` lines of text, then a heading, a caption and a picture of
// `alturaFigura` pixels; the heading and the caption kept with what follows
// when `manter`.
std::unique_ptr<QTextDocument> TituloNoPeDaPagina(int linhas, double alturaFigura, bool manter) {
  auto d = std::make_unique<QTextDocument>();
  QFont fonte(QStringLiteral("Arial"));
  fonte.setPixelSize(13);
  d->setDefaultFont(fonte);
  QTextCursor c(d.get());
  for (int i = 0; i < linhas; ++i) {
    c.insertText(QStringLiteral("linha %1").arg(i));
    c.insertBlock();
  }
  QTextBlockFormat titulo;
  titulo.setProperty(MantemComOSeguinte, manter);
  c.setBlockFormat(titulo);
  c.insertText(QStringLiteral("Esforços Resultantes"));
  c.insertBlock(titulo);
  c.insertText(QStringLiteral("Vento 0° - Cpi = 0.20"));
  c.insertBlock(QTextBlockFormat());
  const QImage figura = teste::FiguraDeTeste(200, static_cast<int>(alturaFigura), Qt::gray);
  d->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("figura.png")), figura);
  QTextImageFormat imagem;
  imagem.setName(QStringLiteral("figura.png"));
  imagem.setWidth(200);
  imagem.setHeight(alturaFigura);
  c.insertImage(imagem);
  c.insertBlock(QTextBlockFormat());
  c.insertText(QStringLiteral("depois"));
  return d;
}

int Pagina(const QTextDocument& d, const QString& texto) {
  for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
    const bool figura = texto.isEmpty() && b.text() == QString(QChar::ObjectReplacementCharacter);
    if (b.text() == texto || figura) {
      // Where its first line is: a line pushed past a page's foot starts
      // the next page while its paragraph's box begins above.
      const double topo = d.documentLayout()->blockBoundingRect(b).top() + b.layout()->lineAt(0).rect().top();
      return static_cast<int>(topo / kAltura);
    }
  }
  return -1;
}

Projeto ProjetoIdentificado(const std::string& data) {
  Projeto p;
  p.b = 12;
  p.a = 30;
  p.identificacao.obra = "Galpão Norte";
  p.identificacao.data = data;
  return p;
}

FigurasRelatorio FigurasGrandes() {
  FigurasRelatorio f;
  for (QImage* i : {&f.Im_Galpao01, &f.Cpe_P_0, &f.Cpe_P_90, &f.Cpe_T_0, &f.Cpe_T_90, &f.Resulta1, &f.Resulta2,
                    &f.Resulta3, &f.Resulta4})
    *i = teste::FiguraDeTeste(300, 260, Qt::lightGray);
  return f;
}

QString PdfDoRelatorio(TReporte& reporte, const QString& arquivo) {
  const Conversor* pdf = nullptr;
  for (const Conversor& c : Conversores())
    if (c.nome == QLatin1String("PDF")) pdf = &c;
  if (pdf == nullptr) return {};
  GravaArquivo(arquivo, [&](QIODevice& destino) {
    pdf->exporta(*reporte.RichEdit1()->document(), reporte.Impressora().pageLayout(), destino);
  });
  return teste::TextoPdf(arquivo);
}

}  // namespace

class ImpressaoMemoriaTest : public QObject {
  Q_OBJECT

 private slots:
  void tituloVaiParaAPaginaDaFigura_data();
  void tituloVaiParaAPaginaDaFigura();
  void cabecalhoERodapeEmCadaPagina_data();
  void cabecalhoERodapeEmCadaPagina();
  void visualizacaoDaImpressao();
};

void ImpressaoMemoriaTest::tituloVaiParaAPaginaDaFigura_data() {
  QTest::addColumn<bool>("manter");
  QTest::addColumn<double>("alturaFigura");
  QTest::addColumn<int>("paginaTitulo");
  QTest::addColumn<int>("paginaFigura");
  // About 30 lines of 15 px fill most of a 500 px page: the heading and the
  // caption fit at its foot, the picture does not.
  QTest::newRow("kept: heading and caption go with the picture") << true << 200.0 << 1 << 1;
  QTest::newRow("not kept: the heading stays at the page's foot") << false << 200.0 << 0 << 1;
  QTest::newRow("kept, but the run is taller than a page: left where it is") << true << 490.0 << 0 << 1;
}

void ImpressaoMemoriaTest::tituloVaiParaAPaginaDaFigura() {
  QFETCH(bool, manter);
  QFETCH(double, alturaFigura);
  QFETCH(int, paginaTitulo);
  QFETCH(int, paginaFigura);
  const auto original = TituloNoPeDaPagina(30, alturaFigura, manter);
  const auto copia = CopiaParaImpressao(*original, QSizeF(600, kAltura));
  QCOMPARE(Pagina(*copia, QStringLiteral("Esforços Resultantes")), paginaTitulo);
  QCOMPARE(Pagina(*copia, QStringLiteral("Vento 0° - Cpi = 0.20")), paginaTitulo);
  QCOMPARE(Pagina(*copia, QString()), paginaFigura);
  QCOMPARE(Pagina(*copia, QStringLiteral("linha 0")), 0);
  // The document on screen is not changed.
  for (QTextBlock b = original->begin(); b.isValid(); b = b.next())
    QCOMPARE(b.blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_Auto);
}

void ImpressaoMemoriaTest::cabecalhoERodapeEmCadaPagina_data() {
  QTest::addColumn<QString>("data");
  QTest::addColumn<QString>("rodape");
  QTest::newRow("the Data of the identification") << "01/02/2027" << "01/02/2027";
  QTest::newRow("no Data: the day of printing")
      << "" << QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

void ImpressaoMemoriaTest::cabecalhoERodapeEmCadaPagina() {
  QFETCH(QString, data);
  QFETCH(QString, rodape);
  DialogosGravados dialogos;
  TReporte reporte(dialogos);
  GeraRelatorio(ProjetoIdentificado(data.toStdString()), FigurasGrandes(), reporte, dialogos, '.');
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath(QStringLiteral("relatorio.pdf"));
  const QString texto = PdfDoRelatorio(reporte, arquivo);
  if (texto.isNull()) QSKIP("pdftotext is not installed");
  const int paginas = teste::PaginasPdf(arquivo);
  QVERIFY(paginas >= 3);
  const QStringList folhas = texto.split(QLatin1Char('\f'));
  for (int n = 1; n <= paginas; ++n) {
    const QString folha = folhas.value(n - 1);
    QVERIFY2(folha.contains(QStringLiteral("Página %1 de %2").arg(n).arg(paginas)), qPrintable(folha));
    // The footer's line, laid out as printed, carries the version between
    // the date and the page number; the memo's own text names it too, on
    // its first page and its last, so the line is what is looked at.
    const QStringList linhas = folha.split(QLatin1Char('\n'));
    const auto rodapeDaFolha = std::find_if(linhas.begin(), linhas.end(), [&](const QString& linha) {
      return linha.contains(QStringLiteral("Página %1 de %2").arg(n).arg(paginas));
    });
    QVERIFY(rodapeDaFolha != linhas.end());
    QVERIFY2(QRegularExpression(QStringLiteral("%1\\s+Sopralis %2\\s+Página")
                                    .arg(QRegularExpression::escape(rodape),
                                         QRegularExpression::escape(QString::fromLatin1(VersaoSopralis()))))
                 .match(*rodapeDaFolha)
                 .hasMatch(),
             qPrintable(*rodapeDaFolha));
    // A paragraph carried over from the page before keeps its first lines in
    // the page's text, clipped, at the height of the header: the extracted
    // text may run one of them into the Obra.
    const QString semCortadas = folha.split(QLatin1Char('\n')).join(QLatin1Char(' '));
    QVERIFY2(
        folha.contains(QStringLiteral("Galpão Norte")) ||
            (semCortadas.contains(QStringLiteral("Galpão")) && semCortadas.contains(QStringLiteral("Norte"))),
        qPrintable(folha));
    QVERIFY2(folha.contains(rodape), qPrintable(folha));
  }
}

void ImpressaoMemoriaTest::visualizacaoDaImpressao() {
  DialogosGravados dialogos;
  TReporte reporte(dialogos);
  GeraRelatorio(ProjetoIdentificado(""), FigurasGrandes(), reporte, dialogos, '.');
  dialogos.modais.clear();
  reporte.VisualizaImpressaoClick();
  QCOMPARE(dialogos.modais.size(), 1);
  auto* previa = qobject_cast<QPrintPreviewDialog*>(dialogos.modais.first());
  QVERIFY(previa != nullptr);
  auto* paginas = previa->findChild<QPrintPreviewWidget*>();
  QVERIFY(paginas != nullptr);
  QTRY_VERIFY(paginas->pageCount() >= 3);
  previa->close();
}

}  // namespace sopralis

int ExecutaImpressaoMemoriaTest(int argc, char** argv) {
  sopralis::ImpressaoMemoriaTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "impressao_memoria_test.moc"
