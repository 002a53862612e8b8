// Opening, saving, exporting and printing the report: the converter list,
// each format written and read back, the status texts and failure messages
// of the report window (files refused at once, the reason of each failure
// in Portuguese, the earlier file kept), the print job on a PDF printer with the page-setup
// margins, and the page setup remembered for the run. Window layer under
// offscreen; the PDF checks use poppler's tools when they are installed.

#include <sys/stat.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextBlock>
#include <QTextImageFormat>
#include <QTextList>
#include <optional>

#include "apoio_relatorios.h"
#include "arquivos/gravacao_atomica.h"
#include "report/conversores.h"
#include "report/documento_relatorio.h"
#include "report/editor_relatorio.h"
#include "report/impressao.h"
#include "report/relatorios.h"
#include "report/tabela_resultados.h"
#include "report/rtf/rtf_escrita.h"
#include "report/rtf/rtf_unidades.h"
#include "diagrams/escreve_valor.h"
#include "diagrams/figura_impressao.h"
#include "engine/projeto.h"
#include "support/dialogos_gravados.h"

namespace sopralis {

namespace {

// Accents, the degree and square signs, a decimal comma, a space at a line's end and a run of
// leading spaces are here because a wrong encoding or collapsed white space would change them on
// the way through a file.
const QString TextoDoRelatorio = QStringLiteral(
    "Relatório\n"
    "Área das aberturas\n"
    "ß = 10.00 ° \n"
    "Ø = 4.50°\n"
    "q = 0,613 * Vk²\n"
    "            por um profissional com experiência");

// A report-like document: accented lines and, optionally, one picture.
void PreencheDocumento(QTextDocument& documento, bool comFigura) {
  documento.setPlainText(TextoDoRelatorio);
  if (!comFigura) return;
  const QImage figura = teste::FiguraDeTeste(60, 40, Qt::red);
  // The inserted character carries only a name; the pixels are found through the resource
  // registered under that same name, so the two strings must stay equal.
  documento.addResource(QTextDocument::ImageResource, QUrl("figura-teste.png"), figura);
  QTextCursor c(&documento);
  c.movePosition(QTextCursor::End);
  // Puts the picture in a paragraph of its own, so the text lines before it stay as they were.
  c.insertBlock();
  QTextImageFormat f;
  f.setName("figura-teste.png");
  f.setWidth(60);
  f.setHeight(40);
  c.insertImage(f);
}

// The text of a document without its picture characters.
QString SoTexto(const QTextDocument& documento) {
  // Taking out the picture character leaves its paragraph empty, and the trim then removes that
  // line break together with white space at both ends of the text. Spaces inside the text remain
  // and are compared.
  QString t = documento.toPlainText();
  t.remove(QChar::ObjectReplacementCharacter);
  return t.trimmed();
}

// The window whose page setup dialog is answered by the test.
class ReporteSemDialogo : public TReporte {
 public:
  using TReporte::TReporte;
  // One entry per opening of the dialog, in order, with the margins the printer had before the
  // answer changed them.
  QList<QMarginsF> margensVistas;
  std::function<void(QPrinter&)> resposta;
  // When false the dialog counts as cancelled: the answer does not run and the printer is left
  // untouched.
  bool aceita = true;

 protected:
  // The margins are noted before the answer runs. With the order reversed, a test would see the
  // values it had just set instead of those the window offered.
  bool ExecutaConfiguracaoPagina(QPrinter& impressora) override {
    margensVistas << impressora.pageLayout().margins(QPageLayout::Millimeter);
    if (aceita && resposta) resposta(impressora);
    return aceita;
  }
};

// Looks for pdftoppm alone and takes it as a sign that pdftotext and pdfinfo, from the same
// package, are there too.
bool TemPoppler() { return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty(); }

}  // namespace

// QTest runs the private slots as tests in declaration order, with init() before each one and
// again before each data row. A slot whose name ends in _data is not a test: it supplies the rows
// for the slot it is named after.
class ArquivosTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void ListasDeFormatos();
  void CadaFormatoVoltaComOMesmoTexto_data();
  void CadaFormatoVoltaComOMesmoTexto();
  void FigurasVoltamEmHtmlEMarkdown_data();
  void FigurasVoltamEmHtmlEMarkdown();
  void OdtLegivel();
  void OdtComTabelasLegiveis();
  void FigurasComQualidadeDeImpressao();
  void ListaVaziaSeGravaEImprime_data();
  void ListaVaziaSeGravaEImprime();
  void ConversorQueNaoConsegueEscrever_data();
  void ConversorQueNaoConsegueEscrever();
  void SalvaEAbreRichText();
  void ExportaEImportaOutroFormato();
  void CancelarNaoFazNada();
  void ExtensaoDigitadaEscolheOFormato_data();
  void ExtensaoDigitadaEscolheOFormato();
  void ArquivoQueNaoAbre_data();
  void ArquivoQueNaoAbre();
  void ArquivoDeOutroFormato_data();
  void ArquivoDeOutroFormato();
  void GravacaoQueFalha_data();
  void GravacaoQueFalha();
  void ImprimeComAsMargens();
  void ImprimeOQueODialogoEscolhe_data();
  void ImprimeOQueODialogoEscolhe();
  void ConfiguracaoDaPaginaValeParaAImpressao();
  void SemImpressoraAvisa();
  void PdfExportadoComoImpresso();

 private:
  // Gives a path inside the test's temporary folder; the file does not have to exist.
  QString Caminho(const QString& nome) const { return pasta_->filePath(nome); }
  // Stands in for the user. A test queues its answers before the click that opens the dialog, and
  // afterwards reads here the requests, questions and messages the window produced.
  DialogosGravados dialogos_;
  // Assigning a new folder destroys the old object, which deletes the previous test's files.
  std::unique_ptr<QTemporaryDir> pasta_;
};

// Starts every test and every data row with no queued answers, no recorded messages and an empty
// folder, so an answer left unused by one row cannot reach the next. If the folder cannot be made,
// the failed check keeps the test from running.
void ArquivosTest::init() {
  dialogos_ = DialogosGravados();
  pasta_ = std::make_unique<QTemporaryDir>();
  QVERIFY(pasta_->isValid());
}

