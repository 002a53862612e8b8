// libFuzzer target of the .sld reader: arbitrary bytes read as the loader
// reads a project file, 24 records in the order of the lines (the last
// only when it is a whole number). Every failure
// must be the reader's typed error; a number read must be finite and, when
// small enough to be written with all its digits, must come back unchanged
// through the writer's notation.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "projectfile/escrita_sld.h"
#include "projectfile/leitura_sld.h"

namespace {

void Verifica(bool condicao) {
  if (!condicao) std::abort();
}

// The text of the file for a value read and the value read back from it.
void VerificaDecimal(double x) {
  Verifica(std::isfinite(x));
  if (std::fabs(x) >= 1e13) return;  // beyond 15 significant digits with the two decimals
  const std::string texto = sopralis::FormataCampo(x, 8);
  sopralis::LeitorSld leitor(texto);
  const double lido = leitor.LeDecimal();
  Verifica(sopralis::FormataCampo(lido, 8) == texto);
  Verifica(std::fabs(lido - x) <= 0.005000001 * std::fmax(1.0, std::fabs(x)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  try {
    sopralis::LeitorSld leitor(std::string(reinterpret_cast<const char*>(dados), tamanho));
    for (int i = 0; i < 5; ++i) VerificaDecimal(leitor.LeDecimal());
    for (int i = 0; i < 10; ++i) {
      const sopralis::ParAberturas par = leitor.LePar();
      VerificaDecimal(par.fixa);
      VerificaDecimal(par.movel);
    }
    VerificaDecimal(leitor.LeDecimal());
    leitor.LeOpcao();
    for (int i = 0; i < 3; ++i) VerificaDecimal(leitor.LeDecimal());
    for (int i = 0; i < 3; ++i) leitor.LeOpcao();
    // Looking at line 24 reads nothing.
    const int linha = leitor.Linha();
    const bool fim = leitor.NoFim();
    const bool inteiro = leitor.ProximoEhInteiro();
    Verifica(leitor.Linha() == linha && leitor.NoFim() == fim);
    if (inteiro) {
      const int v = leitor.LeOpcaoEntre(0, 1);
      Verifica(v == 0 || v == 1);
    }
    leitor.NoFim();
    Verifica(leitor.Linha() >= 1);
  } catch (const sopralis::ErroLeituraSld&) {
    // A file that is not a project file: the loader reports it.
  }
  return 0;
}
