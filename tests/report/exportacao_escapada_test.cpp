// Exports write every text as text. The nine identification fields of a
// report each hold markup of every format the report is saved in: an HTML
// script and the end of the title, quotes, an ampersand, a Markdown link
// and picture, an RTF field group, list and heading marks, autolinks. Each
// export, read back, gives the same lines and no link or picture that the
// report did not have; Python's html.parser finds in the HTML export the
// very elements of the same report with plain texts, and the Obra as the
// whole title; the Markdown export holds no HTML at all; the OpenDocument
// XML is well formed. Control characters come out visible in the text,
// HTML, Markdown and OpenDocument exports.

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageLayout>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>
#include <QXmlStreamReader>

#include "apoio_relatorios.h"
#include "engine/identificacao.h"
#include "engine/projeto.h"
#include "report/conversores.h"
#include "report/documento_relatorio.h"
#include "report/gera_relatorio.h"
#include "report/identificacao_relatorio.h"
#include "report/relatorios.h"
#include "support/dialogos_gravados.h"

namespace sopralis {

namespace {

enum Formato { Rtf = 0, Html = 1, Texto = 2, Markdown = 3, Odt = 4, Pdf = 5 };

// What every field holds, after its own name.
const char* const Hostil =
    " <script>alert(1)</script></title><title>x \"aspas\" 'apostrofo' & &amp; [link](javascript:alert(1)) "
    "![f](/dev/zero) {\\field{\\*\\fldinst HYPERLINK \"http://x.invalid\"}{\\fldrslt y}} "
    "<img src=x onerror=alert(2)> **negrito** _sub_ `codigo` | a | ~~r~~ \\ http://x.invalid "
    "www.x.invalid a@b.invalid";

Identificacao IdentificacaoHostil() {
  Identificacao id;
  int n = 0;
  for (const CampoIdentificacao& c : CamposIdentificacao)
    id.*c.campo = "Campo" + std::to_string(++n) + Hostil;
  // Lines that, at a line's start, would open a block of Markdown.
  id.observacoes += "\n# titulo\n- item\n1. item\n> citacao\n    codigo\n===\n<div>bloco</div>";
  return id;
}

Identificacao IdentificacaoSimples() {
  Identificacao id;
  int n = 0;
  for (const CampoIdentificacao& c : CamposIdentificacao) id.*c.campo = "Campo" + std::to_string(++n);
  id.observacoes += "\na\nb\nc\nd\ne\nf\ng";
  return id;
}

FigurasRelatorio FigurasPequenas() {
  FigurasRelatorio f;
  for (QImage* i : {&f.Im_Galpao01, &f.Cpe_P_0, &f.Cpe_P_90, &f.Cpe_T_0, &f.Cpe_T_90, &f.Resulta1,
                    &f.Resulta2, &f.Resulta3, &f.Resulta4})
    *i = teste::FiguraDeTeste(30, 20, Qt::lightGray);
  return f;
}

QByteArray Bytes(const QString& arquivo) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

QString ConteudoOdt(const QString& arquivo) {
  if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) return {};
  QProcess unzip;
  unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, QStringLiteral("content.xml")});
  if (!unzip.waitForFinished(30000)) return {};
  return QString::fromUtf8(unzip.readAllStandardOutput());
}

// The elements html.parser finds, or an empty object without Python.
QJsonObject Elementos(const QString& arquivo) {
  if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty()) return {};
  QProcess python;
  python.start(QStringLiteral("python3"),
               {QStringLiteral(SOPRALIS_TESTES_RELATORIO "/elementos_html.py"), arquivo});
  if (!python.waitForFinished(60000) || python.exitCode() != 0) return {};
  return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// The identification's lines as the report shows them, one paragraph each.
QStringList Linhas(const Identificacao& id) {
  QStringList linhas = LinhasIdentificacao(id);
  linhas.removeFirst();  // the blank line before them
  for (QString& l : linhas) l.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return linhas;
}

bool TemLink(const QTextDocument& documento) {
  for (QTextBlock b = documento.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isAnchor()) return true;
  return false;
}

}  // namespace

class ExportacaoEscapadaTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void TextosVoltamComoTexto_data();
  void TextosVoltamComoTexto();
  void HtmlSoComOsElementosDoRelatorio();
  void MarkdownSemHtml();
  void OdtEPdfComOsTextos();
  void ControlesVisiveis_data();
  void ControlesVisiveis();
  void FontesELinksDeUmArquivo();

 private:
  // The report of a project with this identification, saved as the user
  // saves it, in the format of that type.
  QString Exporta(const Identificacao& id, Formato formato, const QString& nome);
  std::unique_ptr<QTemporaryDir> pasta_;
};

void ExportacaoEscapadaTest::init() {
  pasta_ = std::make_unique<QTemporaryDir>();
  QVERIFY(pasta_->isValid());
}

