#pragma once

// The pages' read-only tables of results: made, and filled from rows of text.

#include <QList>
#include <QStringList>

class QTableWidget;
class QWidget;

namespace sopralis {

// A read-only table of results named `nome`: no editing, a contiguous
// selection to copy from, no row numbers, rows of AlturaLinhaGrade pixels,
// the pages' 8-point font. The callers size it and set its heading.
inline constexpr int AlturaLinhaGrade = 19;
QTableWidget* NovaGrade(QWidget* pai, const char* nome);

// Replaces the table's contents with the heading and the rows given, each
// number aligned to the right so that its decimals line up, every other
// text to the left; the columns then take the width of what they hold.
void PreencheGrade(QTableWidget& grade, const QStringList& cabecalho, const QList<QStringList>& linhas);

}  // namespace sopralis
