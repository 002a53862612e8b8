#include "projectfile/arquivo_atomico.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include "projectfile/erros_sld.h"

namespace sopralis {

namespace fs = std::filesystem;

namespace {

std::string Descricao(int erro) { return std::system_category().message(erro); }

// A file descriptor that is closed, and its file removed, unless the write
// went through to the rename.
class Temporario {
 public:
  Temporario(const fs::path& pasta, const std::string& nome) {
    std::random_device semente;
    std::mt19937_64 gerador(semente());
    for (int tentativa = 0; tentativa < 16 && fd_ < 0; ++tentativa) {
      caminho_ = pasta / ("." + nome + "." + std::to_string(gerador() % 1000000000ULL) + ".tmp");
      // 0666 less the user's umask, as for any file the user creates.
      fd_ = ::open(caminho_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ < 0 && errno != EEXIST) break;
    }
    criado_ = fd_ >= 0;
    erro_ = fd_ < 0 ? errno : 0;
  }
  Temporario(const Temporario&) = delete;
  Temporario& operator=(const Temporario&) = delete;
  ~Temporario() {
    if (fd_ >= 0) ::close(fd_);
    if (criado_ && !entregue_) ::unlink(caminho_.c_str());
  }

  int fd() const { return fd_; }
  int erro() const { return erro_; }
  const fs::path& caminho() const { return caminho_; }

  // Closes the descriptor; 0 or the error of close.
  int Fecha() {
    const int r = ::close(fd_);
    fd_ = -1;
    return r == 0 ? 0 : errno;
  }
  void Entregue() { entregue_ = true; }
  bool Aberto() const { return fd_ >= 0; }

 private:
  fs::path caminho_;
  int fd_ = -1;
  int erro_ = 0;
  bool criado_ = false;
  bool entregue_ = false;
};

int EscreveTudo(int fd, const std::string& conteudo) {
  const char* p = conteudo.data();
  std::size_t resta = conteudo.size();
  while (resta > 0) {
    const ssize_t n = ::write(fd, p, resta);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    p += n;
    resta -= static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace

void GravaArquivoAtomico(const std::string& caminho, const std::string& conteudo) {
  fs::path alvo(caminho);
  std::error_code ec;
  if (fs::is_symlink(alvo, ec)) {
    const fs::path real = fs::weakly_canonical(alvo, ec);
    if (!ec) alvo = real;
  }
  if (alvo.filename().empty()) throw ErroArquivo(caminho, "nome de arquivo vazio");
  const fs::path pasta = alvo.has_parent_path() ? alvo.parent_path() : fs::path(".");

  Temporario temporario(pasta, alvo.filename().string());
  if (!temporario.Aberto()) throw ErroArquivo(caminho, Descricao(temporario.erro()));

  // A file that is being replaced keeps its permissions.
  struct stat anterior {};
  if (::stat(alvo.c_str(), &anterior) == 0 && S_ISREG(anterior.st_mode)) {
    ::fchmod(temporario.fd(), anterior.st_mode & 07777);
  }

  if (const int e = EscreveTudo(temporario.fd(), conteudo)) throw ErroArquivo(caminho, Descricao(e));
  if (::fsync(temporario.fd()) != 0) throw ErroArquivo(caminho, Descricao(errno));
  if (const int e = temporario.Fecha()) throw ErroArquivo(caminho, Descricao(e));
  if (::rename(temporario.caminho().c_str(), alvo.c_str()) != 0) throw ErroArquivo(caminho, Descricao(errno));
  temporario.Entregue();

  // Makes the rename itself durable; the file is already in place, so a
  // failure here is not a failure of the save.
  const int fdPasta = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fdPasta >= 0) {
    ::fsync(fdPasta);
    ::close(fdPasta);
  }
}

}  // namespace sopralis
