// Tabelas e \keepn no RTF (report/rtf): a ida e volta de uma QTextTable
// pelo nosso gravador e leitor (células, parágrafos dentro da célula,
// bordas, larguras), tabelas escritas como o Word e o LibreOffice as
// escrevem, tabelas malformadas e o limite de colunas.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

#include "apoio_rtf.h"
#include "report/rtf/formato_bloco.h"
#include "report/rtf/rtf_escrita.h"
#include "report/rtf/rtf_leitura.h"

namespace sopralis::teste {
namespace {

// Asks a cursor at each block which table holds it. The blocks of one table come one after
// another, so comparing with the last pointer collected lists each table once, in document order,
// as long as no table is nested in another. The document owns the tables, so it must outlive the
// returned pointers.
std::vector<QTextTable*> TabelasDe(const QTextDocument& d) {
  std::vector<QTextTable*> tabelas;
  for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
    QTextTable* t = QTextCursor(b).currentTable();
    if (t != nullptr && (tabelas.empty() || tabelas.back() != t)) tabelas.push_back(t);
  }
  return tabelas;
}

// O texto de uma célula, parágrafos separados por "|".
QString TextoCelula(QTextTable* t, int linha, int coluna) {
  const QTextTableCell c = t->cellAt(linha, coluna);
  QString texto;
  // The end has to be found beforehand: next() on the cell's last block would run on into the next
  // cell.
  const QTextBlock ultimo = c.lastCursorPosition().block();
  for (QTextBlock b = c.firstCursorPosition().block(); b.isValid(); b = b.next()) {
    texto += b.text();
    // Tested after the text and before the separator, so a cell of one paragraph gets no "|" and
    // one holding "um" and "dois" reads "um|dois".
    if (b == ultimo) break;
    texto += u'|';
  }
  return texto;
}

// Os parágrafos fora das tabelas.
std::vector<QString> TextoFora(const QTextDocument& d) {
  // Empty paragraphs are kept as empty strings, so a comparison also catches a paragraph too many
  // around a table.
  std::vector<QString> textos;
  for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
    if (QTextCursor(b).currentTable() == nullptr) textos.push_back(b.text());
  return textos;
}

std::unique_ptr<QTextDocument> ComTabela() {
  auto d = NovoDocumento();
  QTextCursor c(d.get());
  c.insertText(QStringLiteral("Antes"));
  QTextBlockFormat titulo;
  titulo.setProperty(MantemComOSeguinte, true);
  // Applies to the block the cursor is in, "Antes", though its text is already there. It must come
  // before insertTable, which moves the cursor into the first cell.
  c.setBlockFormat(titulo);
  QTextTableFormat f;
  f.setBorder(1);
  f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  f.setCellSpacing(0);
  f.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 100), QTextLength(QTextLength::FixedLength, 240)});
  QTextTable* t = c.insertTable(3, 2, f);
  QTextCharFormat negrito;
  negrito.setFontWeight(QFont::Bold);
  t->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("Caso"), negrito);
  t->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("Carga (kN/m)"), negrito);
  t->cellAt(1, 0).firstCursorPosition().insertText(QStringLiteral("Vento 0°"));
  t->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("-2.961"));
  // One cursor is kept for this cell so that insertBlock splits it into two paragraphs; the round
  // trip must not turn them into two cells.
  QTextCursor duas = t->cellAt(2, 0).firstCursorPosition();
  duas.insertText(QStringLiteral("um"));
  duas.insertBlock();
  // Braces and the backslash are RTF syntax and "ç" is outside ASCII, so this text survives only
  // if the writer escapes it and the reader undoes that.
  duas.insertText(QStringLiteral("dois {chave} \\ ç"));
  t->cellAt(2, 1).firstCursorPosition().insertText(QStringLiteral("€"));
  // The cursor c was left inside the table; a new one moved to the end reaches the paragraph that
  // follows it.
  QTextCursor fim(d.get());
  fim.movePosition(QTextCursor::End);
  fim.insertText(QStringLiteral("Depois"));
  return d;
}

