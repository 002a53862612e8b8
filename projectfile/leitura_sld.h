#pragma once

// The reader of the .sld project file: a cursor that the loader advances one
// record at a time, in the order of the lines, filling each box as it goes,
// so that a failure half-way leaves the earlier boxes filled.
//
// Reading a number skips blanks and line ends before it; the number ends at
// the next blank or line end. After a record the rest of its line is skipped.
// Decimal numbers take a point as separator and may carry an exponent
// ("1.25e1"); option numbers are whole numbers. The records are those of the
// table of inputs (engine/campos.h), in its order, so that each failure names
// the field as well as the line: a text that is not a number ("linha 1:
// 'b=12' não é um número"), a number beyond its field's maximum, and a file
// that ends, or meets a Ctrl-Z, before the record ("o arquivo termina na
// linha 16; esperava-se na linha 17 a opção de S1 (Fator S1), de 1 a 3")
// throw ErroLeituraSld.

#include <cstddef>
#include <string>
#include <string_view>

#include "arquivos/leitura_limitada.h"
#include "engine/campos.h"
#include "projectfile/erros_sld.h"

namespace sopralis {

// A project file is 24 short lines (23 before the ninth Cpi rule); anything far larger is not one.
inline constexpr std::size_t TamanhoMaximoSld = TamanhoMaximoProjeto;
// Longest number accepted: the largest double written whole with two
// decimals (309 digits) fits with room to spare.
inline constexpr std::size_t TamanhoMaximoNumero = 512;
// The most decimals a number keeps, in a file and in its box: more than a
// double holds for any measure of a building.
inline constexpr int CasasMaximas = 15;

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
  // the line stays open for the second area of lines 6 to 15. A number
  // whose absolute value, as its box shows it, lies beyond its field's
  // maximum (DadosCampo::faixa) is refused with the words of the window's
  // refusal; what depends on the value's sign or on other records (b > 0,
  // p <= a) is the steps' to refuse, as typed.
  double LeDecimal(FimDoRegistro fim = FimDoRegistro::Sim);
  // The decimals the last decimal number was written with (DecimaisDoTexto,
  // at most CasasMaximas): its box shows it so.
  int CasasDoUltimo() const { return casasDoUltimo_; }

  // The two areas of one of lines 6 to 15. On a failure of the second area
  // the first is lost; a loader that fills the fixed box before reading the
  // movable one calls LeDecimal(FimDoRegistro::Nao) and LeDecimal() instead.
  ParAberturas LePar();

  // An option number (lines 17, 21, 22, 23): a whole number.
  int LeOpcao();
  // The same, within minimo..maximo: a loader must not go on with an
  // option it does not have.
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
  // The field of the next record; null past the table.
  const DadosCampo* ProximoCampo() const;
  // The record read, on line `linha`; the line stays open after it or not.
  void Leu(int linha, bool linhaAberta);
  // The file has ended before the next record: `esperado` is what it is.
  [[noreturn]] void TerminouAntes(const std::string& esperado);

  std::string conteudo_;
  std::size_t pos_ = 0;
  int linha_ = 1;
  int linhaDaOpcao_ = 0;      // where the last option number stood
  std::size_t registro_ = 0;  // records read, in the order of the table of inputs
  int linhaDoRegistro_ = 0;   // the line of the last record read; 0 before any
  bool linhaAberta_ = false;  // the last record left its line open (the first area of a pair)
  int linhaDoCtrlZ_ = 0;      // where a Ctrl-Z ended the text; 0 if none did
  int casasDoUltimo_ = 2;
};

// The whole contents of a file, for LeitorSld. The file is closed on every
// path. Throws ErroArquivo, with the reason, when it cannot be opened or
// read, when it is not a regular file (a folder, a named pipe, a device) and
// when it is larger than TamanhoMaximoSld.
std::string LeArquivo(const std::string& caminho);

}  // namespace sopralis