void ArquivosTest::ListasDeFormatos() {
  QCOMPARE(Filtros(ConversoresImportacao()),
           (QStringList{"Rich Text Format (*.rtf)", "HTML (*.html *.htm)", "Texto sem formatação (*.txt)",
                        "Markdown (*.md *.markdown)"}));
  // The export list starts with the four import formats and adds ODT and PDF, which are written
  // but not read back. Other tests pick formats by these positions, such as 1 for HTML or 5 for
  // PDF, so a change of order reaches them too.
  QCOMPARE(Filtros(ConversoresExportacao()),
           (QStringList{"Rich Text Format (*.rtf)", "HTML (*.html *.htm)", "Texto sem formatação (*.txt)",
                        "Markdown (*.md *.markdown)", "OpenDocument Text (*.odt)", "PDF (*.pdf)"}));
  // The dialogs get these lists, rich text first, "rtf" as default suffix.
  TReporte reporte(dialogos_);
  // No answer is queued, so both clicks end as cancelled dialogs and leave just their requests to
  // look at.
  reporte.SpeedButton1Click();
  reporte.SpeedButton2Click();
  QCOMPARE(dialogos_.pedidosAbrir.size(), 1);
  QCOMPARE(dialogos_.pedidosAbrir.first().filtros, Filtros(ConversoresImportacao()));
  QCOMPARE(dialogos_.pedidosAbrir.first().sufixoPadrao, QStringLiteral("rtf"));
  QCOMPARE(dialogos_.pedidosSalvar.first().filtros, Filtros(ConversoresExportacao()));
  QCOMPARE(dialogos_.pedidosSalvar.first().sufixoPadrao, QStringLiteral("rtf"));
}

void ArquivosTest::CadaFormatoVoltaComOMesmoTexto_data() {
  QTest::addColumn<QString>("formato");
  // The rows come from the converter list itself, so a new format that can be both read and
  // written is tested without a change here.
  for (const Conversor* c : ConversoresImportacao())
    if (c->Escreve()) QTest::newRow(qPrintable(c->nome)) << c->nome;
}

void ArquivosTest::CadaFormatoVoltaComOMesmoTexto() {
  QFETCH(QString, formato);
  // The row carries the format's name, which is looked up again here; a name that is not found
  // leaves the pointer null and ends the test at the check after the loop.
  const Conversor* conversor = nullptr;
  for (const Conversor& c : Conversores())
    if (c.nome == formato) conversor = &c;
  QVERIFY(conversor);
  QTextDocument original;
  PreencheDocumento(original, false);
  QByteArray bytes;
  // The buffer writes straight into the byte array, so the bytes can be read without closing it
  // first.
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  conversor->exporta(original, QPageLayout(), buffer);
  QVERIFY(!bytes.isEmpty());
  DocumentoRelatorio lido;
  conversor->importa(bytes, lido);
  // Markdown joins lines of one paragraph; every other format keeps them.
  QString esperado = TextoDoRelatorio;
  // Both texts are reduced to single spaces for Markdown, so line breaks and the run of leading
  // spaces are not compared there. In the other formats they have to survive, apart from white
  // space at the two ends.
  QString obtido = SoTexto(lido);
  if (formato == QLatin1String("Markdown")) {
    esperado = esperado.simplified();
    obtido = obtido.simplified();
  }
  QCOMPARE(obtido, esperado.trimmed());
}

void ArquivosTest::FigurasVoltamEmHtmlEMarkdown_data() {
  QTest::addColumn<int>("indice");
  // The numbers are positions in the converter list. Position 2 is left out because plain text has
  // no place for a picture.
  QTest::newRow("Rich Text Format") << 0;
  QTest::newRow("HTML") << 1;
  QTest::newRow("Markdown") << 3;
}

void ArquivosTest::FigurasVoltamEmHtmlEMarkdown() {
  QFETCH(int, indice);
  const Conversor& conversor = Conversores()[indice];
  QTextDocument original;
  PreencheDocumento(original, true);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  conversor.exporta(original, QPageLayout(), buffer);
  DocumentoRelatorio lido;
  conversor.importa(bytes, lido);
  const QList<QImage> imagens = teste::Imagens(lido);
  QCOMPARE(imagens.size(), 1);
  // The comparison is pixel by pixel, so a picture that came back scaled or compressed with loss
  // would fail here.
  QVERIFY(teste::MesmaImagem(imagens.first(), teste::FiguraDeTeste(60, 40, Qt::red)));
}

void ArquivosTest::OdtLegivel() {
  if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) QSKIP("unzip is not installed");
  QTextDocument original;
  PreencheDocumento(original, true);
  const QString arquivo = Caminho("relatorio.odt");
  // The export goes through the same file-writing function that the failure tests simulate faults
  // in, with the converter writing to the device it is handed.
  GravaArquivo(arquivo, [&](QIODevice& d) { Conversores()[4].exporta(original, QPageLayout(), d); });
  QProcess unzip;
  // An ODT is a zip archive and the program has no reader for it, so the check takes its
  // content.xml out; -p sends that member to standard output.
  unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, QStringLiteral("content.xml")});
  QVERIFY(unzip.waitForFinished(30000));
  const QString conteudo = QString::fromUtf8(unzip.readAllStandardOutput());
  QVERIFY(conteudo.contains(QStringLiteral("Área das aberturas")));
  QVERIFY(conteudo.contains(QStringLiteral("q = 0,613 * Vk²")));
  // The element that places a picture on the page; without it the image would not show even if its
  // bytes were in the archive.
  QVERIFY(conteudo.contains(QStringLiteral("draw:image")));
}

