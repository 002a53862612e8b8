#pragma once

// Names of the rows of a GoogleTest table of cases, so that a failure says
// which case failed ("Casos/CalculaS2Tabela.ParametrosES2/III_B_edificio_exemplo")
// rather than its index. Standard library and GoogleTest only: the engine's
// tests use it too.

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace sopralis::teste {

// Letters and digits are kept, everything else becomes '_'; the row's index
// ends the name, so two rows never share one.
inline std::string NomeDoCaso(std::string_view texto, std::size_t indice) {
  std::string nome;
  for (const char c : texto) nome += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return nome + "_" + std::to_string(indice);
}

// For tables whose rows have a `nome`.
struct PeloNome {
  template <typename Caso>
  std::string operator()(const testing::TestParamInfo<Caso>& info) const {
    return NomeDoCaso(info.param.nome, info.index);
  }
};

}  // namespace sopralis::teste
