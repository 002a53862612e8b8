#pragma once

// Failures of the project file, and the two texts the window shows for them.

#include <string>

#include "engine/erros.h"

namespace sopralis {

// A project file that cannot be read as one: a text where a number belongs,
// a token or a file beyond its bound. The text names the line for a log or a
// batch run; the window shows MensagemErroLeitura instead.
class ErroLeituraSld : public ErroSopralis {
 public:
  ErroLeituraSld(int linha, const std::string& detalhe);
  int linha() const { return linha_; }  // 1-based; 0 when the whole file is at fault

 private:
  int linha_;
};

// A file that cannot be opened, read, created or written.
class ErroArquivo : public ErroSopralis {
 public:
  ErroArquivo(const std::string& caminho, const std::string& detalhe);
  const std::string& caminho() const { return caminho_; }

 private:
  std::string caminho_;
};

// "Erro na gravação do arquivo " followed by the full name of the file.
std::string MensagemErroGravacao(const std::string& caminho);

// "Erro na leitura do arquivo " followed by the full name of the file.
std::string MensagemErroLeitura(const std::string& caminho);

}  // namespace sopralis
