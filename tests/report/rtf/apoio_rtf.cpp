/*
 * Builds and inspects the documents that the RTF tests work on. One half makes input: a sample
 * document with accents, indents, mixed styles and pictures, and data files read from disk and
 * parsed by LeRtf. The other half reduces a QTextDocument to plain values, namely paragraph texts,
 * effective character formats and pictures. New documents share one default font, and formats are
 * resolved against it, so a missing property and an explicit default compare as equal.
 */
#include "apoio_rtf.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include "report/rtf/rtf_leitura.h"

namespace sopralis::teste {

std::unique_ptr<QTextDocument> NovoDocumento() {
  auto documento = std::make_unique<QTextDocument>();
  documento->setDefaultFont(QFont(QStringLiteral("Arial"), 10));
  return documento;
}

// Gives neighbouring pixels different colours and makes each third diagonal half transparent, so
// swapped channels, shifted rows or lost alpha show up. Pixel (1, 2) is red 37, green 106, blue 2
// with alpha 128, because 1 + 2 divides by 3.
QImage ImagemPadrao(int largura, int altura) {
  QImage imagem(largura, altura, QImage::Format_ARGB32);
  for (int y = 0; y < altura; ++y)
    for (int x = 0; x < largura; ++x)
      imagem.setPixel(x, y,
                      qRgba((x * 37) % 256, (y * 53) % 256, (x * y) % 256, (x + y) % 3 == 0 ? 128 : 255));
  return imagem;
}

namespace {

// An empty family or a size of 0 leaves that property unset, so the document's default applies.
// Weight, italic and underline are set explicitly even when off.
QTextCharFormat Formato(const QString& familia, double pontos, bool negrito, bool italico, bool sublinhado) {
  QTextCharFormat f;
  if (!familia.isEmpty()) f.setFontFamilies({familia});
  if (pontos > 0) f.setFontPointSize(pontos);
  f.setFontWeight(negrito ? QFont::Bold : QFont::Normal);
  f.setFontItalic(italico);
  f.setFontUnderline(sublinhado);
  return f;
}

}  // namespace

// Produces nine blocks, 0 to 8: title, accented text, empty, indented, mixed styles, picture,
// text, picture, empty. Code that addresses blocks by number depends on this order.
std::unique_ptr<QTextDocument> DocumentoExemplo() {
  auto documento = NovoDocumento();
  QTextCursor c(documento.get());
  QTextBlockFormat centro;
  centro.setAlignment(Qt::AlignHCenter);
  // A new document already contains block 0, so the title formats it; insertBlock here would leave
  // an empty paragraph in front.
  c.setBlockFormat(centro);
  c.insertText(QStringLiteral("Relatório"), Formato({}, 14, true, false, false));

  // Both formats are passed explicitly because insertBlock() without them would carry the centring
  // and the 14-pt bold over.
  c.insertBlock(QTextBlockFormat(), QTextCharFormat());
  c.insertText(
      QStringLiteral("Observação: ß = 30 ° ; Ø<=3° ; q = 0,613 * Vk² ; Área das aberturas: "
                     "áéíóú âêô ãõ ç ÁÉÍÓÚ ÂÊÔ ÃÕ Ç à ü € – “x”"));
  c.insertBlock(QTextBlockFormat(), QTextCharFormat());  // parágrafo vazio

  QTextBlockFormat recuado;
  recuado.setAlignment(Qt::AlignRight);
  recuado.setTextIndent(24);
  recuado.setLeftMargin(36);
  recuado.setRightMargin(12);
  c.insertBlock(recuado, QTextCharFormat());
  // The tab, the braces and the backslashes have a meaning of their own in RTF and come back
  // unchanged only if they are escaped.
  c.insertText(QStringLiteral("a\tb {chaves} \\barra\\ fim"));

  QTextBlockFormat justificado;
  justificado.setAlignment(Qt::AlignJustify);
  // A negative margin, so the sign has to be kept too.
  justificado.setLeftMargin(-6);
  c.insertBlock(justificado, QTextCharFormat());
  c.insertText(QStringLiteral("normal "));
  c.insertText(QStringLiteral("itálico"), Formato({}, 0, false, true, false));
  c.insertText(QStringLiteral(" sublinhado"), Formato({}, 0, false, false, true));
  c.insertText(QStringLiteral(" serifa 9,5"),
               Formato(QStringLiteral("Liberation Serif"), 9.5, true, true, true));
  // Characters beyond Latin-1, the last of them a surrogate pair that takes two positions in the
  // document.
  c.insertText(QStringLiteral(" Ωλπ ő 😀"), Formato(QStringLiteral("DejaVu Sans"), 11, false, false, false));
  // U+2028 breaks the line inside the paragraph, so the block count does not grow.
  c.insertText(QStringLiteral(" linha") + QChar(QChar::LineSeparator) + QStringLiteral("quebrada"));

  c.insertBlock(QTextBlockFormat(), QTextCharFormat());
  documento->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("figura1")), ImagemPadrao(37, 23));
  QTextImageFormat figura1;
  figura1.setName(QStringLiteral("figura1"));
  // Shown at twice its 37 by 23 pixels, which keeps display size and pixel size distinguishable.
  figura1.setWidth(74);
  figura1.setHeight(46);
  c.insertImage(figura1);

  c.insertBlock(QTextBlockFormat(), QTextCharFormat());
  c.insertText(QStringLiteral("Vento 0° - Cpi = -0,30"));
  c.insertBlock(QTextBlockFormat(), QTextCharFormat());
  // Imagem colada do clipboard: recurso QPixmap, sem tamanho de exibição.
  documento->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("figura2")),
                         QPixmap::fromImage(ImagemPadrao(20, 31).convertToFormat(QImage::Format_RGB32)));
  QTextImageFormat figura2;
  figura2.setName(QStringLiteral("figura2"));
  c.insertImage(figura2);
  // The block has no text to carry the 20 pt, so the size lives in the block's own character
  // format.
  c.insertBlock(QTextBlockFormat(), Formato({}, 20, false, false, false));  // vazio, 20 pt
  return documento;
}

