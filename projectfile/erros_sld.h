#pragma once

// Failures of the project file. The file's own failures (ErroArquivo) and
// the two texts the window shows come from arquivos/erro_arquivo.h.

#include <string>
#include <string_view>

#include "arquivos/erro_arquivo.h"
#include "engine/erros.h"

namespace sopralis {

// A project file that cannot be read as one: a text where a number belongs,
// a number beyond its field's range, a file that ends before its records,
// a token or a file beyond its bound. The text names the line for a log or
// a batch run; the window shows it under MensagemErroLeitura.
class ErroLeituraSld : public ErroSopralis {
 public:
  // "linha 2: 'abc' não é um número" (no line: the whole file is at fault).
  ErroLeituraSld(int linha, const std::string& detalhe);
  // A file that ends before a record: `texto` names its lines itself ("o
  // arquivo termina na linha 16; esperava-se na linha 17 ..."), and
  // `linha` is the line the missing record belongs on.
  static ErroLeituraSld Truncado(int linha, const std::string& texto);

  int linha() const { return linha_; }  // 1-based; 0 when the whole file is at fault

 private:
  ErroLeituraSld(const std::string& texto, int linha) : ErroSopralis(texto), linha_(linha) {}
  int linha_;
};

// A file's name as a line of a terminal or a log shows it: unchanged when
// it holds no control character; otherwise between double quotes, with its
// line breaks, tabs and other control characters written as \n, \r, \t,
// \x1b or \u2028 (and a backslash or a quote of its own as \\ and \"), so
// that no name begins a line of its own or passes for another text. Text
// in UTF-8; a byte that is no UTF-8 is written \xHH too.
std::string NomeParaTerminal(std::string_view nome);

// A message for a terminal: each `nome` in it as NomeParaTerminal writes
// it, the message's own line breaks (CRs, as its box has them) as `quebra`
// ("\n", or " " for a message on one line), and any other control
// character escaped as in a name. An empty `nome` is looked for nowhere.
std::string MensagemParaTerminal(std::string_view mensagem, std::string_view nome, std::string_view quebra);

}  // namespace sopralis
