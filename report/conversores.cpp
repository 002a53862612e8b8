#include "report/conversores.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocument>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentWriter>
#include <QTextTable>
#include <memory>
#include <optional>

#include "arquivos/erro_arquivo.h"
#include "arquivos/gravacao_atomica.h"
#include "arquivos/leitura_limitada.h"
#include "report/documento_relatorio.h"
#include "report/escrita_markdown.h"
#include "report/exportacao_texto.h"
#include "report/impressao.h"
#include "report/rtf/rtf_escrita.h"
#include "report/rtf/rtf_leitura.h"
#include "report/tabelas_aninhadas.h"

namespace sopralis {

namespace {

// Text of a text file: the encoding its byte order mark names, else UTF-8,
// else Latin-1 (files written on older machines). Bytes that hold a NUL
// without a UTF-16/32 mark are no text file at all.
QString DecodificaTexto(const QByteArray& bytes, std::optional<QStringConverter::Encoding> sugerida = {}) {
  std::optional<QStringConverter::Encoding> codificacao = QStringConverter::encodingForData(bytes);
  if (!codificacao) {
    if (bytes.contains('\0')) throw ErroFormatoArquivo();
    codificacao = sugerida;
  }
  if (codificacao && *codificacao != QStringConverter::Utf8) {
    QStringDecoder decodificador(*codificacao);
    return decodificador(bytes);
  }
  QStringDecoder utf8(QStringConverter::Utf8);
  QString texto = utf8(bytes);
  if (!utf8.hasError()) return texto;
  QStringDecoder latin1(QStringConverter::Latin1);
  return latin1(bytes);
}

void Escreve(QIODevice& destino, const QByteArray& bytes) {
  if (destino.write(bytes) != bytes.size()) throw ErroExportacao();
}

void ImportaRtf(const QByteArray& bytes, DocumentoRelatorio& documento) { LeRtf(bytes, documento); }

void ExportaRtf(const QTextDocument& documento, const QPageLayout&, QIODevice& destino) {
  Escreve(destino, EscreveRtf(documento));
}

void ImportaHtml(const QByteArray& bytes, DocumentoRelatorio& documento) {
  const auto sugerida = QStringConverter::encodingForHtml(bytes);
  const QString texto = DecodificaTexto(bytes, sugerida);
  static const QRegularExpression etiqueta(QStringLiteral("<\\s*[A-Za-z!][^>]*>"));
  if (!texto.contains(etiqueta)) throw ErroFormatoArquivo();
  {
    DocumentoRelatorio::Leitura leitura(documento);
    documento.setHtml(texto);
    if (AchataTabelasFundas(documento)) documento.MarcaTabelasAchatadas();
  }
  documento.ConfereImagens();
}

void ExportaHtml(const QTextDocument& documento, const QPageLayout&, QIODevice& destino) {
  Escreve(destino, HtmlDoRelatorio(documento).toUtf8());
}

void ImportaTexto(const QByteArray& bytes, DocumentoRelatorio& documento) {
  documento.setPlainText(DecodificaTexto(bytes));
}

void ExportaTexto(const QTextDocument& documento, const QPageLayout&, QIODevice& destino) {
  Escreve(destino, SemControles(documento.toPlainText()).toUtf8());
}

void ImportaMarkdown(const QByteArray& bytes, DocumentoRelatorio& documento) {
  {
    DocumentoRelatorio::Leitura leitura(documento);
    documento.setMarkdown(DecodificaTexto(bytes));
  }
  documento.ConfereImagens();
}

void ExportaMarkdown(const QTextDocument& documento, const QPageLayout&, QIODevice& destino) {
  Escreve(destino, EscreveMarkdown(*CopiaParaExportar(documento, true)).toUtf8());
}

// Qt's ODF writer writes a table's width given in percent as that many
// points (a table of the whole width comes out 50 pt wide) and its columns'
// percentages as widths no reader takes. The copy for the writer gets the
// widths in points of the page's text width instead.
void LargurasEmPontos(QTextDocument& copia, const QPageLayout& pagina) {
  // Without a page, A4 with the report's left and right margins.
  const double largura = pagina.isValid() ? pagina.paintRect(QPageLayout::Point).width()
                                          : (210.0 - MargensIniciaisMm.left() - MargensIniciaisMm.right()) *
                                                72.0 / 25.4;
  QList<QTextTable*> tabelas;
  for (QTextBlock b = copia.begin(); b.isValid(); b = b.next())
    if (QTextTable* t = QTextCursor(b).currentTable(); t != nullptr && !tabelas.contains(t)) tabelas << t;
  for (QTextTable* tabela : tabelas) {
    QTextTableFormat formato = tabela->format();
    const QTextLength total = formato.width();
    const double larguraTabela =
        total.type() == QTextLength::FixedLength ? total.rawValue() : largura * total.value(100) / 100;
    formato.setWidth(QTextLength(QTextLength::FixedLength, larguraTabela));
    QList<QTextLength> colunas = formato.columnWidthConstraints();
    for (QTextLength& coluna : colunas)
      if (coluna.type() == QTextLength::PercentageLength)
        coluna = QTextLength(QTextLength::FixedLength, larguraTabela * coluna.rawValue() / 100);
    formato.setColumnWidthConstraints(colunas);
    tabela->setFormat(formato);
  }
}

void ExportaOdf(const QTextDocument& documento, const QPageLayout& pagina, QIODevice& destino) {
  // Qt's writer loads a picture it does not find among the resources by
  // itself, and writes control characters into the XML: it gets the copy
  // that holds every picture and shows the controls.
  const std::unique_ptr<QTextDocument> copia = CopiaParaExportar(documento, false);
  LargurasEmPontos(*copia, pagina);
  // The writer closes the device it is given: give it a buffer of its own.
  QByteArray odt;
  QBuffer buffer(&odt);
  QTextDocumentWriter escritor(&buffer, "odf");
  if (!escritor.write(copia.get())) throw ErroExportacao();
  Escreve(destino, odt);
}

void ExportaPdf(const QTextDocument& documento, const QPageLayout& pagina, QIODevice& destino) {
  // The PDF engine does not report failed writes: it writes to memory, and
  // the bytes go to the file in one checked write.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setResolution(300);
    pdf.setTitle(QString::fromUtf8(TituloTrabalhoImpressao));
    pdf.setCreator(QStringLiteral("Sopralis"));
    if (!pdf.setPageLayout(pagina)) throw ErroExportacao();
    if (!ImprimeDocumento(documento, pdf)) throw ErroExportacao();
  }
  Escreve(destino, bytes);
}

}  // namespace

