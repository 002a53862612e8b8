#pragma once

// A file that cannot be opened, read, created or written, with the reason in
// the user's words.

#include <stdexcept>
#include <string>
#include <system_error>

namespace sopralis {

// What was being done when the system refused: the same error code reads
// differently for a file being read ("o arquivo não existe") and one being
// written ("pasta inexistente").
enum class OperacaoArquivo { Leitura, Gravacao };

// The reason of a system error in Portuguese, without a final period:
// "disco cheio", "sem permissão", "pasta inexistente", "o nome é uma pasta".
std::string MotivoDoErro(std::error_code erro, OperacaoArquivo operacao);

// A reason as a sentence of its own: the first letter capitalised, a final
// period ("disco cheio" gives "Disco cheio.").
std::string Frase(std::string motivo);

class ErroArquivo : public std::runtime_error {
 public:
  // `motivo` in Portuguese, without a final period. `anteriorIntacto`: an
  // earlier file of that name existed and is untouched, which the message
  // says so that the user knows nothing was lost.
  ErroArquivo(const std::string& caminho, const std::string& motivo, bool anteriorIntacto = false);

  const std::string& caminho() const { return caminho_; }
  const std::string& motivo() const { return motivo_; }
  bool anteriorIntacto() const { return anteriorIntacto_; }

  // The second line of the window's message: "Disco cheio. O arquivo
  // anterior está intacto." or "O arquivo não existe."
  std::string Explicacao() const;

 private:
  std::string caminho_;
  std::string motivo_;
  bool anteriorIntacto_;
};

// The first line of every message about a file that could not be written:
// "Erro na gravação do arquivo " followed by the full name of the file.
std::string MensagemErroGravacao(const std::string& caminho);

// The same for a file that could not be read: "Erro na leitura do arquivo "
// followed by the full name.
std::string MensagemErroLeitura(const std::string& caminho);

// The message with the reason on a second line, the lines separated by a
// carriage return as every message box of the program has them.
std::string MensagemErroGravacao(const ErroArquivo& erro);
std::string MensagemErroLeitura(const ErroArquivo& erro);

}  // namespace sopralis
