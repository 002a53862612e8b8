#pragma once

// Fixtures of tests/data for the project-file tests.

#include <string>

#include "projectfile/leitura_sld.h"

namespace sopralis::teste {

inline std::string CaminhoDados(const std::string& nome) {
  return std::string(SOPRALIS_DADOS_TESTE) + "/" + nome;
}

inline std::string LeDados(const std::string& nome) { return LeArquivo(CaminhoDados(nome)); }

}  // namespace sopralis::teste
