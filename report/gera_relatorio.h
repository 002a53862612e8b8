#pragma once

// GeraRelatorio: the calculation memo of the open project, composed into the
// report window from Projeto and the main window's pictures, in the order of
// the wizard.

#include <QImage>
#include <QString>

#include "diagrams/desenho_vetorial.h"
#include "diagrams/folha.h"

class QTextDocument;

namespace sopralis {

struct Figuras;
struct Projeto;
class Dialogos;
class TReporte;

// The nine pictures of the report, as they stand when it is composed.
struct FigurasRelatorio {
  Folha Im_Galpao01;
  Folha Cpe_P_0, Cpe_P_90, Cpe_T_0, Cpe_T_90;
  Folha Resulta1, Resulta2, Resulta3, Resulta4;
};

// Where the composition writes: the report window's editor, or a document
// of a batch run. A line is a paragraph of its own (an empty one a blank
// line), a picture a paragraph holding it, with the vector drawing it is
// printed from when it has one.
class DestinoRelatorio {
 public:
  virtual ~DestinoRelatorio() = default;
  virtual void Limpa() = 0;
  virtual void Linha(const QString& texto) = 0;
  virtual void Figura(const QImage& figura, const DesenhoVetorial& desenho) = 0;
  // The document written to, for its pagination, headings and tables.
  virtual QTextDocument& Documento() = 0;
  // Whether the document is only printed (the batch tool's PDF): its
  // pictures are then printed from their drawings, and their print-quality
  // bitmaps, which only the editor, the RTF and the other exports show,
  // are never drawn.
  virtual bool SoImpresso() const { return false; }
};

// The bitmap a picture goes into the document with: at print quality, or,
// in a document only printed, as drawn on screen when it has a drawing
// (`desenho`, its Vetorial()) to be printed from.
QImage FiguraNoDocumento(const Folha& figura, const DesenhoVetorial& desenho, const DestinoRelatorio& destino);

// The report's text, pictures and results table, in order, every number
// with the decimals of its kind (engine/digitos.h) and the separator given;
// after the tables, the governing frame of each case drawn from Projeto.
void ComporRelatorio(const Projeto& projeto, const FigurasRelatorio& figuras, DestinoRelatorio& destino,
                     char separador);

// The nine pictures out of the diagrams and the first building view.
FigurasRelatorio FigurasDoRelatorio(const QImage& galpao, const Figuras& figuras);

// The report of a computed project without any window: the pictures drawn
// from Projeto (the first building view), the report composed into
// `documento`, which is emptied first; `soImpresso` for a document that
// will only be printed (DestinoRelatorio::SoImpresso). Needs a
// QGuiApplication.
void ComporRelatorio(const Projeto& projeto, QTextDocument& documento, char separador, bool soImpresso = false);

// Clears the window's editor, writes the report (every number with the
// decimals of its kind and the separator given), pastes the pictures through the
// clipboard (which holds the last one afterwards, the governing frame of
// the last case) and shows the window beside the main window, without its
// out-of-date banner.
void GeraRelatorio(const Projeto& projeto, const FigurasRelatorio& figuras, TReporte& reporte,
                   Dialogos& dialogos, char separador);

}  // namespace sopralis
