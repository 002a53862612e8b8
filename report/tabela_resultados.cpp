/*
 * Turns a calculated project into tables of finished text and gives them out as tab-separated
 * text, HTML, clipboard data or tables of a document. MontaTabelaResultados fills one model, with
 * MontaPorticos adding the envelope and the frame lines; the numbers get their decimals and
 * separator there, so the outputs only arrange strings. The outputs keep one order: factors,
 * loads, envelope, frame lines, then the findings if there are any. When writing a document, the
 * steps share the cursor, and each must leave it where the next one writes.
 */
#include "report/tabela_resultados.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextCursor>
#include <QTextTable>
#include <QVector>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/casos.h"
#include "engine/cpi_caso.h"
#include "engine/cpi_direcoes.h"
#include "engine/erros.h"
#include "engine/formata_fixo.h"
#include "engine/porticos.h"
#include "engine/projeto.h"
#include "engine/unidades.h"
#include "report/formato_relatorio.h"
#include "report/rtf/formato_bloco.h"

namespace sopralis {

namespace {

// Indexed by member number, so the order must follow Elemento: the loads' table and the envelope
// both take their labels from here, and a swapped entry would put a name on another member's
// numbers.
constexpr const char* kElemento[NumElementos] = {"q1 água esquerda", "q2 água direita", "q3 parede esquerda",
                                                 "q4 parede direita"};

// The captions of the loads' tables: the frame of the first strip, the
// envelope and every frame line.
constexpr const char* kLegendaCargas =
    "Cargas no pórtico da primeira faixa, largura p, junto à empena de barlavento (+ pressão, − sucção)";
constexpr const char* kLegendaEnvoltoria = "Envoltória das cargas em todos os pórticos (kN/m)";
constexpr const char* kLegendaPorticos =
    "Cargas em cada pórtico, de x = 0 na empena C; o pórtico visto com a parede A à esquerda (kN/m)";

// Text from the model may hold <, > or &; escaped, it shows as written instead of being read as
// markup.
QString Html(const QString& texto) { return texto.toHtmlEscaped(); }

// Header and rows are written cell by cell as they come, with no padding: a row shorter than the
// header gives a shorter row of HTML.
QString TabelaHtml(const QStringList& cabecalho, const QList<QStringList>& linhas) {
  QString t = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<tr>");
  for (const QString& c : cabecalho) t += QStringLiteral("<th>") + Html(c) + QStringLiteral("</th>");
  t += QStringLiteral("</tr>\n");
  for (const QStringList& linha : linhas) {
    t += QStringLiteral("<tr>");
    for (const QString& c : linha) t += QStringLiteral("<td>") + Html(c) + QStringLiteral("</td>");
    t += QStringLiteral("</tr>\n");
  }
  return t + QStringLiteral("</table>\n");
}

// One table of the document, with a border around every cell and the
// header row repeated on a new page. Column widths in per cent.
void InsereTabela(QTextCursor& cursor, const QStringList& cabecalho, const QList<QStringList>& linhas,
                  const QList<double>& larguras, bool inteira = true) {
  // The format is complete before insertTable takes it, since the column constraints and the
  // repeated header belong to the whole table and not to its cells.
  QTextTableFormat formato;
  formato.setBorder(1);
  formato.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  formato.setBorderBrush(Qt::black);
  formato.setBorderCollapse(true);
  formato.setCellSpacing(0);
  formato.setCellPadding(2);
  formato.setHeaderRowCount(1);
  formato.setAlignment(Qt::AlignLeft);
  // The table takes the sum of the widths of the text's width; each column
  // its share of the table.
  double total = 0;
  for (double l : larguras) total += l;
  QVector<QTextLength> colunas;
  // The widths are shares of the text's width, rescaled here to shares of the table. For {18, 14,
  // 18} the total is 50, so the table takes 50 per cent of the text and its columns 36, 28 and 36
  // per cent of the table. Give one width for each header cell.
  for (double l : larguras) colunas << QTextLength(QTextLength::PercentageLength, l * 100 / total);
  formato.setColumnWidthConstraints(colunas);
  formato.setWidth(QTextLength(QTextLength::PercentageLength, total));

  // Row 0 is the header, so table row l shows linhas[l - 1]; with no data rows the table is the
  // header alone.
  const int numLinhas = static_cast<int>(linhas.size()) + 1;
  const int numColunas = static_cast<int>(cabecalho.size());
  QTextTable* tabela = cursor.insertTable(numLinhas, numColunas, formato);
  QTextCharFormat negrito;
  negrito.setFontWeight(QFont::Bold);
  for (int l = 0; l < numLinhas; ++l) {
    for (int c = 0; c < numColunas; ++c) {
      QTextCursor celula = tabela->cellAt(l, c).firstCursorPosition();
      // QStringList::value gives an empty string past the end, so a row with too few cells leaves
      // blanks instead of reading out of range.
      const QString texto = l == 0 ? cabecalho.value(c) : linhas[l - 1].value(c);
      celula.insertText(texto, l == 0 ? negrito : QTextCharFormat());
      // Every row but the last stays with the next one: the table is not
      // split from its caption nor, when it fits, across two pages. A table
      // longer than a page keeps only its header with the first row.
      if (inteira ? l + 1 < numLinhas : l == 0 && numLinhas > 1) {
        // Starts from the format the cell already has, so only this property is added. With four
        // rows and inteira set, rows 0 to 2 get it and row 3 does not, which leaves the table free
        // of the paragraph after it.
        QTextBlockFormat manter = celula.blockFormat();
        manter.setProperty(MantemComOSeguinte, true);
        celula.setBlockFormat(manter);
      }
    }
  }
  // The block after the last cell's block is the paragraph that follows the table. The cursor is
  // the caller's own, passed by reference, so the next caption is written there and not inside the
  // last cell.
  cursor = tabela->lastCursorPosition();
  cursor.movePosition(QTextCursor::NextBlock);
}

}  // namespace

namespace {

void MontaPorticos(TabelaResultados& t, const Projeto& p, char separador,
                   const std::function<QString(double, int)>& N) {
  const auto NomeDoCaso = [separador](const CasoPortico& caso) {
    return QString::fromStdString(NomeDoCasoPortico(caso, separador));
  };
  std::vector<LinhaPortico> porticos;
  try {
    // If this throws, porticos stays empty and the code below goes on with the empty list: the
    // headers are still set and the loop over the groups has no frame to show.
    porticos = CalculaPorticos(p);
  } catch (const ErroSopralis&) {
    // Loads that cannot be formed: no frame line to show.
  }
  t.cabecalhoEnvoltoria = {
      QStringLiteral("Elemento"), QStringLiteral("Pressão máx. (kN/m)"), QStringLiteral("Pórtico"),
      QStringLiteral("Caso"),     QStringLiteral("Sucção máx. (kN/m)"),  QStringLiteral("Pórtico"),
      QStringLiteral("Caso")};
  const Envoltoria env = CalculaEnvoltoria(porticos);
  // Gives the two cells, frame and case, that follow an extreme in the envelope. Frames count from
  // 1, with 0 for no frame, while cases count from 0: portico 3 reads porticos[2], but caso 2
  // reads casos[2].
  const auto onde = [&](int portico, int caso) -> QStringList {
    if (portico == 0) return {QStringLiteral("—"), QStringLiteral("—")};
    const LinhaPortico& l = porticos[static_cast<std::size_t>(portico - 1)];
    return {QStringLiteral("%1 (x = %2 m)").arg(portico).arg(N(l.x, 2)),
            NomeDoCaso(l.casos[static_cast<std::size_t>(caso)])};
  };
  for (int e = 0; e < NumElementos; ++e) {
    const ExtremoMembro& m = env[static_cast<std::size_t>(e)];
    // The row must match the seven headers above: the member, then value, frame and case for the
    // pressure, then the same three for the suction. onde has to return two cells even when there
    // is no frame, or the suction would move under the wrong header.
    t.envoltoria.append(QStringList{QString::fromUtf8(kElemento[e]), N(m.pressaoMax, 2)} +
                        onde(m.porticoPressao, m.casoPressao) + QStringList{N(m.succaoMax, 2)} +
                        onde(m.porticoSuccao, m.casoSuccao));
  }

  t.cabecalhoPorticos = {QStringLiteral("Pórticos"),  QStringLiteral("Caso"),
                         QStringLiteral("q1 (kN/m)"), QStringLiteral("q2 (kN/m)"),
                         QStringLiteral("q3 (kN/m)"), QStringLiteral("q4 (kN/m)")};
  for (const GrupoPorticos& g : AgrupaPorticos(porticos)) {
    // Both indexes count from 0 and the last one is included, hence the + 1 in the text: primeiro
    // 5 and ultimo 7 print as "Pórticos 6 a 8", with the x of porticos[5] and porticos[7].
    const std::size_t i = static_cast<std::size_t>(g.primeiro), fim = static_cast<std::size_t>(g.ultimo);
    const QString grupo = fim == i
                              ? QStringLiteral("Pórtico %1 (x = %2 m)").arg(i + 1).arg(N(porticos[i].x, 2))
                              : QStringLiteral("Pórticos %1 a %2 (x = %3 a %4 m)")
                                    .arg(i + 1)
                                    .arg(fim + 1)
                                    .arg(N(porticos[i].x, 2), N(porticos[fim].x, 2));
    // The first frame stands for its group, so the loads printed are right for the others only
    // because a group holds frames of equal loads.
    const LinhaPortico& l = porticos[i];
    // Goes up to numCasos and not to the size of casos, as only that many entries count for this
    // frame.
    for (int c = 0; c < l.numCasos; ++c) {
      const CasoPortico& caso = l.casos[static_cast<std::size_t>(c)];
      // The group is named on its first row only; the rows below keep an empty first cell so that
      // the case and the loads stay in their columns.
      QStringList linha = {c == 0 ? grupo : QString(), NomeDoCaso(caso)};
      for (double carga : caso.cargas) linha << N(carga, 2);
      t.porticos.append(linha);
    }
  }
}

}  // namespace

// Sets each header next to its rows, in the same cell order, because the outputs pair them by
// position only. The findings are copied in as they come.
TabelaResultados MontaTabelaResultados(const Projeto& p, char separador, const QStringList& constatacoes) {
  // Decimals as everywhere in the memo (engine/digitos.h): S 4, Vk 2, q 4,
  // coefficients 3, loads 2.
  const auto N = [separador](double x, int decimais) {
    return QString::fromStdString(FormataFixo(x, 8, decimais, separador));
  };
  TabelaResultados t;
  const QString adimensional = QStringLiteral("adimensional");
  t.cabecalhoFatores = {QStringLiteral("Grandeza"), QStringLiteral("Valor"), QStringLiteral("Unidade")};
  // With two classes each wind has its S2, Vk and q, named by the wind.
  const bool duasClasses = p.ClasseVento0 != p.Classe;
  const auto nome = [&](const char* grandeza, const char* vento) {
    // The wind is added to the name only when there are two classes; with one class "S2" stands
    // alone, as the value serves both winds.
    return duasClasses ? QString::fromUtf8(grandeza) + QString::fromUtf8(vento) : QString::fromUtf8(grandeza);
  };
  const char* const atravessado = " (vento 90°)";
  const char* const aoLongo = " (vento 0°)";
  t.fatores = {{QStringLiteral("S1"), N(p.S1, 4), adimensional},
               {nome("S2", atravessado), N(p.S2, 4), adimensional}};
  if (duasClasses) t.fatores.append({nome("S2", aoLongo), N(p.S2Vento0, 4), adimensional});
  t.fatores.append({QStringLiteral("S3"), N(p.S3, 4), adimensional});
  t.fatores.append({nome("Vk", atravessado), N(p.Vk, 2), QStringLiteral("m/s")});
  if (duasClasses) t.fatores.append({nome("Vk", aoLongo), N(p.VkVento0, 2), QStringLiteral("m/s")});
  t.fatores.append({nome("q", atravessado), N(p.q, 4), QStringLiteral("kN/m²")});
  // Converted from the unrounded p.q and not from the four decimals of the row above, so the two
  // rows may differ in the last digit if one is converted by hand.
  t.fatores.append({nome("q", atravessado), N(KNParaKgf(p.q), 2), QStringLiteral("kgf/m²")});
  if (duasClasses) {
    t.fatores.append({nome("q", aoLongo), N(p.qVento0, 4), QStringLiteral("kN/m²")});
    t.fatores.append({nome("q", aoLongo), N(KNParaKgf(p.qVento0), 2), QStringLiteral("kgf/m²")});
  }
  t.cabecalhoCargas = {QStringLiteral("Caso"),         QStringLiteral("Cpi"),
                       QStringLiteral("Elemento"),     QStringLiteral("Cpe − Cpi"),
                       QStringLiteral("Carga (kN/m)"), QStringLiteral("Carga (kgf/m)")};
  // Case and Cpi are repeated on each member's row, unlike the blank cells of the frame lines, so
  // a row of this table can be read, sorted or filtered by itself.
  for (int caso = 0; caso < NumCasos; ++caso) {
    const QString nomeCaso = QString::fromStdString(NomeDoCaso(p, caso));
    const QString cpi = N(CpiDoCaso(p, static_cast<Caso>(caso)), 3);
    for (int membro = 0; membro < NumElementos; ++membro) {
      const std::size_t i = static_cast<std::size_t>(caso), j = static_cast<std::size_t>(membro);
      // CoefComb and EsforcoPortico are read with the same pair, case then member, which keeps the
      // coefficient and the load of a row together.
      const double carga = p.EsforcoPortico[i][j];
      t.cargas.append({nomeCaso, cpi, QString::fromUtf8(kElemento[membro]), N(p.CoefComb[i][j], 3),
                       N(carga, 2), N(KNParaKgf(carga), 2)});
    }
  }
  MontaPorticos(t, p, separador, N);
  t.constatacoes = constatacoes;
  return t;
}

// A blank line parts one table from the next and no caption is written, so the header rows tell
// the tables apart.
QString TabelaParaTsv(const TabelaResultados& t) {
  QString tsv;
  const auto linha = [&tsv](const QStringList& celulas) { tsv += celulas.join(QLatin1Char('\t')) + '\n'; };
  linha(t.cabecalhoFatores);
  for (const QStringList& l : t.fatores) linha(l);
  tsv += '\n';
  linha(t.cabecalhoCargas);
  for (const QStringList& l : t.cargas) linha(l);
  tsv += '\n';
  linha(t.cabecalhoEnvoltoria);
  for (const QStringList& l : t.envoltoria) linha(l);
  tsv += '\n';
  linha(t.cabecalhoPorticos);
  for (const QStringList& l : t.porticos) linha(l);
  if (!t.constatacoes.isEmpty()) {
    tsv += '\n';
    // Each finding is a row of one cell, in the first column.
    for (const QString& c : t.constatacoes) linha({c});
  }
  return tsv;
}

// The captions are plain paragraphs before their tables; the factors come first and have none
// here, while InsereTabelaResultados gives them one.
QString TabelaParaHtml(const TabelaResultados& t) {
  QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>\n");
  html += TabelaHtml(t.cabecalhoFatores, t.fatores);
  html += QStringLiteral("<p>") + Html(QString::fromUtf8(kLegendaCargas)) + QStringLiteral("</p>\n");
  html += TabelaHtml(t.cabecalhoCargas, t.cargas);
  html += QStringLiteral("<p>") + Html(QString::fromUtf8(kLegendaEnvoltoria)) + QStringLiteral("</p>\n");
  html += TabelaHtml(t.cabecalhoEnvoltoria, t.envoltoria);
  html += QStringLiteral("<p>") + Html(QString::fromUtf8(kLegendaPorticos)) + QStringLiteral("</p>\n");
  html += TabelaHtml(t.cabecalhoPorticos, t.porticos);
  if (!t.constatacoes.isEmpty()) {
    html += QStringLiteral("<ul>\n");
    for (const QString& c : t.constatacoes)
      html += QStringLiteral("<li>") + Html(c) + QStringLiteral("</li>\n");
    html += QStringLiteral("</ul>\n");
  }
  return html + QStringLiteral("</body></html>\n");
}

// The caller owns the object returned until it hands it to something that takes it over, as the
// clipboard does.
QMimeData* TabelaParaAreaDeTransferencia(const TabelaResultados& tabela) {
  auto* dados = new QMimeData;
  dados->setText(TabelaParaTsv(tabela));
  dados->setHtml(TabelaParaHtml(tabela));
  return dados;
}

void CopiaTabela(const TabelaResultados& tabela) {
  QClipboard* area = QGuiApplication::clipboard();
  // Leaves before the data are made, as there would be no clipboard to take ownership of them.
  if (area == nullptr) return;
  area->setMimeData(TabelaParaAreaDeTransferencia(tabela));
}

// Each round writes the caption, marks it and then inserts the table. InsereTabela leaves the
// cursor in the paragraph after the table, and that paragraph becomes the next caption, so the
// order of these calls matters.
void InsereTabelaResultados(QTextCursor& cursor, const TabelaResultados& t) {
  cursor.insertText(QStringLiteral("Fatores, velocidade característica e pressão dinâmica"));
  Destaca(cursor, Destaque::Legenda);
  InsereTabela(cursor, t.cabecalhoFatores, t.fatores, {18, 14, 18});
  // The paragraph after a table is the caption of the next one.
  cursor.insertText(QString::fromUtf8(kLegendaCargas), QTextCharFormat());
  Destaca(cursor, Destaque::Legenda);
  InsereTabela(cursor, t.cabecalhoCargas, t.cargas, {13, 9, 27, 13, 17, 18});
  cursor.insertText(QString::fromUtf8(kLegendaEnvoltoria), QTextCharFormat());
  Destaca(cursor, Destaque::Legenda);
  InsereTabela(cursor, t.cabecalhoEnvoltoria, t.envoltoria, {17, 11, 14, 20, 11, 14, 20});
  cursor.insertText(QString::fromUtf8(kLegendaPorticos), QTextCharFormat());
  Destaca(cursor, Destaque::Legenda);
  // The frame lines can outgrow a page, so inteira is false: only the header is tied to the first
  // row and the table may break between the others.
  InsereTabela(cursor, t.cabecalhoPorticos, t.porticos, {30, 25, 11, 11, 11, 11}, false);
  for (const QString& c : t.constatacoes) {
    cursor.insertText(c, QTextCharFormat());
    // Opens a fresh paragraph with default formats after each finding, so the next text starts
    // plain and the cursor ends in an empty paragraph.
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
  }
}

}  // namespace sopralis
