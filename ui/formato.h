#pragma once

// Numbers as the window shows them: the shared fixed-point format with the
// decimal separator of the user's regional settings.

#include <QString>

namespace sopralis {

// The decimal separator of the current locale (QLocale's default), as the
// single character the engine's reader and formatter take.
char SeparadorDecimal();

// FormataFixo (x, P, D) with the locale's separator. A value that is not
// finite is never shown: it raises the floating-point error instead.
QString Formata(double x, int P, int D);

}  // namespace sopralis
