#include "engine/geometria.h"

#include <cmath>
#include <numbers>

#include "engine/verificacao.h"

namespace sopralis {

ResultadoDimensoes ConfirmaDimensoes(Projeto& p) {
  // Zones A1/B1 of the long faces: max(a/4, b/3), but no more than 2h.
  p.a1 = (p.a / 4 >= p.b / 3) ? p.a / 4 : p.b / 3;
  if (2 * p.h < p.a1) p.a1 = 2 * p.h;
  p.a2 = p.a / 2 - p.a1;

  if (p.a < p.b) {
    LimpaGeometria(p);
    return ResultadoDimensoes::Rejeitada;
  }
  const auto resultado = (p.a2 <= 0) ? ResultadoDimensoes::ErroDimensional : ResultadoDimensoes::Aceita;

  // Zones C1/D1 of the gable faces: min(b/2, 2h).
  p.b1 = (p.b / 2 > 2 * p.h) ? 2 * p.h : p.b / 2;
  // Edge strips of the roof: min(0.15 b, h).
  p.faixaBorda = 0.15 * p.b;
  if (p.faixaBorda > p.h) p.faixaBorda = p.h;
  return resultado;
}

void LimpaGeometria(Projeto& p) {
  p.b = 0;
  p.b1 = 0;
  p.a = 0;
  p.a1 = 0;
  p.a2 = 0;
  p.h = 0;
  p.h1 = 0;
  p.beta = 0;
  p.p = 0;
}

void CalculaTelhadoPorAngulo(Projeto& p) {
  const double rad = p.beta * (std::numbers::pi / 180);
  p.h1 = verificacao::Finito(std::tan(rad) * (p.b / 2));
}

void CalculaTelhadoPorAltura(Projeto& p) {
  const double meiaLargura = p.b / 2;
  if (meiaLargura == 0) {
    if (p.h1 == 0) throw ErroOperacaoInvalida();
    throw ErroDivisaoPorZero();
  }
  // atan2 gives arctan(h1 / (b/2)) without overflowing the quotient.
  p.beta = verificacao::Finito(std::atan2(p.h1, meiaLargura) * 180 / std::numbers::pi);
}

}  // namespace sopralis
