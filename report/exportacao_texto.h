#pragma once

// What the exports that write text (HTML, Markdown, plain text and the
// OpenDocument XML) write from. A report's text comes from the user (the
// identification, the editing) and from files (a report opened): every
// piece of it is written as text, never as markup of the format written.
// Qt escapes the text of HTML paragraphs but not the title, nor the names
// of fonts inside style attributes, and its Markdown writer escapes
// nothing; so the exports write a cleaned copy and escape what Qt leaves.

#include <QString>
#include <memory>

class QTextDocument;

namespace sopralis {

// A copy of the document for an export:
// - every picture held by the copy under its name (a placeholder for one
//   left out), so that no writer goes looking for a file; with
//   `imagensComoDados` the names become data: URLs, and a placeholder
//   keeps the name it stands for as its alternative text;
// - control characters shown (SemControles), in the text and the title;
// - font names without quotes, semicolons, braces or angle brackets, which
//   would close the CSS string Qt writes them into;
// - no background pictures other than data: URLs, and no list number
//   prefix or suffix that could close a style attribute;
// - links only to http, https, ftp, mailto, file or relative addresses:
//   a javascript: link keeps its text and loses the link.
std::unique_ptr<QTextDocument> CopiaParaExportar(const QTextDocument& documento, bool imagensComoDados);

// Control characters other than tab and line feed as visible ones: C0 and
// DEL as their Unicode control pictures (ESC as "␛"), C1 as "�". A report
// exported as text then cannot move a terminal's cursor, ring its bell or
// forge a line with a bare carriage return.
QString SemControles(QString texto);

// The HTML of the report: Qt's HTML of the cleaned copy, its pictures as
// data: URLs, with the title (the Obra) escaped.
QString HtmlDoRelatorio(const QTextDocument& documento);

}  // namespace sopralis
