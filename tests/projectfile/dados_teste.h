#pragma once

// Fixtures of tests/data for the project-file tests.

#include <string>

#include "projectfile/leitura_sld.h"

namespace sopralis::teste {

inline std::string CaminhoDados(const std::string& nome) {
  return std::string(SOPRALIS_DADOS_TESTE) + "/" + nome;
}

inline std::string LeDados(const std::string& nome) { return LeArquivo(CaminhoDados(nome)); }

// A number read as the first opening area of a file (line 6), a record
// without a maximum of its own: the notation alone decides what it reads.
inline double LeComoArea(const std::string& texto) {
  LeitorSld leitor("1\n1\n1\n1\n1\n" + texto);
  for (int i = 0; i < 5; ++i) leitor.LeDecimal();
  return leitor.LeDecimal();
}

}  // namespace sopralis::teste
