#include "arquivos/temporarios.h"

#include <system_error>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "arquivos/caminho_utf8.h"

namespace sopralis {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSufixo = ".tmp";
constexpr std::size_t kMaximoDigitos = 20;

// A file of someone else in a shared folder is not ours to remove, even
// under our pattern; nor is anything but a regular file.
bool DoUsuario(const fs::path& caminho) {
#if defined(_WIN32)
  // Windows keeps no single owner to compare with: the folder's access
  // rules decide whether the removal goes through.
  std::error_code ec;
  return fs::is_regular_file(fs::symlink_status(caminho, ec)) && !ec;
#else
  struct stat s {};
  return ::lstat(caminho.c_str(), &s) == 0 && S_ISREG(s.st_mode) && s.st_uid == ::geteuid();
#endif
}

// Last written long enough ago that no save is still at it. A time ahead of
// the clock (another machine's, on a network folder) is not old.
bool Antigo(const fs::path& caminho) {
  std::error_code ec;
  const fs::file_time_type escrito = fs::last_write_time(caminho, ec);
  return !ec && fs::file_time_type::clock::now() - escrito > IdadeTemporarioAbandonado;
}

#if defined(_WIN32)

// A save holds its temporary through a handle without delete sharing, and
// the removal fails while that handle is open.
void RemoveSeLivre(const fs::path& caminho) {
  std::error_code ignorado;
  fs::remove(caminho, ignorado);
}

#else

// Removed only under its own lock, taken without waiting: a save holding the
// lock is at work on it. The name must still be of the file that was
// locked, or it went meanwhile and another file may have taken it.
void RemoveSeLivre(const fs::path& caminho) {
  constexpr int kAbertura = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd = ::open(caminho.c_str(), O_RDONLY | kAbertura);
  // A temporary keeps the permissions of the file it replaces, which may let
  // it be written but not read.
  if (fd < 0) fd = ::open(caminho.c_str(), O_WRONLY | kAbertura);
  if (fd < 0) return;
  struct stat aberto {};
  struct stat nome {};
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &aberto) == 0 &&
      ::lstat(caminho.c_str(), &nome) == 0 && aberto.st_dev == nome.st_dev && aberto.st_ino == nome.st_ino)
    ::unlink(caminho.c_str());
  ::close(fd);
}

#endif

}  // namespace

std::string NomeTemporario(const std::string& nomeAlvo, unsigned long long numero) {
  return "." + nomeAlvo + "." + std::to_string(numero) + std::string(kSufixo);
}

bool EhTemporarioDe(const std::string& nome, const std::string& nomeAlvo) {
  const std::string prefixo = "." + nomeAlvo + ".";
  if (nomeAlvo.empty() || nome.size() <= prefixo.size() + kSufixo.size()) return false;
  if (nome.compare(0, prefixo.size(), prefixo) != 0) return false;
  if (nome.compare(nome.size() - kSufixo.size(), kSufixo.size(), kSufixo) != 0) return false;
  const std::string_view digitos =
      std::string_view(nome).substr(prefixo.size(), nome.size() - prefixo.size() - kSufixo.size());
  if (digitos.empty() || digitos.size() > kMaximoDigitos) return false;
  for (char c : digitos)
    if (c < '0' || c > '9') return false;
  return true;
}

void RemoveTemporariosAntigos(const fs::path& alvo) {
  const std::string nomeAlvo = Utf8DeCaminho(alvo.filename());
  if (nomeAlvo.empty()) return;
  const fs::path pasta = alvo.has_parent_path() ? alvo.parent_path() : fs::path(".");
  std::error_code ec;
  fs::directory_iterator it(pasta, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const fs::path& caminho = it->path();
    if (!EhTemporarioDe(Utf8DeCaminho(caminho.filename()), nomeAlvo) || !DoUsuario(caminho) ||
        !Antigo(caminho))
      continue;
    RemoveSeLivre(caminho);
  }
}

}  // namespace sopralis
