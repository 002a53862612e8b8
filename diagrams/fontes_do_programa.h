#pragma once

// The fonts that travel with the program. Where the program is installed
// with a fonts/ folder beside it (the Windows installer and zip do so),
// every font there is loaded for this run, and the families the windows ask
// for by name (Arial, "Comic Sans MS", ...) fall back to the shipped ones
// when the system has none of that name. Without that folder (the Debian
// package, whose fonts come from Debian's font packages) nothing changes.

namespace sopralis {

// Call once, after the application object exists.
void CarregaFontesDoPrograma();

}  // namespace sopralis
