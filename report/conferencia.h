#pragma once

// The numbers of a memo line that a reviewer multiplies out by hand: each
// factor printed with the decimals of its kind, or with more where the
// printed factors would not give the printed result to within one unit of
// its last digit.

#include <QStringList>
#include <functional>
#include <vector>

#include "engine/digitos.h"

namespace sopralis {

struct Fator {
  double valor;
  Grandeza grandeza;
  // A value exact at its decimals (a table's parameter): never more digits.
  bool exato = false;
};

using Conta = std::function<double(const std::vector<double>&)>;

// The value a number has as printed: FormataFixo's text read back.
double ValorImpresso(double valor, Grandeza grandeza, char separador, int extra = 0);

// The texts of `fatores`, with the fewest extra decimals (up to four) for
// which `conta` of their printed values lies within one unit of the last
// digit of `resultado` as printed with its kind's decimals; when no number of
// decimals does, the kind's own.
QStringList FatoresConferidos(const std::vector<Fator>& fatores, const Conta& conta, double resultado,
                              Grandeza grandezaResultado, char separador);

}  // namespace sopralis
