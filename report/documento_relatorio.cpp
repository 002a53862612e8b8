#include "report/documento_relatorio.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QUrl>
#include <optional>

#include "diagrams/figura_impressao.h"
#include "report/rtf/rtf_imagem.h"

namespace sopralis {

namespace {

// The bytes of a data: URL ("data:[type][;base64],payload"), or nothing
// when it is not one.
std::optional<QByteArray> DadosDaUrl(const QUrl& url) {
  if (url.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) != 0) return std::nullopt;
  const QString texto = url.toString(QUrl::FullyEncoded);
  const qsizetype virgula = texto.indexOf(QLatin1Char(','));
  if (virgula < 0) return std::nullopt;
  const QString cabecalho = texto.left(virgula);
  const QByteArray dados = QByteArray::fromPercentEncoding(texto.mid(virgula + 1).toLatin1());
  if (cabecalho.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive)) return QByteArray::fromBase64(dados);
  return dados;
}

// Placeholders drawn with their own name; beyond these, a hostile file
// naming a million pictures shares one that only says what it is.
constexpr int SubstitutasComNome = 100;

// A framed grey box with two lines of text, the second shortened in the
// middle when long.
QImage Quadro(const QString& primeira, const QString& segunda) {
  QImage imagem(300, 64, QImage::Format_RGB32);
  imagem.fill(QColor(0xF2, 0xF2, 0xF2));
  QPainter pintor(&imagem);
  pintor.setPen(QColor(0x80, 0x80, 0x80));
  pintor.drawRect(0, 0, imagem.width() - 1, imagem.height() - 1);
  QFont fonte(QStringLiteral("Arial"));
  fonte.setPixelSize(12);
  pintor.setFont(fonte);
  pintor.setPen(Qt::black);
  const QRect area = imagem.rect().adjusted(8, 8, -8, -8);
  pintor.drawText(area, Qt::AlignLeft | Qt::AlignTop, primeira);
  // A name from a file may hold anything: printable characters only.
  QString visivel;
  for (const QChar c : segunda) visivel += c.isPrint() ? c : QChar(0xFFFD);
  pintor.drawText(area, Qt::AlignLeft | Qt::AlignBottom,
                  QFontMetrics(fonte).elidedText(visivel, Qt::ElideMiddle, area.width()));
  return imagem;
}

}  // namespace

QImage ImagemSubstituta(const QString& nome) {
  return Quadro(QStringLiteral("Imagem de fora do relatório, não incluída:"), nome);
}

DocumentoRelatorio::DocumentoRelatorio(QObject* pai)
    : QTextDocument(pai), orcamentoImagens_(rtf::kMaximoBytesDocumento) {}

DocumentoRelatorio::Leitura::Leitura(DocumentoRelatorio& documento)
    : documento_(documento), antes_(documento.lendo_) {
  documento_.lendo_ = true;
}

DocumentoRelatorio::Leitura::~Leitura() { documento_.lendo_ = antes_; }

void DocumentoRelatorio::ConfereImagens() {
  // Only asked for: nothing is drawn yet, which needs a GUI application.
  Leitura leitura(*this);
  for (QTextBlock bloco = begin(); bloco.isValid(); bloco = bloco.next())
    for (auto it = bloco.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat())
        resource(ImageResource, QUrl(it.fragment().charFormat().toImageFormat().name()));
}

QVariant DocumentoRelatorio::ImagemEmbutida(const QUrl& nome) {
  const std::optional<QByteArray> dados = DadosDaUrl(nome);
  if (!dados) return {};
  const std::optional<QImage> imagem = rtf::DecodificaImagem(*dados, orcamentoImagens_);
  // Held from now on: decoded once, and carried by copies of the document.
  if (imagem) addResource(ImageResource, nome, *imagem);
  return imagem ? QVariant(*imagem) : QVariant();
}