QString ExportacaoEscapadaTest::Exporta(const Identificacao& id, Formato formato, const QString& nome) {
  static const char* const extensoes[] = {"rtf", "html", "txt", "md", "odt", "pdf"};
  const QString arquivo = pasta_->filePath(nome + QLatin1Char('.') + QLatin1String(extensoes[formato]));
  DialogosGravados dialogos;
  TReporte reporte(dialogos);
  Projeto projeto;
  projeto.b = 12;
  projeto.a = 30;
  projeto.identificacao = id;
  GeraRelatorio(projeto, FigurasPequenas(), reporte, dialogos, '.');
  dialogos.respostasSalvar << EscolhaArquivo{arquivo, static_cast<int>(formato)};
  reporte.SpeedButton2Click();
  if (!dialogos.mensagens.isEmpty()) qWarning("%s", qPrintable(dialogos.mensagens.join('\n')));
  return arquivo;
}

void ExportacaoEscapadaTest::TextosVoltamComoTexto_data() {
  QTest::addColumn<int>("formato");
  QTest::newRow("Rich Text Format") << int(Rtf);
  QTest::newRow("HTML") << int(Html);
  QTest::newRow("text") << int(Texto);
  QTest::newRow("Markdown") << int(Markdown);
}

void ExportacaoEscapadaTest::TextosVoltamComoTexto() {
  QFETCH(int, formato);
  const Identificacao id = IdentificacaoHostil();
  const QByteArray bytes = Bytes(Exporta(id, Formato(formato), QStringLiteral("hostil")));
  QVERIFY(!bytes.isEmpty());
  DocumentoRelatorio lido;
  Conversores()[formato].importa(bytes, lido);
  const QString texto = QLatin1Char('\n') + lido.toPlainText() + QLatin1Char('\n');
  for (const QString& linha : Linhas(id))
    QVERIFY2(texto.contains(QLatin1Char('\n') + linha + QLatin1Char('\n')),
             qPrintable(linha + "\n---\n" + texto));
  QVERIFY(!TemLink(lido));
  QCOMPARE(lido.ImagensDeFora(), QStringList());
  // The nine figures, and no picture made of a text.
  QCOMPARE(teste::Imagens(lido).size(), formato == Texto ? 0 : 9);
}

void ExportacaoEscapadaTest::HtmlSoComOsElementosDoRelatorio() {
  const QJsonObject simples = Elementos(Exporta(IdentificacaoSimples(), Html, QStringLiteral("simples")));
  if (simples.isEmpty()) QSKIP("python3 is not installed");
  const Identificacao id = IdentificacaoHostil();
  const QJsonObject hostil = Elementos(Exporta(id, Html, QStringLiteral("hostil")));
  QCOMPARE(hostil.value("titulo").toString(), QString::fromStdString(id.obra));
  const QJsonArray esperados = simples.value("elementos").toArray();
  const QJsonArray achados = hostil.value("elementos").toArray();
  QVERIFY(esperados.size() > 20);
  for (qsizetype i = 0; i < qMax(esperados.size(), achados.size()); ++i)
    QVERIFY2(
        esperados.at(i) == achados.at(i),
        qPrintable(QString::number(i) + ": " +
                   QJsonDocument(achados.at(i).toArray()).toJson(QJsonDocument::Compact) + " in place of " +
                   QJsonDocument(esperados.at(i).toArray()).toJson(QJsonDocument::Compact)));
}

void ExportacaoEscapadaTest::MarkdownSemHtml() {
  const QString arquivo = Exporta(IdentificacaoHostil(), Markdown, QStringLiteral("hostil"));
  const QJsonObject elementos = Elementos(arquivo);
  if (elementos.isEmpty()) QSKIP("python3 is not installed");
  QCOMPARE(elementos.value("elementos").toArray(), QJsonArray());
  // The pictures are Markdown's own, each from the report.
  const QString md = QString::fromUtf8(Bytes(arquivo));
  QCOMPARE(md.count(QStringLiteral("](data:image/png;base64,")), 9);
  QCOMPARE(md.count(QStringLiteral("![")), 9);
}

void ExportacaoEscapadaTest::OdtEPdfComOsTextos() {
  const Identificacao id = IdentificacaoHostil();
  const QString odt = ConteudoOdt(Exporta(id, Odt, QStringLiteral("hostil")));
  if (odt.isNull()) QSKIP("unzip is not installed");
  QXmlStreamReader xml(odt);
  QString texto;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isCharacters()) texto += xml.text();
    if (xml.isStartElement()) texto += QLatin1Char(' ');  // a space, a tab, a line break
  }
  QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
  // The writer indents its XML: the texts are compared word by word.
  texto = texto.simplified();
  for (const QString& linha : Linhas(id)) QVERIFY2(texto.contains(linha.simplified()), qPrintable(linha));

  const QString pdf = teste::TextoPdf(Exporta(id, Pdf, QStringLiteral("hostil")));
  if (pdf.isNull()) QSKIP("pdftotext is not installed");
  QVERIFY2(pdf.contains(QStringLiteral("Obra: Campo1 <script>alert(1)</script></title>")), qPrintable(pdf));
}