// The results table keeps the text's width in the ODT, and its columns
// their shares of it, in lengths a reader takes (Qt's own writer gives the
// table 50 pt and its columns widths in per cent).
void ArquivosTest::OdtComTabelasLegiveis() {
  if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) QSKIP("unzip is not installed");
  QTextDocument original;
  QTextCursor cursor(&original);
  cursor.insertText(QStringLiteral("Resultados"));
  // A default project is enough, since the test looks at the widths of tables and columns and not
  // at the values in them.
  InsereTabelaResultados(cursor, MontaTabelaResultados(Projeto{}, ','));
  const QString arquivo = Caminho("tabelas.odt");
  // The table widths are worked out from this page, so the limits below depend on both A4 and the
  // initial margins.
  QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, MargensIniciaisMm, QPageLayout::Millimeter);
  GravaArquivo(arquivo, [&](QIODevice& d) { Conversores()[4].exporta(original, a4, d); });
  QProcess unzip;
  unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, QStringLiteral("content.xml")});
  QVERIFY(unzip.waitForFinished(30000));
  const QString conteudo = QString::fromUtf8(unzip.readAllStandardOutput());
  // A4 less 25 and 15 mm: 170 mm, 481.9 pt; each table takes its share.
  static const QRegularExpression tabela(QStringLiteral("<style:table-properties [^>]*style:width=\"([0-9.]+)pt\""));
  int tabelas = 0;
  // The loop counts its matches as it goes. Without the count, an export whose markup no longer
  // fitted the pattern would pass with nothing checked.
  for (auto it = tabela.globalMatch(conteudo); it.hasNext(); ++tabelas) {
    const double largura = it.next().captured(1).toDouble();
    // The lower limit rules out a 50 pt table, and the upper one leaves room above the full text
    // width of 481.9 pt.
    QVERIFY2(largura > 200 && largura < 600, qPrintable(QString::number(largura)));
  }
  QVERIFY(tabelas >= 2);
  static const QRegularExpression coluna(QStringLiteral("style:column-width=\"([^\"]*)\""));
  int colunas = 0;
  for (auto it = coluna.globalMatch(conteudo); it.hasNext(); ++colunas) {
    const QString largura = it.next().captured(1);
    // A width in per cent fails the suffix test. With a length such as "120.5pt" the last two
    // letters are cut and 120.5 is compared with the minimum of 20.
    QVERIFY2(largura.endsWith(QStringLiteral("pt")) && largura.chopped(2).toDouble() >= 20, qPrintable(largura));
  }
  QVERIFY(colunas >= 6);
}

// A diagram at print quality keeps its size on the page, and goes into the
// RTF as a PNG of 384 ppi and into the PDF at 384 ppi without lossy
// compression (at 96 ppi in JPEG a decimal comma read like a point).
void ArquivosTest::FigurasComQualidadeDeImpressao() {
  Folha diagrama(337, 180);
  diagrama.fill(Qt::white);
  // Draws a number with a decimal comma, the small detail that has to stay readable in print.
  EscreveValor(diagrama, 40, 40, -4.913, ',');
  QTextDocument documento;
  QTextCursor cursor(&documento);
  cursor.insertText(QStringLiteral("Esforços"));
  cursor.insertBlock();
  InsereImagem(cursor, FiguraParaImpressao(diagrama));
  const QList<QImage> imagens = teste::Imagens(documento);
  QCOMPARE(imagens.size(), 1);
  // Four times the pixels in each direction, 1348 by 720; shown at the size of the 96 ppi
  // original, that makes 4 * 96 = 384 ppi.
  QCOMPARE(imagens.first().size(), QSize(337 * 4, 180 * 4));
  // Laid out at its size at 96 ppi, as before.
  QTextImageFormat formato;
  for (QTextBlock b = documento.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat()) formato = it.fragment().charFormat().toImageFormat();
  // The format still gives the size before enlargement. If it followed the pixels, the diagram
  // would be four times as wide on the page.
  QCOMPARE(QSizeF(formato.width(), formato.height()), QSizeF(337, 180));

  const QByteArray escrito = EscreveRtf(documento);
  // The first two numbers are the stored pixels, 1348 and 720, while the goal width is in twips
  // and comes from the 337 layout pixels. That difference is what makes a reader show the picture
  // small and sharp.
  QVERIFY(escrito.contains("\\pict\\picw1348\\pich720\\picwgoal" + QByteArray::number(rtf::PixelsParaTwips(337))));
  QVERIFY(escrito.contains("\\pngblip"));

  const QString pdf = Caminho("figura.pdf");
  QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, MargensIniciaisMm, QPageLayout::Millimeter);
  GravaArquivo(pdf, [&](QIODevice& d) { Conversores()[5].exporta(documento, a4, d); });
  // The skip stands after the RTF checks, so those run on a machine without the tool as well.
  if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty()) QSKIP("pdfimages is not installed");
  QProcess lista;
  lista.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
  QVERIFY(lista.waitForFinished(30000));
  const QStringList linhas = QString::fromUtf8(lista.readAllStandardOutput()).split(QLatin1Char('\n'));
  // The listing opens with a line of column names and a line of dashes, so the first picture is on
  // the third line, index 2.
  QVERIFY(linhas.size() >= 3);
  // page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
  const QStringList colunas = linhas.at(2).simplified().split(QLatin1Char(' '));
  // Counting from 0, the width is field 3, the encoding field 8 and the horizontal resolution
  // field 12. The padding between columns was collapsed first, otherwise the split would yield
  // empty fields.
  QVERIFY2(colunas.size() >= 14, qPrintable(linhas.at(2)));
  QCOMPARE(colunas.at(3), QStringLiteral("1348"));
  QCOMPARE(colunas.at(8), QStringLiteral("image"));  // not "jpeg"
  // 300 leaves some room below the expected 384 but is far above the 96 of a picture that was not
  // enlarged.
  QVERIFY2(colunas.at(12).toInt() >= 300, qPrintable(linhas.at(2)));
}

// A report whose only paragraph is an empty list item, opened from a file
// or made with the list button on an empty report, is saved in every
// format and printed: the copies they write from keep its settings and
// its paragraph, without the list.
void ArquivosTest::ListaVaziaSeGravaEImprime_data() {
  QTest::addColumn<QString>("formato");
  QTest::addColumn<QByteArray>("arquivo");
  QTest::newRow("Markdown '-'") << "Markdown" << QByteArray("-");
  QTest::newRow("Markdown '1.'") << "Markdown" << QByteArray("1.\n");
  // An empty format name means nothing is imported; the test makes the list directly on the
  // document.
  QTest::newRow("list button on an empty report") << QString() << QByteArray();
}