QImage DocumentoRelatorio::Substituta(const QUrl& nome, const QString& rotulo) {
  if (substitutas_.size() < SubstitutasComNome) return *substitutas_.insert(nome, ImagemSubstituta(rotulo));
  if (substitutaComum_.isNull())
    substitutaComum_ = Quadro(QStringLiteral("Imagem de fora do relatório, não incluída."), QString());
  return *substitutas_.insert(nome, substitutaComum_);
}

QVariant DocumentoRelatorio::loadResource(int tipo, const QUrl& nome) {
  // Never QTextDocument::loadResource: it opens local files with QFile.
  if (tipo != ImageResource) return {};
  if (const auto it = substitutas_.constFind(nome); it != substitutas_.cend()) return *it;
  if (nome.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) {
    const QVariant imagem = ImagemEmbutida(nome);
    if (imagem.isValid() || lendo_) return imagem;
    return *substitutas_.insert(nome, Quadro(QStringLiteral("Imagem embutida ilegível."), QString()));
  }
  const QString visivel = nome.toString();
  if (!vistas_.contains(visivel)) {
    vistas_.insert(visivel);
    deFora_ << visivel;
  }
  if (lendo_) return {};
  return Substituta(nome, visivel);
}

std::unique_ptr<QTextDocument> CopiaDocumento(const QTextDocument& documento) {
  QTextBlockFormat bloco = documento.begin().blockFormat();
  if (!documento.isEmpty() || !bloco.hasProperty(QTextFormat::ObjectIndex))
    return std::unique_ptr<QTextDocument>(documento.clone());
  // What clone copies of a document with no text: the formats of its block
  // and the document's own settings.
  auto copia = std::make_unique<QTextDocument>();
  copia->setDefaultFont(documento.defaultFont());
  copia->setDefaultStyleSheet(documento.defaultStyleSheet());
  copia->setDefaultTextOption(documento.defaultTextOption());
  copia->setIndentWidth(documento.indentWidth());
  copia->setPageSize(documento.pageSize());
  copia->setMetaInformation(QTextDocument::DocumentTitle,
                            documento.metaInformation(QTextDocument::DocumentTitle));
  copia->setMetaInformation(QTextDocument::DocumentUrl,
                            documento.metaInformation(QTextDocument::DocumentUrl));
  copia->rootFrame()->setFrameFormat(documento.rootFrame()->frameFormat());
  bloco.clearProperty(QTextFormat::ObjectIndex);
  QTextCursor cursor(copia.get());
  cursor.setBlockFormat(bloco);
  cursor.setBlockCharFormat(documento.begin().charFormat());
  return copia;
}

QTextCharFormat SemFormatoDeImagem(QTextCharFormat formato) {
  if (!formato.isImageFormat()) return formato;
  for (int propriedade :
       {int(QTextFormat::ObjectType), int(QTextFormat::ImageName), int(QTextFormat::ImageTitle),
        int(QTextFormat::ImageAltText), int(QTextFormat::ImageWidth), int(QTextFormat::ImageHeight),
        int(QTextFormat::ImageQuality)})
    formato.clearProperty(propriedade);
  return formato;
}

QFont FonteInicialRelatorio() {
  QFont fonte(QStringLiteral("Arial"));
  fonte.setPixelSize(13);
  return fonte;
}

void ConfiguraDocumentoRelatorio(QTextDocument& documento) {
  documento.setDefaultFont(FonteInicialRelatorio());
  documento.setDocumentMargin(0);
}

