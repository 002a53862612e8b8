#pragma once

// The pictures of the main window, in one place: the diagram pictures that
// the calculation pages write on (Figuras, with the drawing steps) and the
// fixed artwork of the first three pages.

#include <QImage>
#include <functional>

#include "diagrams/desenha_combinacoes.h"
#include "diagrams/desenha_cpe.h"
#include "diagrams/desenha_esforcos.h"
#include "diagrams/figuras.h"

namespace sopralis {

// The diagram pictures of the window with their templates, drawn the first
// time any of them is needed (a page with pictures painted, a drawing step,
// the report); they then live as long as the window.
class FigurasSobDemanda {
 public:
  Figuras& operator()() {
    if (!prontas_) {
      figuras_ = CriaFiguras();
      prontas_ = true;
    }
    return figuras_;
  }

  // One picture as a picture control shows it.
  std::function<const QImage&()> Fonte(Folha Figuras::*figura) {
    return [this, figura]() -> const QImage& { return (*this)().*figura; };
  }

 private:
  Figuras figuras_;
  bool prontas_ = false;
};

// The building views (Im_Galpao01..04), the isopleth map (Image2) and the
// embankment and hill (Image3). Nothing is ever written on them, so each is
// drawn the first time it is asked for (when its page is first painted) and
// kept for the run; every window shares the same bitmaps.
struct ArteJanela {
  const QImage& galpao(int indice) const;  // 0..3
  const QImage& mapaIsopletas() const;
  const QImage& taludeMorro() const;
};
ArteJanela CriaArteJanela();

}  // namespace sopralis
