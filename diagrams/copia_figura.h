#pragma once

class QImage;

namespace sopralis {

// Replaces the whole content of the system clipboard with the picture's
// bitmap. Without a clipboard the copy has no effect and says nothing.
void CopiaFigura(const QImage& figura);

}  // namespace sopralis