void ArquivosTest::ListaVaziaSeGravaEImprime() {
  QFETCH(QString, formato);
  QFETCH(QByteArray, arquivo);
  DocumentoRelatorio documento;
  ConfiguraDocumentoRelatorio(documento);
  if (formato.isEmpty()) {
    QTextCursor(&documento).createList(QTextListFormat::ListDisc);
  } else {
    for (const Conversor& c : Conversores())
      if (c.nome == formato) c.importa(arquivo, documento);
  }
  // The title serves as a marker: it has to turn up both in the exported HTML and in the copy made
  // for printing.
  documento.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Galpão"));
  // These two checks confirm the case under test: the document counts as empty, yet its one
  // paragraph belongs to a list. If either failed, the exports below would be proving something
  // else.
  QVERIFY(documento.isEmpty());
  QVERIFY(documento.begin().textList() != nullptr);

  for (const Conversor* c : ConversoresExportacao()) {
    QByteArray bytes;
    QBuffer destino(&bytes);
    destino.open(QIODevice::WriteOnly);
    // Every export format has to get through this call without throwing; the content is looked at
    // just for HTML, where the title can be found as text.
    c->exporta(documento, QPageLayout(), destino);
    if (c->extensoes.contains(QStringLiteral("html")))
      QVERIFY2(bytes.contains("<title>Galpão</title>"), bytes.constData());
  }
  const std::unique_ptr<QTextDocument> copia = CopiaParaImpressao(documento, QSizeF(600, 800));
  QCOMPARE(copia->defaultFont(), documento.defaultFont());
  QCOMPARE(copia->metaInformation(QTextDocument::DocumentTitle), QStringLiteral("Galpão"));
  QCOMPARE(copia->blockCount(), 1);
  // The copy keeps the paragraph but drops its list, which is what separates it from the document
  // it came from.
  QVERIFY(copia->begin().textList() == nullptr);
}

void ArquivosTest::ConversorQueNaoConsegueEscrever_data() {
  QTest::addColumn<int>("indice");
  // One row per converter, so a format added to the list is covered here at once.
  for (int i = 0; i < static_cast<int>(Conversores().size()); ++i)
    QTest::newRow(qPrintable(Conversores()[i].nome)) << i;
}

void ArquivosTest::ConversorQueNaoConsegueEscrever() {
  QFETCH(int, indice);
  QTextDocument original;
  PreencheDocumento(original, false);
  QByteArray bytes;
  QBuffer somenteLeitura(&bytes);
  // The device is open for reading only, so each write to it is refused, whatever the format tries
  // to write.
  somenteLeitura.open(QIODevice::ReadOnly);
  try {
    Conversores()[indice].exporta(original, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}),
                                  somenteLeitura);
    // Reached only if the export returns normally, which would mean that a failed write went
    // unnoticed.
    QFAIL("the converter reported success on a device it cannot write");
  } catch (const ErroExportacao& e) {
    QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Coult not export document"));
  }
}

void ArquivosTest::SalvaEAbreRichText() {
  TReporte reporte(dialogos_);
  PreencheDocumento(*reporte.RichEdit1()->document(), false);
  const QString arquivo = Caminho("relatorio.rtf");
  // The answer is a path and the position of the chosen file type, 0 being rich text. It has to be
  // queued before the click, because the dialog is answered during it.
  dialogos_.respostasSalvar << EscolhaArquivo{arquivo, 0};
  reporte.SpeedButton2Click();
  QCOMPARE(reporte.TextoStatus(), QStringLiteral("Arquivo Exportado"));
  // The override cursor belongs to the whole application, so one left behind would show every
  // window as busy. The check is repeated after failures for the same reason.
  QVERIFY(QApplication::overrideCursor() == nullptr);
  QFile f(arquivo);
  QVERIFY(f.open(QIODevice::ReadOnly));
  QVERIFY(f.readAll().startsWith("{\\rtf"));

  // A second window reads the file, so the text compared below can only have come from the disk
  // and not from the document that was saved.
  TReporte outro(dialogos_);
  dialogos_.respostasAbrir << EscolhaArquivo{arquivo, 0};
  outro.SpeedButton1Click();
  QCOMPARE(outro.TextoStatus(), QStringLiteral("Done"));
  // Opening rich text puts the file's path in the window title; importing another format leaves
  // the title alone, as the next test shows.
  QCOMPARE(outro.windowTitle(), arquivo);
  QCOMPARE(SoTexto(*outro.RichEdit1()->document()), TextoDoRelatorio.trimmed());
  QVERIFY(dialogos_.mensagens.isEmpty());
  QVERIFY(QApplication::overrideCursor() == nullptr);
  // The document read keeps the editor's settings and stays editable.
  QCOMPARE(static_cast<EditorRelatorio*>(outro.RichEdit1())->Calha(), QMargins(6, 0, 6, 0));
  outro.RichEdit1()->moveCursor(QTextCursor::End);
  outro.RichEdit1()->insertPlainText(QStringLiteral("!"));
  QVERIFY(outro.RichEdit1()->toPlainText().endsWith(QLatin1Char('!')));
}

void ArquivosTest::ExportaEImportaOutroFormato() {
  TReporte reporte(dialogos_);
  PreencheDocumento(*reporte.RichEdit1()->document(), false);
  const QString arquivo = Caminho("relatorio.html");
  dialogos_.respostasSalvar << EscolhaArquivo{arquivo, 1};
  reporte.SpeedButton2Click();
  // Formats other than rich text report with a different sentence, one that ends in the file's
  // path.
  QCOMPARE(reporte.TextoStatus(), QStringLiteral("Exportação de Arquivo concluída: ") + arquivo);
  QVERIFY(QFile::exists(arquivo));

  TReporte outro(dialogos_);
  dialogos_.respostasAbrir << EscolhaArquivo{arquivo, 1};
  outro.SpeedButton1Click();
  // The import side has its own sentence as well, where rich text just says "Done".
  QCOMPARE(outro.TextoStatus(), QStringLiteral("Importação de arquivo sucedida: ") + arquivo);
  QCOMPARE(outro.windowTitle(), QStringLiteral("Relatório"));  // only a rich text file names the window
  QCOMPARE(SoTexto(*outro.RichEdit1()->document()), TextoDoRelatorio.trimmed());
  QVERIFY(dialogos_.mensagens.isEmpty());
}

