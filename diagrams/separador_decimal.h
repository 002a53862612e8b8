#pragma once

// The decimal separator of the user's regional settings, for every number
// the program shows, draws or writes into a report.

namespace sopralis {

// The separator of the current locale (QLocale's default), as the single
// character the engine's reader and formatter take; a point when the
// locale's is not one character.
char SeparadorDecimal();

}  // namespace sopralis