QString Conversor::Filtro() const {
  QStringList padroes;
  for (const QString& ext : extensoes) padroes << QStringLiteral("*.") + ext;
  return QStringLiteral("%1 (%2)").arg(nome, padroes.join(QLatin1Char(' ')));
}

const std::vector<Conversor>& Conversores() {
  static const std::vector<Conversor> lista{
      {QStringLiteral("Rich Text Format"), {QStringLiteral("rtf")}, ImportaRtf, ExportaRtf},
      {QStringLiteral("HTML"), {QStringLiteral("html"), QStringLiteral("htm")}, ImportaHtml, ExportaHtml},
      {QStringLiteral("Texto sem formatação"), {QStringLiteral("txt")}, ImportaTexto, ExportaTexto},
      {QStringLiteral("Markdown"),
       {QStringLiteral("md"), QStringLiteral("markdown")},
       ImportaMarkdown,
       ExportaMarkdown},
      {QStringLiteral("OpenDocument Text"), {QStringLiteral("odt")}, nullptr, ExportaOdf},
      {QStringLiteral("PDF"), {QStringLiteral("pdf")}, nullptr, ExportaPdf},
  };
  return lista;
}

std::vector<const Conversor*> ConversoresImportacao() {
  std::vector<const Conversor*> lista;
  for (const Conversor& c : Conversores())
    if (c.Le()) lista.push_back(&c);
  return lista;
}

std::vector<const Conversor*> ConversoresExportacao() {
  std::vector<const Conversor*> lista;
  for (const Conversor& c : Conversores())
    if (c.Escreve()) lista.push_back(&c);
  return lista;
}

QStringList Filtros(const std::vector<const Conversor*>& lista) {
  QStringList filtros;
  for (const Conversor* c : lista) filtros << c->Filtro();
  return filtros;
}

bool EhRichText(const QString& nomeConversor) { return nomeConversor.contains(QStringLiteral("Rich Text")); }

QByteArray LeArquivo(const QString& arquivo) {
  try {
    const std::string bytes =
        LeArquivoLimitado(arquivo.toStdString(), TamanhoMaximoRelatorio);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
  } catch (const ErroArquivo& erro) {
    throw ErroArquivoRelatorio(MensagemErroLeitura(arquivo.toStdString()) + "\r" + erro.Explicacao());
  }
}

void GravaArquivo(const QString& arquivo, const std::function<void(QIODevice&)>& escreve) {
  // The document is written into memory first; a converter's failure then
  // leaves the old file untouched, and the file is replaced only once whole.
  QByteArray bytes;
  QBuffer memoria(&bytes);
  memoria.open(QIODevice::WriteOnly);
  escreve(memoria);
  try {
    GravaArquivoAtomico(arquivo.toStdString(),
                        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  } catch (const ErroArquivo& erro) {
    throw ErroArquivoRelatorio(MensagemErroGravacao(arquivo.toStdString()) + "\r" + erro.Explicacao());
  }
}

}  // namespace sopralis
