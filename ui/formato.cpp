/*
 * Turns a finite number into display text, throwing separate errors for NaN and infinity before
 * FormataFixo runs.
 */
#include "ui/formato.h"

#include <cmath>

#include "engine/erros.h"
#include "engine/formata_fixo.h"

namespace sopralis {

QString Formata(double x, int P, int D) {
  if (std::isnan(x)) throw ErroOperacaoInvalida();
  if (std::isinf(x)) throw ErroEstouro();
  return QString::fromStdString(FormataFixo(x, P, D, SeparadorDecimal()));
}

}  // namespace sopralis
