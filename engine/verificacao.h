#pragma once

// Checked arithmetic for the calculation. C++ doubles do not trap, so every
// operation that can fail is tested before it is done and reported with the
// floating-point error the user sees; an infinity or NaN never reaches
// Projeto.

#include <cmath>

#include "engine/erros.h"

namespace sopralis::verificacao {

// v itself, or ErroEstouro (infinite) / ErroOperacaoInvalida (NaN).
inline double Finito(double v) {
  if (std::isnan(v)) throw ErroOperacaoInvalida();
  if (std::isinf(v)) throw ErroEstouro();
  return v;
}

// n / d: 0/0 is an invalid operation, x/0 a division by zero.
inline double Divide(double n, double d) {
  if (d == 0) {
    if (n == 0 || std::isnan(n)) throw ErroOperacaoInvalida();
    throw ErroDivisaoPorZero();
  }
  return Finito(n / d);
}

// Natural logarithm of a positive number.
inline double Ln(double x) {
  if (x < 0 || std::isnan(x)) throw ErroOperacaoInvalida();
  if (x == 0) throw ErroDivisaoPorZero();
  return std::log(x);
}

}  // namespace sopralis::verificacao
