#pragma once

// Tables inside tables. Qt lays out a table in a table at about twice the
// cost of the table it holds, so twenty levels of them in a few hundred
// bytes of HTML keep the report window laid out for seconds. A report of
// this program nests none; the levels beyond a few are only ever such a
// file.

#include <QTextDocument>

namespace sopralis {

// How deep tables may nest in an imported report.
inline constexpr int ProfundidadeMaximaTabelas = 8;

// The deepest nesting of tables in the document (0 without tables).
int ProfundidadeTabelas(const QTextDocument& documento);

// Each table deeper than ProfundidadeMaximaTabelas becomes its text, one
// cell a paragraph, in its place; its pictures go. Returns whether any did.
bool AchataTabelasFundas(QTextDocument& documento);

}  // namespace sopralis
