#include "arquivos/gravacao_atomica.h"

#include <cerrno>
#include <cstddef>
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
#include <sys/file.h>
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

// The operating system's part of a save, one small function a call, so that
// the save itself is written once for both systems. A failing call returns
// false (or AlcaNula, or -1) and leaves its reason for ErroDoSistema().
#if defined(_WIN32)

// The last Windows error, as the error condition MotivoDoErro knows where
// there is one (Windows' codes are not errno's).
std::error_code ErroDoSistema() {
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

// Files are Windows handles, and their names wide (UTF-16) throughout.
using Alca = HANDLE;
const Alca AlcaNula = INVALID_HANDLE_VALUE;

// Creates the file for writing, only where no file has that name yet. Its
// access rules come from the folder, as for any file the user creates there.
// The handle shares nothing, delete included: while it is open the cleanup
// of another save or read cannot remove the file, which is the save's hold
// on its temporary from the moment it exists.
Alca CriaNovo(const fs::path& caminho) {
  return ::CreateFileW(caminho.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

// Whether the CriaNovo that has just failed did so only because the name is
// taken.
bool NomeOcupado() { return ::GetLastError() == ERROR_FILE_EXISTS; }

// Writes a part of the bytes (WriteFile takes at most a DWORD's worth at a
// time); how many went, or -1.
std::ptrdiff_t EscreveParte(Alca alca, const char* dados, std::size_t tamanho) {
  const DWORD pedaco = tamanho > (DWORD{1} << 30) ? (DWORD{1} << 30) : static_cast<DWORD>(tamanho);
  DWORD escritos = 0;
  if (!::WriteFile(alca, dados, pedaco, &escritos, nullptr)) return -1;
  return static_cast<std::ptrdiff_t>(escritos);
}

bool Descarrega(Alca alca) { return ::FlushFileBuffers(alca) != 0; }

// A temporary that will not be used, still open or already closed: closed
// first, as a file open without delete sharing cannot be deleted, not even
// by the process holding it.
void Descarta(Alca alca, const fs::path& caminho) {
  if (alca != AlcaNula) ::CloseHandle(alca);
  ::DeleteFileW(caminho.c_str());
}

// Windows keeps no single owner of a file to compare with the user's, and
// a symbolic link there takes a privilege to make: a link is followed as
// the system would.
bool DoUsuario(const fs::path&) { return true; }

// The read-only mark was seen before (as permissions without write bits);
// whether the user may replace the file, the replacement itself says.
std::error_code PodeSubstituir(const fs::path&) { return {}; }

// The temporary has the access rules of the folder, as a file saved there
// anew would; there are no permission bits to carry over.
std::error_code MantemPermissoes(Alca, const fs::path&) { return {}; }

// The replacement takes the target's place in one step, and
// MOVEFILE_WRITE_THROUGH returns only once it is on the disk: the rename and
// the folder's flush of the POSIX path at once. The handle is closed first,
// as the move cannot take a file open without delete sharing. From the
// close to the move the temporary is not held; it has just been written,
// though, and the cleanup takes only those written a while ago.
std::error_code Substitui(Alca& alca, const fs::path& temporario, const fs::path& alvo) {
  const bool fechado = ::CloseHandle(alca) != 0;
  alca = AlcaNula;
  if (!fechado) return ErroDoSistema();
  if (!::MoveFileExW(temporario.c_str(), alvo.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return ErroDoSistema();
  return {};
}
void DescarregaPasta(const fs::path&) {}

#else

std::error_code ErroDoSistema() { return {errno, std::system_category()}; }

using Alca = int;
constexpr Alca AlcaNula = -1;

// Creates the file for writing, only where no file has that name yet: 0666
// less the user's umask, as for any file the user creates. It is then
// locked for as long as the descriptor is open, the save's hold on its
// temporary against the cleanup of other saves and reads. A cleanup that
// took the file in the moment between the creation and the lock leaves the
// descriptor on a file without a name: that name counts as taken, and the
// next is tried. Where the file system has no locks, the age of the
// temporary is the cleanup's only guide.
Alca CriaNovo(const fs::path& caminho) {
  const int fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return AlcaNula;
  while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
  }
  struct stat aberto {};
  struct stat nome {};
  if (::fstat(fd, &aberto) == 0 && ::lstat(caminho.c_str(), &nome) == 0 && aberto.st_dev == nome.st_dev &&
      aberto.st_ino == nome.st_ino)
    return fd;
  ::close(fd);
  errno = EEXIST;
  return AlcaNula;
}

// Whether the CriaNovo that has just failed did so only because the name is
// taken.
bool NomeOcupado() { return errno == EEXIST; }

// Writes a part of the bytes, again where a signal broke in before any went;
// how many went, or -1.
std::ptrdiff_t EscreveParte(Alca fd, const char* dados, std::size_t tamanho) {
  for (;;) {
    const ssize_t n = ::write(fd, dados, tamanho);
    if (n >= 0 || errno != EINTR) return n;
  }
}

bool Descarrega(Alca fd) { return ::fsync(fd) == 0; }

// A temporary that will not be used: removed while still locked, if it is
// still open.
void Descarta(Alca fd, const fs::path& caminho) {
  ::unlink(caminho.c_str());
  if (fd != AlcaNula) ::close(fd);
}

// Whether the name itself, not what a link of that name points to, is the
// user's.
bool DoUsuario(const fs::path& caminho) {
  struct stat s {};
  return ::lstat(caminho.c_str(), &s) == 0 && s.st_uid == ::geteuid();
}

// The rename would replace a file the user may not write, as long as the
// folder is writable; the save does not. A file that another program has
// removed meanwhile has nothing left to protect.
std::error_code PodeSubstituir(const fs::path& alvo) {
  return ::access(alvo.c_str(), W_OK) == 0 || errno == ENOENT ? std::error_code() : ErroDoSistema();
}

// A file that is being replaced keeps its permissions. One gone meanwhile
// has none to keep.
std::error_code MantemPermissoes(Alca fd, const fs::path& alvo) {
  struct stat anterior {};
  if (::stat(alvo.c_str(), &anterior) != 0 || !S_ISREG(anterior.st_mode)) return {};
  return ::fchmod(fd, anterior.st_mode & 07777) == 0 ? std::error_code() : ErroDoSistema();
}

// The rename is made with the temporary still open, and so still locked:
// no cleanup can take it in between. Its contents are already on the disk,
// so the close after it has nothing left to write.
std::error_code Substitui(Alca& fd, const fs::path& temporario, const fs::path& alvo) {
  if (::rename(temporario.c_str(), alvo.c_str()) != 0) return ErroDoSistema();
  ::close(fd);
  fd = AlcaNula;
  return {};
}

// Makes the rename itself durable; the file is already in place, so a
// failure here is not a failure of the save.
void DescarregaPasta(const fs::path& pasta) {
  const int fdPasta = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fdPasta >= 0) {
    ::fsync(fdPasta);
    ::close(fdPasta);
  }
}

#endif

// A temporary file, open for writing and held from its creation to the
// replacement (temporarios.h), that is closed, and removed, unless the
// write went through to the replacement.
class Temporario {
 public:
  Temporario(const fs::path& pasta, const std::string& nome) {
    if ((erro_ = FalhaEm(EtapaGravacao::CriacaoTemporario))) return;
    std::random_device semente;
    std::mt19937_64 gerador(semente());
    for (int tentativa = 0; tentativa < 16 && alca_ == AlcaNula; ++tentativa) {
      caminho_ = pasta / CaminhoDeUtf8(NomeTemporario(nome, gerador() % 1000000000ULL));
      alca_ = CriaNovo(caminho_);
      if (alca_ == AlcaNula && !NomeOcupado()) break;
    }
    criado_ = alca_ != AlcaNula;
    if (!criado_) erro_ = ErroDoSistema();
  }
  Temporario(const Temporario&) = delete;
  Temporario& operator=(const Temporario&) = delete;
  ~Temporario() {
    if (criado_ && !entregue_) Descarta(alca_, caminho_);
  }

  Alca alca() const { return alca_; }
  std::error_code erro() const { return erro_; }

  // The temporary takes the place of `alvo`; on a failure it is still ours
  // to discard.
  std::error_code OcupaOLugarDe(const fs::path& alvo) {
    if (const std::error_code e = FalhaEm(EtapaGravacao::Substituicao)) return e;
    const std::error_code e = Substitui(alca_, caminho_, alvo);
    entregue_ = !e;
    return e;
  }

 private:
  fs::path caminho_;
  Alca alca_ = AlcaNula;
  std::error_code erro_;
  bool criado_ = false;
  bool entregue_ = false;
};

// The name the save replaces. A symbolic link is followed to the file it
// names, as editors do, but only where the link, every link it leads
// through, and that file are the user's own: a link that someone else
// planted in a folder anyone can write to (the system's temporary folder)
// would otherwise have the save replace a file of the user's, or of a third
// user, elsewhere. The system's own check of such links does not help here,
// as the links are read by the program and not followed by the system. A
// link to a name where nothing is yet is followed: the file made there is
// the user's.
fs::path DestinoDaGravacao(const std::string& caminho) {
  const auto recusa = [&] {
    throw ErroArquivo(caminho,
                      "o nome é um atalho (link) para um arquivo de outro usuário. Nada foi gravado");
  };
  fs::path atual = CaminhoDeUtf8(caminho);
  for (int saltos = 0;; ++saltos) {
    std::error_code ec;
    const fs::file_status situacao = fs::symlink_status(atual, ec);
    if (!fs::is_symlink(situacao)) {
      if (saltos > 0 && fs::exists(situacao) && !DoUsuario(atual)) recusa();
      return atual;
    }
    // As many links in a row as Linux follows.
    if (saltos == 40)
      throw ErroArquivo(caminho, MotivoDoErro(std::make_error_code(std::errc::too_many_symbolic_link_levels),
                                              OperacaoArquivo::Gravacao));
    if (!DoUsuario(atual)) recusa();
    const fs::path destino = fs::read_symlink(atual, ec);
    if (ec) throw ErroArquivo(caminho, MotivoDoErro(ec, OperacaoArquivo::Gravacao));
    atual = destino.is_absolute() ? destino : atual.parent_path() / destino;
  }
}

std::error_code EscreveTudo(Alca alca, std::string_view conteudo) {
  const std::error_code simulada = FalhaEm(EtapaGravacao::Escrita);
  // A simulated full disk takes half the bytes, as a real one would.
  if (simulada) conteudo = conteudo.substr(0, conteudo.size() / 2);
  const char* p = conteudo.data();
  std::size_t resta = conteudo.size();
  while (resta > 0) {
    const std::ptrdiff_t n = EscreveParte(alca, p, resta);
    if (n < 0) return ErroDoSistema();
    p += n;
    resta -= static_cast<std::size_t>(n);
  }
  return simulada;
}

}  // namespace

FalhaSimulada::FalhaSimulada(EtapaGravacao etapa, std::errc erro) : etapa_(etapa), erro_(erro) {
  if (falhaAtiva != nullptr) throw std::logic_error("FalhaSimulada: já há uma falha simulada ativa");
  falhaAtiva = this;
}

FalhaSimulada::~FalhaSimulada() { falhaAtiva = nullptr; }

void GravaArquivoAtomico(const std::string& caminho, std::string_view conteudo) {
  const fs::path alvo = DestinoDaGravacao(caminho);
  std::error_code ec;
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

  // Everything below goes through the operating system's calls above: the
  // temporary, its flush and the replacing rename, and the check that the
  // user may write the target, which the rename itself would not make.
  const auto falha = [&](std::error_code erro) {
    throw ErroArquivo(caminho, MotivoDoErro(erro, OperacaoArquivo::Gravacao), existe);
  };
  if (existe) {
    if (const std::error_code e = PodeSubstituir(alvo)) falha(e);
  }

  Temporario temporario(pasta, Utf8DeCaminho(alvo.filename()));
  if (temporario.erro()) falha(temporario.erro());

  // A replacement that would quietly lose the permissions of the earlier
  // file is not made.
  if (existe) {
    if (const std::error_code e = MantemPermissoes(temporario.alca(), alvo))
      throw ErroArquivo(caminho,
                        "as permissões do arquivo não puderam ser mantidas (" +
                            MotivoDoErro(e, OperacaoArquivo::Gravacao) + ")",
                        true);
  }

  if (const std::error_code e = EscreveTudo(temporario.alca(), conteudo)) falha(e);
  if (const std::error_code e = FalhaEm(EtapaGravacao::Descarga)) falha(e);
  if (!Descarrega(temporario.alca())) falha(ErroDoSistema());
  if (const std::error_code e = temporario.OcupaOLugarDe(alvo)) {
    // The temporary gone from a folder that is still there: another program
    // removed it while it was being written.
    std::error_code semPasta;
    if (e == std::errc::no_such_file_or_directory && fs::is_directory(pasta, semPasta))
      throw ErroArquivo(caminho, "o arquivo temporário da gravação foi apagado por outro programa", existe);
    falha(e);
  }
  DescarregaPasta(pasta);
}

}  // namespace sopralis
