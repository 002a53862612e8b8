#pragma once

// Template pictures of the external pressure pages: the wall plans for wind
// at 0° and 90°, the roof in perspective for both winds, the roof plan with
// the local strips, and the hidden roof plan with the 90° wind.

#include "diagrams/folha.h"

namespace sopralis {

Folha ModeloCpeP0();        // 270 x 390
Folha ModeloCpeP90();       // 290 x 350
Folha ModeloCpeT0();        // 210 x 260
Folha ModeloCpeT90();       // 210 x 260
Folha ModeloCpeTEsp();      // 220 x 280
Folha ModeloImageAuxT90();  // 200 x 260

}  // namespace sopralis
