#pragma once

// GeraRelatorio: the calculation memo of the open project, composed into the
// report window from Projeto and the main window's pictures, in the order of
// the wizard.

#include <QImage>

namespace sopralis {

struct Projeto;
class Dialogos;
class TReporte;

// The nine pictures of the report, as they stand when it is composed.
struct FigurasRelatorio {
  QImage Im_Galpao01;
  QImage Cpe_P_0, Cpe_P_90, Cpe_T_0, Cpe_T_90;
  QImage Resulta1, Resulta2, Resulta3, Resulta4;
};

// Clears the window's editor, writes the report (every number with
// FormataFixo(v, 6, 2, separador)), pastes the pictures through the
// clipboard (which holds Resulta4 afterwards) and shows the window modally.
void GeraRelatorio(const Projeto& projeto, const FigurasRelatorio& figuras, TReporte& reporte,
                   Dialogos& dialogos, char separador);

}  // namespace sopralis
