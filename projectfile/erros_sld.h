#pragma once

// Failures of the project file. The file's own failures (ErroArquivo) and
// the two texts the window shows come from arquivos/erro_arquivo.h.

#include <string>

#include "arquivos/erro_arquivo.h"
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

}  // namespace sopralis
