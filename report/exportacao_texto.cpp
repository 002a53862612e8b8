/*
 * Prepares a cleaned copy of a report for the exports, and writes the HTML export from it.
 * CopiaParaExportar clones the document, takes a snapshot of its fragments and blocks, and then
 * edits the clone by position: first text, links and pictures, then paragraphs and lists, and last
 * frames and table cells. The helpers that clean a format report whether they changed it, so that
 * untouched parts are not set again. Pictures are asked of the document passed in, and its answers
 * are stored in the copy.
 */
#include "report/exportacao_texto.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <vector>

#include "report/documento_relatorio.h"

namespace sopralis {

namespace {

// Any answer that is neither an image nor a pixmap gives a null image, which CopiaParaExportar
// replaces with a placeholder.
QImage ImagemDe(const QVariant& recurso) {
  if (recurso.typeId() == QMetaType::QImage) return recurso.value<QImage>();
  if (recurso.typeId() == QMetaType::QPixmap) return recurso.value<QPixmap>().toImage();
  return {};
}

QString DataUrl(const QImage& imagem) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  imagem.save(&buffer, "PNG");
  return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// A font name as a CSS string can hold it.
QString NomeDeFonteLimpo(const QString& nome) {
  // Drops quotes, backslashes, separators, braces, angle brackets and unprintable characters:
  // "Ari;al" becomes "Arial". The result can be empty, and each caller deals with that.
  QString limpo;
  for (const QChar c : nome)
    if (c.isPrint() && !QStringLiteral("\"'\\;{}<>&").contains(c)) limpo += c;
  return limpo.trimmed();
}

// A format may carry a list of families, a single family or both, so both properties are cleaned.
// Names left empty are dropped from the list.
bool LimpaFontes(QTextCharFormat& formato) {
  bool mudou = false;
  if (formato.hasProperty(QTextFormat::FontFamilies)) {
    QStringList familias;
    for (const QString& f : formato.fontFamilies().toStringList())
      if (const QString limpo = NomeDeFonteLimpo(f); !limpo.isEmpty()) familias << limpo;
    if (familias != formato.fontFamilies().toStringList()) {
      formato.setFontFamilies(familias);
      mudou = true;
    }
  }
  if (formato.hasProperty(QTextFormat::FontFamily)) {
    const QString familia = formato.stringProperty(QTextFormat::FontFamily);
    if (const QString limpo = NomeDeFonteLimpo(familia); limpo != familia) {
      formato.setProperty(QTextFormat::FontFamily, limpo);
      mudou = true;
    }
  }
  return mudou;
}

// Background pictures other than data: URLs are outside pictures: they go.
bool SemFundoDeFora(QTextFormat& formato) {
  if (!formato.hasProperty(QTextFormat::BackgroundImageUrl)) return false;
  const QUrl url(formato.stringProperty(QTextFormat::BackgroundImageUrl));
  if (url.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) return false;
  formato.clearProperty(QTextFormat::BackgroundImageUrl);
  // The picture may also sit in the brush itself as a texture, so clearing the address alone would
  // keep it. A plain background colour stays.
  if (formato.background().style() == Qt::TexturePattern) formato.clearBackground();
  return true;
}

// A destination with no scheme, such as "#obra" or a relative path, is kept. One such as
// "javascript:x" is refused, because its scheme is not in the list.
bool LinkPermitido(const QString& destino) {
  const QString esquema = QUrl(destino).scheme().toLower();
  return esquema.isEmpty() || esquema == QLatin1String("http") || esquema == QLatin1String("https") ||
         esquema == QLatin1String("ftp") || esquema == QLatin1String("mailto") ||
         esquema == QLatin1String("file");
}

bool LimpaLink(QTextCharFormat& formato) {
  if (!formato.hasProperty(QTextFormat::AnchorHref) || LinkPermitido(formato.anchorHref())) return false;
  formato.clearProperty(QTextFormat::AnchorHref);
  // Text that also has an anchor name remains an anchor, so links inside the document that point
  // to it still work.
  if (formato.anchorNames().isEmpty()) formato.setAnchor(false);
  return true;
}

// Unlike a font name, an affix is not trimmed: the blank in ") " is part of how the number looks.
QString AfixoLimpo(const QString& afixo) {
  QString limpo;
  for (const QChar c : afixo)
    if (c.isPrint() && !QStringLiteral("\"'\\;{}<>&").contains(c)) limpo += c;
  return limpo;
}

void LimpaQuadros(QTextFrame* quadro) {
  QTextFrameFormat formato = quadro->frameFormat();
  if (SemFundoDeFora(formato)) quadro->setFrameFormat(formato);
  if (auto* tabela = qobject_cast<QTextTable*>(quadro)) {
    for (int l = 0; l < tabela->rows(); ++l)
      for (int c = 0; c < tabela->columns(); ++c) {
        QTextTableCell celula = tabela->cellAt(l, c);
        // A merged cell comes up at each position it covers; it is handled once, at its top left.
        if (celula.row() != l || celula.column() != c) continue;
        QTextCharFormat f = celula.format();
        if (SemFundoDeFora(f)) celula.setFormat(f);
      }
  }
  for (QTextFrame* filho : quadro->childFrames()) LimpaQuadros(filho);
}

// A fragment as read before the edits. Fragment iterators do not outlive changes to the document,
// so positions and copies are kept instead.
struct Trecho {
  int posicao;
  int tamanho;
  QString texto;
  QTextCharFormat formato;
};

}  // namespace

// Replaces control characters one for one, so the length never changes and positions already read
// remain true. 0x1B becomes U+241B, its visible symbol, and 0x80 to 0x9F become U+FFFD. Tab and
// newline pass, while a carriage return turns into U+240D. Qt's line separator, U+2028, is outside
// these ranges and is kept.
QString SemControles(QString texto) {
  for (QChar& c : texto) {
    const char16_t u = c.unicode();
    if (u == u'\t' || u == u'\n') continue;
    if (u < 0x20)
      c = QChar(char16_t(0x2400 + u));
    else if (u == 0x7F)
      c = QChar(char16_t(0x2421));
    else if (u >= 0x80 && u <= 0x9F)
      c = QChar(char16_t(0xFFFD));
  }
  return texto;
}

std::unique_ptr<QTextDocument> CopiaParaExportar(const QTextDocument& documento, bool imagensComoDados) {
  std::unique_ptr<QTextDocument> copia = CopiaDocumento(documento);
  // Null for a plain QTextDocument; there, only a picture that cannot be found counts as replaced.
  const auto* protegido = dynamic_cast<const DocumentoRelatorio*>(&documento);
  copia->setMetaInformation(QTextDocument::DocumentTitle,
                            SemControles(documento.metaInformation(QTextDocument::DocumentTitle)));
  QFont fonte = copia->defaultFont();
  const QString familia = NomeDeFonteLimpo(fonte.family());
  if (familia != fonte.family()) {
    // A default font whose name has nothing left after cleaning falls back to Arial.
    fonte.setFamilies({familia.isEmpty() ? QStringLiteral("Arial") : familia});
    copia->setDefaultFont(fonte);
  }

  // Everything to change is read first; the changes keep every length, so
  // the positions read stay true.
  std::vector<Trecho> trechos;
  std::vector<QTextBlock> blocos;
  for (QTextBlock bloco = copia->begin(); bloco.isValid(); bloco = bloco.next()) {
    blocos.push_back(bloco);
    for (auto it = bloco.begin(); !it.atEnd(); ++it)
      trechos.push_back({it.fragment().position(), it.fragment().length(), it.fragment().text(),
                         it.fragment().charFormat()});
  }

  // A picture used several times is encoded as PNG and base64 only once.
  QHash<QString, QString> dadosPorNome;
  QTextCursor cursor(copia.get());
  cursor.beginEditBlock();
  for (Trecho& t : trechos) {
    // Selects exactly this fragment: from its first position to the one just after its last
    // character.
    cursor.setPosition(t.posicao);
    cursor.setPosition(t.posicao + t.tamanho, QTextCursor::KeepAnchor);
    if (t.formato.isImageFormat()) {
      QTextImageFormat imagem = t.formato.toImageFormat();
      const QString nome = imagem.name();
      const QUrl url(nome);
      // Asked of the original: a report document answers a name left out
      // with its placeholder, and never opens a file.
      QImage figura = ImagemDe(documento.resource(QTextDocument::ImageResource, url));
      const bool substituta = figura.isNull() || (protegido != nullptr && protegido->EhSubstituta(url));
      if (figura.isNull()) figura = ImagemSubstituta(nome);
      // The placeholder stands for a picture that is not there, so its name becomes the
      // alternative text when the document gives none.
      if (substituta && imagem.stringProperty(QTextFormat::ImageAltText).isEmpty())
        imagem.setProperty(QTextFormat::ImageAltText, SemControles(nome));
      imagem.setProperty(QTextFormat::ImageAltText,
                         SemControles(imagem.stringProperty(QTextFormat::ImageAltText)));
      imagem.setProperty(QTextFormat::ImageTitle,
                         SemControles(imagem.stringProperty(QTextFormat::ImageTitle)));
      if (imagensComoDados) {
        auto dados = dadosPorNome.constFind(nome);
        if (dados == dadosPorNome.cend()) dados = dadosPorNome.insert(nome, DataUrl(figura));
        imagem.setName(*dados);
      }
      // Stored under the name the format now has, the data: URL or the original one, so the copy
      // finds the picture by itself.
      copia->addResource(QTextDocument::ImageResource, QUrl(imagem.name()), figura);
      LimpaFontes(imagem);
      // setCharFormat replaces the whole format. Merging would keep the properties the cleaning
      // removed.
      cursor.setCharFormat(imagem);
      continue;
    }
    QTextCharFormat formato = t.formato;
    // Each cleaning runs, whatever the others found.
    const bool fontes = LimpaFontes(formato);
    const bool fundo = SemFundoDeFora(formato);
    const bool link = LimpaLink(formato);
    const bool mudouFormato = fontes || fundo || link;
    const QString texto = SemControles(t.texto);
    // Text is inserted only when it changed; the insertion replaces the selection with as many
    // characters.
    if (texto != t.texto)
      cursor.insertText(texto, formato);
    else if (mudouFormato)
      cursor.setCharFormat(formato);
  }
  for (const QTextBlock& bloco : blocos) {
    cursor.setPosition(bloco.position());
    QTextBlockFormat formatoBloco = bloco.blockFormat();
    if (SemFundoDeFora(formatoBloco)) cursor.setBlockFormat(formatoBloco);
    // The paragraph's own character format, which no fragment shows; an empty paragraph has only
    // this one.
    QTextCharFormat marca = bloco.charFormat();
    const bool fontesDaMarca = LimpaFontes(marca);
    const bool fundoDaMarca = SemFundoDeFora(marca);
    if (fontesDaMarca || fundoDaMarca) cursor.setBlockCharFormat(marca);
    if (QTextList* lista = bloco.textList()) {
      QTextListFormat formatoLista = lista->format();
      const QString prefixo = AfixoLimpo(formatoLista.numberPrefix());
      const QString sufixo = AfixoLimpo(formatoLista.numberSuffix());
      // All items of a list share its format. Once the first item has cleaned it, the others find
      // nothing to change.
      if (prefixo != formatoLista.numberPrefix() || sufixo != formatoLista.numberSuffix()) {
        formatoLista.setNumberPrefix(prefixo);
        formatoLista.setNumberSuffix(sufixo);
        lista->setFormat(formatoLista);
      }
    }
  }
  cursor.endEditBlock();
  // Formats of frames and cells belong to no fragment or paragraph, so they need a pass of their
  // own.
  LimpaQuadros(copia->rootFrame());
  return copia;
}

// Pictures go in as data: URLs, so the HTML needs no files beside it.
QString HtmlDoRelatorio(const QTextDocument& documento) {
  std::unique_ptr<QTextDocument> copia = CopiaParaExportar(documento, true);
  // Qt writes the title as it is: "</title><script>" in the Obra would end
  // the title and open a script. It is written here, escaped.
  const QString titulo = copia->metaInformation(QTextDocument::DocumentTitle);
  // Emptied before toHtml, so that Qt does not write the title a second time.
  copia->setMetaInformation(QTextDocument::DocumentTitle, QString());
  QString html = copia->toHtml();
  if (titulo.isEmpty()) return html;
  const QString elemento = QStringLiteral("<title>") + titulo.toHtmlEscaped() + QStringLiteral("</title>");
  // After the character set, which must come early in the file.
  for (const QString& marca : {QStringLiteral("<meta charset=\"utf-8\" />"), QStringLiteral("<head>")}) {
    // The first mark found wins: right after the character set or, when that exact tag is absent,
    // right after the opening of the head.
    const qsizetype onde = html.indexOf(marca);
    if (onde >= 0) return html.insert(onde + marca.size(), elemento);
  }
  return html;
}

}  // namespace sopralis
