#pragma once

// The page furniture of the printed report: a header with the Obra, a
// footer with the Data, the program's version and "Página N de M", and the
// page breaks that keep a heading on the page of what it introduces.

#include <QRectF>

#include "report/identificacao_relatorio.h"

class QPainter;
class QTextDocument;

namespace sopralis {

// Height of the header and of the footer band, in pixels of the 96 dpi
// layout, taken from the printable area of each page.
inline constexpr double FaixaCabecalho = 30;
inline constexpr double FaixaRodape = 30;

// In a document already laid out in pages of `alturaPagina`: a paragraph
// kept with the next one (and every such paragraph right before it) that
// would end a page while the next one starts the following page is moved
// to that page by a page break before it. A run that would not fit on one
// page anyway is left where it is.
void MantemTitulosComOSeguinte(QTextDocument& documento, double alturaPagina);

// Draws the header and footer bands of page `numero` (1-based) of `total`
// inside `pagina`, which is the printable area in layout pixels.
void DesenhaCabecalhoERodape(QPainter& pintor, const QRectF& pagina, int numero, int total,
                             const Paginacao& paginacao);

}  // namespace sopralis
