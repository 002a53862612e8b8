// Gravação e leitura de RTF (report/rtf) juntas: um documento gravado por
// EscreveRtf e lido por LeRtf volta com o mesmo texto, os mesmos formatos de
// caractere e de parágrafo e as mesmas imagens, pixel a pixel. E o que o
// gravador escreve, byte a byte, onde isso importa para outros programas.
#include <gtest/gtest.h>

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>

#include "apoio_rtf.h"
#include "report/rtf/rtf_escrita.h"
#include "report/rtf/rtf_leitura.h"

namespace sopralis::teste {
namespace {

// Before each test SetUp builds the example, writes it and reads the result back, in that order,
// since each step feeds the next. The tests then compare original_ with lido_, or rtf_ with a
// second writing. A fresh fixture per test keeps them independent.
class IdaEVolta : public ::testing::Test {
 protected:
  void SetUp() override {
    original_ = DocumentoExemplo();
    rtf_ = EscreveRtf(*original_);
    lido_ = LeDocumento(rtf_);
  }
  std::unique_ptr<QTextDocument> original_;
  QByteArray rtf_;
  std::unique_ptr<QTextDocument> lido_;
};

TEST_F(IdaEVolta, TextoDeCadaParagrafoVoltaIgualComParagrafosVazios) {
  EXPECT_EQ(TextosDosParagrafos(*lido_), TextosDosParagrafos(*original_));
  EXPECT_EQ(lido_->blockCount(), original_->blockCount());
  // The example ends in an empty paragraph. A reader that took the last \par for a mere terminator
  // of the text before it would lose this block.
  EXPECT_TRUE(lido_->lastBlock().text().isEmpty());
}

TEST_F(IdaEVolta, FormatoDeCadaCaractereVoltaIgual) {
  for (QTextBlock b = original_->begin(); b.isValid(); b = b.next()) {
    // length() counts the paragraph separator, which is not a character of the text, hence the -
    // 1.
    for (int i = 0; i < b.length() - 1; ++i) {
      // One position serves both documents only while their texts are equal, which the test of the
      // paragraphs checks.
      const int posicao = b.position() + i;
      SCOPED_TRACE(
          QStringLiteral("bloco %1, \"%2\"").arg(b.blockNumber()).arg(b.text().mid(i, 8)).toStdString());
      EXPECT_EQ(FormatoEm(*lido_, posicao), FormatoEm(*original_, posicao));
    }
  }
  // E alguns valores absolutos, para o caso de ambos estarem errados do mesmo jeito.
  EXPECT_EQ(FormatoEm(*lido_, 0), (FormatoVisto{"Arial", 14, true, false, false}));
  const int serifa = PosicaoDe(*lido_, 4, QStringLiteral("serifa"));
  // RTF stores sizes in half points, so 9.5 goes out as 19 and comes back exact.
  EXPECT_EQ(FormatoEm(*lido_, serifa), (FormatoVisto{"Liberation Serif", 9.5, true, true, true}));
  EXPECT_EQ(FormatoEm(*lido_, PosicaoDe(*lido_, 4, QStringLiteral("normal"))),
            (FormatoVisto{"Arial", 10, false, false, false}));
}

TEST_F(IdaEVolta, AlinhamentoERecuosVoltamIguais) {
  // The loop stops at the shorter document; a difference in the number of paragraphs is caught by
  // the text test instead.
  for (QTextBlock a = original_->begin(), b = lido_->begin(); a.isValid() && b.isValid();
       a = a.next(), b = b.next()) {
    SCOPED_TRACE(a.blockNumber());
    const QTextBlockFormat fa = a.blockFormat();
    const QTextBlockFormat fb = b.blockFormat();
    // The mask leaves out the vertical alignment bits, which are not under test.
    EXPECT_EQ(fb.alignment() & Qt::AlignHorizontal_Mask, fa.alignment() & Qt::AlignHorizontal_Mask);
    EXPECT_DOUBLE_EQ(fb.textIndent(), fa.textIndent());
    EXPECT_DOUBLE_EQ(fb.leftMargin(), fa.leftMargin());
    EXPECT_DOUBLE_EQ(fb.rightMargin(), fa.rightMargin());
  }
  const QTextBlockFormat recuado = lido_->findBlockByNumber(3).blockFormat();
  EXPECT_EQ(recuado.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  // Indents travel as twips, 15 to a pixel: 24 pixels are 360 and the margin of 36 is 540. Whole
  // numbers lose nothing on the way.
  EXPECT_DOUBLE_EQ(recuado.textIndent(), 24);
  EXPECT_DOUBLE_EQ(recuado.leftMargin(), 36);
  EXPECT_EQ(lido_->findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignHCenter);
  EXPECT_EQ(lido_->findBlockByNumber(4).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignJustify);
}

TEST_F(IdaEVolta, ImagensVoltamPixelAPixelNoMesmoLugarETamanho) {
  const std::vector<ImagemVista> antes = Imagens(*original_);
  const std::vector<ImagemVista> depois = Imagens(*lido_);
  ASSERT_EQ(antes.size(), 2u);
  // Has to stop the test, because the loop indexes both lists by the same i.
  ASSERT_EQ(depois.size(), antes.size());
  for (std::size_t i = 0; i < antes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(depois[i].bloco, antes[i].bloco);
    EXPECT_DOUBLE_EQ(depois[i].largura, antes[i].largura);
    EXPECT_DOUBLE_EQ(depois[i].altura, antes[i].altura);
    // QImage comparison also looks at the pixel format, and a decoded PNG may come back in another
    // one, so both sides are converted first.
    EXPECT_EQ(depois[i].imagem.convertToFormat(QImage::Format_ARGB32),
              antes[i].imagem.convertToFormat(QImage::Format_ARGB32));
  }
  EXPECT_DOUBLE_EQ(depois[0].largura, 74);
  EXPECT_DOUBLE_EQ(depois[1].largura, 20);
  EXPECT_DOUBLE_EQ(depois[1].altura, 31);
}

TEST_F(IdaEVolta, ParagrafoVazioGuardaOTamanhoDaSuaMarca) {
  // An empty paragraph has no character to carry the size, so it is read from the block's own
  // character format, with the default font filling in what that leaves unset.
  const QFont marca = lido_->lastBlock().charFormat().font().resolve(lido_->defaultFont());
  EXPECT_DOUBLE_EQ(marca.pointSizeF(), 20);
}

// Compares whole byte arrays, so a font, colour or number that the reader normalised differently
// would show even where the other tests do not look.
TEST_F(IdaEVolta, LerDeNovoOQueFoiLidoDaOMesmoRtf) { EXPECT_EQ(EscreveRtf(*lido_), rtf_); }

TEST(EscritaRtf, CabecalhoTabelaDeFontesEPaginaParaOutrosProgramas) {
  const QByteArray rtf = EscreveRtf(*DocumentoExemplo());
  EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
  EXPECT_TRUE(rtf.contains("{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}"));
  // Page measures are in twips, 1440 to the inch: 11906 by 16838 is 210 by 297 mm, and the left
  // margin of 1417 is 25 mm.
  EXPECT_TRUE(rtf.contains("\\paperw11906\\paperh16838\\margl1417\\margr850\\margt1701\\margb1417"));
  EXPECT_TRUE(rtf.trimmed().endsWith('}'));
  // Escaped braces belong to the text and need not pair up. With S groups, the opening count is S
  // plus the escaped ones, and likewise for the closing count, so the two may differ only by the
  // escaped braces.
  EXPECT_EQ(rtf.count('{'), rtf.count('}') + rtf.count("\\{") - rtf.count("\\}"));
}

TEST(EscritaRtf, CaracteresViramEscapesDoCp1252OuUnicode) {
  struct Caso {
    const char* texto;
    const char* esperado;
  };
  const Caso casos[] = {
      {"á é ç ã", "\\'e1 \\'e9 \\'e7 \\'e3"},
      {"ß ° ² Ø", "\\'df \\'b0 \\'b2 \\'d8"},
      {"€ “x”", "\\'80 \\'93x\\'94"},
      {"Ω ő", "\\u937? \\u337?"},
      {"\xEF\xBF\xBD", "\\u-3?"},  // U+FFFD: acima de 32767, com sinal
      {"{a}\\b", "\\{a\\}\\\\b"},
      {"x\ty", "x\\tab y"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.texto);
    auto documento = NovoDocumento();
    QTextCursor(documento.get()).insertText(QString::fromUtf8(caso.texto));
    EXPECT_TRUE(EscreveRtf(*documento).contains(caso.esperado)) << EscreveRtf(*documento).toStdString();
  }
}

TEST(EscritaRtf, CoresDoTextoVaoParaATabelaDeCoresEVoltam) {
  auto documento = NovoDocumento();
  QTextCursor c(documento.get());
  QTextCharFormat vermelho;
  vermelho.setForeground(QColor(200, 10, 20));
  QTextCharFormat azul;
  azul.setForeground(QColor(0, 0, 255));
  c.insertText(QStringLiteral("a"), vermelho);
  c.insertText(QStringLiteral("b"), azul);
  c.insertText(QStringLiteral("c"), vermelho);
  c.insertText(QStringLiteral("d"), QTextCharFormat());
  const QByteArray rtf = EscreveRtf(*documento);
  // The empty entry before the first semicolon is index 0, the automatic colour, so red is 1 and
  // blue 2. The third run reuses red instead of adding an entry.
  EXPECT_TRUE(rtf.contains("{\\colortbl;\\red200\\green10\\blue20;\\red0\\green0\\blue255;}"));
  const auto lido = LeDocumento(rtf);
  QTextCursor l(lido.get());
  // charFormat() describes the character before the cursor, so the cursor must end at p + 1 to
  // read the one at p. An invalid colour stands for text with no foreground set.
  const auto cor = [&](int p) {
    l.setPosition(p);
    l.setPosition(p + 1, QTextCursor::KeepAnchor);
    return l.charFormat().hasProperty(QTextFormat::ForegroundBrush) ? l.charFormat().foreground().color()
                                                                    : QColor();
  };
  EXPECT_EQ(cor(0), QColor(200, 10, 20));
  EXPECT_EQ(cor(1), QColor(0, 0, 255));
  EXPECT_EQ(cor(2), QColor(200, 10, 20));
  EXPECT_FALSE(cor(3).isValid());
}

TEST(EscritaRtf, DocumentoVazioViraUmParagrafoVazio) {
  auto vazio = NovoDocumento();
  const auto lido = LeDocumento(EscreveRtf(*vazio));
  EXPECT_EQ(lido->blockCount(), 1);
  EXPECT_TRUE(lido->toPlainText().isEmpty());
  EXPECT_TRUE(Imagens(*lido).empty());
}

TEST(LeituraRtf, SubstituiOConteudoEAsImagensDoDocumento) {
  auto documento = DocumentoExemplo();
  auto outro = NovoDocumento();
  QTextCursor(outro.get()).insertText(QStringLiteral("só isto"));
  // The target starts with the example's paragraphs and two images, so anything that LeRtf failed
  // to clear would remain visible.
  LeRtf(EscreveRtf(*outro), *documento);
  EXPECT_EQ(TextosDosParagrafos(*documento), std::vector<QString>{QStringLiteral("só isto")});
  EXPECT_TRUE(Imagens(*documento).empty());
  // Loading must not leave an undo step that could bring the previous content back.
  EXPECT_FALSE(documento->isUndoAvailable());
}

}  // namespace
}  // namespace sopralis::teste
