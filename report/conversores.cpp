#include "report/conversores.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextImageFormat>
#include <memory>
#include <optional>

#include "arquivos/erro_arquivo.h"
#include "arquivos/gravacao_atomica.h"
#include "arquivos/leitura_limitada.h"
#include "report/impressao.h"
#include "report/rtf/rtf_escrita.h"
#include "report/rtf/rtf_leitura.h"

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

struct ImagemNoTexto {
  int posicao;
  QTextImageFormat formato;
};

std::vector<ImagemNoTexto> Imagens(const QTextDocument& documento) {
  std::vector<ImagemNoTexto> imagens;
  for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) {
    for (auto it = bloco.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragmento = it.fragment();
      if (!fragmento.charFormat().isImageFormat()) continue;
      // One picture per character of the fragment.
      for (int i = 0; i < fragmento.length(); ++i)
        imagens.push_back({fragmento.position() + i, fragmento.charFormat().toImageFormat()});
    }
  }
  return imagens;
}

QString DataUrl(const QImage& imagem) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  imagem.save(&buffer, "PNG");
  return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

QImage ImagemDoRecurso(const QVariant& recurso) {
  if (recurso.canConvert<QImage>()) return recurso.value<QImage>();
  return {};
}

// HTML and Markdown name their pictures; a copy of the document whose
// pictures carry themselves as data URLs makes the file self-contained.
std::unique_ptr<QTextDocument> ComImagensEmbutidas(const QTextDocument& documento) {
  std::unique_ptr<QTextDocument> copia(documento.clone());
  for (const ImagemNoTexto& img : Imagens(*copia)) {
    const QImage imagem =
        ImagemDoRecurso(documento.resource(QTextDocument::ImageResource, QUrl(img.formato.name())));
    if (imagem.isNull()) continue;
    QTextImageFormat formato = img.formato;
    formato.setName(DataUrl(imagem));
    QTextCursor cursor(copia.get());
    cursor.setPosition(img.posicao);
    cursor.setPosition(img.posicao + 1, QTextCursor::KeepAnchor);
    cursor.setCharFormat(formato);
  }
  return copia;
}

// The reverse: pictures given as data URLs become resources of the document.
void CarregaImagensEmbutidas(QTextDocument& documento) {
  for (const ImagemNoTexto& img : Imagens(documento)) {
    const QString nome = img.formato.name();
    static const QRegularExpression dataUrl(QStringLiteral("^data:image/[a-z+.-]+;base64,(.*)$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = dataUrl.match(nome);
    if (!m.hasMatch()) continue;
    QImage imagem;
    if (imagem.loadFromData(QByteArray::fromBase64(m.captured(1).toLatin1())))
      documento.addResource(QTextDocument::ImageResource, QUrl(nome), imagem);
  }
}

void Escreve(QIODevice& destino, const QByteArray& bytes) {
  if (destino.write(bytes) != bytes.size()) throw ErroExportacao();
}

void ImportaRtf(const QByteArray& bytes, QTextDocument& documento) { LeRtf(bytes, documento); }

void ExportaRtf(const QTextDocument& documento, const QPageLayout&, QIODevice& destino) {
  Escreve(destino, EscreveRtf(documento));
}

void ImportaHtml(const QByteArray& bytes, QTextDocument& documento) {
  const auto sugerida = QStringConverter::encodingForHtml(bytes);
  const QString texto = DecodificaTexto(bytes, sugerida);
  static const QRegularExpression etiqueta(QStringLiteral("<\\s*[A-Za-z!][^>]*>"));
  if (!texto.contains(etiqueta)) throw ErroFormatoArquivo();
  documento.setHtml(texto);
  CarregaImagensEmbutidas(documento);
}

void ExportaHtml(const QTextDocument& documento, const QPageLayout&, QIODevice& destino) {
  Escreve(destino, ComImagensEmbutidas(documento)->toHtml().toUtf8());
}

void ImportaTexto(const QByteArray& bytes, QTextDocument& documento) {
  documento.setPlainText(DecodificaTexto(bytes));
}

void ExportaTexto(const QTextDocument& documento, const QPageLayout&, QIODevice& destino) {
  Escreve(destino, documento.toPlainText().toUtf8());
}

void ImportaMarkdown(const QByteArray& bytes, QTextDocument& documento) {
  documento.setMarkdown(DecodificaTexto(bytes));
  CarregaImagensEmbutidas(documento);
}

void ExportaMarkdown(const QTextDocument& documento, const QPageLayout&, QIODevice& destino) {
  Escreve(destino, ComImagensEmbutidas(documento)->toMarkdown().toUtf8());
}

void ExportaOdf(const QTextDocument& documento, const QPageLayout&, QIODevice& destino) {
  // The writer closes the device it is given: give it a buffer of its own.
  QByteArray odt;
  QBuffer buffer(&odt);
  QTextDocumentWriter escritor(&buffer, "odf");
  if (!escritor.write(&documento)) throw ErroExportacao();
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
