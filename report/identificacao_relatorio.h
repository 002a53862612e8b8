#pragma once

// The identification of the project as the report and the printed page
// show it.

#include <QDate>
#include <QString>
#include <QStringList>

namespace sopralis {

struct Identificacao;

// The block after the report's header lines: a blank line, then one line
// per filled field ("Obra: ...", "Responsável técnico: ..."), in the order
// of the dialog; the line breaks of the observations stay inside their
// paragraph. Nothing at all for an empty identification.
QStringList LinhasIdentificacao(const Identificacao& identificacao);

// What the printed pages carry: the Obra in the header and the Data in the
// footer, or the day of printing when the Data is empty.
struct Paginacao {
  QString obra;
  QString data;
};

QString DataDoRodape(const QString& data, const QDate& hoje);

}  // namespace sopralis

class QTextDocument;

namespace sopralis {

// The header and footer texts go with the document the report window shows,
// so that printing, the preview and the PDF find them; a document read from
// a file has none (an empty Obra and the day of printing).
void DefinePaginacao(QTextDocument& documento, const Paginacao& paginacao);
Paginacao PaginacaoDe(const QTextDocument& documento);

}  // namespace sopralis