TEST(TabelasRtf, IdaEVoltaGuardaCelulasBordasLargurasEKeepn) {
  const auto original = ComTabela();
  const QByteArray rtf = EscreveRtf(*original);
  EXPECT_TRUE(rtf.contains("\\trowd"));
  EXPECT_TRUE(rtf.contains("\\clbrdrt\\brdrs"));
  // \cellx gives the right edge of a cell, not its width, at 15 twips per unit: 100 * 15 = 1500,
  // then (100 + 240) * 15 = 5100. The newline in the pattern keeps a longer number such as 15000
  // from matching.
  EXPECT_TRUE(rtf.contains("\\cellx1500\n"));
  EXPECT_TRUE(rtf.contains("\\cellx5100\n"));
  EXPECT_TRUE(rtf.contains("\\keepn"));

  const auto lido = LeDocumento(rtf);
  const auto tabelas = TabelasDe(*lido);
  // An ASSERT, since the next line indexes the vector and must not run when it is empty.
  ASSERT_EQ(tabelas.size(), 1u);
  QTextTable* t = tabelas[0];
  ASSERT_EQ(t->rows(), 3);
  ASSERT_EQ(t->columns(), 2);
  EXPECT_EQ(TextoCelula(t, 0, 0), QStringLiteral("Caso"));
  EXPECT_EQ(TextoCelula(t, 1, 1), QStringLiteral("-2.961"));
  EXPECT_EQ(TextoCelula(t, 2, 0), QStringLiteral("um|dois {chave} \\ ç"));
  EXPECT_EQ(TextoCelula(t, 2, 1), QStringLiteral("€"));
  // Bold is checked in the header and again one row below, so that formatting leaking from cell to
  // cell shows.
  EXPECT_TRUE(FormatoEm(*lido, t->cellAt(0, 0).firstCursorPosition().position()).negrito);
  EXPECT_FALSE(FormatoEm(*lido, t->cellAt(1, 0).firstCursorPosition().position()).negrito);
  EXPECT_GT(t->format().border(), 0);
  ASSERT_EQ(t->format().columnWidthConstraints().size(), 2);
  EXPECT_DOUBLE_EQ(t->format().columnWidthConstraints()[0].rawValue(), 100);
  // The width comes back as the difference of two edges: (5100 - 1500) / 15 = 240.
  EXPECT_DOUBLE_EQ(t->format().columnWidthConstraints()[1].rawValue(), 240);
  EXPECT_EQ(TextoFora(*lido), (std::vector<QString>{QStringLiteral("Antes"), QStringLiteral("Depois")}));
  EXPECT_TRUE(MantidoComOSeguinte(lido->begin().blockFormat()));
  EXPECT_FALSE(MantidoComOSeguinte(lido->lastBlock().blockFormat()));

  // Gravar o que foi lido dá o mesmo RTF: nada cresce de uma volta a outra.
  EXPECT_EQ(EscreveRtf(*lido), EscreveRtf(*LeDocumento(EscreveRtf(*lido))));
}

