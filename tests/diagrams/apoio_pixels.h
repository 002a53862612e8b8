#pragma once

// Pixel helpers and example projects shared by the diagram tests.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

#include "diagrams/escreve_valor.h"
#include "diagrams/tracado.h"
#include "engine/projeto.h"

namespace sopralis::teste {

inline bool Preto(const QImage& figura, QPoint p) { return qGray(figura.pixel(p)) < 128; }

inline int PixelsPretos(const QImage& figura, const QRect& area) {
  int n = 0;
  const QRect dentro = area.intersected(figura.rect());
  for (int y = dentro.top(); y <= dentro.bottom(); ++y)
    for (int x = dentro.left(); x <= dentro.right(); ++x) n += Preto(figura, {x, y}) ? 1 : 0;
  return n;
}

// The pixels of the area in `figura` equal those of the same area of the
// text written alone on a white sheet of the same size.
inline bool CelulaMostra(const QImage& figura, int x, int y, const QString& texto) {
  Folha esperado(figura.width(), figura.height());
  esperado.fill(Qt::white);
  EscreveTexto(esperado, x, y, texto);
  const QRect celula = CelulaTexto(x, y, texto);
  for (int j = celula.top(); j <= celula.bottom(); ++j)
    for (int i = celula.left(); i <= celula.right(); ++i)
      if (figura.pixel(i, j) != esperado.pixel(i, j)) return false;
  return PixelsPretos(figura, celula) > 0;
}

struct Traco {
  QPoint de, ate;
};

inline std::vector<QPoint> Pixels(const std::vector<Traco>& tracos) {
  std::vector<QPoint> todos;
  for (const Traco& t : tracos) {
    const auto p = PixelsDoTraco(t.de, t.ate);
    todos.insert(todos.end(), p.begin(), p.end());
  }
  return todos;
}

// Band I building, a/b = 1, h/b <= 0.5, beta = 0: the wall and roof
// coefficients of NBR 6123, Tabelas 4 and 5, with Cpi1 = +0.2, Cpi2 = -0.3
// and the loads of q = 0.9808 kN/m², p = 5 m.
inline Projeto ExemploBandaI() {
  Projeto p;
  p.b = 10, p.a = 10, p.h = 4, p.p = 5, p.faixaBorda = 1.5, p.a1 = 3.33;
  p.CpeA1_0 = -0.8, p.CpeA2_0 = -0.5, p.CpeA3_0 = -0.5, p.CpeB1_0 = -0.8, p.CpeB2_0 = -0.5, p.CpeB3_0 = -0.5;
  p.CpeC_0 = 0.7, p.CpeD_0 = -0.4;
  p.CpeA_90 = 0.7, p.CpeB_90 = -0.4, p.CpeC1_90 = -0.8, p.CpeC2_90 = -0.4, p.CpeD1_90 = -0.8,
  p.CpeD2_90 = -0.4;
  p.CpeE_0 = -0.8, p.CpeF_0 = -0.6, p.CpeG_0 = -0.8, p.CpeH_0 = -0.6, p.CpeI_0 = -0.2, p.CpeJ_0 = -0.2;
  p.CpeE_90 = -0.8, p.CpeF_90 = -0.8, p.CpeG_90 = -0.4, p.CpeH_90 = -0.4, p.CpeI_90 = -0.8, p.CpeJ_90 = -0.4;
  p.CpeFaixaBeiralE = -2.0, p.CpeFaixaBeiralF = -2.0, p.CpeFaixaOitao = -2.0, p.CpeFaixaCumeeira = 0.0;
  p.Cpi1 = 0.2, p.Cpi2 = -0.3;
  p.CpiCaso = {p.Cpi1, p.Cpi2, p.Cpi1, p.Cpi2};
  p.q = 0.9808;
  const double externos[NumCasos][NumElementos] = {{p.CpeE_0, p.CpeG_0, p.CpeA1_0, p.CpeB1_0},
                                                   {p.CpeE_0, p.CpeG_0, p.CpeA1_0, p.CpeB1_0},
                                                   {p.CpeE_90, p.CpeG_90, p.CpeA_90, p.CpeB_90},
                                                   {p.CpeE_90, p.CpeG_90, p.CpeA_90, p.CpeB_90}};
  const double cpi[NumCasos] = {p.Cpi1, p.Cpi2, p.Cpi1, p.Cpi2};
  for (int c = 0; c < NumCasos; ++c)
    for (int e = 0; e < NumElementos; ++e) p.EsforcoPortico[c][e] = (externos[c][e] - cpi[c]) * p.q * p.p;
  return p;
}

}  // namespace sopralis::teste
