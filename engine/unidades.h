#pragma once

// Technical units beside the SI ones the calculation works in: many
// Brazilian drawings and catalogues still give loads in kgf.

namespace sopralis {

// Standard gravity: 1 kgf = 9.80665 N.
inline constexpr double NewtonsPorKgf = 9.80665;

// kN/m² to kgf/m², and kN/m to kgf/m.
inline constexpr double KNParaKgf(double kN) { return kN * 1000.0 / NewtonsPorKgf; }

}  // namespace sopralis
