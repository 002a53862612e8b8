// The files layer where only POSIX systems can show it: named pipes and
// devices, permissions, symbolic links, a process file-size limit, a real
// full disk in a mount namespace, a system that refuses to set permissions,
// and a save killed from outside.

#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "arquivos/erro_arquivo.h"
#include "arquivos/gravacao_atomica.h"
#include "arquivos/leitura_limitada.h"
#include "arquivos/temporarios.h"
#include "pasta_de_teste.h"

namespace sopralis {
namespace {

namespace fs = std::filesystem;
using teste::GravaArquivoAtomicoTest;
using teste::LeArquivoLimitadoTest;

TEST_F(GravaArquivoAtomicoTest, AReplacedFileKeepsItsPermissions) {
  const fs::path alvo = pasta_ / "projeto.sld";
  GravaArquivoAtomico(alvo.string(), "primeiro\r\n");
  fs::permissions(alvo, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  GravaArquivoAtomico(alvo.string(), "segundo, mais longo\r\n");
  EXPECT_EQ(Conteudo(alvo), "segundo, mais longo\r\n");
  EXPECT_EQ(fs::status(alvo).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Nomes(), std::set<std::string>{"projeto.sld"});
}

// From here on, every fchmod of this process is refused with EPERM, as a FAT
// stick or some network shares refuse permissions they cannot keep. False
// where the system lets no filter be installed.
bool RecusaFchmod() {
  sock_filter regras[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fchmod, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog programa{static_cast<unsigned short>(std::size(regras)), regras};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programa) == 0;
}

// Where the permissions of the file being replaced cannot be carried over,
// the save fails rather than quietly change them, and leaves the earlier file
// and nothing else; a new file has none to carry and is saved. Each save runs
// in a child process, which alone has fchmod refused.
TEST_F(GravaArquivoAtomicoTest, PermissionsThatCannotBeKeptFailTheReplacementOnly) {
  struct Caso {
    const char* nome;
    const char* anterior;  // nullptr: no earlier file
    const char* resposta;  // the explanation, or "" when the save goes through
    const char* final;
  };
  const Caso casos[] = {
      {"over an earlier file", "anterior\r\n",
       "As permissões do arquivo não puderam ser mantidas (sem permissão). O arquivo anterior está intacto.",
       "anterior\r\n"},
      {"new file", nullptr, "", "novo"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const fs::path alvo = pasta_ / "projeto.sld";
    fs::remove(alvo);
    if (c.anterior != nullptr) Escreve(alvo, c.anterior);

    int canal[2];
    ASSERT_EQ(::pipe(canal), 0);
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
      ::close(canal[0]);
      if (!RecusaFchmod()) ::_exit(2);
      std::string resposta;
      try {
        GravaArquivoAtomico(alvo.string(), "novo");
      } catch (const ErroArquivo& erro) {
        resposta = erro.Explicacao();
      } catch (...) {
        resposta = "an exception other than ErroArquivo";
      }
      const bool enviada =
          ::write(canal[1], resposta.data(), resposta.size()) == static_cast<ssize_t>(resposta.size());
      ::_exit(enviada ? 0 : 3);
    }
    ::close(canal[1]);
    std::string resposta;
    char pedaco[256];
    for (ssize_t n; (n = ::read(canal[0], pedaco, sizeof pedaco)) > 0;)
      resposta.append(pedaco, static_cast<std::size_t>(n));
    ::close(canal[0]);
    int situacao = 0;
    ASSERT_EQ(::waitpid(filho, &situacao, 0), filho);
    ASSERT_TRUE(WIFEXITED(situacao));
    if (WEXITSTATUS(situacao) == 2) GTEST_SKIP() << "no seccomp filter can be installed here";
    ASSERT_EQ(WEXITSTATUS(situacao), 0);

    EXPECT_EQ(resposta, c.resposta);
    EXPECT_EQ(Conteudo(alvo), c.final);
    EXPECT_EQ(Nomes(), std::set<std::string>{"projeto.sld"});
  }
}

TEST_F(GravaArquivoAtomicoTest, ADeviceIsNeverReplaced) {
  try {
    GravaArquivoAtomico("/dev/null", "novo");
    ADD_FAILURE() << "no error";
  } catch (const ErroArquivo& erro) {
    EXPECT_EQ(erro.caminho(), "/dev/null");
    EXPECT_EQ(erro.Explicacao(), "O nome não é de um arquivo comum.");
  }
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// The process's file size limit makes the write fail half-way, as a full
// disk would: the earlier file must survive and the temporary must go.
TEST_F(GravaArquivoAtomicoTest, AWriteThatFailsHalfWayKeepsTheEarlierFile) {
  const fs::path alvo = pasta_ / "projeto.sld";
  Escreve(alvo, "anterior\r\n");

  rlimit antes{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
  const auto sinalAntes = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limite = antes;
  limite.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
  bool falhou = false;
  try {
    GravaArquivoAtomico(alvo.string(), std::string(100000, 'x'));
  } catch (const ErroArquivo& erro) {
    falhou = true;
    EXPECT_TRUE(erro.anteriorIntacto());
  }
  setrlimit(RLIMIT_FSIZE, &antes);
  std::signal(SIGXFSZ, sinalAntes);

  EXPECT_TRUE(falhou);
  EXPECT_EQ(Conteudo(alvo), "anterior\r\n");
  EXPECT_EQ(Nomes(), std::set<std::string>{"projeto.sld"});
}

TEST_F(GravaArquivoAtomicoTest, ASymbolicLinkIsWrittenThrough) {
  const fs::path real = pasta_ / "real.sld";
  const fs::path elo = pasta_ / "elo.sld";
  Escreve(real, "antigo");
  fs::create_symlink(real, elo);
  GravaArquivoAtomico(elo.string(), "novo");
  EXPECT_TRUE(fs::is_symlink(elo));
  EXPECT_EQ(Conteudo(real), "novo");
  EXPECT_EQ(Nomes(), (std::set<std::string>{"elo.sld", "real.sld"}));
}

// A link planted in a folder anyone can write to (mode 1777, as the system's
// temporary folder) must not have a save replace a file elsewhere: a link is
// followed only when it, and every link it leads through, and the file it
// names are the user's own. Files of another user need root to be made.
TEST_F(GravaArquivoAtomicoTest, ALinkIsFollowedOnlyWhenItAndItsFileAreTheUsers) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  constexpr uid_t kOutro = 65534;
  const char* const kRecusa = "O nome é um atalho (link) para um arquivo de outro usuário. Nada foi gravado.";
  struct Caso {
    const char* nome;
    bool eloAlheio;      // the link in the shared folder is another user's
    bool intermediario;  // it leads through a second link, of another user
    bool arquivoAlheio;  // the file at the end is another user's
    bool arquivoExiste;
    bool seguido;
  };
  const Caso casos[] = {
      {"a link of ours to a file of ours", false, false, false, true, true},
      {"a link of ours to a name not yet written", false, false, false, false, true},
      {"a link of ours to a file of another user", false, false, true, true, false},
      {"a link of another user to a file of ours", true, false, false, true, false},
      {"a link of ours through a link of another user to a file of ours", false, true, false, true, false},
  };
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const fs::path publica = pasta_ / ("publica" + std::to_string(n));
    const fs::path privada = pasta_ / ("privada" + std::to_string(n++));
    fs::create_directory(publica);
    fs::create_directory(privada);
    fs::permissions(publica, fs::perms::all | fs::perms::sticky_bit);
    const fs::path arquivo = privada / "relatorio.html";
    if (c.arquivoExiste) {
      Escreve(arquivo, "anterior");
      if (c.arquivoAlheio) {
        ASSERT_EQ(::chown(arquivo.c_str(), kOutro, kOutro), 0);
      }
    }
    const fs::path meio = publica / "meio.html";
    if (c.intermediario) {
      fs::create_symlink(arquivo, meio);
      ASSERT_EQ(::lchown(meio.c_str(), kOutro, kOutro), 0);
    }
    const fs::path elo = publica / "rel.html";
    fs::create_symlink(c.intermediario ? meio : arquivo, elo);
    if (c.eloAlheio) {
      ASSERT_EQ(::lchown(elo.c_str(), kOutro, kOutro), 0);
    }

    std::string resposta;
    try {
      GravaArquivoAtomico(elo.string(), "novo");
    } catch (const ErroArquivo& erro) {
      resposta = erro.Explicacao();
    }
    EXPECT_EQ(resposta, c.seguido ? "" : kRecusa);
    EXPECT_TRUE(fs::is_symlink(elo));
    if (c.seguido) {
      EXPECT_EQ(Conteudo(arquivo), "novo");
    } else if (c.arquivoExiste) {
      EXPECT_EQ(Conteudo(arquivo), "anterior");
      struct stat s {};
      ASSERT_EQ(::stat(arquivo.c_str(), &s), 0);
      EXPECT_EQ(s.st_uid, c.arquivoAlheio ? kOutro : 0u);
    }
    std::set<std::string> nosLinks, noArquivo;
    for (const auto& e : fs::directory_iterator(publica)) nosLinks.insert(e.path().filename().string());
    for (const auto& e : fs::directory_iterator(privada)) noArquivo.insert(e.path().filename().string());
    EXPECT_EQ(nosLinks, c.intermediario ? (std::set<std::string>{"meio.html", "rel.html"})
                                        : std::set<std::string>{"rel.html"});
    EXPECT_EQ(noArquivo, c.arquivoExiste || c.seguido ? std::set<std::string>{"relatorio.html"}
                                                      : std::set<std::string>{});
  }
}

// A real full disk: a tmpfs of a few pages, mounted in a mount namespace of
// this process alone. Where the test may not mount, the seam above stands in.
TEST_F(GravaArquivoAtomicoTest, ARealFullDiskKeepsTheEarlierFile) {
  if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    GTEST_SKIP() << "no mount namespace here; the fault seam covers a full disk";
  const fs::path disco = pasta_ / "disco";
  fs::create_directory(disco);
  if (::mount("tmpfs", disco.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "tmpfs cannot be mounted here; the fault seam covers a full disk";
  const fs::path alvo = disco / "projeto.sld";
  Escreve(alvo, "anterior\r\n");
  try {
    GravaArquivoAtomico(alvo.string(), std::string(256 * 1024, 'x'));
    ADD_FAILURE() << "no error";
  } catch (const ErroArquivo& erro) {
    EXPECT_EQ(erro.Explicacao(), "Disco cheio. O arquivo anterior está intacto.");
  }
  EXPECT_EQ(Conteudo(alvo), "anterior\r\n");
  std::set<std::string> nomes;
  for (const auto& entrada : fs::directory_iterator(disco)) nomes.insert(entrada.path().filename().string());
  EXPECT_EQ(nomes, std::set<std::string>{"projeto.sld"});
  ::umount(disco.c_str());
}

// A save killed half-way, as by a power cut or a crash of the program: the
// target is whole (the old or the new contents, never a mixture), and what
// the killed save left behind is gone after the first save once it is old
// enough that no save could still be writing it.
TEST_F(GravaArquivoAtomicoTest, ASaveKilledHalfWayLeavesTheTargetWholeAndTheNextSaveCleansUp) {
  const fs::path alvo = pasta_ / "projeto.sld";
  const std::string antigo(1 << 20, 'a');
  const std::string novo(8 << 20, 'n');
  Escreve(alvo, antigo);
  for (int rodada = 0; rodada < 5; ++rodada) {
    SCOPED_TRACE(rodada);
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
      for (;;) {
        try {
          GravaArquivoAtomico(alvo.string(), novo);
        } catch (...) {
        }
      }
    }
    // Killed as soon as one of its temporaries is seen.
    bool visto = false;
    for (int espera = 0; espera < 20000 && !visto; ++espera) {
      for (const auto& entrada : fs::directory_iterator(pasta_))
        visto = visto || EhTemporarioDe(entrada.path().filename().string(), "projeto.sld");
      if (!visto) ::usleep(100);
    }
    ::kill(filho, SIGKILL);
    int situacao = 0;
    ::waitpid(filho, &situacao, 0);
    EXPECT_TRUE(visto);
    const std::string conteudo = Conteudo(alvo);
    EXPECT_TRUE(conteudo == antigo || conteudo == novo) << "torn target of " << conteudo.size() << " bytes";
  }
  const auto haMuito = fs::file_time_type::clock::now() - 2 * IdadeTemporarioAbandonado;
  for (const auto& entrada : fs::directory_iterator(pasta_))
    if (EhTemporarioDe(entrada.path().filename().string(), "projeto.sld"))
      fs::last_write_time(entrada.path(), haMuito);
  GravaArquivoAtomico(alvo.string(), "final");
  EXPECT_EQ(Nomes(), std::set<std::string>{"projeto.sld"});
  EXPECT_EQ(Conteudo(alvo), "final");
}

TEST_F(LeArquivoLimitadoTest, RefusesAtOnceAPipeOrADevice) {
  ASSERT_EQ(::mkfifo((pasta_ / "canal").c_str(), 0600), 0);
  fs::create_symlink(pasta_ / "canal", pasta_ / "elo_para_canal");
  struct Caso {
    const char* nome;
    fs::path caminho;
    const char* explicacao;
  };
  const Caso casos[] = {
      {"named pipe without a writer", pasta_ / "canal",
       "O nome é de um canal de comunicação (FIFO), não de um arquivo comum."},
      {"link to a named pipe", pasta_ / "elo_para_canal",
       "O nome é de um canal de comunicação (FIFO), não de um arquivo comum."},
      {"endless device", "/dev/zero", "O nome é de um dispositivo, não de um arquivo comum."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(Recusa(c.caminho, TamanhoMaximoRelatorio), c.explicacao);
  }
}

TEST_F(LeArquivoLimitadoTest, AFileWithoutReadPermissionSaysSo) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
  const fs::path arquivo = pasta_ / "fechado.sld";
  std::ofstream(arquivo) << "1";
  fs::permissions(arquivo, fs::perms::none);
  EXPECT_EQ(Recusa(arquivo, TamanhoMaximoProjeto), "Sem permissão.");
}

}  // namespace
}  // namespace sopralis
