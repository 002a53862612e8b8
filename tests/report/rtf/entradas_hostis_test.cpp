// Leitura de RTF (report/rtf, LeRtf) diante de dados malformados ou hostis:
// o que não é RTF dá ErroRtf sem tocar no documento; o resto dá um documento
// com o que se pôde ler, sem travar, sem estourar a pilha e sem alocar sem
// limite (grupos aninhados, \binN, imagens com dimensões absurdas).
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <random>

#include "apoio_rtf.h"
#include "report/rtf/rtf_codigo_pagina.h"
#include "report/rtf/rtf_escrita.h"
#include "report/rtf/rtf_imagem.h"
#include "report/rtf/rtf_leitura.h"

namespace sopralis::teste {
namespace {

// Encodes through a buffer that writes straight into the returned array, which gives the tests
// real PNG bytes to cut, patch or turn into hex.
QByteArray Png(const QImage& imagem) {
  QByteArray png;
  QBuffer b(&png);
  b.open(QIODevice::WriteOnly);
  QImageWriter(&b, "png").write(imagem);
  return png;
}

// Bitwise CRC-32 as PNG uses it: start with all ones, shift right, invert at the end. The term 0u
// - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial goes in
// only when a 1 is shifted out.
std::uint32_t Crc32(const QByteArray& dados) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char c : dados) {
    // The cast keeps bytes of 0x80 and above from being sign-extended where char is signed, which
    // would flip the upper 24 bits as well.
    crc ^= static_cast<unsigned char>(c);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Um PNG verdadeiro cujo cabeçalho (IHDR, com CRC correto) diz outras dimensões.
QByteArray PngComDimensoes(quint32 largura, quint32 altura) {
  QByteArray png = Png(ImagemPadrao(4, 4));
  auto grava32 = [&](qsizetype pos, quint32 v) {
    // PNG integers are big-endian: 100000 is 0x000186A0 and goes in as 00 01 86 A0.
    for (int i = 0; i < 4; ++i) png[pos + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
  };
  grava32(16, largura);  // 8 de assinatura, 4 de tamanho, 4 de "IHDR"
  grava32(20, altura);
  // Must come after both sizes are in place. The CRC covers the chunk type and its 13 data bytes,
  // 17 bytes from offset 12, and sits right after them at 29. With a stale CRC the image could be
  // refused for its checksum, leaving the dimensions untested.
  grava32(29, Crc32(png.mid(12, 17)));
  return png;
}

// Puts the picture in a paragraph of its own between "antes" and "depois", so that a test can tell
// a lost picture from lost text. The space ends the last control word before the hex digits. The
// default goals of 300 twips are 20 pixels.
QByteArray RtfComImagem(const QByteArray& png, const QByteArray& controles = "\\picwgoal300\\pichgoal300") {
  return "{\\rtf1\\ansi antes\\par{\\pict\\pngblip" + controles + " " + png.toHex() + "}\\par depois}";
}

// Starts from a filled document, since an empty one could not show that a refused read had already
// cleared something. ADD_FAILURE does not throw, so the checks on the paragraphs and on the two
// images run even when LeRtf accepts the data.
void EsperaErro(const QByteArray& dados) {
  auto documento = DocumentoExemplo();
  const std::vector<QString> antes = TextosDosParagrafos(*documento);
  try {
    LeRtf(dados, *documento);
    ADD_FAILURE() << "LeRtf aceitou dados que não são RTF";
  } catch (const ErroRtf& erro) {
    EXPECT_TRUE(QString::fromUtf8(erro.what()).startsWith(QStringLiteral("Arquivo RTF inválido: ")))
        << erro.what();
  }
  EXPECT_EQ(TextosDosParagrafos(*documento), antes);  // documento intacto
  EXPECT_EQ(Imagens(*documento).size(), 2u);
}

TEST(EntradasHostis, DadosQueNaoSaoRtfDaoErroENaoMexemNoDocumento) {
  // The sample that begins with PK gets an explicit length because it has zero bytes inside:
  // without the 8 it would end after five bytes.
  for (const QByteArray& dados :
       {QByteArray(), QByteArray("   \r\n"), QByteArray("texto simples"), QByteArray("{\\rtx1 quase}"),
        QByteArray("\\rtf1 sem chave"), QByteArray("PK\x03\x04\x14\x00\x06\x00", 8), QByteArray("{\\rt")}) {
    SCOPED_TRACE(dados.toStdString());
    EsperaErro(dados);
  }
}

TEST(EntradasHostis, ChavesDesbalanceadasLeemOQueHa) {
  struct Caso {
    QByteArray rtf;
    const char* texto;
  };
  // In the first case one space ends \rtf1 and the other is text. In the second, the first closing
  // brace ends the document, so b is lost. \'zz drops only the escape and leaves zz, while \'4g
  // uses up the 4 and leaves g. An unclosed \fonttbl keeps the font name out of the text. Negative
  // or huge numbers neither stop the reading nor show up as text.
  const Caso casos[] = {
      {"{\\rtf1 {{{ aberto", " aberto"},
      {"{\\rtf1 a}}}}} b", "a"},
      {"{\\rtf1 x}}}{{{\\par y", "x"},
      {"{\\rtf1", ""},
      {"{\\rtf1 fim\\", "fim"},
      {"{\\rtf1 fim\\'", "fim"},
      {"{\\rtf1 fim\\'4", "fim"},
      {"{\\rtf1 fim\\u", "fim"},
      {"{\\rtf1 fim\\u-", "fim-"},
      {"{\\rtf1 \\'zz\\'4g ok}", "zzg ok"},
      {"{\\rtf1 {\\fonttbl{\\f0 Sem fim", ""},
      {"{\\rtf1 {\\colortbl;\\red300\\green-5\\blue99999999999999;}\\cf1 cor\\cf99999 x\\cf-3 y}", "corxy"},
      {"{\\rtf1 \\fs-5 a\\fs99999999999 b\\fi-99999999\\li2147483647 c\\uc-1\\u99999999 d}", "abcd"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.rtf.toStdString());
    const auto d = LeDocumento(caso.rtf);
    EXPECT_GE(d->blockCount(), 1);
    EXPECT_EQ(d->toPlainText(), QString::fromUtf8(caso.texto));
  }
}

TEST(EntradasHostis, AninhamentoProfundoNaoEstouraEOTextoDepoisContinua) {
  constexpr int kNiveis = 100000;
  QByteArray rtf = "{\\rtf1\\ansi antes ";
  // A reader that called itself once per group would need 100000 nested calls here. The text and
  // the \par at the bottom are expected to vanish, yet the closing braces must still be matched
  // for "depois" to land back in the outer group.
  rtf += QByteArray(kNiveis, '{');
  rtf += "fundo\\b\\fs90\\par";
  rtf += QByteArray(kNiveis, '}');
  rtf += "depois}";
  const auto d = LeDocumento(rtf);
  EXPECT_EQ(d->toPlainText(), QStringLiteral("antes depois"));
  // "antes " takes positions 0 to 5, so 7 is the second letter of "depois". Plain Arial 12 there
  // shows that the \b and \fs90 of the deep group did not leak out.
  EXPECT_EQ(FormatoEm(*d, 7), (FormatoVisto{"Arial", 12, false, false, false}));

  const auto so_abre = LeDocumento("{\\rtf1 a" + QByteArray(kNiveis, '{') + "b");
  EXPECT_EQ(so_abre->toPlainText(), QStringLiteral("a"));
}

TEST(EntradasHostis, BinMaiorQueORestoDosDadosEhRecusado) {
  // \binN announces N raw bytes, and here N is larger than what is left; the third number does not
  // even fit in 64 bits. The text must end at "antes": what follows the control is not taken as
  // text, not even "depois" in the first sample.
  for (const QByteArray& rtf : {QByteArray("{\\rtf1 antes{\\pict\\pngblip\\bin999999999 \x89PNG}depois}"),
                                QByteArray("{\\rtf1 antes{\\pict\\pngblip\\bin2147483647 }}"),
                                QByteArray("{\\rtf1 antes{\\pict\\pngblip\\bin99999999999999999999 ab}}"),
                                QByteArray("{\\rtf1 antes\\bin5 }")}) {
    SCOPED_TRACE(rtf.toStdString());
    const auto d = LeDocumento(rtf);
    EXPECT_EQ(d->toPlainText(), QStringLiteral("antes"));
    EXPECT_TRUE(Imagens(*d).empty());
  }
  // \bin fora de imagem: os seis bytes "}{\par" não são texto nem controles
  const auto d = LeDocumento(QByteArray("{\\rtf1 a\\bin6 }{\\par b}"));
  // Read as RTF, the first of the six bytes would close the document and leave only "a". Once they
  // are skipped, the space before b is ordinary text.
  EXPECT_EQ(d->toPlainText(), QStringLiteral("a b"));
}

TEST(EntradasHostis, ImagensInvalidasSomemEOTextoFica) {
  const QByteArray png = Png(ImagemPadrao(5, 5));
  struct Caso {
    const char* nome;
    QByteArray rtf;
  };
  // At four bytes a pixel, 16000 x 16000 needs about 1 GB and 100000 x 100000 needs 40 GB, while
  // 2^31 does not fit a signed 32-bit int. The metafile and the picture nested in another one must
  // not yield an image either.
  const Caso casos[] = {
      {"hex truncado", RtfComImagem(png.left(png.size() / 2))},
      {"lixo no lugar do PNG", RtfComImagem(QByteArray(300, 'x'))},
      {"cabecalho de 100000 x 100000", RtfComImagem(PngComDimensoes(100000, 100000))},
      {"cabecalho de 16000 x 16000", RtfComImagem(PngComDimensoes(16000, 16000))},
      {"cabecalho de 2^31 x 1", RtfComImagem(PngComDimensoes(0x80000000u, 1))},
      {"metarquivo", "{\\rtf1\\ansi antes\\par{\\pict\\wmetafile8 0100090000}\\par depois}"},
      {"imagem dentro de imagem",
       "{\\rtf1\\ansi antes\\par{\\pict\\pngblip{\\pict\\pngblip " + png.toHex() + "}}\\par depois}"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const auto d = LeDocumento(caso.rtf);
    // Checks the first and last blocks rather than the block count, so the test does not fix
    // whether an empty paragraph stays where the picture was.
    EXPECT_EQ(d->firstBlock().text(), QStringLiteral("antes"));
    EXPECT_EQ(d->lastBlock().text(), QStringLiteral("depois"));
    EXPECT_TRUE(Imagens(*d).empty());
  }
}

// Achado do fuzzer: um bloco tEXt que declara 1,9 GB depois de um PNG válido
// fazia o libpng alocar 1,9 GB para um arquivo de 1 kB.
TEST(EntradasHostis, PngComBlocoMaiorQueOsDadosEhRecusadoAntesDeDecodificar) {
  const auto d = LeDocumento(LeDado(QStringLiteral("fuzz_png_bloco_de_2gb.rtf")));
  EXPECT_EQ(d->firstBlock().text(), QStringLiteral("antes"));
  EXPECT_EQ(d->lastBlock().text(), QStringLiteral("depois"));

  const QByteArray png = Png(ImagemPadrao(3, 3));
  EXPECT_TRUE(rtf::PngComBlocosCoerentes(png));
  EXPECT_TRUE(rtf::PngComBlocosCoerentes(png + "lixo depois do IEND"));
  EXPECT_FALSE(rtf::PngComBlocosCoerentes(png.left(png.size() - 1)));  // IEND cortado
  QByteArray gigante = png.left(33);                                   // assinatura e IHDR
  // The length 0x70000000 announces 1,879,048,192 bytes and only 100 follow. The explicit 8 keeps
  // the zero bytes of the literal. The last 12 bytes of the good file are its whole IEND chunk:
  // length, type and CRC.
  gigante += QByteArray("\x70\x00\x00\x00tEXt", 8) + QByteArray(100, 'x') + png.right(12);
  EXPECT_FALSE(rtf::PngComBlocosCoerentes(gigante));
  std::int64_t orcamento = rtf::kMaximoBytesDocumento;
  EXPECT_FALSE(rtf::DecodificaImagem(gigante, orcamento).has_value());
  // The budget is passed by reference, and a refused picture must leave it untouched.
  EXPECT_EQ(orcamento, rtf::kMaximoBytesDocumento);
}

TEST(EntradasHostis, DigitoHexSobrandoNoFimDaImagemEhDescartado) {
  const QByteArray png = Png(ImagemPadrao(5, 5));
  // The extra "a" is half a byte, so it cannot complete another one after the PNG.
  const auto d = LeDocumento("{\\rtf1\\ansi{\\pict\\pngblip " + png.toHex() + "a}}");
  ASSERT_EQ(Imagens(*d).size(), 1u);
  EXPECT_EQ(Imagens(*d)[0].imagem.convertToFormat(QImage::Format_ARGB32), ImagemPadrao(5, 5));
}

TEST(EntradasHostis, TamanhoDeExibicaoAbsurdoFicaLimitado) {
  const QByteArray png = Png(ImagemPadrao(5, 5));
  // 2147483647 twips would be over 143 million pixels even before the 99999 % scale. The negative
  // goal and the zero scale must not shrink or flip the height.
  const auto d = LeDocumento(RtfComImagem(
      png, "\\picw2147483647\\pich2147483647\\picwgoal2147483647\\pichgoal-5\\picscalex99999\\picscaley0"));
  const std::vector<ImagemVista> imagens = Imagens(*d);
  ASSERT_EQ(imagens.size(), 1u);
  EXPECT_EQ(imagens[0].imagem.size(), QSize(5, 5));
  EXPECT_LE(imagens[0].largura, 32768);
  EXPECT_GE(imagens[0].largura, 1);
  EXPECT_DOUBLE_EQ(imagens[0].altura, 5);  // sem \pichgoal válido: o tamanho do próprio PNG
}

TEST(EntradasHostis, BytesAleatoriosDaoErroOuDocumento) {
  std::mt19937 gerador(6123);
  // Draws int and converts later, because the standard does not allow char as the type of this
  // distribution. The fixed seed makes a failing round repeatable.
  std::uniform_int_distribution<int> byte(0, 255);
  const QByteArray alfabeto = "{}\\'*abcdefgpicturbinhexuc0123456789 -;";
  std::uniform_int_distribution<int> letra(0, static_cast<int>(alfabeto.size()) - 1);
  for (int rodada = 0; rodada < 200; ++rodada) {
    QByteArray dados;
    const bool rtfLike = rodada % 2 == 0;
    if (rtfLike) dados = "{\\rtf1 ";
    for (int i = 0; i < 4000; ++i)
      dados += rtfLike ? alfabeto[letra(gerador)] : static_cast<char>(byte(gerador));
    auto documento = NovoDocumento();
    try {
      LeRtf(dados, *documento);
      EXPECT_GE(documento->blockCount(), 1);
    } catch (const ErroRtf&) {
      // Even rounds begin with a valid signature, so whatever follows must be read without
      // ErroRtf. Odd rounds are arbitrary bytes and may be refused. Any other exception escapes
      // and fails the test.
      EXPECT_FALSE(rtfLike) << rodada;
    }
  }
}

TEST(EntradasHostis, DocumentoGrandeLidoEmUmaPassada) {
  // 100 mil parágrafos e 10 mil grupos: uma leitura quadrática não terminaria.
  QByteArray rtf = "{\\rtf1\\ansi ";
  for (int i = 0; i < 10000; ++i)
    rtf += "{\\b x}\\par y\\par z\\par w\\par a\\par b\\par c\\par d\\par e\\par f\\par ";
  rtf += "}";
  const auto d = LeDocumento(rtf);
  // Ten \par per turn times 10000 turns. The last \par closes its paragraph without opening
  // another, so the count is not 100001.
  EXPECT_EQ(d->blockCount(), 100000);
  EXPECT_EQ(EscreveRtf(*d).count("\\par\n"), 100000);
}

// Um milhão de \ansicpgN distintos: cada código pedido guardaria uma tabela
// de 256 caracteres, quase 40 vezes o tamanho do arquivo. As tabelas ficam em
// poucas, e o texto sai no código em vigor em cada ponto.
TEST(EntradasHostis, MilhaoDeCodigosDePaginaDistintosCabemEmPoucasTabelas) {
  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1251 \\'c0";
  // A turn adds at most 16 bytes (8 of control word, 7 digits, a space), so the 16 MiB hold the
  // whole text without reallocation.
  rtf.reserve(16 << 20);
  for (int n = 1; n <= 1000000; ++n) {
    // Os códigos que existem misturados aos inventados, para que as tabelas
    // verdadeiras também sejam montadas e trocadas.
    const int codigo = n % 7 == 0 ? 1250 + n % 9 : (n % 11 == 0 ? 874 + n % 385 : n);
    // Multiples of 7 give 1250 to 1258 and other multiples of 11 give 874 to 1258: n = 7 becomes
    // 1257 and n = 11 becomes 885.
    rtf += "\\ansicpg" + QByteArray::number(codigo) + ' ';
  }
  rtf += "\\ansicpg1253 \\'c1\\ansicpg1251 \\'c0}";
  const auto d = LeDocumento(rtf);
  // The three letters look alike but differ: Cyrillic U+0410, Greek U+0391, Cyrillic again. A
  // table left over from another code page would show here.
  EXPECT_EQ(d->toPlainText(), QString::fromUtf8("АΑА"));
}

TEST(CodigosDePagina, GuardamNoMaximoDezesseisTabelasESempreCertas) {
  rtf::CodigosPagina codigos;
  // Later rounds ask again for codes that the flood of numbers may have pushed out, so tables
  // built a second time are checked too.
  for (int rodada = 0; rodada < 3; ++rodada) {
    for (int n : {437, 850, 852, 866, 10000}) codigos.Obtem(n);
    for (int n = 874; n <= 1258; ++n) {
      codigos.Obtem(n);
      ASSERT_LE(codigos.Quantidade(), rtf::CodigosPagina::kMaximo);
    }
    // 100000 unknown numbers must not push the count past the limit, and the real code pages must
    // still answer correctly right after them.
    for (int n = 2000000; n < 2100000; ++n) codigos.Obtem(n);
    EXPECT_EQ(codigos.Quantidade(), rtf::CodigosPagina::kMaximo);
    EXPECT_EQ(codigos.Obtem(1251).Caractere(0xC0), QChar(0x0410));
    EXPECT_EQ(codigos.Obtem(1253).Caractere(0xC1), QChar(0x0391));
    EXPECT_EQ(codigos.Obtem(1252).Caractere(0x80), QChar(0x20AC));
    EXPECT_EQ(codigos.Obtem(437).Caractere(0x82), QChar(0x00E9));
    EXPECT_EQ(codigos.Obtem(99).Numero(), 1252);  // desconhecido
  }
}

}  // namespace
}  // namespace sopralis::teste
