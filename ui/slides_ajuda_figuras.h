#pragma once

// The sketches on the help slides.

#include <QRectF>

class QPainter;

namespace sopralis {

// The building in perspective with the dimensions b, h and a marked.
void DesenhaEsbocoEdificacao(QPainter& pintor, const QRectF& area);

// A reduced isopleth map of the basic wind speed, with its caption.
void DesenhaMiniaturaMapa(QPainter& pintor, const QRectF& area);

// A portal frame with the external (Cpe) and internal (Cpi) pressures.
void DesenhaEsbocoPressoes(QPainter& pintor, const QRectF& area);

}  // namespace sopralis
