#pragma once

#include "diagrams/folha.h"

// Template of the load pictures (Aux_Rea): the portal frame with headless
// load shafts beside its walls and across its slopes.

namespace sopralis {

Folha ModeloEsforcos();  // 337 x 180

}  // namespace sopralis