void ArquivosTest::ExtensaoDigitadaEscolheOFormato_data() {
  QTest::addColumn<QString>("digitado");
  QTest::addColumn<int>("filtro");  // RTF 0, HTML 1, text 2, Markdown 3, ODT 4, PDF 5
  QTest::addColumn<QString>("gravado");
  QTest::addColumn<QByteArray>("inicio");  // empty: plain text, not RTF
  QTest::newRow(".txt with the RTF type is text") << "r.txt" << 0 << "r.txt" << QByteArray();
  QTest::newRow(".TXT in capitals is text") << "r.TXT" << 0 << "r.TXT" << QByteArray();
  QTest::newRow(".rtf with the text type is RTF") << "r.rtf" << 2 << "r.rtf" << QByteArray("{\\rtf");
  QTest::newRow(".pdf with the RTF type is PDF") << "r.pdf" << 0 << "r.pdf" << QByteArray("%PDF");
  // An ODT is a zip archive, and those begin with the letters PK.
  QTest::newRow(".odt with the HTML type is ODT") << "r.odt" << 1 << "r.odt" << QByteArray("PK");
  QTest::newRow(".html with the PDF type is HTML") << "r.html" << 5 << "r.html" << QByteArray("<!DOCTYPE");
  QTest::newRow(".md with the RTF type is Markdown") << "r.md" << 0 << "r.md" << QByteArray();
  // With no extension typed, the chosen type decides the format and also adds its suffix, so "r"
  // becomes "r.pdf".
  QTest::newRow("no extension: the type chooses and names") << "r" << 5 << "r.pdf" << QByteArray("%PDF");
  // An extension that no converter claims is kept in the name, and the content follows the chosen
  // type: "r.doc" holds plain text.
  QTest::newRow("unknown extension: the type chooses") << "r.doc" << 2 << "r.doc" << QByteArray();
}

void ArquivosTest::ExtensaoDigitadaEscolheOFormato() {
  QFETCH(QString, digitado);
  QFETCH(int, filtro);
  QFETCH(QString, gravado);
  QFETCH(QByteArray, inicio);
  TReporte reporte(dialogos_);
  PreencheDocumento(*reporte.RichEdit1()->document(), false);
  // The typed name and the chosen type disagree in most rows, so the file's first bytes show which
  // of the two was followed.
  dialogos_.respostasSalvar << EscolhaArquivo{Caminho(digitado), filtro};
  reporte.SpeedButton2Click();
  QVERIFY(dialogos_.mensagens.isEmpty());
  // Opens the expected name and not the typed one, which also proves that a missing suffix was
  // added.
  QFile f(Caminho(gravado));
  QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(gravado));
  const QByteArray bytes = f.readAll();
  if (inicio.isEmpty()) {
    // Text and Markdown have no signature to look for, so the test rules out RTF and then finds an
    // accented line, readable as UTF-8.
    QVERIFY(!bytes.contains("{\\rtf"));
    QVERIFY(QString::fromUtf8(bytes).contains(QStringLiteral("Área das aberturas")));
  } else {
    QVERIFY2(bytes.startsWith(inicio), bytes.left(20).constData());
  }
}

void ArquivosTest::CancelarNaoFazNada() {
  TReporte reporte(dialogos_);
  reporte.RichEdit1()->setPlainText(QStringLiteral("conteúdo"));
  // With no answer queued both dialogs count as cancelled. The status stays empty, so neither
  // action got as far as announcing that it had started.
  reporte.SpeedButton1Click();
  reporte.SpeedButton2Click();
  QCOMPARE(reporte.TextoStatus(), QString());
  QCOMPARE(reporte.RichEdit1()->toPlainText(), QStringLiteral("conteúdo"));
  QVERIFY(dialogos_.mensagens.isEmpty());
}

void ArquivosTest::ArquivoQueNaoAbre_data() {
  QTest::addColumn<int>("filtro");
  QTest::addColumn<QString>("nome");
  QTest::addColumn<QString>("motivo");
  // A row gives the type chosen in the dialog, the file's name and the reason that must end the
  // message. The name also tells the test which obstacle to create.
  QTest::newRow("missing, as rich text") << 0 << "nao-existe.rtf"
                                         << "O arquivo não existe.";
  QTest::newRow("missing, as HTML") << 1 << "nao-existe.html"
                                    << "O arquivo não existe.";
  QTest::newRow("named pipe") << 0 << "canal.rtf"
                              << "O nome é de um canal de comunicação (FIFO), não de um arquivo comum.";
  QTest::newRow("over 64 MiB") << 0 << "enorme.rtf"
                               << "O arquivo tem mais de 64 MiB, o limite para este tipo de arquivo.";
  QTest::newRow("folder") << 2 << "pasta.txt"
                          << "O nome é uma pasta.";
}

// Every one is refused at once: a named pipe without a writer would hold
// the window for good, and the oversize file is sparse, never read.
void ArquivosTest::ArquivoQueNaoAbre() {
  QFETCH(int, filtro);
  QFETCH(QString, nome);
  QFETCH(QString, motivo);
  const QString arquivo = Caminho(nome);
  if (nome == QLatin1String("canal.rtf"))
    QVERIFY(::mkfifo(QFile::encodeName(arquivo).constData(), 0600) == 0);
  // A folder that carries a text file's name, so the extension alone does not give it away.
  if (nome == QLatin1String("pasta.txt")) QVERIFY(QDir().mkdir(arquivo));
  if (nome == QLatin1String("enorme.rtf")) {
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Sets the size to 67,108,865 bytes, one more than 64 MiB, so the limit is tested right at its
    // edge.
    QVERIFY(f.resize((qint64{64} << 20) + 1));
  }
  TReporte reporte(dialogos_);
  reporte.RichEdit1()->setPlainText(QStringLiteral("conteúdo"));
  dialogos_.respostasAbrir << EscolhaArquivo{arquivo, filtro};
  reporte.SpeedButton1Click();
  // Comparing the whole list also proves there was exactly one message. A carriage return
  // separates the file's path from the reason.
  QCOMPARE(dialogos_.mensagens,
           QStringList{QStringLiteral("Erro na leitura do arquivo ") + arquivo + "\r" + motivo});
  // The refusal has to come before the editor is cleared, so the earlier text is still there.
  QCOMPARE(reporte.RichEdit1()->toPlainText(), QStringLiteral("conteúdo"));
  // The status stays at the text set when loading began; after a failure nothing replaces it.
  QCOMPARE(reporte.TextoStatus(), QStringLiteral("Carregando Arquivo..."));
  QCOMPARE(reporte.windowTitle(), QStringLiteral("Relatório"));
  QVERIFY(QApplication::overrideCursor() == nullptr);
}

