#pragma once

// Template pictures of the external pressure pages: the wall plans for wind
// at 0° and 90°, the roof in perspective for both winds, the roof plan with
// the local strips, and the hidden roof plan with the 90° wind.

#include <QImage>

namespace sopralis {

QImage ModeloCpeP0();        // 270 x 390
QImage ModeloCpeP90();       // 290 x 350
QImage ModeloCpeT0();        // 210 x 260
QImage ModeloCpeT90();       // 210 x 260
QImage ModeloCpeTEsp();      // 220 x 280
QImage ModeloImageAuxT90();  // 200 x 260

}  // namespace sopralis
