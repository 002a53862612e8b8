#pragma once

// The results of a project as a table: the factors, Vk and q, and for each
// load case its Cpi, the net coefficients (Cpe - Cpi) and the frame loads of
// the four members in kN/m and kgf/m. One model, shown on the "Resultados"
// page, put on the clipboard (tab-separated text and HTML) and written at
// the end of the report, so the three never differ.

#include <QList>
#include <QString>
#include <QStringList>

class QMimeData;
class QTextCursor;

namespace sopralis {

struct Projeto;

struct TabelaResultados {
  // Quantity, value, unit: S1, S2, S3, Vk, q in kN/m² and in kgf/m².
  QStringList cabecalhoFatores;
  QList<QStringList> fatores;
  // Case, Cpi, member, Cpe - Cpi, load in kN/m, load in kgf/m: four members
  // for each of the four cases, in the orders of Caso and Elemento.
  QStringList cabecalhoCargas;
  QList<QStringList> cargas;
  // Over every frame line and case: for each member its largest pressure
  // and largest suction, with the frame and the case.
  QStringList cabecalhoEnvoltoria;
  QList<QStringList> envoltoria;
  // Every frame line and case, frames of equal loads in one group: the
  // group ("Pórticos 6 a 8 (x = 25,00 a 35,00 m)") on its first row.
  QStringList cabecalhoPorticos;
  QList<QStringList> porticos;
  // What the check of the internal coefficients found, one text each.
  QStringList constatacoes;
};

// Every number with the given decimal separator: the factors and the
// coefficients with two decimals, the loads and q in kN with three, those
// in kgf with two.
TabelaResultados MontaTabelaResultados(const Projeto& projeto, char separador,
                                       const QStringList& constatacoes = {});

// Tab-separated, one row a line (LF): the factors with their header, a blank
// line, the loads with their header, the envelope and the frame lines in
// the same way, and the findings after a blank line when there are any.
// Pastes into a spreadsheet as cells.
QString TabelaParaTsv(const TabelaResultados& tabela);
// The same as two HTML tables with borders, and the findings as a list.
QString TabelaParaHtml(const TabelaResultados& tabela);
// Both, for the clipboard (text/plain and text/html).
QMimeData* TabelaParaAreaDeTransferencia(const TabelaResultados& tabela);
// Replaces the clipboard with the table. Without a clipboard nothing happens.
void CopiaTabela(const TabelaResultados& tabela);

// Writes the table at the cursor as real tables of the document, each with
// a caption kept on its page, header rows in bold and repeated on a new
// page, and the findings as lines after them. The cursor ends in the empty
// paragraph after the last table (or the last finding).
void InsereTabelaResultados(QTextCursor& cursor, const TabelaResultados& tabela);

}  // namespace sopralis
