#pragma once

// The memo's section "Vedações e contraventamento": the class-A S2 and q of
// the cladding, every roof and wall zone and strip with its largest
// pressure and suction and the line loads of the purlins and girts, the
// gable walls in each case, the longitudinal force on the bracing, and the
// choices made on the safe side.

namespace sopralis {

struct Projeto;
class DestinoRelatorio;

// Written after the frame loads, every number with the memo's decimals
// (engine/digitos.h) and the separator given. Nothing when the cladding has
// not been computed.
void ComporVedacoes(const Projeto& p, DestinoRelatorio& destino, char separador);

}  // namespace sopralis
