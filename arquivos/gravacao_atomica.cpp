#include "arquivos/gravacao_atomica.h"

#include <cerrno>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "arquivos/erro_arquivo.h"
#include "arquivos/temporarios.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace sopralis {

namespace fs = std::filesystem;

namespace {

const FalhaSimulada* falhaAtiva = nullptr;

// The error a test asked for at this step, or none.
std::error_code FalhaEm(EtapaGravacao etapa) {
  if (falhaAtiva != nullptr && falhaAtiva->etapa() == etapa) return falhaAtiva->erro();
  return {};
}

std::error_code ErroDoSistema() { return {errno, std::system_category()}; }

// A file whose every write permission bit is off has been made read-only on
// purpose: it is not replaced, even by a user (root) whom the system would
// let write it.
bool SemBitsDeEscrita(fs::perms permissoes) {
  constexpr fs::perms escrita = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  return (permissoes & escrita) == fs::perms::none;
}

#if !defined(_WIN32)

// A file descriptor that is closed, and its file removed, unless the write
// went through to the rename.
class Temporario {
 public:
  Temporario(const fs::path& pasta, const std::string& nome) {
    if ((erro_ = FalhaEm(EtapaGravacao::CriacaoTemporario))) return;
    std::random_device semente;
    std::mt19937_64 gerador(semente());
    for (int tentativa = 0; tentativa < 16 && fd_ < 0; ++tentativa) {
      caminho_ = pasta / NomeTemporario(nome, gerador() % 1000000000ULL);
      // 0666 less the user's umask, as for any file the user creates.
      fd_ = ::open(caminho_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ < 0 && errno != EEXIST) break;
    }
    criado_ = fd_ >= 0;
    if (fd_ < 0) erro_ = ErroDoSistema();
  }
  Temporario(const Temporario&) = delete;
  Temporario& operator=(const Temporario&) = delete;
  ~Temporario() {
    if (fd_ >= 0) ::close(fd_);
    if (criado_ && !entregue_) ::unlink(caminho_.c_str());
  }

  int fd() const { return fd_; }
  std::error_code erro() const { return erro_; }
  const fs::path& caminho() const { return caminho_; }

  std::error_code Fecha() {
    const int r = ::close(fd_);
    fd_ = -1;
    return r == 0 ? std::error_code() : ErroDoSistema();
  }
  void Entregue() { entregue_ = true; }

 private:
  fs::path caminho_;
  int fd_ = -1;
  std::error_code erro_;
  bool criado_ = false;
  bool entregue_ = false;
};

std::error_code EscreveTudo(int fd, std::string_view conteudo) {
  const std::error_code simulada = FalhaEm(EtapaGravacao::Escrita);
  // A simulated full disk takes half the bytes, as a real one would.
  if (simulada) conteudo = conteudo.substr(0, conteudo.size() / 2);
  const char* p = conteudo.data();
  std::size_t resta = conteudo.size();
  while (resta > 0) {
    const ssize_t n = ::write(fd, p, resta);
    if (n < 0) {
      if (errno == EINTR) continue;
      return ErroDoSistema();
    }
    p += n;
    resta -= static_cast<std::size_t>(n);
  }
  return simulada;
}

#endif

}  // namespace

FalhaSimulada::FalhaSimulada(EtapaGravacao etapa, std::errc erro) : etapa_(etapa), erro_(erro) {
  if (falhaAtiva != nullptr) throw std::logic_error("FalhaSimulada: já há uma falha simulada ativa");
  falhaAtiva = this;
}

FalhaSimulada::~FalhaSimulada() { falhaAtiva = nullptr; }

void GravaArquivoAtomico(const std::string& caminho, std::string_view conteudo) {
  fs::path alvo(caminho);
  std::error_code ec;
  if (fs::is_symlink(alvo, ec)) {
    const fs::path real = fs::weakly_canonical(alvo, ec);
    if (!ec) alvo = real;
  }
  if (alvo.filename().empty()) throw ErroArquivo(caminho, "falta o nome do arquivo");
  const fs::path pasta = alvo.has_parent_path() ? alvo.parent_path() : fs::path(".");

  // The target as it stands: a folder or a device is never replaced, nor a
  // file made read-only.
  const fs::file_status situacao = fs::status(alvo, ec);
  const bool existe = !ec && fs::exists(situacao);
  if (existe && fs::is_directory(situacao)) throw ErroArquivo(caminho, "o nome é uma pasta");
  if (existe && !fs::is_regular_file(situacao))
    throw ErroArquivo(caminho, "o nome não é de um arquivo comum");
  if (existe && SemBitsDeEscrita(situacao.permissions()))
    throw ErroArquivo(caminho, "o arquivo é somente leitura", true);

  RemoveTemporariosAntigos(alvo);

  // Everything below is the operating system's part: the temporary, its
  // flush and the replacing rename, and the check that the user may write
  // the target, which the rename itself would not make.
#if defined(_WIN32)
  // The Windows counterpart belongs here: the temporary named by
  // NomeTemporario in `pasta`, FlushFileBuffers, then MoveFileExW with
  // MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH; FalhaEm() at the same
  // four steps, and the same ErroArquivo with MotivoDoErro on each failure.
#error "GravaArquivoAtomico: falta a versão para Windows"
#else
  const auto falha = [&](std::error_code erro) {
    throw ErroArquivo(caminho, MotivoDoErro(erro, OperacaoArquivo::Gravacao), existe);
  };
  if (existe && ::access(alvo.c_str(), W_OK) != 0) falha(ErroDoSistema());

  Temporario temporario(pasta, alvo.filename().string());
  if (temporario.erro()) falha(temporario.erro());

  // A file that is being replaced keeps its permissions.
  struct stat anterior {};
  if (existe && ::stat(alvo.c_str(), &anterior) == 0 && S_ISREG(anterior.st_mode)) {
    ::fchmod(temporario.fd(), anterior.st_mode & 07777);
  }

  if (const std::error_code e = EscreveTudo(temporario.fd(), conteudo)) falha(e);
  if (const std::error_code e = FalhaEm(EtapaGravacao::Descarga)) falha(e);
  if (::fsync(temporario.fd()) != 0) falha(ErroDoSistema());
  if (const std::error_code e = temporario.Fecha()) falha(e);
  if (const std::error_code e = FalhaEm(EtapaGravacao::Substituicao)) falha(e);
  if (::rename(temporario.caminho().c_str(), alvo.c_str()) != 0) falha(ErroDoSistema());
  temporario.Entregue();

  // Makes the rename itself durable; the file is already in place, so a
  // failure here is not a failure of the save.
  const int fdPasta = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fdPasta >= 0) {
    ::fsync(fdPasta);
    ::close(fdPasta);
  }
#endif
}

}  // namespace sopralis
