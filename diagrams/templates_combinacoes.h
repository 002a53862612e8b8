#pragma once

// Template pictures of the combination page: the portal frame in
// cross-section with the external and internal arrows of its four members.

#include <QImage>

namespace sopralis {

QImage ModeloCombinacao0();   // Image_Aux0, 250 x 160: every external arrow a suction
QImage ModeloCombinacao90();  // Image_Aux90, 250 x 160: left wall in pressure, left slope headed twice

}  // namespace sopralis
