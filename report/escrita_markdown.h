#pragma once

// The report as Markdown (CommonMark with GitHub's tables, strikethrough
// and autolinks, the dialect Qt reads back).
//
// Qt's own writer copies the text as it is: an Obra "<script>" or
// "[x](javascript:...)" came out as live HTML or a link. Here every text
// of the document is escaped: "<", ">" and "&" as entities, so no HTML
// tag is ever written; the ASCII punctuation Markdown gives a meaning to
// with a backslash; and at the start of a line what would open a block (a
// list, a heading, a quote, an indented code block). Headings, lists,
// quotes, bold, italic, strikethrough, links, pictures and tables are
// written in Markdown's own syntax; a line break inside a paragraph is a
// hard break. Nothing is wrapped.

#include <QString>

class QTextDocument;

namespace sopralis {

// The document as Markdown. Pictures are written under the names they
// have: give it a copy whose pictures are data: URLs (CopiaParaExportar).
QString EscreveMarkdown(const QTextDocument& documento);

}  // namespace sopralis
