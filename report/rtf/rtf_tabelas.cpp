/*
 * Carries tables between RTF and Qt in both directions. For writing, DefinicaoLinha turns a
 * QTextTable's format into the definition of one row. For reading, LeitorTabelas follows the
 * control words, gives paragraphs their table, row and column, and stores each row's definition
 * when the row ends; MontaTabela later builds the QTextTable from those positions. A cell's border
 * words must come before its LimiteCelula, which closes the cell.
 */
#include "report/rtf/rtf_tabelas.h"

#include <QTextCursor>
#include <QTextTable>
#include <algorithm>
#include <map>
#include <utility>

#include "report/rtf/rtf_unidades.h"

namespace sopralis::rtf {

namespace {

// O Word aceita 63 células por linha; uma tabela lida não passa disso nem
// de um número razoável de linhas, para que um arquivo hostil não crie
// milhões de células.
constexpr int kMaximoColunas = 63;
// Posiciona also uses this as the limit on the number of tables.
constexpr int kMaximoLinhas = 10000;
constexpr int kMaximoTwips = 31680;  // 22 polegadas
constexpr int kMinimoColunaTwips = 150;

constexpr const char* kBordas =
    "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10";

// Percentages are taken from the table's own width, not the page's. Columns without a width share
// what is left: with 9000 twips in total and one column of 3000, two free ones get (9000 - 3000) /
// 2 = 3000 each.
std::vector<int> LargurasTwips(const QTextTable& tabela) {
  const QTextTableFormat formato = tabela.format();
  const int colunas = tabela.columns();
  int total = kLarguraTextoTwips;
  if (formato.width().type() == QTextLength::PercentageLength)
    total = static_cast<int>(formato.width().rawValue() * kLarguraTextoTwips / 100.0);
  else if (formato.width().type() == QTextLength::FixedLength)
    total = PixelsParaTwips(formato.width().rawValue());
  const QList<QTextLength> restricoes = formato.columnWidthConstraints();
  // -1 marks a column without a width; 0 is a known width, raised to the minimum later.
  std::vector<int> larguras(static_cast<std::size_t>(colunas), -1);
  int conhecidas = 0, livres = 0;
  for (int c = 0; c < colunas; ++c) {
    const QTextLength l = c < restricoes.size() ? restricoes[c] : QTextLength();
    int& w = larguras[static_cast<std::size_t>(c)];
    if (l.type() == QTextLength::FixedLength) w = PixelsParaTwips(l.rawValue());
    if (l.type() == QTextLength::PercentageLength) w = static_cast<int>(l.rawValue() * total / 100.0);
    if (w >= 0)
      conhecidas += w;
    else
      ++livres;
  }
  for (int& w : larguras) {
    // When the known widths exceed the total, the share is negative and the minimum takes over, so
    // the columns may add up to more than the total.
    if (w < 0) w = livres > 0 ? std::max(kMinimoColunaTwips, (total - conhecidas) / livres) : kMinimoColunaTwips;
    w = std::max(w, kMinimoColunaTwips);
  }
  return larguras;
}

}  // namespace

QByteArray DefinicaoLinha(const QTextTable& tabela, int linha) {
  const QTextTableFormat formato = tabela.format();
  const bool borda = formato.border() > 0 && formato.borderStyle() != QTextFrameFormat::BorderStyle_None;
  QByteArray saida = "\\trowd\\trgaph70\\trleft0";
  if (linha < formato.headerRowCount()) saida += "\\trhdr";
  saida += '\n';
  int direita = 0;
  for (const int largura : LargurasTwips(tabela)) {
    // \cellx gives the right edge, not the width: columns of 3000, 3000 and 2000 are written as
    // 3000, 6000 and 8000.
    direita += largura;
    if (borda) saida += kBordas;
    saida += "\\cellx" + QByteArray::number(direita) + '\n';
  }
  return saida;
}

void LeitorTabelas::DefineLinha() {
  definicao_ = LinhaLida{};
  esperandoEstilo_ = false;
  bordaPendente_ = false;
}

void LeitorTabelas::BordaCelula() { esperandoEstilo_ = true; }

void LeitorTabelas::EstiloBorda(bool visivel) {
  if (!esperandoEstilo_) return;  // borda de parágrafo ou de linha: não é da célula
  // One visible side is enough to give the cell a border, and a later side without a line does not
  // undo it.
  bordaPendente_ = bordaPendente_ || visivel;
  esperandoEstilo_ = false;
}

void LeitorTabelas::LimiteCelula(int twips) {
  // Cells past the limit are dropped, but the border state is still cleared below so that it
  // cannot leak into the next definition.
  if (static_cast<int>(definicao_.celulas.size()) < kMaximoColunas)
    definicao_.celulas.push_back({std::clamp(twips, 0, kMaximoTwips), bordaPendente_});
  bordaPendente_ = false;
  esperandoEstilo_ = false;
}

std::optional<PosicaoCelula> LeitorTabelas::Posiciona(bool dentroTabela, DocumentoLido& documento) {
  // A paragraph outside a table ends the current one, first closing a row that has content but no
  // \row. Once the table limit is reached, cell paragraphs become ordinary ones.
  if (!dentroTabela || (tabela_ < 0 && documento.tabelas.size() >= static_cast<std::size_t>(kMaximoLinhas))) {
    if (tabela_ >= 0) {
      if (linhaTemConteudo_) FimLinha(documento);
      tabela_ = -1;
    }
    return std::nullopt;
  }
  if (tabela_ < 0) {
    documento.tabelas.emplace_back();
    tabela_ = static_cast<int>(documento.tabelas.size()) - 1;
    linha_ = 0;
    coluna_ = 0;
  }
  linhaTemConteudo_ = true;
  // The position stays the same until FimCelula, so several paragraphs can belong to one cell.
  return PosicaoCelula{tabela_, linha_, coluna_};
}

void LeitorTabelas::FimCelula() {
  // At the last column the index stays put, so the text of surplus cells gathers there instead of
  // being lost.
  if (tabela_ >= 0 && coluna_ < kMaximoColunas - 1) ++coluna_;
}

void LeitorTabelas::FimLinha(DocumentoLido& documento) {
  if (tabela_ < 0) return;
  std::vector<LinhaLida>& linhas = documento.tabelas[static_cast<std::size_t>(tabela_)].linhas;
  if (linhas.size() <= static_cast<std::size_t>(linha_)) linhas.resize(static_cast<std::size_t>(linha_) + 1);
  // The definition is copied, not cleared: a row without its own \trowd takes over the previous
  // one.
  linhas[static_cast<std::size_t>(linha_)] = definicao_;
  if (linha_ < kMaximoLinhas - 1) ++linha_;
  coluna_ = 0;
  linhaTemConteudo_ = false;
}

// Every paragraph from inicio up to fim must have celula set and belong to this table.
void MontaTabela(const TabelaLida& tabela, const std::vector<ParagrafoLido>& paragrafos, std::size_t inicio,
                 std::size_t fim, QTextCursor& cursor, const PreenchimentoParagrafo& preenche) {
  // The size comes from the paragraphs' positions too, as rows may hold more cells than their
  // definition names.
  int linhas = 1, colunas = 1;
  for (std::size_t i = inicio; i < fim; ++i) {
    linhas = std::max(linhas, paragrafos[i].celula->linha + 1);
    colunas = std::max(colunas, paragrafos[i].celula->coluna + 1);
  }
  const LinhaLida* modelo = nullptr;  // a primeira linha que define células
  bool borda = false;
  for (const LinhaLida& l : tabela.linhas) {
    if (modelo == nullptr && !l.celulas.empty()) modelo = &l;
    for (const CelulaDefinida& c : l.celulas) borda = borda || c.borda;
  }
  if (modelo != nullptr) colunas = std::max(colunas, static_cast<int>(modelo->celulas.size()));
  colunas = std::min(colunas, kMaximoColunas);

  QTextTableFormat formato;
  formato.setCellSpacing(0);
  formato.setCellPadding(2);
  formato.setBorderCollapse(true);
  formato.setAlignment(Qt::AlignLeft);
  formato.setBorder(borda ? 1 : 0);
  formato.setBorderStyle(borda ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None);
  if (borda) formato.setBorderBrush(Qt::black);
  // Widths are applied only when the model row covers all columns; otherwise Qt divides the space.
  if (modelo != nullptr && static_cast<int>(modelo->celulas.size()) == colunas) {
    QList<QTextLength> larguras;
    int esquerda = 0;
    for (const CelulaDefinida& c : modelo->celulas) {
      // Edges 3000, 2000 and 5000 give widths of 3000, 150 and 2000 twips: an edge that goes back
      // gets the minimum and does not move esquerda.
      larguras << QTextLength(QTextLength::FixedLength, TwipsParaPixels(std::max(c.direita - esquerda, kMinimoColunaTwips)));
      esquerda = std::max(esquerda, c.direita);
    }
    formato.setColumnWidthConstraints(larguras);
  }

  QTextTable* qt = cursor.insertTable(linhas, colunas, formato);
  std::map<std::pair<int, int>, bool> preenchidas;
  for (std::size_t i = inicio; i < fim; ++i) {
    const PosicaoCelula& p = *paragrafos[i].celula;
    const int coluna = std::min(p.coluna, colunas - 1);
    QTextCursor celula = qt->cellAt(p.linha, coluna).lastCursorPosition();
    // A new Qt cell already has an empty block, so the first paragraph fills it and later ones add
    // their own.
    bool& jaTem = preenchidas[{p.linha, coluna}];
    preenche(celula, paragrafos[i], !jaTem);
    jaTem = true;
  }
  // Qt keeps a block after the table; the cursor is left there for the next paragraph.
  cursor = qt->lastCursorPosition();
  cursor.movePosition(QTextCursor::NextBlock);
}

}  // namespace sopralis::rtf
