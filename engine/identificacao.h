#pragma once

// Who the memo is for and who signs it: the identification block of the
// calculation report, kept with the project and saved in its file. Texts in
// UTF-8, as the user typed them; none of them enters the calculation.

#include <string>

namespace sopralis {

struct Identificacao {
  std::string obra;
  std::string cliente;
  std::string local;
  std::string responsavel;  // responsável técnico
  std::string registro;     // registro profissional (CREA/CAU)
  std::string art;          // número da Anotação de Responsabilidade Técnica
  std::string data;
  std::string revisao;
  std::string observacoes;  // may hold line breaks

  bool Vazia() const {
    return obra.empty() && cliente.empty() && local.empty() && responsavel.empty() && registro.empty() &&
           art.empty() && data.empty() && revisao.empty() && observacoes.empty();
  }
  bool operator==(const Identificacao&) const = default;
};

}  // namespace sopralis
