/*
 * Writes a QTextDocument out as RTF text, built up piece by piece in one byte buffer. A first walk
 * over all blocks collects the fonts and colours in use, because RTF declares those tables ahead
 * of the text that refers to them by number. The header, the page setup and the header and footer
 * follow, and then the frame tree is walked in document order, writing paragraphs, table rows and
 * embedded images. Both walks resolve formats through the same function, so the numbers written in
 * the body match the tables already written.
 */
#include "report/rtf/rtf_escrita.h"

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QTextImageFormat>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <optional>
#include <vector>

#include "report/rtf/rtf_codigo_pagina.h"
#include "report/rtf/rtf_imagem.h"
#include "report/rtf/rtf_pagina.h"
#include "report/rtf/rtf_tabelas.h"
#include "report/rtf/formato_bloco.h"
#include "report/rtf/rtf_unidades.h"

namespace sopralis {
namespace {

using rtf::PixelsParaTwips;
using rtf::PontosParaMeiosPontos;

// Folha A4 com as margens da página do relatório (30, 25, 25 e 15 mm).
constexpr const char* kPagina = "\\paperw11906\\paperh16838\\margl1417\\margr850\\margt1701\\margb1417";

// O formato de um trecho já resolvido contra a fonte padrão do documento.
struct FormatoEfetivo {
  QString familia;
  // Half-points, the unit of \fs: 24 is 12 pt.
  int meiosPontos = 24;
  bool negrito = false;
  bool italico = false;
  bool sublinhado = false;
  // Empty when the fragment sets no foreground; no \cf is then written.
  std::optional<QColor> cor;
};

// Attributes the fragment doesn't set come from padrao. Sizes end as half-points, never below 1: a
// font set to 16 px gives 16 * 72 / 96 = 12 pt, that is 24.
FormatoEfetivo Efetivo(const QTextCharFormat& formato, const QFont& padrao) {
  const QFont fonte = formato.font().resolve(padrao);
  FormatoEfetivo e;
  e.familia = fonte.families().isEmpty() ? fonte.family() : fonte.families().constFirst();
  // Qt returns -1 here for a font whose size was set in pixels, hence the conversion below; 12 pt
  // is the last resort.
  double pontos = fonte.pointSizeF();
  if (pontos <= 0 && fonte.pixelSize() > 0) pontos = fonte.pixelSize() * 72.0 / 96.0;
  if (pontos <= 0) pontos = 12.0;
  e.meiosPontos = std::max(1, PontosParaMeiosPontos(pontos));
  e.negrito = fonte.bold();
  e.italico = fonte.italic();
  e.sublinhado = fonte.underline();
  // A brush with style NoBrush has a colour too, but it paints nothing, so it doesn't count as a
  // text colour.
  if (formato.hasProperty(QTextFormat::ForegroundBrush) && formato.foreground().style() != Qt::NoBrush)
    e.cor = formato.foreground().color();
  return e;
}

// A document resource may be stored as a QImage, a QPixmap or the encoded bytes of a file. A
// missing resource or another type gives a null image, which Imagem skips.
QImage ImagemDoRecurso(const QTextDocument& documento, const QString& nome) {
  const QVariant recurso = documento.resource(QTextDocument::ImageResource, QUrl(nome));
  if (recurso.typeId() == QMetaType::QImage) return recurso.value<QImage>();
  if (recurso.typeId() == QMetaType::QPixmap) return recurso.value<QPixmap>().toImage();
  if (recurso.typeId() == QMetaType::QByteArray) return QImage::fromData(recurso.toByteArray());
  return {};
}

// Meant for a single call of Escreve: saida_, fontes_ and cores_ only grow, so a second call would
// append to the first result. Holds a reference to the document, which must outlive the writer.
class EscritorRtf {
 public:
  explicit EscritorRtf(const QTextDocument& documento)
      : documento_(documento), padrao_(documento.defaultFont()) {}

