#pragma once

// The reader of the .sld project file: a cursor that the loader advances one
// record at a time, in the order of the lines, filling each box as it goes,
// so that a failure half-way leaves the earlier boxes filled.
//
// Reading a number skips blanks and line ends before it; the number ends at
// the next blank or line end. After a record the rest of its line is skipped.
// Decimal numbers take a point as separator and may carry an exponent
// ("1.25e1"); option numbers are whole numbers. A number missing because the
// file has ended reads as 0; a text that is not a number throws
// ErroLeituraSld.

#include <cstddef>
#include <string>
#include <string_view>

#include "arquivos/leitura_limitada.h"
#include "projectfile/erros_sld.h"

namespace sopralis {

// A project file is 24 short lines (23 before the ninth Cpi rule); anything far larger is not one.
inline constexpr std::size_t TamanhoMaximoSld = TamanhoMaximoProjeto;
// Longest number accepted: the largest double written whole with two
// decimals (309 digits) fits with room to spare.
inline constexpr std::size_t TamanhoMaximoNumero = 512;

// Whether a number closes its record (the rest of the line is skipped) or is
// the first of the two areas of lines 6 to 15, followed by a second one.
enum class FimDoRegistro { Sim, Nao };

struct ParAberturas {
  double fixa = 0;
  double movel = 0;
};

class LeitorSld {
 public:
  // Throws ErroLeituraSld when the text is longer than TamanhoMaximoSld or
  // is not of one byte a character (UTF-16, UTF-32).
  explicit LeitorSld(std::string conteudo);

  // A decimal number (lines 1 to 5, 16, 18 to 20). With FimDoRegistro::Nao
  // the line stays open for the second area of lines 6 to 15.
  double LeDecimal(FimDoRegistro fim = FimDoRegistro::Sim);

  // The two areas of one of lines 6 to 15. On a failure of the second area
  // the first is lost; a loader that fills the fixed box before reading the
  // movable one calls LeDecimal(FimDoRegistro::Nao) and LeDecimal() instead.
  ParAberturas LePar();

  // An option number (lines 17, 21, 22, 23): a whole number, 0 at the end.
  int LeOpcao();
  // The same, for a loader that must not go on with an option it does not
  // have: throws ErroLeituraSld when the file has ended or the number lies
  // outside minimo..maximo.
  int LeOpcaoEntre(int minimo, int maximo);
  // Whether the next text is a whole number, read or skipped nothing: a line
  // that a newer file has and an older one lacks is read only then.
  bool ProximoEhInteiro();

  // Nothing but blanks and line ends is left.
  bool NoFim() const;

  // The 1-based line the cursor stands on.
  int Linha() const { return linha_; }

 private:
  std::string_view ProximoTexto();
  void PulaRestoDaLinha();
  void TerminaRegistro(FimDoRegistro fim);

  std::string conteudo_;
  std::size_t pos_ = 0;
  int linha_ = 1;
  int linhaDaOpcao_ = 0;  // where the last option number stood
};

// The whole contents of a file, for LeitorSld. The file is closed on every
// path. Throws ErroArquivo, with the reason, when it cannot be opened or
// read, when it is not a regular file (a folder, a named pipe, a device) and
// when it is larger than TamanhoMaximoSld.
std::string LeArquivo(const std::string& caminho);

}  // namespace sopralis
