#include "arquivos/temporarios.h"

#include <system_error>

#if !defined(_WIN32)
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
    if (!EhTemporarioDe(Utf8DeCaminho(caminho.filename()), nomeAlvo) || !DoUsuario(caminho)) continue;
    std::error_code ignorado;
    fs::remove(caminho, ignorado);
  }
}

}  // namespace sopralis