  QByteArray Escreve() {
    // Has to run before anything is written: a font or colour first met while writing the body
    // would get a number that the finished tables don't contain.
    ColetaTabelas();
    saida_ += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    // The position in fontes_ is the number that Caractere writes after \f.
    for (int i = 0; i < fontes_.size(); ++i) {
      saida_ += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
      Texto(QString(fontes_.at(i)).replace(u';', u','));  // ';' encerraria a entrada
      saida_ += ";}";
    }
    saida_ += "}\n";
    if (!cores_.empty()) {
      // The lone ';' is entry 0, the automatic colour, which pushes the first collected colour to
      // entry 1.
      saida_ += "{\\colortbl;";
      for (const QColor& c : cores_)
        saida_ += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) +
                  "\\blue" + QByteArray::number(c.blue()) + ";";
      saida_ += "}\n";
    }
    saida_ += "{\\*\\generator Sopralis;}";
    saida_ += kPagina;
    saida_ += "\n";
    saida_ += rtf::CabecalhoERodape(documento_);
    Quadro(*documento_.rootFrame());
    saida_ += "}\n";
    return saida_;
  }

 private:
  // A fonte padrão do documento é \f0; as demais, na ordem em que aparecem.
  void ColetaTabelas() {
    // Registered before any block so that it takes index 0, the font that \deff0 in the header
    // points to.
    IndiceFonte(Efetivo(QTextCharFormat(), padrao_).familia);
    for (QTextBlock bloco = documento_.begin(); bloco.isValid(); bloco = bloco.next()) {
      // The block's own format is registered besides its fragments because Paragrafo writes it for
      // the paragraph mark, and an empty paragraph has no fragments at all.
      Registra(Efetivo(bloco.charFormat(), padrao_));
      for (auto it = bloco.begin(); !it.atEnd(); ++it) Registra(Efetivo(it.fragment().charFormat(), padrao_));
    }
  }

  void Registra(const FormatoEfetivo& f) {
    IndiceFonte(f.familia);
    if (f.cor) IndiceCor(*f.cor);
  }

  // Returns the position of the family, appending it when new. With "Arial" as default and
  // "Courier" next, the results are 0 and 1, and a repeated "Arial" gives 0 again.
  int IndiceFonte(const QString& familia) {
    int i = static_cast<int>(fontes_.indexOf(familia));
    if (i < 0) {
      fontes_.append(familia);
      i = static_cast<int>(fontes_.size()) - 1;
    }
    return i;
  }

  // \cf0 é a cor automática; a primeira cor da tabela é \cf1.
  int IndiceCor(const QColor& cor) {
    // QColor's comparison also looks at the colour model, so an HSV and an RGB form of one colour
    // would otherwise take two entries.
    const QColor opaca = cor.toRgb();
    auto it = std::find(cores_.begin(), cores_.end(), opaca);
    if (it == cores_.end()) {
      cores_.push_back(opaca);
      // After the push, the size is already the one-based number of the new entry: the first
      // colour returns 1.
      return static_cast<int>(cores_.size());
    }
    return static_cast<int>(it - cores_.begin()) + 1;
  }

  void Caractere(const FormatoEfetivo& f) {
    saida_ += "\\f" + QByteArray::number(IndiceFonte(f.familia));
    saida_ += "\\fs" + QByteArray::number(f.meiosPontos);
    if (f.negrito) saida_ += "\\b";
    if (f.italico) saida_ += "\\i";
    if (f.sublinhado) saida_ += "\\ul";
    if (f.cor) saida_ += "\\cf" + QByteArray::number(IndiceCor(*f.cor));
    // The space ends the last control word and is consumed with it. Without it, text starting with
    // a digit would be read as part of the number before it.
    saida_ += ' ';
  }

