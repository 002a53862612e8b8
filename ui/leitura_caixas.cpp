/*
 * Converts between box text and numbers using the locale's separator. LeCaixa reports bad text as
 * an error tied to its box, whereas MostraAbsoluto silently leaves it.
 */
#include "ui/leitura_caixas.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "engine/erros.h"
#include "engine/leitura_numero.h"
#include "ui/erro_na_caixa.h"
#include "ui/formato.h"

namespace sopralis {

double LeCaixa(QLineEdit* caixa, Campo campo) {
  // Kept in a named variable because the string_view points into its bytes.
  const QByteArray texto = caixa->text().toUtf8();
  try {
    return LeNumero(std::string_view(texto.constData(), static_cast<std::size_t>(texto.size())),
                    SeparadorDecimal());
  } catch (const ErroConversao& erro) {
    RecusaNaCaixa(erro, caixa, campo);
  }
}

void MostraAbsoluto(QLineEdit* caixa) {
  const QString texto = caixa->text();
  const QByteArray utf8 = texto.toUtf8();
  const char separador = SeparadorDecimal();
  double valor = 0;
  try {
    valor = LeNumero(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), separador);
  } catch (const ErroConversao&) {
    return;
  }
  // Written as a negation so that NaN leaves here too, along with zero and positives.
  if (!(valor < 0)) return;
  // The decimals typed: the digits right after the separator.
  int decimais = 0;
  const qsizetype posicao = texto.indexOf(QLatin1Char(separador));
  if (posicao >= 0)
    for (qsizetype i = posicao + 1; i < texto.size() && texto[i].isDigit(); ++i) ++decimais;
  const QSignalBlocker semEdicao(caixa);
  // With a comma separator, "-7,5" counts one decimal, raised to two: "7,50".
  caixa->setText(Formata(std::fabs(valor), 18, std::max(2, decimais)));
}

}  // namespace sopralis