// Each body must hold exactly one table, and its `celulas` must list linhas * colunas texts, empty
// cells included.
TEST(TabelasRtf, CasosDeLeitura) {
  const struct {
    const char* nome;
    const char* corpo;
    std::vector<QString> celulas;  // linha a linha, coluna a coluna
    int linhas, colunas;
    bool borda;
    std::vector<QString> fora;
  } casos[] = {
      {"como o LibreOffice", "\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell\\pard\\intbl b\\cell\\row\\pard fim\\par",
       {"a", "b"}, 1, 2, false, {"fim"}},
      {"como o Word, definição repetida no fim",
       "\\trowd\\clbrdrt\\brdrs\\brdrw10\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell"
       "\\trowd\\clbrdrt\\brdrs\\cellx1000\\cellx2000\\row\\pard fim\\par",
       {"a", "b"}, 1, 2, true, {"fim"}},
      {"duas linhas", "\\trowd\\cellx900\\pard\\intbl x\\cell\\row\\trowd\\cellx900\\pard\\intbl y\\cell\\row\\pard\\par",
       {"x", "y"}, 2, 1, false, {""}},
      {"\\cell sem \\intbl ainda é célula", "\\trowd\\cellx900\\pard c\\cell\\row\\pard d\\par", {"c"}, 1, 1, false, {"d"}},
      {"última linha sem \\row", "\\trowd\\cellx900\\pard\\intbl e\\cell\\pard depois\\par", {"e"}, 1, 1, false,
       {"depois"}},
      {"borda de parágrafo não é de célula", "\\trowd\\brdrs\\cellx900\\pard\\intbl f\\cell\\row\\pard\\par", {"f"}, 1, 1,
       false, {""}},
      {"\\brdrnone", "\\trowd\\clbrdrl\\brdrnone\\cellx900\\pard\\intbl g\\cell\\row\\pard\\par", {"g"}, 1, 1, false,
       {""}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // The space after \ansi only ends the control word; it is not text.
    const auto d = LeDocumento(QByteArray("{\\rtf1\\ansi ") + c.corpo + "}");
    const auto tabelas = TabelasDe(*d);
    // A failure here leaves the whole test, so the cases after this one do not run.
    ASSERT_EQ(tabelas.size(), 1u);
    QTextTable* t = tabelas[0];
    EXPECT_EQ(t->rows(), c.linhas);
    EXPECT_EQ(t->columns(), c.colunas);
    std::vector<QString> celulas;
    for (int l = 0; l < t->rows(); ++l)
      for (int k = 0; k < t->columns(); ++k) celulas.push_back(TextoCelula(t, l, k));
    EXPECT_EQ(celulas, c.celulas);
    // Only the presence of a border is compared, not its thickness.
    EXPECT_EQ(t->format().border() > 0, c.borda);
    // O QTextDocument sempre tem um parágrafo antes de uma tabela.
    std::vector<QString> fora{QString()};
    // A case lists just what follows its table: {"fim"} is compared as {"", "fim"}.
    fora.insert(fora.end(), c.fora.begin(), c.fora.end());
    EXPECT_EQ(TextoFora(*d), fora);
  }
}

// The tables differ in column count, so cell edges carried over from the first \trowd to the
// second would show.
TEST(TabelasRtf, DuasTabelasSeparadasPorUmParagrafo) {
  const auto d = LeDocumento(
      "{\\rtf1\\ansi \\trowd\\cellx900\\pard\\intbl a\\cell\\row\\pard meio\\par"
      "\\trowd\\cellx900\\cellx1800\\pard\\intbl b\\cell c\\cell\\row\\pard\\par}");
  const auto tabelas = TabelasDe(*d);
  ASSERT_EQ(tabelas.size(), 2u);
  EXPECT_EQ(tabelas[0]->columns(), 1);
  EXPECT_EQ(tabelas[1]->columns(), 2);
  EXPECT_EQ(TextoFora(*d), (std::vector<QString>{QString(), QStringLiteral("meio"), QString()}));
}

TEST(TabelasRtf, ColunasDemaisSaoLimitadas) {
  QByteArray rtf = "{\\rtf1\\ansi \\trowd";
  // Right edges at 20, 40, up to 10000 twips, strictly increasing.
  for (int i = 1; i <= 500; ++i) rtf += "\\cellx" + QByteArray::number(i * 20);
  rtf += "\\pard\\intbl ";
  for (int i = 0; i < 500; ++i) rtf += "x\\cell ";
  rtf += "\\row}";
  const auto d = LeDocumento(rtf);
  const auto tabelas = TabelasDe(*d);
  ASSERT_EQ(tabelas.size(), 1u);
  EXPECT_EQ(tabelas[0]->rows(), 1);
  // With one "x" in each of the first 62 columns, the 63rd takes the other 438.
  EXPECT_EQ(tabelas[0]->columns(), 63);
  // Nada se perde: o que não cabe fica na última coluna.
  EXPECT_EQ(d->toPlainText().count(u'x'), 500);
}

}  // namespace
}  // namespace sopralis::teste

