#pragma once

// Numbers as the window shows them: the shared fixed-point format with the
// decimal separator of the user's regional settings.

#include <QString>

#include "diagrams/separador_decimal.h"

namespace sopralis {

// FormataFixo (x, P, D) with the locale's separator. A value that is not
// finite is never shown: it raises the floating-point error instead.
QString Formata(double x, int P, int D);

}  // namespace sopralis
