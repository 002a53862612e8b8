#pragma once

// Printing of the report: the page settings the window starts with and the
// drawing of a document over the printable area of each page.

#include <QMarginsF>
#include <QSizeF>
#include <memory>

class QPagedPaintDevice;
class QPrinter;
class QTextDocument;

namespace sopralis {

// Page margins of the report at the first page setup of a run (mm):
// left, top, right, bottom.
inline const QMarginsF MargensIniciaisMm{25, 30, 15, 25};

inline constexpr const char* TituloTrabalhoImpressao = "Relatório-SOPRALIS";

// The page margins and the job title a run starts with.
void PreparaImpressora(QPrinter& impressora);

// Lays the document out over the area inside the device's page margins,
// less a header band (the Obra) and a footer band (the Data and "Página N
// de M"), moves headings that would end a page to the next one, and paints
// it page after page. The document itself is not changed. Returns false when the device cannot be painted on (no
// printer, no output file).
// The copy that printing paints: laid out at 96 dpi in pages of `pagina`
// (pixels of the layout), with its pictures, no margins of its own, and the
// headings moved to the page of what they introduce.
std::unique_ptr<QTextDocument> CopiaParaImpressao(const QTextDocument& documento, const QSizeF& pagina);

// Of the pages, those the device's page ranges name (all when it names
// none); on a printer, as many copies as it asks for, collated or not, when
// the printer itself does not make them. The footer counts the whole report.
bool ImprimeDocumento(const QTextDocument& documento, QPagedPaintDevice& dispositivo);

// How many pages the document takes on the device.
int PaginasImpressas(const QTextDocument& documento, const QPagedPaintDevice& dispositivo);

}  // namespace sopralis