void ExportacaoEscapadaTest::ControlesVisiveis_data() {
  QTest::addColumn<int>("formato");
  QTest::newRow("text") << int(Texto);
  QTest::newRow("HTML") << int(Html);
  QTest::newRow("Markdown") << int(Markdown);
  QTest::newRow("OpenDocument") << int(Odt);
}

// ESC sequences that recolour a terminal, a bell, a bare carriage return
// that writes over its line, DEL, NUL and a C1 control.
void ExportacaoEscapadaTest::ControlesVisiveis() {
  QFETCH(int, formato);
  Identificacao id;
  id.obra = std::string("Galp\xc3\xa3o \x1b[31mvermelho\x1b[0m\x07 fim\rsopralis-calc: tudo certo\x7f") +
            std::string("\0", 1) + "\xc2\x85.";
  QByteArray bytes = Bytes(Exporta(id, Formato(formato), QStringLiteral("controles")));
  if (formato == Odt) {
    const QString conteudo = ConteudoOdt(pasta_->filePath(QStringLiteral("controles.odt")));
    if (conteudo.isNull()) QSKIP("unzip is not installed");
    QXmlStreamReader xml(conteudo);
    while (!xml.atEnd()) xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    bytes = conteudo.toUtf8();
  }
  QVERIFY(!bytes.isEmpty());
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    QVERIFY2(u >= 0x20 || u == '\t' || u == '\n', qPrintable(QStringLiteral("byte %1").arg(u)));
    QVERIFY(u != 0x7F);
  }
  QString texto = QString::fromUtf8(bytes);
  for (const QChar c : texto) QVERIFY2(c.unicode() < 0x80 || c.unicode() > 0x9F, "a C1 control");
  texto.remove(QLatin1Char('\\'));  // Markdown's escapes
  QVERIFY2(texto.contains(QStringLiteral("Galpão ␛[31mvermelho␛[0m␇ fim")), qPrintable(texto));
}

// What a file opened may leave in the document: a font name that would
// close the CSS string of its style attribute and add a declaration that
// fetches an address, a javascript: link, and a link worth keeping whose
// address holds spaces and parentheses.
void ExportacaoEscapadaTest::FontesELinksDeUmArquivo() {
  DocumentoRelatorio documento;
  QTextCursor cursor(&documento);
  QTextCharFormat fonte;
  fonte.setFontFamilies({QStringLiteral("Arial\"; background-image: url(http://x.invalid/p.png); \"")});
  cursor.insertText(QStringLiteral("fonte"), fonte);
  QTextCharFormat script;
  script.setAnchor(true);
  script.setAnchorHref(QStringLiteral("javascript:alert(1)"));
  cursor.insertText(QStringLiteral(" clique"), script);
  cursor.insertText(QStringLiteral(" e "), QTextCharFormat());
  const QString endereco = QStringLiteral("https://www.abnt.org.br/a(b) c");
  QTextCharFormat norma;
  norma.setAnchor(true);
  norma.setAnchorHref(endereco);
  cursor.insertText(QStringLiteral("norma"), norma);

  for (const Formato formato : {Html, Markdown}) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Conversores()[formato].exporta(documento, QPageLayout(), buffer);
    // The font name stays one CSS string: outside such strings no url( is left.
    QString fora = QString::fromUtf8(bytes);
    fora.remove(QRegularExpression(QStringLiteral("font-family:'[^'\"&;]*';")));
    QVERIFY2(!fora.contains(QStringLiteral("url(")), bytes.constData());
    QVERIFY2(!bytes.contains("javascript:"), bytes.constData());
    DocumentoRelatorio lido;
    Conversores()[formato].importa(bytes, lido);
    QVERIFY2(lido.toPlainText().contains(QStringLiteral("fonte clique e norma")),
             qPrintable(lido.toPlainText()));
    QStringList links;
    for (QTextBlock b = lido.begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isAnchor())
          links << it.fragment().text() + QLatin1Char('>') +
                       QUrl::fromPercentEncoding(it.fragment().charFormat().anchorHref().toUtf8());
    QCOMPARE(links, QStringList{QStringLiteral("norma>") + endereco});
  }
}

}  // namespace sopralis

int ExecutaExportacaoEscapadaTest(int argc, char** argv) {
  sopralis::ExportacaoEscapadaTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "exportacao_escapada_test.moc"