QString InsereImagem(QTextCursor& cursor, const QImage& imagem) {
  if (imagem.isNull()) return {};
  // Named by its pixels as they are held: a picture at print quality is a
  // megapixel of one bit, not to be widened to four bytes a pixel for this,
  // and the plan of the cladding is 20 MB of colour, so the name comes from
  // a fast hash (two of them, 128 bits) rather than a cryptographic one.
  // The names live only inside the document: nothing saved carries them.
  QByteArray cabecalho = QByteArray::number(imagem.width()) + 'x' + QByteArray::number(imagem.height()) + '/' +
                         QByteArray::number(static_cast<int>(imagem.format()));
  for (const QRgb cor : imagem.colorTable())
    cabecalho.append(reinterpret_cast<const char*>(&cor), sizeof cor);
  const auto resumo = [&](std::size_t semente) {
    const std::size_t h = qHashBits(cabecalho.constData(), static_cast<std::size_t>(cabecalho.size()), semente);
    return qHashBits(imagem.constBits(), static_cast<std::size_t>(imagem.sizeInBytes()), h);
  };
  const QString nome = QStringLiteral("figura-%1%2.png")
                           .arg(static_cast<qulonglong>(resumo(0x9e3779b97f4a7c15u)), 16, 16, QLatin1Char('0'))
                           .arg(static_cast<qulonglong>(resumo(0xc2b2ae3d27d4eb4fu)), 16, 16, QLatin1Char('0'));

  cursor.document()->addResource(QTextDocument::ImageResource, QUrl(nome), imagem);
  QTextImageFormat formato;
  formato.setName(nome);
  // A picture at print quality takes the size its resolution gives it.
  const QSize tamanho = TamanhoNoDocumento(imagem);
  formato.setWidth(tamanho.width());
  formato.setHeight(tamanho.height());
  const QTextCharFormat antes = SemFormatoDeImagem(cursor.charFormat());
  cursor.insertImage(formato);
  cursor.setCharFormat(antes);
  return nome;
}

namespace {

QUrl NomeDoDesenho(const QString& nomeImagem) {
  return QUrl(QStringLiteral("sopralis-vetor:") + QString::fromLatin1(QUrl::toPercentEncoding(nomeImagem)));
}

}  // namespace

void RegistraDesenhoVetorial(QTextDocument& documento, const QString& nomeImagem, const DesenhoVetorial& desenho) {
  if (nomeImagem.isEmpty() || !desenho) return;
  documento.addResource(QTextDocument::UserResource, NomeDoDesenho(nomeImagem), QVariant::fromValue(desenho));
}

QString NomeDaImagemEm(const QTextDocument& documento, int posicao) {
  if (posicao < 0) return {};
  const QTextBlock bloco = documento.findBlock(posicao);
  for (auto it = bloco.begin(); !it.atEnd(); ++it) {
    const QTextFragment pedaco = it.fragment();
    if (pedaco.contains(posicao) && pedaco.charFormat().isImageFormat())
      return pedaco.charFormat().toImageFormat().name();
  }
  return {};
}

DesenhoVetorial DesenhoVetorialDe(const QTextDocument& documento, const QString& nomeImagem) {
  if (nomeImagem.isEmpty()) return {};
  const QVariant recurso = documento.resource(QTextDocument::UserResource, NomeDoDesenho(nomeImagem));
  if (!recurso.canConvert<DesenhoVetorial>()) return {};
  return recurso.value<DesenhoVetorial>();
}

void ParagrafosRelatorio::Inicia(QTextDocument& documento) {
  // The composed report is where undo starts: undo never takes it apart.
  documento.setUndoRedoEnabled(false);
  documento.clear();
  ConfiguraDocumentoRelatorio(documento);
  novo_ = true;
  aposFigura_ = false;
}

QTextCursor ParagrafosRelatorio::Linha(QTextDocument& documento, const QString& texto) {
  QTextCursor cursor(&documento);
  cursor.movePosition(QTextCursor::End);
  if (novo_) {
    cursor.insertText(texto, QTextCharFormat());
  } else if (!(aposFigura_ && texto.isEmpty())) {
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText(texto, QTextCharFormat());
  }
  novo_ = false;
  aposFigura_ = false;
  return cursor;
}

QTextCursor ParagrafosRelatorio::LugarDaFigura(QTextDocument& documento) {
  QTextCursor cursor(&documento);
  cursor.movePosition(QTextCursor::End);
  if (!novo_) cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
  novo_ = false;
  aposFigura_ = true;
  return cursor;
}

}  // namespace sopralis
