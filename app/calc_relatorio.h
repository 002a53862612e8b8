#pragma once

// Writing the composed report of a batch run to a file, in the format that
// the file's extension names.

#include <QPageLayout>
#include <QString>
#include <QStringList>

class QTextDocument;

namespace sopralis {

// Whether some export format of the report window writes this extension.
bool ExtensaoDeRelatorio(const QString& saida);

// The extensions that can be written, for the usage message.
QStringList ExtensoesDeRelatorio();

// The report file of `arquivoSld`: `saida` itself for a single project;
// with several, the project's base name before the extension
// ("rel.pdf" + "dir/a.sld" -> "rel-a.pdf"). `usados` keeps the names given
// so far, so that two projects with the same base name do not share a file
// ("rel-a-2.pdf").
QString NomeRelatorio(const QString& saida, const QString& arquivoSld, bool varios, QStringList& usados);

// Whether the format of `saida` only prints the report (PDF): its pictures
// then go from their drawings, and the document needs no print-quality
// bitmaps.
bool RelatorioSoImpresso(const QString& saida);
// Writes the document with the page settings given; the file is replaced
// only once it is complete. Throws std::exception with the reason.
void GravaRelatorio(const QTextDocument& documento, const QPageLayout& pagina, const QString& saida);

}  // namespace sopralis
