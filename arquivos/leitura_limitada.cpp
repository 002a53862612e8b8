/*
 * Reads a whole file into a string, refusing anything that is not a regular file or that exceeds
 * the caller's byte limit. The size is checked twice, from the file's metadata before the buffer
 * is allocated and from the bytes that arrived, since the file may grow in between. Refusals are
 * thrown as ErroArquivo with the name as the caller gave it. Outside Windows, kind, size and
 * contents come from one open descriptor; on Windows, kind and size are asked by name before the
 * opening.
 */
#include "arquivos/leitura_limitada.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "arquivos/caminho_utf8.h"
#include "arquivos/erro_arquivo.h"
#include "arquivos/temporarios.h"

#if defined(_WIN32)
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace sopralis {

namespace {

[[noreturn]] void Recusa(const std::string& caminho, std::error_code erro) {
  throw ErroArquivo(caminho, MotivoDoErro(erro, OperacaoArquivo::Leitura));
}

[[noreturn]] void GrandeDemais(const std::string& caminho, std::size_t limite) {
  throw ErroArquivo(caminho,
                    "o arquivo tem mais de " + TextoTamanho(limite) + ", o limite para este tipo de arquivo");
}

#if !defined(_WIN32)

std::string MotivoNaoComum(mode_t modo) {
  if (S_ISDIR(modo)) return "o nome é uma pasta";
  if (S_ISFIFO(modo)) return "o nome é de um canal de comunicação (FIFO), não de um arquivo comum";
  if (S_ISCHR(modo) || S_ISBLK(modo)) return "o nome é de um dispositivo, não de um arquivo comum";
  if (S_ISSOCK(modo)) return "o nome é de um soquete, não de um arquivo comum";
  return "o nome não é de um arquivo comum";
}

// Closes the descriptor on every way out, the throws included. A negative value from a failed open
// is held but not closed. Copying is off, as two owners would close the same number twice.
class Descritor {
 public:
  explicit Descritor(int fd) : fd_(fd) {}
  ~Descritor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descritor(const Descritor&) = delete;
  Descritor& operator=(const Descritor&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

#endif

}  // namespace

std::string TextoTamanho(std::size_t bytes) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  // Only exact multiples are shortened, so no limit is rounded: 1048576 gives "1 MiB", 1572864
  // stays "1572864 bytes".
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  return std::to_string(bytes) + " bytes";
}

std::string LeArquivoLimitado(const std::string& caminho, std::size_t limite) {
  RemoveTemporariosAntigos(CaminhoDeUtf8(caminho));
#if defined(_WIN32)
  const std::filesystem::path nome = CaminhoDeUtf8(caminho);
  std::error_code ec;
  const auto situacao = std::filesystem::status(nome, ec);
  if (ec) Recusa(caminho, ec);
  if (std::filesystem::is_directory(situacao)) throw ErroArquivo(caminho, "o nome é uma pasta");
  if (!std::filesystem::is_regular_file(situacao))
    throw ErroArquivo(caminho, "o nome não é de um arquivo comum");
  const auto tamanho = std::filesystem::file_size(nome, ec);
  if (ec) Recusa(caminho, ec);
  if (tamanho > limite) GrandeDemais(caminho, limite);
  std::ifstream arquivo(nome, std::ios::binary);
  if (!arquivo) throw ErroArquivo(caminho, "o arquivo não pôde ser aberto");
  std::string conteudo(static_cast<std::size_t>(tamanho) + 1, '\0');
  arquivo.read(conteudo.data(), static_cast<std::streamsize>(conteudo.size()));
  // Reaching the end before the buffer is full sets eof and fail, which is normal here as the
  // buffer is one byte longer than the file; only bad means a real error.
  if (arquivo.bad()) throw ErroArquivo(caminho, "erro de leitura ou gravação no disco");
  conteudo.resize(static_cast<std::size_t>(arquivo.gcount()));
#else
  // Opening without waiting: a named pipe with no writer would otherwise
  // hold the program here for good. The kind of file is then asked of the
  // descriptor itself, so nothing can be swapped in between.
  Descritor arquivo(::open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (arquivo.fd() < 0) Recusa(caminho, {errno, std::system_category()});
  struct stat s {};
  if (::fstat(arquivo.fd(), &s) != 0) Recusa(caminho, {errno, std::system_category()});
  if (!S_ISREG(s.st_mode)) throw ErroArquivo(caminho, MotivoNaoComum(s.st_mode));
  if (static_cast<std::uintmax_t>(s.st_size) > limite) GrandeDemais(caminho, limite);

  // The size is read as it is now; a file that grows while being read is
  // still cut at the limit.
  std::string conteudo(static_cast<std::size_t>(s.st_size) + 1, '\0');
  std::size_t lidos = 0;
  for (;;) {
    // An unchanged file never fills the buffer, thanks to its spare byte. With a limit of 10 and a
    // file measured at 3 bytes that keeps growing, the buffer goes 4, 9, 11; once 11 bytes are in,
    // the loop stops and the final check refuses the file.
    if (lidos == conteudo.size()) {
      if (conteudo.size() > limite) break;
      conteudo.resize(std::min(limite + 1, conteudo.size() * 2 + 1));
    }
    const ssize_t n = ::read(arquivo.fd(), conteudo.data() + lidos, conteudo.size() - lidos);
    if (n < 0) {
      if (errno == EINTR) continue;
      Recusa(caminho, {errno, std::system_category()});
    }
    if (n == 0) break;
    lidos += static_cast<std::size_t>(n);
  }
  conteudo.resize(lidos);
#endif
  if (conteudo.size() > limite) GrandeDemais(caminho, limite);
  return conteudo;
}

}  // namespace sopralis
