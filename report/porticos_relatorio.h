#pragma once

// The memo's pictures of the governing frame of each case, over every
// frame line: written after the table of the frame lines.

namespace sopralis {

struct Projeto;
class DestinoRelatorio;

// A caption that says how the frame is chosen and seen, then for each case
// its title ("Vento 0°, Cpi = -0,71: pórtico 6 (x = 25,00 m)") and its
// picture. Nothing when the project has no frame lines or their loads
// cannot be formed.
void EscrevePorticosGovernantes(const Projeto& projeto, DestinoRelatorio& destino, char separador);

}  // namespace sopralis
