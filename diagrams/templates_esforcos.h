#pragma once

// Template of the load pictures (Aux_Rea): the portal frame with headless
// load shafts beside its walls and across its slopes.

#include <QImage>

namespace sopralis {

QImage ModeloEsforcos();  // 337 x 180

}  // namespace sopralis
