/*
 * Refuses a quantity outside the range of the coefficient tables by throwing ErroForaDaTabela with
 * a message that quotes the value, the limit it breaks and a piece of advice.
 */
#include "engine/fora_da_tabela.h"

#include <string>

#include "engine/erros.h"
#include "engine/formata_fixo.h"

namespace sopralis {

namespace {

// Two decimals, or more when two would make the value read as the limit
// itself (a/b = 4.001 is "4,001", not "4,00").
std::string TextoValor(double valor, double limite, char separador) {
  std::string texto;
  for (int decimais = 2; decimais <= 12; ++decimais) {
    // The limit is formatted alike, so the comparison is between texts as displayed; after 12
    // decimals the last text is kept.
    texto = FormataFixo(valor, 18, decimais, separador);
    if (texto != FormataFixo(limite, 18, decimais, separador)) break;
  }
  return texto;
}

}  // namespace

void VerificaNaTabela(std::string_view grandeza, double valor, double minimo, double maximo,
                      std::string_view unidade, std::string_view conselho, char separador) {
  const bool abaixo = valor < minimo;
  // Both limits belong to the range: h/b = 6 passes.
  if (!abaixo && !(valor > maximo)) return;
  const double limite = abaixo ? minimo : maximo;
  std::string mensagem(grandeza);
  mensagem += " = ";
  mensagem += TextoValor(valor, limite, separador);
  mensagem += unidade;
  mensagem += " fora da tabela de coeficientes (";
  mensagem += abaixo ? "mínimo " : "máximo ";
  // Written without decimals, so limits should be whole numbers.
  mensagem += FormataFixo(limite, 18, 0, separador);
  mensagem += unidade;
  mensagem += ").\r";
  mensagem += conselho;
  throw ErroForaDaTabela(mensagem);
}

}  // namespace sopralis
