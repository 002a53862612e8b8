#pragma once

#include "diagrams/folha.h"

// Template pictures of the combination page: the portal frame in
// cross-section with the external and internal arrows of its four members.

namespace sopralis {

Folha ModeloCombinacao0();   // Image_Aux0, 250 x 160: every external arrow a suction
Folha ModeloCombinacao90();  // Image_Aux90, 250 x 160: left wall in pressure, left slope headed twice

}  // namespace sopralis