  // Os parágrafos e as tabelas de um quadro, na ordem do documento; um
  // quadro que não é tabela é lido como seus parágrafos.
  void Quadro(const QTextFrame& quadro) {
    for (auto it = quadro.begin(); !it.atEnd(); ++it) {
      // The iterator stands either on a child frame or on a block; a null frame means a block.
      if (const QTextFrame* filho = it.currentFrame()) {
        if (const auto* tabela = qobject_cast<const QTextTable*>(filho))
          Tabela(*tabela);
        else
          Quadro(*filho);
      } else {
        Paragrafo(it.currentBlock());
      }
    }
  }

  // Cada linha: sua definição, os parágrafos de cada célula (\intbl, o
  // último fechado por \cell) e \row. Uma tabela dentro de uma célula é
  // gravada como os parágrafos dela.
  void Tabela(const QTextTable& tabela) {
    for (int linha = 0; linha < tabela.rows(); ++linha) {
      saida_ += rtf::DefinicaoLinha(tabela, linha);
      for (int coluna = 0; coluna < tabela.columns(); ++coluna) {
        // For a position covered by a merged cell, cellAt returns the merged cell itself, whose
        // row and column are those of its top left corner. If a cell spans columns 0 and 1, asking
        // for column 1 returns one whose column() is 0, which is how the test below detects it.
        const QTextTableCell celula = tabela.cellAt(linha, coluna);
        if (celula.row() != linha || celula.column() != coluna) {  // coberta por uma célula mesclada
          // Covered positions still get an empty cell, so each row carries exactly
          // tabela.columns() \cell marks.
          saida_ += "\\pard\\plain\\intbl\\cell\n";
          continue;
        }
        const QTextBlock ultimo = celula.lastCursorPosition().block();
        // next() follows the whole document and would run on into the following cell; the break at
        // the last block is what confines the loop. Blocks of a nested table lie between the first
        // and the last, so they are written too.
        for (QTextBlock bloco = celula.firstCursorPosition().block(); bloco.isValid(); bloco = bloco.next()) {
          Paragrafo(bloco, bloco == ultimo ? "\\cell\n" : "\\par\n", true);
          if (bloco == ultimo) break;
        }
      }
      saida_ += "\\row\n";
    }
  }

  // The end mark is a parameter because the last paragraph of a cell must end with \cell in place
  // of \par, not in addition to it.
  void Paragrafo(const QTextBlock& bloco, const char* fim = "\\par\n", bool dentroTabela = false) {
    const QTextBlockFormat formato = bloco.blockFormat();
    // Both resets are needed: RTF carries paragraph and character properties over to the next
    // paragraph until they are changed.
    saida_ += "\\pard\\plain";
    if (dentroTabela) saida_ += "\\intbl";
    if (MantidoComOSeguinte(formato)) saida_ += "\\keepn";
    // Drops the vertical bits, leaving only the horizontal ones for the tests below; whatever
    // matches none of them is written as left aligned.
    const Qt::Alignment alinhamento = formato.alignment() & Qt::AlignHorizontal_Mask;
    if (alinhamento & Qt::AlignHCenter)
      saida_ += "\\qc";
    else if (alinhamento & Qt::AlignJustify)
      saida_ += "\\qj";
    else if (alinhamento & (Qt::AlignRight | Qt::AlignTrailing))
      saida_ += "\\qr";
    else
      saida_ += "\\ql";
    // indent() is a number of levels, not a length. A margin of 10 px and one level of 40 px make
    // 50 px, written as \li750.
    const double esquerdo = formato.leftMargin() + formato.indent() * documento_.indentWidth();
    saida_ += "\\fi" + QByteArray::number(PixelsParaTwips(formato.textIndent()));
    saida_ += "\\li" + QByteArray::number(PixelsParaTwips(esquerdo));
    saida_ += "\\ri" + QByteArray::number(PixelsParaTwips(formato.rightMargin()));
    // O formato da marca de parágrafo fica fora dos grupos dos trechos.
    Caractere(Efetivo(bloco.charFormat(), padrao_));
    for (auto it = bloco.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragmento = it.fragment();
      const QTextCharFormat fc = fragmento.charFormat();
      if (fc.isImageFormat()) {
        // Imagens iguais vizinhas podem vir num só fragmento: uma por caractere.
        for (qsizetype i = 0; i < fragmento.text().size(); ++i) Imagem(fc.toImageFormat());
        continue;
      }
      // The braces confine the fragment's format, so the paragraph mark's format is back in force
      // after them.
      saida_ += '{';
      Caractere(Efetivo(fc, padrao_));
      Texto(fragmento.text());
      saida_ += '}';
    }
    saida_ += fim;
  }

