#pragma once

// Filling the pages' read-only tables of results from rows of text.

#include <QList>
#include <QStringList>

class QTableWidget;

namespace sopralis {

// Replaces the table's contents with the heading and the rows given, each
// number aligned to the right so that its decimals line up, every other
// text to the left; the columns then take the width of what they hold.
void PreencheGrade(QTableWidget& grade, const QStringList& cabecalho, const QList<QStringList>& linhas);

}  // namespace sopralis