// A file that cannot be opened gives an empty array, the same result as an empty file.
QByteArray LeDado(const QString& nome) {
  QFile arquivo(QStringLiteral(SOPRALIS_RTF_DADOS "/") + nome);
  if (!arquivo.open(QIODevice::ReadOnly)) return {};
  return arquivo.readAll();
}

std::unique_ptr<QTextDocument> LeDocumento(const QByteArray& rtf) {
  auto documento = NovoDocumento();
  LeRtf(rtf, *documento);
  return documento;
}

// Empty paragraphs are kept as empty strings, so an index in the result equals the block number.
std::vector<QString> TextosDosParagrafos(const QTextDocument& documento) {
  std::vector<QString> textos;
  for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) textos.push_back(b.text());
  return textos;
}

std::ostream& operator<<(std::ostream& os, const FormatoVisto& f) {
  return os << f.familia.toStdString() << ' ' << f.pontos << "pt" << (f.negrito ? " negrito" : "")
            << (f.italico ? " itálico" : "") << (f.sublinhado ? " sublinhado" : "");
}

// Selecting one character makes charFormat() describe exactly that character. The const_cast is
// there because QTextCursor wants a mutable document; the cursor is moved but edits nothing.
FormatoVisto FormatoEm(const QTextDocument& documento, int posicao) {
  QTextCursor c(const_cast<QTextDocument*>(&documento));
  c.setPosition(posicao);
  c.setPosition(posicao + 1, QTextCursor::KeepAnchor);
  // Fills in what the character format leaves open: the sample's title sets no family and reads as
  // Arial, 14 pt, bold.
  const QFont fonte = c.charFormat().font().resolve(documento.defaultFont());
  FormatoVisto f;
  f.familia = fonte.families().isEmpty() ? fonte.family() : fonte.families().constFirst();
  f.pontos = fonte.pointSizeF();
  f.negrito = fonte.bold();
  f.italico = fonte.italic();
  f.sublinhado = fonte.underline();
  return f;
}

// Returns a document position, or -1 if the block lacks the text. In the sample, block 1 starts at
// 10, after the nine-letter title and its break, and "ß" is at 12 within it, which gives 22.
int PosicaoDe(const QTextDocument& documento, int bloco, const QString& trecho) {
  const QTextBlock b = documento.findBlockByNumber(bloco);
  const qsizetype i = b.text().indexOf(trecho);
  return i < 0 ? -1 : b.position() + static_cast<int>(i);
}

std::vector<ImagemVista> Imagens(const QTextDocument& documento) {
  std::vector<ImagemVista> imagens;
  for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (!f.isImageFormat()) continue;
      const QTextImageFormat fi = f.toImageFormat();
      const QVariant recurso = documento.resource(QTextDocument::ImageResource, QUrl(fi.name()));
      QImage imagem = recurso.typeId() == QMetaType::QPixmap ? recurso.value<QPixmap>().toImage()
                                                             : recurso.value<QImage>();
      // Qt merges adjacent characters of equal format into one fragment, so the same picture
      // inserted twice in a row is one fragment of length 2 and must be counted per character.
      for (qsizetype i = 0; i < it.fragment().length(); ++i)
        imagens.push_back({b.blockNumber(), fi.width() > 0 ? fi.width() : imagem.width(),
                           fi.height() > 0 ? fi.height() : imagem.height(), imagem});
    }
  }
  return imagens;
}

}  // namespace sopralis::teste
