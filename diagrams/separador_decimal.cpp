/*
 * Reduces the locale's decimal string to one Latin-1 character, falling back to a point.
 */
#include "diagrams/separador_decimal.h"

#include <QLocale>

namespace sopralis {

char SeparadorDecimal() {
  const QString ponto = QLocale().decimalPoint();
  if (ponto.size() != 1) return '.';
  const char c = ponto.at(0).toLatin1();
  return c == '\0' ? '.' : c;
}

}  // namespace sopralis