  void Texto(const QString& texto) {
    for (const QChar c : texto) {
      const char16_t u = c.unicode();
      if (u == '\\' || u == '{' || u == '}') {
        saida_ += '\\';
        saida_ += static_cast<char>(u);
      } else if (u == '\t') {
        // The space after the word is its delimiter and is not text; \~ is a symbol and needs
        // none.
        saida_ += "\\tab ";
      } else if (u == QChar::LineSeparator) {
        saida_ += "\\line ";
      } else if (u == QChar::Nbsp) {
        saida_ += "\\~";
      } else if (u < 0x20 || u == QChar::ObjectReplacementCharacter || u == QChar::ParagraphSeparator) {
        // controles e marcas internas do QTextDocument não são texto
      } else if (u < 0x80) {
        saida_ += static_cast<char>(u);
      } else if (const auto byte = rtf::ByteCp1252(c)) {
        static constexpr char kHex[] = "0123456789abcdef";
        saida_ += "\\'";
        // High four bits first, then the low four, each indexing one digit.
        saida_ += kHex[*byte >> 4];
        saida_ += kHex[*byte & 0xF];
      } else {
        // \uN com N de 16 bits com sinal; '?' para quem não lê \u (\uc1)
        saida_ += "\\u" + QByteArray::number(static_cast<int>(static_cast<qint16>(u))) + '?';
      }
    }
  }

  // An image that can't be loaded or encoded is left out and the paragraph goes on without it.
  void Imagem(const QTextImageFormat& formato) {
    const QImage imagem = ImagemDoRecurso(documento_, formato.name());
    if (imagem.isNull()) return;
    const QByteArray png = rtf::CodificaPng(imagem);
    if (png.isEmpty()) return;
    // A dimension missing from the format falls back to the image's own; if only one is given, the
    // other follows the proportions. A 200 x 100 image with width 50 gets height 50 * 100 / 200 =
    // 25 px, so the goals are 750 and 375 twips.
    double largura = formato.width() > 0 ? formato.width() : imagem.width();
    double altura = formato.height() > 0 ? formato.height() : imagem.height();
    if (formato.width() > 0 && formato.height() <= 0) altura = largura * imagem.height() / imagem.width();
    if (formato.height() > 0 && formato.width() <= 0) largura = altura * imagem.width() / imagem.height();
    // \picw and \pich carry the bitmap's own pixels, while the goals below carry the size at which
    // it is shown.
    saida_ +=
        "{\\pict\\picw" + QByteArray::number(imagem.width()) + "\\pich" + QByteArray::number(imagem.height());
    saida_ += "\\picwgoal" + QByteArray::number(PixelsParaTwips(largura));
    saida_ += "\\pichgoal" + QByteArray::number(PixelsParaTwips(altura));
    saida_ += "\\pngblip\n";
    const QByteArray hex = png.toHex();
    // Lines of 128 digits, 64 bytes each; RTF readers skip line breaks between the digits.
    for (qsizetype i = 0; i < hex.size(); i += 128) {
      saida_ += hex.mid(i, 128);
      saida_ += '\n';
    }
    saida_ += '}';
  }

  const QTextDocument& documento_;
  // Kept as a copy of the default font, against which each format is resolved in both walks.
  const QFont padrao_;
  QStringList fontes_;
  std::vector<QColor> cores_;
  QByteArray saida_;
};

}  // namespace

QByteArray EscreveRtf(const QTextDocument& documento) { return EscritorRtf(documento).Escreve(); }

}  // namespace sopralis
