// The atomic save: the target is replaced only by a completely written file,
// an earlier file survives every failure, a read-only one is refused, no
// temporary file is left behind and those of killed saves are cleared, and
// every failure names its reason in Portuguese. Files layer only, on the real
// file system, with the save's fault seam where a real fault cannot be made.

#include "arquivos/gravacao_atomica.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "arquivos/erro_arquivo.h"
#include "arquivos/temporarios.h"

namespace sopralis {
namespace {

namespace fs = std::filesystem;

class GravaArquivoAtomicoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta_ = fs::temp_directory_path() /
             ("sld_atomico_" + std::to_string(::getpid()) + "_" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
  }
  void TearDown() override { fs::remove_all(pasta_); }

  static std::string Conteudo(const fs::path& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  static void Escreve(const fs::path& caminho, const std::string& conteudo) {
    std::ofstream(caminho, std::ios::binary) << conteudo;
  }
  std::set<std::string> Nomes() const {
    std::set<std::string> nomes;
    for (const auto& entrada : fs::directory_iterator(pasta_))
      nomes.insert(entrada.path().filename().string());
    return nomes;
  }

  fs::path pasta_;
};

TEST_F(GravaArquivoAtomicoTest, WritesANewFileAndReplacesAnEarlierOne) {
  const fs::path alvo = pasta_ / "projeto.sld";
  GravaArquivoAtomico(alvo.string(), "primeiro\r\n");
  EXPECT_EQ(Conteudo(alvo), "primeiro\r\n");

  fs::permissions(alvo, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  GravaArquivoAtomico(alvo.string(), "segundo, mais longo\r\n");
  EXPECT_EQ(Conteudo(alvo), "segundo, mais longo\r\n");
  EXPECT_EQ(fs::status(alvo).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Nomes(), std::set<std::string>{"projeto.sld"});
}

TEST_F(GravaArquivoAtomicoTest, APathInTheCurrentFolderWorks) {
  const fs::path antes = fs::current_path();
  fs::current_path(pasta_);
  GravaArquivoAtomico("local.sld", "x");
  fs::current_path(antes);
  EXPECT_EQ(Conteudo(pasta_ / "local.sld"), "x");
}

TEST_F(GravaArquivoAtomicoTest, FailuresBeforeWritingLeaveEverythingAsItWas) {
  Escreve(pasta_ / "arquivo_comum", "nao e pasta");
  fs::create_directory(pasta_ / "uma_pasta");
  Escreve(pasta_ / "uma_pasta" / "dentro", "conteudo");
  struct Caso {
    const char* nome;
    fs::path alvo;
    const char* explicacao;
  };
  const Caso casos[] = {
      {"folder does not exist", pasta_ / "nao_existe" / "projeto.sld", "Pasta inexistente."},
      {"folder is a regular file", pasta_ / "arquivo_comum" / "projeto.sld", "Pasta inexistente."},
      {"target is a folder", pasta_ / "uma_pasta", "O nome é uma pasta."},
      {"no file name", pasta_ / "", "Falta o nome do arquivo."},
      {"target is a device", "/dev/null", "O nome não é de um arquivo comum."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    try {
      GravaArquivoAtomico(c.alvo.string(), "novo");
      ADD_FAILURE() << "no error";
    } catch (const ErroArquivo& erro) {
      EXPECT_EQ(erro.caminho(), c.alvo.string());
      EXPECT_EQ(erro.Explicacao(), c.explicacao);
    }
    EXPECT_EQ(Nomes(), (std::set<std::string>{"arquivo_comum", "uma_pasta"}));
    EXPECT_EQ(Conteudo(pasta_ / "arquivo_comum"), "nao e pasta");
    EXPECT_EQ(Conteudo(pasta_ / "uma_pasta" / "dentro"), "conteudo");
  }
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

TEST_F(GravaArquivoAtomicoTest, AReadOnlyTargetIsRefusedAndKept) {
  const fs::path alvo = pasta_ / "projeto.sld";
  Escreve(alvo, "anterior\r\n");
  fs::permissions(alvo, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  try {
    GravaArquivoAtomico(alvo.string(), "novo");
    ADD_FAILURE() << "a read-only file was replaced";
  } catch (const ErroArquivo& erro) {
    EXPECT_EQ(erro.Explicacao(), "O arquivo é somente leitura. O arquivo anterior está intacto.");
  }
  EXPECT_EQ(Conteudo(alvo), "anterior\r\n");
  EXPECT_EQ(Nomes(), std::set<std::string>{"projeto.sld"});
}

// Faults the machine cannot be made to give on demand, through the seam:
// each step fails as the system would, with and without an earlier file.
TEST_F(GravaArquivoAtomicoTest, EveryFailingStepSaysWhyAndLeavesNothingBehind) {
  struct Caso {
    const char* nome;
    EtapaGravacao etapa;
    std::errc erro;
    const char* motivo;
  };
  const Caso casos[] = {
      {"full disk on creating the temporary", EtapaGravacao::CriacaoTemporario, std::errc::no_space_on_device,
       "Disco cheio"},
      {"folder not writable", EtapaGravacao::CriacaoTemporario, std::errc::permission_denied,
       "Sem permissão"},
      {"full disk while writing", EtapaGravacao::Escrita, std::errc::no_space_on_device, "Disco cheio"},
      {"disk error on the flush", EtapaGravacao::Descarga, std::errc::io_error,
       "Erro de leitura ou gravação no disco"},
      {"rename refused", EtapaGravacao::Substituicao, std::errc::permission_denied, "Sem permissão"},
      {"read-only disk", EtapaGravacao::Substituicao, std::errc::read_only_file_system,
       "Sem permissão: o disco só permite leitura"},
  };
  for (const Caso& c : casos) {
    for (const bool anterior : {true, false}) {
      SCOPED_TRACE(std::string(c.nome) + (anterior ? ", over an earlier file" : ", new file"));
      const fs::path alvo = pasta_ / "projeto.sld";
      fs::remove(alvo);
      if (anterior) Escreve(alvo, "anterior\r\n");
      try {
        FalhaSimulada falha(c.etapa, c.erro);
        GravaArquivoAtomico(alvo.string(), std::string(5000, 'n'));
        ADD_FAILURE() << "no error";
      } catch (const ErroArquivo& erro) {
        EXPECT_EQ(erro.Explicacao(),
                  std::string(c.motivo) + (anterior ? ". O arquivo anterior está intacto." : "."));
        EXPECT_EQ(MensagemErroGravacao(erro),
                  "Erro na gravação do arquivo " + alvo.string() + "\r" + erro.Explicacao());
      }
      if (anterior) {
        EXPECT_EQ(Conteudo(alvo), "anterior\r\n");
        EXPECT_EQ(Nomes(), std::set<std::string>{"projeto.sld"});
      } else {
        EXPECT_EQ(Nomes(), std::set<std::string>{});
      }
    }
  }
  // Without the seam the same save goes through.
  GravaArquivoAtomico((pasta_ / "projeto.sld").string(), "novo");
  EXPECT_EQ(Conteudo(pasta_ / "projeto.sld"), "novo");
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

TEST_F(GravaArquivoAtomicoTest, LeftoverTemporariesOfThatFileAreRemoved) {
  const fs::path alvo = pasta_ / "projeto.sld";
  const std::set<std::string> alheios = {
      ".projeto.sld.abc.tmp",  // not our digits
      ".outro.sld.123.tmp",    // another file's
      "projeto.sld.123.tmp",   // not hidden
      ".projeto.sld.123.tmp.bak", ".projeto.sld..tmp",
  };
  for (const char* nome : {".projeto.sld.123.tmp", ".projeto.sld.987654321.tmp"})
    Escreve(pasta_ / nome, "meio");
  for (const std::string& nome : alheios) Escreve(pasta_ / nome, "de outro");
  fs::create_directory(pasta_ / ".projeto.sld.5.tmp");  // a folder is never ours

  GravaArquivoAtomico(alvo.string(), "novo");

  std::set<std::string> esperado = alheios;
  esperado.insert("projeto.sld");
  esperado.insert(".projeto.sld.5.tmp");
  EXPECT_EQ(Nomes(), esperado);
  EXPECT_EQ(Conteudo(alvo), "novo");
}

// A save killed half-way, as by a power cut or a crash of the program: the
// target is whole (the old or the new contents, never a mixture), and what
// the killed save left behind is gone after the next save.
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
  GravaArquivoAtomico(alvo.string(), "final");
  EXPECT_EQ(Nomes(), std::set<std::string>{"projeto.sld"});
  EXPECT_EQ(Conteudo(alvo), "final");
}

TEST(NomeTemporario, IsRecognisedAsTheTargetsOwn) {
  EXPECT_EQ(NomeTemporario("p.sld", 42), ".p.sld.42.tmp");
  EXPECT_TRUE(EhTemporarioDe(NomeTemporario("p.sld", 0), "p.sld"));
  EXPECT_TRUE(EhTemporarioDe(NomeTemporario("p.sld", 999999999), "p.sld"));
  EXPECT_FALSE(EhTemporarioDe(NomeTemporario("p.sld", 1), "p.sl"));
  EXPECT_FALSE(EhTemporarioDe(".p.sld.1.tmp", ""));
  EXPECT_FALSE(EhTemporarioDe(".p.sld.1a.tmp", "p.sld"));
}

TEST(MensagensArquivo, NameTheFullPath) {
  EXPECT_EQ(MensagemErroGravacao("/home/eng/galpão.sld"), "Erro na gravação do arquivo /home/eng/galpão.sld");
  EXPECT_EQ(MensagemErroLeitura("/home/eng/galpão.sld"), "Erro na leitura do arquivo /home/eng/galpão.sld");
  EXPECT_EQ(MensagemErroLeitura(ErroArquivo("/p.sld", "o arquivo não existe")),
            "Erro na leitura do arquivo /p.sld\rO arquivo não existe.");
}

}  // namespace
}  // namespace sopralis
