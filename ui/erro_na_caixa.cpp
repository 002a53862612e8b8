#include "ui/erro_na_caixa.h"

#include <QLineEdit>

namespace sopralis {

ErroNaCaixa::ErroNaCaixa(const std::string& mensagem, QLineEdit* caixa)
    : std::runtime_error(mensagem), caixa_(caixa) {}

void RecusaNaCaixa(const std::exception& falha, QLineEdit* caixa, Campo campo) {
  throw ErroNaCaixa(RecusaDoCampo(falha.what(), campo), caixa);
}

}  // namespace sopralis
