/*
 * Words file errors in Portuguese for the user. MotivoDoErro turns a system code into a short
 * reason, ErroArquivo carries it with the path, and the MensagemErro functions build the full
 * message from both. Reasons are kept in lower case without a final period, because what() puts
 * them after a colon and Frase makes sentences of them.
 */
#include "arquivos/erro_arquivo.h"

#include <cerrno>

namespace sopralis {

std::string MotivoDoErro(std::error_code erro, OperacaoArquivo operacao) {
  // The portable condition lets one list of tests serve the codes of different systems.
  const std::error_condition c = erro.default_error_condition();
  using E = std::errc;
  if (c == E::no_space_on_device) return "disco cheio";
#ifdef EDQUOT
  // std::errc has no name for EDQUOT, so the number is compared; the category is checked first
  // because the same number means something else in another one.
  if (c.category() == std::generic_category() && c.value() == EDQUOT)
    return "disco cheio (cota do usuário esgotada)";
#endif
  if (c == E::file_too_large) return "o arquivo ficaria maior do que o sistema permite";
  if (c == E::permission_denied || c == E::operation_not_permitted) return "sem permissão";
  if (c == E::read_only_file_system) return "sem permissão: o disco só permite leitura";
  if (c == E::is_a_directory) return "o nome é uma pasta";
  if (c == E::not_a_directory) return "pasta inexistente";
  // When writing, the file itself need not exist yet, so what is missing is its folder.
  if (c == E::no_such_file_or_directory)
    return operacao == OperacaoArquivo::Leitura ? "o arquivo não existe" : "pasta inexistente";
  if (c == E::filename_too_long) return "nome longo demais";
  if (c == E::too_many_symbolic_link_levels) return "atalhos (links) em ciclo no nome";
  if (c == E::io_error) return "erro de leitura ou gravação no disco";
  if (c == E::too_many_files_open || c == E::too_many_files_open_in_system) return "arquivos abertos demais";
  if (c == E::device_or_resource_busy || c == E::text_file_busy) return "o arquivo está em uso";
  if (c == E::not_enough_memory) return "memória insuficiente";
  // Shows the system's own number, not that of the condition.
  return "erro do sistema número " + std::to_string(erro.value());
}

ErroArquivo::ErroArquivo(const std::string& caminho, const std::string& motivo, bool anteriorIntacto)
    : std::runtime_error(caminho + ": " + motivo +
                         (anteriorIntacto ? " (o arquivo anterior está intacto)" : "")),
      caminho_(caminho),
      motivo_(motivo),
      anteriorIntacto_(anteriorIntacto) {}

// "disco cheio" becomes "Disco cheio."; an empty reason gives just ".".
std::string Frase(std::string motivo) {
  // Every reason of ours starts with a plain ASCII letter.
  if (!motivo.empty() && motivo.front() >= 'a' && motivo.front() <= 'z')
    motivo.front() = static_cast<char>(motivo.front() - 'a' + 'A');
  return motivo + ".";
}

std::string ErroArquivo::Explicacao() const {
  return Frase(motivo_) + (anteriorIntacto_ ? " O arquivo anterior está intacto." : "");
}

std::string MensagemErroGravacao(const std::string& caminho) {
  return "Erro na gravação do arquivo " + caminho;
}

std::string MensagemErroLeitura(const std::string& caminho) {
  return "Erro na leitura do arquivo " + caminho;
}

// The "\r" is the line break of the message boxes: the path stays on the first line and the
// explanation goes on the second.
std::string MensagemErroGravacao(const ErroArquivo& erro) {
  return MensagemErroGravacao(erro.caminho()) + "\r" + erro.Explicacao();
}

std::string MensagemErroLeitura(const ErroArquivo& erro) {
  return MensagemErroLeitura(erro.caminho()) + "\r" + erro.Explicacao();
}

}  // namespace sopralis
