#include "ui/formato.h"

#include <QLocale>
#include <cmath>

#include "engine/erros.h"
#include "engine/formata_fixo.h"

namespace sopralis {

char SeparadorDecimal() {
  const QString ponto = QLocale().decimalPoint();
  if (ponto.size() != 1) return '.';
  const char c = ponto.at(0).toLatin1();
  return c == '\0' ? '.' : c;
}

QString Formata(double x, int P, int D) {
  if (std::isnan(x)) throw ErroOperacaoInvalida();
  if (std::isinf(x)) throw ErroEstouro();
  return QString::fromStdString(FormataFixo(x, P, D, SeparadorDecimal()));
}

}  // namespace sopralis
