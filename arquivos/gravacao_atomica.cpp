#include "arquivos/gravacao_atomica.h"

#include <cerrno>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "arquivos/caminho_utf8.h"
#include "arquivos/erro_arquivo.h"
#include "arquivos/temporarios.h"

#if defined(_WIN32)
#include <windows.h>
#else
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

// A file whose every write permission bit is off has been made read-only on
// purpose: it is not replaced, even by a user (root) whom the system would
// let write it.
bool SemBitsDeEscrita(fs::perms permissoes) {
  constexpr fs::perms escrita = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  return (permissoes & escrita) == fs::perms::none;
}

#if defined(_WIN32)

// The last Windows error, as the error condition MotivoDoErro knows where
// there is one (Windows' codes are not errno's).
std::error_code ErroDoWindows() {
  const DWORD codigo = ::GetLastError();
  using E = std::errc;
  switch (codigo) {
    case ERROR_ACCESS_DENIED:
      return std::make_error_code(E::permission_denied);
    case ERROR_WRITE_PROTECT:
      return std::make_error_code(E::read_only_file_system);
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
      return std::make_error_code(E::no_such_file_or_directory);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return std::make_error_code(E::no_space_on_device);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return std::make_error_code(E::device_or_resource_busy);
    case ERROR_FILENAME_EXCED_RANGE:
      return std::make_error_code(E::filename_too_long);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return std::make_error_code(E::file_exists);
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return std::make_error_code(E::not_enough_memory);
    case ERROR_TOO_MANY_OPEN_FILES:
      return std::make_error_code(E::too_many_files_open);
    default:
      return {static_cast<int>(codigo), std::system_category()};
  }
}

// A file handle that is closed, and its file removed, unless the write
// went through to the replacement. Names are wide (UTF-16) throughout.
class Temporario {
 public:
  Temporario(const fs::path& pasta, const std::string& nome) {
    if ((erro_ = FalhaEm(EtapaGravacao::CriacaoTemporario))) return;
    std::random_device semente;
    std::mt19937_64 gerador(semente());
    for (int tentativa = 0; tentativa < 16 && alca_ == INVALID_HANDLE_VALUE; ++tentativa) {
      caminho_ = pasta / CaminhoDeUtf8(NomeTemporario(nome, gerador() % 1000000000ULL));
      // Its access rules come from the folder, as for any file the user
      // creates there.
      alca_ = ::CreateFileW(caminho_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
      if (alca_ == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) break;
    }
    criado_ = alca_ != INVALID_HANDLE_VALUE;
    if (!criado_) erro_ = ErroDoWindows();
  }
  Temporario(const Temporario&) = delete;
  Temporario& operator=(const Temporario&) = delete;
  ~Temporario() {
    if (alca_ != INVALID_HANDLE_VALUE) ::CloseHandle(alca_);
    if (criado_ && !entregue_) ::DeleteFileW(caminho_.c_str());
  }

  HANDLE alca() const { return alca_; }
  std::error_code erro() const { return erro_; }
  const fs::path& caminho() const { return caminho_; }

  std::error_code Fecha() {
    const BOOL ok = ::CloseHandle(alca_);
    alca_ = INVALID_HANDLE_VALUE;
    return ok ? std::error_code() : ErroDoWindows();
  }
  void Entregue() { entregue_ = true; }

 private:
  fs::path caminho_;
  HANDLE alca_ = INVALID_HANDLE_VALUE;
  std::error_code erro_;
  bool criado_ = false;
  bool entregue_ = false;
};

std::error_code EscreveTudo(HANDLE alca, std::string_view conteudo) {
  const std::error_code simulada = FalhaEm(EtapaGravacao::Escrita);
  // A simulated full disk takes half the bytes, as a real one would.
  if (simulada) conteudo = conteudo.substr(0, conteudo.size() / 2);
  const char* p = conteudo.data();
  std::size_t resta = conteudo.size();
  while (resta > 0) {
    const DWORD pedaco = resta > (DWORD{1} << 30) ? (DWORD{1} << 30) : static_cast<DWORD>(resta);
    DWORD escritos = 0;
    if (!::WriteFile(alca, p, pedaco, &escritos, nullptr)) return ErroDoWindows();
    p += escritos;
    resta -= escritos;
  }
  return simulada;
}

#else

std::error_code ErroDoSistema() { return {errno, std::system_category()}; }

// A file descriptor that is closed, and its file removed, unless the write
// went through to the rename.
class Temporario {
 public:
  Temporario(const fs::path& pasta, const std::string& nome) {
    if ((erro_ = FalhaEm(EtapaGravacao::CriacaoTemporario))) return;
    std::random_device semente;
    std::mt19937_64 gerador(semente());
    for (int tentativa = 0; tentativa < 16 && fd_ < 0; ++tentativa) {
      caminho_ = pasta / CaminhoDeUtf8(NomeTemporario(nome, gerador() % 1000000000ULL));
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
  fs::path alvo = CaminhoDeUtf8(caminho);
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
  const auto falha = [&](std::error_code erro) {
    throw ErroArquivo(caminho, MotivoDoErro(erro, OperacaoArquivo::Gravacao), existe);
  };
  // The read-only mark was seen above (as permissions without write bits);
  // whether the user may replace the file, the replacement itself says.
  Temporario temporario(pasta, Utf8DeCaminho(alvo.filename()));
  if (temporario.erro()) falha(temporario.erro());

  if (const std::error_code e = EscreveTudo(temporario.alca(), conteudo)) falha(e);
  if (const std::error_code e = FalhaEm(EtapaGravacao::Descarga)) falha(e);
  if (!::FlushFileBuffers(temporario.alca())) falha(ErroDoWindows());
  if (const std::error_code e = temporario.Fecha()) falha(e);
  if (const std::error_code e = FalhaEm(EtapaGravacao::Substituicao)) falha(e);
  // The replacement takes the target's place in one step, and
  // MOVEFILE_WRITE_THROUGH returns only once it is on the disk: the rename
  // and the folder's flush of the POSIX path at once.
  if (!::MoveFileExW(temporario.caminho().c_str(), alvo.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    falha(ErroDoWindows());
  temporario.Entregue();
#else
  const auto falha = [&](std::error_code erro) {
    throw ErroArquivo(caminho, MotivoDoErro(erro, OperacaoArquivo::Gravacao), existe);
  };
  if (existe && ::access(alvo.c_str(), W_OK) != 0) falha(ErroDoSistema());

  Temporario temporario(pasta, Utf8DeCaminho(alvo.filename()));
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
