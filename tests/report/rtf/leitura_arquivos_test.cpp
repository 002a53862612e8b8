// Leitura de RTF (report/rtf, LeRtf) de arquivos como o Word e o LibreOffice
// os gravam: tabelas de fontes e cores, folha de estilos, info, destinos \*,
// cabeçalho e rodapé, campos, \shppict com \nonshppict, \uN com \ucN, código
// de página das fontes, \binN e JPEG. Os arquivos estão em dados/.
#include <gtest/gtest.h>

#include <QImageReader>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

#include "apoio_rtf.h"
#include "report/rtf/rtf_escrita.h"
#include "report/rtf/rtf_leitura.h"

namespace sopralis::teste {
namespace {

QString Linha(const char* utf8) { return QString::fromUtf8(utf8); }

// Keeps only the horizontal bits, so results compare directly with values such as
// Qt::AlignHCenter. A paragraph with no alignment set reads as AlignLeft.
Qt::Alignment Alinhamento(const QTextDocument& d, int bloco) {
  return d.findBlockByNumber(bloco).blockFormat().alignment() & Qt::AlignHorizontal_Mask;
}

TEST(LeituraArquivoWord, TextoSemCabecalhoRodapeInfoEstilosNemTextoOculto) {
  const auto d = LeDocumento(LeDado(QStringLiteral("word_estilo.rtf")));
  // The place in this list is the block number that the other tests on the same file use: 1 for
  // the coloured text, 5 for the picture, 7 for the first table cell. A picture occupies one
  // object replacement character, a table cell is a block of its own, and a line break stays
  // inside its paragraph as a line separator. The last entry has no \par after it and must still
  // appear.
  const std::vector<QString> esperado = {
      Linha("Relatório"),
      Linha("Pressão dinâmica q = 0,613 · Vk2 em kN/m² vermelho"),
      Linha("€ Ω ≈ При fim"),
      Linha("ligação"),
      Linha("•\titem um"),
      QString(QChar::ObjectReplacementCharacter),
      Linha("texto marcado"),
      // Word's one-row table, cells "a" and "b": a table of the document.
      Linha("a"),
      Linha("b"),
      Linha("linha") + QChar(QChar::LineSeparator) + Linha("dois\ttab"),
      Linha("fim sem par"),
  };
  EXPECT_EQ(TextosDosParagrafos(*d), esperado);
  QTextCursor celula(d->findBlockByNumber(7));
  // currentTable() is null outside a table, so the test stops here before the pointer is used.
  ASSERT_NE(celula.currentTable(), nullptr);
  EXPECT_EQ(celula.currentTable()->rows(), 1);
  EXPECT_EQ(celula.currentTable()->columns(), 2);
}

TEST(LeituraArquivoWord, FormatosDeCaractereEDeParagrafo) {
  const auto d = LeDocumento(LeDado(QStringLiteral("word_estilo.rtf")));
  EXPECT_EQ(FormatoEm(*d, 0), (FormatoVisto{"Arial", 16, true, false, false}));
  EXPECT_EQ(Alinhamento(*d, 0), Qt::AlignHCenter);
  EXPECT_EQ(FormatoEm(*d, PosicaoDe(*d, 1, QStringLiteral("Press"))),
            (FormatoVisto{"Calibri", 11, false, false, false}));
  // Same font and size as the text before it, so the difference must come from the italic and
  // underline alone.
  EXPECT_EQ(FormatoEm(*d, PosicaoDe(*d, 1, QStringLiteral("kN"))),
            (FormatoVisto{"Calibri", 11, false, true, true}));
  EXPECT_EQ(FormatoEm(*d, PosicaoDe(*d, 3, QStringLiteral("liga"))),
            (FormatoVisto{"Calibri", 11, false, false, true}));

  const QTextBlockFormat justificado = d->findBlockByNumber(1).blockFormat();
  EXPECT_EQ(Alinhamento(*d, 1), Qt::AlignJustify);
  // Twips divided by 15 give pixels of 96 dpi: 567 is 37.8 and 284 is about 18.93. The fractions
  // must survive, so rounding to whole pixels or to int would fail here.
  EXPECT_DOUBLE_EQ(justificado.textIndent(), 567 / 15.0);
  EXPECT_DOUBLE_EQ(justificado.leftMargin(), 284 / 15.0);
  EXPECT_DOUBLE_EQ(justificado.rightMargin(), 567 / 15.0);
  // A negative first-line indent, -24 pixels, is how a list item hangs its bullet to the left of
  // the text; clamping it at zero would break lists.
  EXPECT_DOUBLE_EQ(d->findBlockByNumber(4).blockFormat().textIndent(), -360 / 15.0);
}

TEST(LeituraArquivoWord, CoresDaTabelaDeCores) {
  const auto d = LeDocumento(LeDado(QStringLiteral("word_estilo.rtf")));
  QTextCursor c(const_cast<QTextDocument*>(d.get()));
  // Selects one character, from p to p + 1, because charFormat() looks at the character before the
  // cursor.
  const auto cor = [&](int bloco, const char* trecho) {
    const int p = PosicaoDe(*d, bloco, QString::fromUtf8(trecho));
    c.setPosition(p);
    c.setPosition(p + 1, QTextCursor::KeepAnchor);
    return c.charFormat().hasProperty(QTextFormat::ForegroundBrush) ? c.charFormat().foreground().color()
                                                                    : QColor();
  };
  EXPECT_EQ(cor(1, "vermelho"), QColor(255, 0, 0));
  EXPECT_EQ(cor(3, "liga"), QColor(0, 0, 255));
  // Text without a colour must carry no foreground property at all, rather than an explicit black,
  // so that it goes on following the default colour.
  EXPECT_FALSE(cor(1, "Press").isValid());
}

TEST(LeituraArquivoWord, ImagemDoShppictENaoDoNonshppict) {
  const auto d = LeDocumento(LeDado(QStringLiteral("word_estilo.rtf")));
  const std::vector<ImagemVista> imagens = Imagens(*d);
  // The same picture is stored twice, for newer and for older readers. Exactly one image shows
  // that the second copy was skipped and not inserted as well.
  ASSERT_EQ(imagens.size(), 1u);
  EXPECT_EQ(imagens[0].bloco, 5);
  EXPECT_DOUBLE_EQ(imagens[0].largura, 8);  // \picwgoal120 twips
  EXPECT_DOUBLE_EQ(imagens[0].altura, 6);
  // The macro is a string literal joined to the file name at compile time, so it must expand to a
  // quoted directory path without a final slash.
  QImage fonte(QStringLiteral(SOPRALIS_RTF_DADOS "/quadro_8x6.png"));
  // Checked first, because a file that failed to load would make the comparison below say nothing
  // about the reader.
  ASSERT_FALSE(fonte.isNull());
  EXPECT_EQ(imagens[0].imagem.convertToFormat(QImage::Format_ARGB32),
            fonte.convertToFormat(QImage::Format_ARGB32));
}

TEST(LeituraArquivoImagens, BinPngEJpegHexComEscala) {
  const auto d = LeDocumento(LeDado(QStringLiteral("imagens_bin_jpeg.rtf")));
  // Text, two pictures in paragraphs of their own, text. A \bin count misread by one byte would
  // disturb the paragraphs that come after it.
  ASSERT_EQ(d->blockCount(), 4);
  EXPECT_EQ(d->firstBlock().text(), QStringLiteral("antes"));
  EXPECT_EQ(d->lastBlock().text(), QStringLiteral("depois"));
  const std::vector<ImagemVista> imagens = Imagens(*d);
  ASSERT_EQ(imagens.size(), 2u);
  QImage fonte(QStringLiteral(SOPRALIS_RTF_DADOS "/quadro_8x6.png"));
  EXPECT_EQ(imagens[0].imagem.convertToFormat(QImage::Format_ARGB32),
            fonte.convertToFormat(QImage::Format_ARGB32));
  EXPECT_DOUBLE_EQ(imagens[0].largura, 16);  // 240 twips
  EXPECT_DOUBLE_EQ(imagens[0].altura, 12);
  // The pixel size of the picture stays 16 x 8 whatever the display size is; goals and scales
  // change only the latter.
  EXPECT_EQ(imagens[1].imagem.size(), QSize(16, 8));
  // The scale applies after the conversion from twips: 300 / 15 = 20 at 50 % gives 10, and 150 /
  // 15 = 10 at 200 % gives 20. Width and height scale separately.
  EXPECT_DOUBLE_EQ(imagens[1].largura, 10);  // 300 twips a 50 %
  EXPECT_DOUBLE_EQ(imagens[1].altura, 20);   // 150 twips a 200 %
  EXPECT_EQ(Alinhamento(*d, 2), Qt::AlignHCenter);
}

// Um documento nosso aberto e salvo como RTF pelo LibreOffice Writer 7.4.
TEST(LeituraArquivoLibreOffice, DocumentoNossoRegravadoPeloLibreOfficeVoltaIgual) {
  const auto original = DocumentoExemplo();
  const auto d = LeDocumento(LeDado(QStringLiteral("libreoffice_exemplo.rtf")));
  // The expected values come from the example as built now, while the .rtf is a stored file. A
  // change to DocumentoExemplo therefore needs that file saved again from the new document.
  std::vector<QString> esperado = TextosDosParagrafos(*original);
  EXPECT_EQ(TextosDosParagrafos(*d), esperado);

  for (int bloco : {0, 4}) {
    for (const char* trecho : {"Relat", "normal", "itálico", "sublinhado", "serifa", "Ωλπ"}) {
      const int p = PosicaoDe(*original, bloco, QString::fromUtf8(trecho));
      // One list of snippets serves both paragraphs, and a negative position means that this
      // paragraph does not have the snippet.
      if (p < 0) continue;
      SCOPED_TRACE(trecho);
      // The position was found in the original and is used in both documents, which holds only
      // while the paragraph texts are equal.
      EXPECT_EQ(FormatoEm(*d, p), FormatoEm(*original, p));
    }
  }
  for (int bloco = 0; bloco < original->blockCount(); ++bloco) {
    SCOPED_TRACE(bloco);
    EXPECT_EQ(Alinhamento(*d, bloco), Alinhamento(*original, bloco));
    const QTextBlockFormat a = original->findBlockByNumber(bloco).blockFormat();
    const QTextBlockFormat b = d->findBlockByNumber(bloco).blockFormat();
    EXPECT_DOUBLE_EQ(b.textIndent(), a.textIndent());
    EXPECT_DOUBLE_EQ(b.leftMargin(), a.leftMargin());
    EXPECT_DOUBLE_EQ(b.rightMargin(), a.rightMargin());
  }
  const std::vector<ImagemVista> antes = Imagens(*original);
  const std::vector<ImagemVista> depois = Imagens(*d);
  // Must stop the test on a mismatch, since the loop reads both lists with the same index.
  ASSERT_EQ(depois.size(), antes.size());
  for (std::size_t i = 0; i < antes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(depois[i].bloco, antes[i].bloco);
    // O LibreOffice grava \picwgoal arredondado com \picscalex: meio pixel de folga.
    EXPECT_NEAR(depois[i].largura, antes[i].largura, 0.5);
    EXPECT_NEAR(depois[i].altura, antes[i].altura, 0.5);
    EXPECT_EQ(depois[i].imagem.convertToFormat(QImage::Format_ARGB32),
              antes[i].imagem.convertToFormat(QImage::Format_ARGB32));
  }
}

// Trechos pequenos: cada um põe à prova uma regra da leitura.
TEST(LeituraTrechos, RegrasDeTextoEDeFormato) {
  struct Caso {
    const char* rtf;
    const char* texto;  // parágrafos separados por '|'
  };
  const Caso casos[] = {
      {R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8})", "При"},
      {R"({\rtf1\ansi{\fonttbl{\f0 Arial;}{\f1\fcharset204 Cyr;}}\f1\'cf \f0\'cf})", "П Ï"},
      {R"({\rtf1\ansi\uc0\u26085\u26412})", "日本"},
      {R"({\rtf1\ansi\u-10179?\u-8704?})", "😀"},
      {R"({\rtf1\ansi\uc3\u233 abcd}e)", "éd"},
      {R"({\rtf1\ansi{\uc3\u233\'e9}fg})", "éfg"},  // o pulo para no fim do grupo
      {R"({\rtf1\ansi a\~b\_c\-d\{\}\\})", "a\u00a0b\u2011cd{}\\"},
      {R"({\rtf1\ansi\emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})", "—–•‘’“”"},
      {"{\\rtf1\\ansi a\\\nb\\\r\nc}", "a|b|c"},  // barra e quebra de linha valem \par
      {"{\\rtf1\\ansi a\r\nb\tc}", "ab\tc"},
      {R"({\rtf1\ansi {\*\desconhecido lixo}{\*\generator X;}{\info{\title T}}ok})", "ok"},
      {R"({\rtf1\ansi {\header cab\par}{\footerr rod}{\footnote nota}corpo\par})", "corpo"},
      {R"({\rtf1\ansi {\field{\*\fldinst PAGE}{\fldrslt 7}} de 9})", "7 de 9"},
      {R"({\rtf1\ansi a \palavradesconhecida123 b \xyz-5 c})", "a b c"},
      {R"({\rtf1\ansi a\'0a\u13?b\u8233?c\u65532?d})", "ab\u2028cd"},
      {R"({\rtf1\ansi antes}depois)", "antes"},
      {R"({\rtf1\ansi a\par\par})", "a|"},
      {"\xEF\xBB\xBF \r\n{\\rtf1 ok}", "ok"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.rtf);
    const auto d = LeDocumento(QByteArray(caso.rtf));
    QStringList paragrafos;
    // Joining with a bar makes empty paragraphs visible: "a\par\par" gives "a|", the letter and
    // one empty paragraph, not two.
    for (const QString& t : TextosDosParagrafos(*d)) paragrafos << t;
    EXPECT_EQ(paragrafos.join('|'), QString::fromUtf8(caso.texto));
  }
}

TEST(LeituraTrechos, PlainPardEDesligamentosDeEstilo) {
  const auto d =
      LeDocumento(QByteArray(R"({\rtf1\ansi{\fonttbl{\f0 Arial;}{\f1 Courier New;}}\deff0)"
                             R"(\qc\li300\b\i\ul\f1\fs30 a\b0 b\i0 c\ulnone d\ul e\ul0 f\plain g\par )"
                             R"(h\pard i\par \i1 j{\b k}l\par})"));
  EXPECT_EQ(FormatoEm(*d, 0), (FormatoVisto{"Courier New", 15, true, true, true}));
  EXPECT_EQ(FormatoEm(*d, 1), (FormatoVisto{"Courier New", 15, false, true, true}));
  EXPECT_EQ(FormatoEm(*d, 2), (FormatoVisto{"Courier New", 15, false, false, true}));
  EXPECT_EQ(FormatoEm(*d, 3), (FormatoVisto{"Courier New", 15, false, false, false}));
  EXPECT_EQ(FormatoEm(*d, 4), (FormatoVisto{"Courier New", 15, false, false, true}));
  EXPECT_EQ(FormatoEm(*d, 5), (FormatoVisto{"Courier New", 15, false, false, false}));
  // \plain returns to the font of \deff0 at 12 points with all styles off, but leaves the
  // paragraph alone: the block below is still centred and indented.
  EXPECT_EQ(FormatoEm(*d, 6), (FormatoVisto{"Arial", 12, false, false, false}));
  EXPECT_EQ(Alinhamento(*d, 0), Qt::AlignHCenter);
  EXPECT_DOUBLE_EQ(d->findBlockByNumber(0).blockFormat().leftMargin(), 20);
  // "hi": \pard antes do fim do parágrafo vale para ele todo
  EXPECT_EQ(d->findBlockByNumber(1).text(), QStringLiteral("hi"));
  EXPECT_EQ(Alinhamento(*d, 1), Qt::AlignLeft);
  EXPECT_DOUBLE_EQ(d->findBlockByNumber(1).blockFormat().leftMargin(), 0);
  const int j = d->findBlockByNumber(2).position();
  // \i1 must count as on, just like a bare \i.
  EXPECT_EQ(FormatoEm(*d, j), (FormatoVisto{"Arial", 12, false, true, false}));
  EXPECT_EQ(FormatoEm(*d, j + 1), (FormatoVisto{"Arial", 12, true, true, false}));
  // The closing brace gives back the format from before the group, so l loses the bold of k but
  // keeps the italic set outside.
  EXPECT_EQ(FormatoEm(*d, j + 2), (FormatoVisto{"Arial", 12, false, true, false}));
}

}  // namespace
}  // namespace sopralis::teste