void ArquivosTest::ArquivoDeOutroFormato_data() {
  QTest::addColumn<int>("filtro");
  QTest::addColumn<QByteArray>("conteudo");
  QTest::addColumn<QString>("mensagem");
  // The length is given because the bytes include zeros; without it the array would end at the
  // first one.
  const QByteArray binario("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  // The rich text reader names its own reason, while the other three formats share one general
  // message.
  QTest::newRow("plain text as rich text")
      << 0 << QByteArray("apenas texto")
      << QStringLiteral("Arquivo RTF inválido: o conteúdo não começa com \"{\\rtf\".");
  QTest::newRow("binary as plain text") << 2 << binario << QStringLiteral("Not the correct file format");
  QTest::newRow("binary as HTML") << 1 << binario << QStringLiteral("Not the correct file format");
  QTest::newRow("text without tags as HTML")
      << 1 << QByteArray("sem etiquetas") << QStringLiteral("Not the correct file format");
  QTest::newRow("binary as Markdown") << 3 << binario << QStringLiteral("Not the correct file format");
}

void ArquivosTest::ArquivoDeOutroFormato() {
  QFETCH(int, filtro);
  QFETCH(QByteArray, conteudo);
  QFETCH(QString, mensagem);
  // The name has no extension, so it says nothing of the format and the type chosen in the dialog
  // is what counts.
  const QString arquivo = Caminho("outro");
  QFile f(arquivo);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(conteudo);
  // Closing writes out what is still buffered; otherwise the window could read an empty file.
  f.close();
  TReporte reporte(dialogos_);
  reporte.RichEdit1()->setPlainText(QStringLiteral("conteúdo"));
  dialogos_.respostasAbrir << EscolhaArquivo{arquivo, filtro};
  reporte.SpeedButton1Click();
  QCOMPARE(dialogos_.mensagens, QStringList{mensagem});
  // The content is rejected after it has been read, a later point than in the previous test, and
  // the editor must still hold its earlier text.
  QCOMPARE(reporte.RichEdit1()->toPlainText(), QStringLiteral("conteúdo"));
  QCOMPARE(reporte.TextoStatus(), QStringLiteral("Carregando Arquivo..."));
  QVERIFY(QApplication::overrideCursor() == nullptr);
}

void ArquivosTest::GravacaoQueFalha_data() {
  QTest::addColumn<int>("filtro");
  QTest::addColumn<QString>("nome");
  QTest::addColumn<QString>("motivo");
  QTest::newRow("missing folder, rich text") << 0 << "pasta-que-nao-existe/relatorio.rtf"
                                             << "Pasta inexistente.";
  QTest::newRow("missing folder, PDF") << 5 << "pasta-que-nao-existe/relatorio.pdf"
                                       << "Pasta inexistente.";
  // With an earlier report in place, the reason also tells the user that it is intact, and the end
  // of the test verifies this.
  QTest::newRow("read-only report") << 0 << "somente-leitura.rtf"
                                    << "O arquivo é somente leitura. O arquivo anterior está intacto.";
  QTest::newRow("full disk") << 5 << "cheio.pdf"
                             << "Disco cheio. O arquivo anterior está intacto.";
}

void ArquivosTest::GravacaoQueFalha() {
  QFETCH(int, filtro);
  QFETCH(QString, nome);
  QFETCH(QString, motivo);
  const QString arquivo = Caminho(nome);
  const QByteArray anterior("{\\rtf1 anterior}");
  // A name with a slash points into a folder that does not exist, so there is no earlier file to
  // prepare. The inner block ends the life of the file object, which closes the file before the
  // window touches it.
  if (!nome.contains(QLatin1Char('/'))) {
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(anterior);
  }
  if (nome.startsWith(QLatin1String("somente-leitura")))
    QVERIFY(QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  // The simulated failure lasts as long as this object. It is optional because the other rows meet
  // real obstacles and must run without it.
  std::optional<FalhaSimulada> discoCheio;
  if (nome.startsWith(QLatin1String("cheio")))
    discoCheio.emplace(EtapaGravacao::Escrita, std::errc::no_space_on_device);

  TReporte reporte(dialogos_);
  reporte.RichEdit1()->setPlainText(QStringLiteral("conteúdo"));
  dialogos_.respostasSalvar << EscolhaArquivo{arquivo, filtro};
  // Replacing the earlier report is asked first.
  const bool existia = QFileInfo::exists(arquivo);
  // The confirmation is queued just when a file is there to be replaced; the count after the click
  // shows that no needless question was asked.
  if (existia) dialogos_.respostasConfirma << true;
  reporte.SpeedButton2Click();
  QCOMPARE(dialogos_.perguntas.size(), existia ? 1 : 0);
  // Ends the simulated failure as soon as the click is over, so it cannot touch anything the test
  // does afterwards.
  discoCheio.reset();
  QCOMPARE(dialogos_.mensagens,
           QStringList{QStringLiteral("Erro na gravação do arquivo ") + arquivo + "\r" + motivo});
  // As with opening, the status remains at the text set when the work began.
  QCOMPARE(reporte.TextoStatus(), QStringLiteral("Exportando arquivo..."));
  QVERIFY(QApplication::overrideCursor() == nullptr);
  if (!nome.contains(QLatin1Char('/'))) {
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The old bytes must be unchanged, so a failed write may not have emptied or partly
    // overwritten the report.
    QCOMPARE(f.readAll(), anterior);
    // Hidden files are listed too, so a temporary file left behind by the failed write would show
    // up next to the report.
    QCOMPARE(QDir(pasta_->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(arquivo).fileName()});
  }
}

void ArquivosTest::ImprimeComAsMargens() {
  TReporte reporte(dialogos_);
  QTextDocument& documento = *reporte.RichEdit1()->document();
  // Long enough for several pages; the first line starts at the left margin.
  QString texto;
  for (int i = 1; i <= 150; ++i) texto += QStringLiteral("Linha %1 do relatório de cargas de vento\n").arg(i);
  documento.setPlainText(texto);
  const QString arquivo = Caminho("impresso.pdf");
  // The window's own printer is sent to a PDF file, so the normal print path runs without a
  // device.
  reporte.Impressora().setOutputFormat(QPrinter::PdfFormat);
  reporte.Impressora().setOutputFileName(arquivo);
  reporte.Impressora().setPageSize(QPageSize(QPageSize::A4));
  // The order is left, top, right, bottom. These are the window's starting margins, and the pixel
  // limits below are built from them.
  QCOMPARE(reporte.Impressora().pageLayout().margins(QPageLayout::Millimeter), QMarginsF(25, 30, 15, 25));
  // Accepts the print dialog without changing anything, so the settings made above stay in force.
  dialogos_.respostasImpressao << [](QPrinter&) { return true; };
  reporte.SpeedButton3Click();
  QVERIFY(dialogos_.mensagens.isEmpty());
  QCOMPARE(reporte.Impressora().docName(), QStringLiteral("Relatório-SOPRALIS"));
  QVERIFY(QFileInfo(arquivo).size() > 0);
  if (!TemPoppler()) QSKIP("poppler-utils is not installed: the PDF's pages are not checked");

  // At least three pages are needed so that pages 1 and 2, measured below, are both followed by
  // more text and therefore full.
  QVERIFY(teste::PaginasPdf(arquivo) >= 3);
  const QString impresso = teste::TextoPdf(arquivo);
  QVERIFY(impresso.contains(QStringLiteral("Linha 1 do relatório")));
  QVERIFY(impresso.contains(QStringLiteral("Linha 150 do relatório")));
  // At 100 dpi, 1 mm = 3.94 px: text starts at the top and left margins and
  // leaves the right and bottom margins empty; no page number below.
  const double mm = 100 / 25.4;
  for (int pagina : {1, 2}) {
    const QImage imagem = teste::RenderizaPdf(arquivo, pagina, 100);
    QVERIFY(!imagem.isNull());
    const QRect escura = teste::AreaEscura(imagem);
    // 25 mm are 98.4 px, so the first dark column may lie between 97.4 and 106.3. The extra 2 mm
    // allow for the blank space in front of a letter.
    QVERIFY2(escura.left() >= 25 * mm - 1 && escura.left() <= 27 * mm,
             qPrintable(QString::number(escura.left())));
    // 30 mm are 118.1 px, which allows 117.1 to 133.9; the room above the letters of the first
    // line needs a wider span than the left side.
    QVERIFY2(escura.top() >= 30 * mm - 1 && escura.top() <= 34 * mm,
             qPrintable(QString::number(escura.top())));
    // An A4 page is about 827 px wide at 100 dpi and 15 mm take 59 of them, so nothing dark may
    // lie beyond about 768.
    QVERIFY(escura.right() <= imagem.width() - 15 * mm);
    QVERIFY(escura.bottom() <= imagem.height() - 25 * mm);
  }
}

void ArquivosTest::ImprimeOQueODialogoEscolhe_data() {
  QTest::addColumn<bool>("aceito");
  QTest::addColumn<int>("de");  // 0: every page
  QTest::addColumn<int>("ate");
  QTest::addColumn<int>("copias");
  QTest::addColumn<bool>("agrupadas");
  // The pages of the PDF, by the number their footers show.
  QTest::addColumn<QList<int>>("impressas");
  // The dialog's answer still sets a printer and a file in this row, so the absence of the file
  // shows that the refusal alone stopped the job.
  QTest::newRow("cancelled prints nothing") << false << 0 << 0 << 1 << true << QList<int>{};
  QTest::newRow("every page") << true << 0 << 0 << 1 << true << QList<int>{1, 2, 3};
  QTest::newRow("pages 2 to 3") << true << 2 << 3 << 1 << true << QList<int>{2, 3};
  // Collated copies repeat the whole range, 1 2 1 2, where the uncollated ones in the next row
  // repeat page by page, 2 2 3 3.
  QTest::newRow("two collated copies of pages 1 and 2")
      << true << 1 << 2 << 2 << true << QList<int>{1, 2, 1, 2};
  QTest::newRow("two uncollated copies of pages 2 and 3")
      << true << 2 << 3 << 2 << false << QList<int>{2, 2, 3, 3};
}

// "Imprime" asks first: the printer, the pages and the copies are the
// user's; the footer keeps counting the whole report.
void ArquivosTest::ImprimeOQueODialogoEscolhe() {
  QFETCH(bool, aceito);
  QFETCH(int, de);
  QFETCH(int, ate);
  QFETCH(int, copias);
  QFETCH(bool, agrupadas);
  QFETCH(QList<int>, impressas);
  TReporte reporte(dialogos_);
  QString texto;
  // The 130 lines have to fill exactly three A4 pages, since the checks below expect a 3 from the
  // dialog and in the footer. A change of font, margins or line count can break them.
  for (int i = 1; i <= 130; ++i) texto += QStringLiteral("Linha %1 do relatório de cargas de vento\n").arg(i);
  reporte.RichEdit1()->document()->setPlainText(texto);
  const QString arquivo = Caminho("escolhido.pdf");
  // Set before the click because the number of pages offered to the dialog depends on the paper
  // size.
  reporte.Impressora().setPageSize(QPageSize(QPageSize::A4));
  // Runs while the click is being handled, so capturing the test's variables by reference is
  // sound. It makes the choices a user would make in the print dialog.
  dialogos_.respostasImpressao << [&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(arquivo);
    p.setPrintRange(de == 0 ? QPrinter::AllPages : QPrinter::PageRange);
    if (de != 0) p.setFromTo(de, ate);
    p.setCopyCount(copias);
    p.setCollateCopies(agrupadas);
    return aceito;
  };
  reporte.SpeedButton3Click();
  // The list holds one entry, so the dialog opened once, and it was told that the report has 3
  // pages.
  QCOMPARE(dialogos_.pedidosImpressao, QList<int>{3});
  QCOMPARE(dialogos_.mensagens, QStringList{});
  QCOMPARE(QFileInfo::exists(arquivo), aceito);
  if (!aceito) return;
  if (!TemPoppler()) QSKIP("poppler-utils is not installed: the PDF's pages are not checked");
  // Copies are pages of the PDF itself: two copies of pages 1 and 2 must give four.
  QCOMPARE(teste::PaginasPdf(arquivo), impressas.size());
  // The total stays 3 even when two pages are chosen, because the footer counts the report and not
  // the print job.
  static const QRegularExpression rodape(QStringLiteral("Página (\\d+) de 3"));
  QList<int> numeros;
  // The text comes out in page order, so the footer numbers also show the order in which pages and
  // copies were printed.
  for (auto it = rodape.globalMatch(teste::TextoPdf(arquivo)); it.hasNext();) numeros << it.next().captured(1).toInt();
  QCOMPARE(numeros, impressas);
}

void ArquivosTest::ConfiguracaoDaPaginaValeParaAImpressao() {
  ReporteSemDialogo reporte(dialogos_);
  reporte.RichEdit1()->setPlainText(QStringLiteral("Relatório\nLinha"));
  // Turns the page and uses margins that all differ from the starting ones, so a value that was
  // not carried over would be noticed.
  reporte.resposta = [](QPrinter& p) {
    p.setPageOrientation(QPageLayout::Landscape);
    p.setPageMargins(QMarginsF(40, 20, 10, 10), QPageLayout::Millimeter);
  };
  reporte.pageDialog1Click();
  // The dialog started from the margins of the run.
  QCOMPARE(reporte.margensVistas.first(), QMarginsF(25, 30, 15, 25));
  // A cancelled setup changes nothing; the next opening sees the accepted one.
  reporte.aceita = false;
  reporte.pageDialog1Click();
  // The margins are noted when the dialog opens, so this entry shows what the first, accepted
  // setup left on the window's printer.
  QCOMPARE(reporte.margensVistas.last(), QMarginsF(40, 20, 10, 10));

  const QString arquivo = Caminho("paisagem.pdf");
  reporte.Impressora().setOutputFormat(QPrinter::PdfFormat);
  reporte.Impressora().setOutputFileName(arquivo);
  dialogos_.respostasImpressao << [](QPrinter&) { return true; };
  reporte.SpeedButton3Click();
  // The orientation has to survive both the change of output to a PDF file and the printing
  // itself.
  QCOMPARE(reporte.Impressora().pageLayout().orientation(), QPageLayout::Landscape);
  if (!TemPoppler()) QSKIP("poppler-utils is not installed: the PDF's page is not checked");
  const QImage imagem = teste::RenderizaPdf(arquivo, 1, 100);
  QVERIFY(!imagem.isNull());
  QVERIFY(imagem.width() > imagem.height());
  const double mm = 100 / 25.4;
  const QRect escura = teste::AreaEscura(imagem);
  // 40 mm are 157.5 px at this resolution, so the text must start between 156.5 and 165.4; the old
  // 25 mm margin would give about 98.
  QVERIFY2(escura.left() >= 40 * mm - 1 && escura.left() <= 42 * mm,
           qPrintable(QString::number(escura.left())));
  QVERIFY2(escura.top() >= 20 * mm - 1 && escura.top() <= 24 * mm, qPrintable(QString::number(escura.top())));
}

void ArquivosTest::SemImpressoraAvisa() {
  TReporte reporte(dialogos_);
  reporte.RichEdit1()->setPlainText(QStringLiteral("Relatório"));
  reporte.Impressora().setOutputFormat(QPrinter::PdfFormat);
  // The folder does not exist, so the print job cannot create its output although the dialog was
  // accepted.
  reporte.Impressora().setOutputFileName(Caminho("pasta-que-nao-existe/x.pdf"));
  dialogos_.respostasImpressao << [](QPrinter&) { return true; };
  reporte.SpeedButton3Click();
  // One message, no more; its wording is not compared.
  QCOMPARE(dialogos_.mensagens.size(), 1);
  QVERIFY(QApplication::overrideCursor() == nullptr);
}

void ArquivosTest::PdfExportadoComoImpresso() {
  TReporte reporte(dialogos_);
  PreencheDocumento(*reporte.RichEdit1()->document(), true);
  const QString arquivo = Caminho("exportado.pdf");
  // Position 5 is PDF, so this goes through the export button and not through the print dialog.
  dialogos_.respostasSalvar << EscolhaArquivo{arquivo, 5};
  reporte.SpeedButton2Click();
  QCOMPARE(reporte.TextoStatus(), QStringLiteral("Exportação de Arquivo concluída: ") + arquivo);
  if (!TemPoppler()) QSKIP("poppler-utils is not installed: the PDF is not checked");
  QVERIFY(teste::TextoPdf(arquivo).contains(QStringLiteral("Área das aberturas")));
  const QImage imagem = teste::RenderizaPdf(arquivo, 1, 100);
  const double mm = 100 / 25.4;
  const QRect escura = teste::AreaEscura(imagem);
  // The same limits as for the printed report, 97.4 to 106.3 px across and 117.1 to 133.9 down, so
  // the export must use the window's margins as well.
  QVERIFY2(escura.left() >= 25 * mm - 1 && escura.left() <= 27 * mm,
           qPrintable(QString::number(escura.left())));
  QVERIFY2(escura.top() >= 30 * mm - 1 && escura.top() <= 34 * mm, qPrintable(QString::number(escura.top())));
}

}  // namespace sopralis

// The caller must have created a QApplication first, since the tests open windows and read the
// application's cursor. The result is 0 when every test passed.
int ExecutaArquivosTest(int argc, char** argv) {
  sopralis::ArquivosTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "arquivos_test.moc"
