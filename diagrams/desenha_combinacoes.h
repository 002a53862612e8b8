#pragma once

// The combination pictures: for each wind direction and internal
// coefficient, the four external coefficients and the internal one on the
// frame, and the arrowheads that show which way each acts.

#include <QString>

#include "diagrams/figuras.h"
#include "engine/projeto.h"

namespace sopralis {

// Restores Comb_0_1, Comb_0_2 from Image_Aux0 and Comb_90_1, Comb_90_2 from
// Image_Aux90, writes the five values of each (the internal one CpiCaso of
// the picture's case) and erases the heads that do
// not apply: the internal heads by the sign of the picture's internal
// coefficient, the 90° left slope head by the sign of CpeE_90.
void DesenhaCombinacoes(Figuras& figuras, const Projeto& projeto, char separador);

// The caption of a frame that shows an internal coefficient:
// "Cpi -> " followed by FormataFixo (cpi, 6, 2).
QString TituloCpi(double cpi, char separador);

// The caption of the frame of load case `caso`: TituloCpi of its CpiCaso,
// after its name (NomeDoCaso, engine/casos.h) under rule 9
// ("Vento 180° - Cpi -> -0.29"); under the other rules the page's rows name
// the wind.
QString TituloCaso(const Projeto& projeto, int caso, char separador);

// The case named in full, under every rule, for a picture taken away from
// its page: "Vento 0° - Cpi -> 0.20".
QString TituloCasoPorExtenso(const Projeto& projeto, int caso, char separador);

}  // namespace sopralis
