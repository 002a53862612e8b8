// The atomic save: the target is replaced only by a completely written file,
// an earlier file survives every failure, and no temporary file is left
// behind. Project-file layer only, on the real file system.

#include "projectfile/arquivo_atomico.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "projectfile/erros_sld.h"

namespace sopralis {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder, named from the process id and the test's name, so tests run in
// parallel by separate processes do not see each other's files. The target sits directly in it, so
// a temporary file left beside the target shows up as an extra name in Nomes.
class GravaArquivoAtomicoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta_ = fs::temp_directory_path() /
             ("sld_atomico_" + std::to_string(::getpid()) + "_" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A crashed run can leave a folder of the same name behind; its files would spoil the
    // comparisons of Nomes.
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
  }
  void TearDown() override { fs::remove_all(pasta_); }

  // Binary mode keeps CR LF as written. A file that cannot be opened reads as an empty string, so
  // comparing with non-empty text also proves that the file exists.
  static std::string Conteudo(const fs::path& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  static void Escreve(const fs::path& caminho, const std::string& conteudo) {
    // The unnamed stream is destroyed at the end of the statement, so the text is flushed and the
    // file closed before the save under test runs.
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

  // Mode 0640 is not what a new file gets under the common umask 022 (0644), so finding it after
  // the second save shows that the replaced file's permissions were carried over.
  fs::permissions(alvo, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  GravaArquivoAtomico(alvo.string(), "segundo, mais longo\r\n");
  EXPECT_EQ(Conteudo(alvo), "segundo, mais longo\r\n");
  EXPECT_EQ(fs::status(alvo).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Nomes(), std::set<std::string>{"projeto.sld"});
}

TEST_F(GravaArquivoAtomicoTest, APathInTheCurrentFolderWorks) {
  const fs::path antes = fs::current_path();
  // A bare name has no folder part to put a temporary file in. The working directory belongs to
  // the whole process, so it is set back before TearDown removes the folder.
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
  };
  const Caso casos[] = {
      {"folder does not exist", pasta_ / "nao_existe" / "projeto.sld"},
      {"folder is a regular file", pasta_ / "arquivo_comum" / "projeto.sld"},
      {"target is a folder", pasta_ / "uma_pasta"},
      {"no file name", pasta_ / ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    try {
      GravaArquivoAtomico(c.alvo.string(), "novo");
      ADD_FAILURE() << "no error";
    } catch (const ErroArquivo& erro) {
      // The error names the path the caller passed, not that of a temporary file.
      EXPECT_EQ(erro.caminho(), c.alvo.string());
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
  // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write return an error instead.
  const auto sinalAntes = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limite = antes;
  // Only the soft limit is lowered; with the hard one untouched, an unprivileged process may raise
  // it again. 4096 bytes let the write of 100000 begin but not finish.
  limite.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
  bool falhou = false;
  try {
    GravaArquivoAtomico(alvo.string(), std::string(100000, 'x'));
  } catch (const ErroArquivo&) {
    falhou = true;
  }
  // Both are restored before the checks, the limit first, so the small limit never meets the
  // signal's default action.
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
  // Renaming a new file onto the link's own path would turn it into a regular file and leave
  // real.sld with the old text.
  EXPECT_TRUE(fs::is_symlink(elo));
  EXPECT_EQ(Conteudo(real), "novo");
  EXPECT_EQ(Nomes(), (std::set<std::string>{"elo.sld", "real.sld"}));
}

TEST(MensagensSld, NameTheFullPath) {
  EXPECT_EQ(MensagemErroGravacao("/home/eng/galpão.sld"), "Erro na gravação do arquivo /home/eng/galpão.sld");
  EXPECT_EQ(MensagemErroLeitura("/home/eng/galpão.sld"), "Erro na leitura do arquivo /home/eng/galpão.sld");
}

}  // namespace
}  // namespace sopralis