namespace sopralis::teste {
namespace {

// O relatório composto leva cabeçalho e rodapé de página para quem abre o
// RTF (a Obra, a Data ou o dia da impressão, "Página N de M" em campos);
// nosso leitor não os traz para o texto.
TEST(PaginaRtf, CabecalhoERodapeDoRelatorioComposto) {
  const struct {
    const char* nome;
    // Whether the footer date property is set at all; an empty `data` still counts as set and
    // calls for the DATE field.
    bool composto;
    QString data;
    std::vector<QByteArray> contem, naoContem;
  } casos[] = {
      {"com a Data", true, QStringLiteral("01/02/2027"),
       {"{\\header", "Galp\\u227?o Norte", "{\\footer", "01/02/2027", "\\fldinst PAGE}", "\\fldinst NUMPAGES}",
        "P\\u225?gina "},
       {"DATE"}},
      {"sem Data: o dia da impressão", true, QString(), {"{\\footer", "\\fldinst DATE \\\\@ \"dd/MM/yyyy\""}, {}},
      {"documento qualquer", false, QString(), {}, {"{\\header", "{\\footer"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    auto d = NovoDocumento();
    QTextCursor(d.get()).insertText(QStringLiteral("corpo"));
    d->setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Galpão Norte"));
    if (c.composto) d->setProperty(PropriedadeDataRodape, c.data);
    const QByteArray rtf = EscreveRtf(*d);
    for (const QByteArray& t : c.contem) EXPECT_TRUE(rtf.contains(t)) << t.constData();
    for (const QByteArray& t : c.naoContem) EXPECT_FALSE(rtf.contains(t)) << t.constData();
    // Header and footer text must not come back as paragraphs of the body.
    EXPECT_EQ(TextosDosParagrafos(*LeDocumento(rtf)), std::vector<QString>{QStringLiteral("corpo")});
  }
}

}  // namespace
}  // namespace sopralis::teste

namespace sopralis::teste {
namespace {

// Uma tabela de duas linhas gravada pelo LibreOffice (de um HTML com borda).
TEST(TabelasRtf, ArquivoDoLibreOffice) {
  const auto d = LeDocumento(LeDado(QStringLiteral("libreoffice_tabela.rtf")));
  const auto tabelas = TabelasDe(*d);
  ASSERT_EQ(tabelas.size(), 1u);
  QTextTable* t = tabelas[0];
  ASSERT_EQ(t->rows(), 2);
  ASSERT_EQ(t->columns(), 2);
  EXPECT_EQ(TextoCelula(t, 0, 0), QStringLiteral("Caso"));
  EXPECT_EQ(TextoCelula(t, 0, 1), QStringLiteral("Carga (kN/m)"));
  EXPECT_EQ(TextoCelula(t, 1, 0), QStringLiteral("Vento 0°"));
  EXPECT_EQ(TextoCelula(t, 1, 1), QStringLiteral("-2.961"));
  EXPECT_GT(t->format().border(), 0);
  const std::vector<QString> fora = TextoFora(*d);
  // Guarantees that front and back are two different paragraphs; whatever lies between them is not
  // compared.
  ASSERT_GE(fora.size(), 2u);
  EXPECT_EQ(fora.front(), QStringLiteral("Antes"));
  EXPECT_EQ(fora.back(), QStringLiteral("Depois"));
}

}  // namespace
}  // namespace sopralis::teste
