#include "ui/leitura_caixas.h"

#include <QLineEdit>

#include "engine/erros.h"
#include "engine/leitura_numero.h"
#include "ui/erro_na_caixa.h"
#include "ui/formato.h"

namespace sopralis {

double LeCaixa(QLineEdit* caixa, Campo campo) {
  const QByteArray texto = caixa->text().toUtf8();
  try {
    return LeNumero(std::string_view(texto.constData(), static_cast<std::size_t>(texto.size())),
                    SeparadorDecimal());
  } catch (const ErroConversao& erro) {
    RecusaNaCaixa(erro, caixa, campo);
  }
}

}  // namespace sopralis
