#include "ui/leitura_caixas.h"

#include <QLineEdit>
#include <cmath>

#include "engine/leitura_numero.h"
#include "ui/formato.h"

namespace sopralis {

double LeCaixa(const QLineEdit* caixa) {
  const QByteArray texto = caixa->text().toUtf8();
  return LeNumero(std::string_view(texto.constData(), static_cast<std::size_t>(texto.size())),
                  SeparadorDecimal());
}

double LeCaixaAbs(const QLineEdit* caixa) { return std::fabs(LeCaixa(caixa)); }

}  // namespace sopralis
