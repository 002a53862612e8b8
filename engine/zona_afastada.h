#pragma once

namespace sopralis {

// The zones beyond the first two along the wind at 0° (walls A3 and B3,
// roof I and J): the coefficient of the zone before them on a square plan,
// -0.2 from a/b = 2 on, and the straight line between the two in between.
// Plan ratios below 1 are refused before the tables are read.
inline double CoeficienteZonaAfastada(double zonaAnterior, double ab) {
  if (ab >= 2) return -0.2;
  if (ab > 1) return zonaAnterior - (ab - 1) * (zonaAnterior + 0.2);
  return zonaAnterior;
}

}  // namespace sopralis
