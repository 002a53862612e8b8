// The guarded read of a file from outside: a regular file within its size
// limit is read whole; anything else is refused at once, before a byte is
// read, with the reason in Portuguese. Files layer only, real file system.

#include "arquivos/leitura_limitada.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>

#include "arquivos/erro_arquivo.h"
#include "arquivos/temporarios.h"

namespace sopralis {
namespace {

namespace fs = std::filesystem;

class LeArquivoLimitadoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta_ = fs::temp_directory_path() /
             ("leitura_limitada_" + std::to_string(::getpid()) + "_" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
  }
  void TearDown() override { fs::remove_all(pasta_); }

  // The reason given for refusing `caminho`, read on a thread of its own so
  // that a read that would block fails the test instead of hanging it.
  static std::string Recusa(const fs::path& caminho, std::size_t limite) {
    auto promessa = std::make_shared<std::promise<std::string>>();
    std::future<std::string> resposta = promessa->get_future();
    std::thread([promessa, caminho, limite] {
      try {
        LeArquivoLimitado(caminho.string(), limite);
        promessa->set_value("(lido)");
      } catch (const ErroArquivo& erro) {
        promessa->set_value(erro.Explicacao());
      }
    }).detach();
    if (resposta.wait_for(std::chrono::seconds(10)) != std::future_status::ready) return "(bloqueado)";
    return resposta.get();
  }

  fs::path pasta_;
};

TEST_F(LeArquivoLimitadoTest, ReadsARegularFileWithinItsLimitAsBytes) {
  const fs::path arquivo = pasta_ / "p.sld";
  const std::string bytes("linha\r\n\0\xff fim", 13);
  std::ofstream(arquivo, std::ios::binary) << bytes;
  EXPECT_EQ(LeArquivoLimitado(arquivo.string(), 13), bytes);
  EXPECT_EQ(LeArquivoLimitado(arquivo.string(), TamanhoMaximoProjeto), bytes);
  std::ofstream(pasta_ / "vazio", std::ios::binary).close();
  EXPECT_EQ(LeArquivoLimitado((pasta_ / "vazio").string(), 13), "");
}

TEST_F(LeArquivoLimitadoTest, RefusesAtOnceWhatIsNotARegularFileWithinItsLimit) {
  ASSERT_EQ(::mkfifo((pasta_ / "canal").c_str(), 0600), 0);
  fs::create_directory(pasta_ / "pasta.rtf");
  // Sparse: the size is there at once without the bytes being written.
  std::ofstream(pasta_ / "grande.rtf").close();
  fs::resize_file(pasta_ / "grande.rtf", TamanhoMaximoRelatorio + 1);
  std::ofstream(pasta_ / "projeto.sld").close();
  fs::resize_file(pasta_ / "projeto.sld", TamanhoMaximoProjeto + 1);
  fs::create_symlink(pasta_ / "canal", pasta_ / "elo_para_canal");

  struct Caso {
    const char* nome;
    fs::path caminho;
    std::size_t limite;
    const char* explicacao;
  };
  const Caso casos[] = {
      {"named pipe without a writer", pasta_ / "canal", TamanhoMaximoRelatorio,
       "O nome é de um canal de comunicação (FIFO), não de um arquivo comum."},
      {"link to a named pipe", pasta_ / "elo_para_canal", TamanhoMaximoRelatorio,
       "O nome é de um canal de comunicação (FIFO), não de um arquivo comum."},
      {"endless device", "/dev/zero", TamanhoMaximoRelatorio,
       "O nome é de um dispositivo, não de um arquivo comum."},
      {"folder", pasta_ / "pasta.rtf", TamanhoMaximoRelatorio, "O nome é uma pasta."},
      {"report over 64 MiB", pasta_ / "grande.rtf", TamanhoMaximoRelatorio,
       "O arquivo tem mais de 64 MiB, o limite para este tipo de arquivo."},
      {"project file over 1 MiB", pasta_ / "projeto.sld", TamanhoMaximoProjeto,
       "O arquivo tem mais de 1 MiB, o limite para este tipo de arquivo."},
      {"missing file", pasta_ / "nao_existe.sld", TamanhoMaximoProjeto, "O arquivo não existe."},
      {"missing folder", pasta_ / "nao" / "existe.sld", TamanhoMaximoProjeto, "O arquivo não existe."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(Recusa(c.caminho, c.limite), c.explicacao);
  }
  // Exactly at the limit is still read.
  fs::resize_file(pasta_ / "projeto.sld", TamanhoMaximoProjeto);
  EXPECT_EQ(LeArquivoLimitado((pasta_ / "projeto.sld").string(), TamanhoMaximoProjeto).size(),
            TamanhoMaximoProjeto);
}

TEST_F(LeArquivoLimitadoTest, AFileWithoutReadPermissionSaysSo) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
  const fs::path arquivo = pasta_ / "fechado.sld";
  std::ofstream(arquivo) << "1";
  fs::permissions(arquivo, fs::perms::none);
  EXPECT_EQ(Recusa(arquivo, TamanhoMaximoProjeto), "Sem permissão.");
}

TEST_F(LeArquivoLimitadoTest, ALoadRemovesTheLeftoverTemporariesOfThatFile) {
  const fs::path arquivo = pasta_ / "p.sld";
  std::ofstream(arquivo) << "1";
  std::ofstream(pasta_ / NomeTemporario("p.sld", 77)) << "meio";
  std::ofstream(pasta_ / NomeTemporario("q.sld", 77)) << "de outro";
  EXPECT_EQ(LeArquivoLimitado(arquivo.string(), TamanhoMaximoProjeto), "1");
  EXPECT_FALSE(fs::exists(pasta_ / NomeTemporario("p.sld", 77)));
  EXPECT_TRUE(fs::exists(pasta_ / NomeTemporario("q.sld", 77)));
}

TEST(TextoTamanho, GivesWholeMebibytesOrBytes) {
  EXPECT_EQ(TextoTamanho(TamanhoMaximoRelatorio), "64 MiB");
  EXPECT_EQ(TextoTamanho(TamanhoMaximoProjeto), "1 MiB");
  EXPECT_EQ(TextoTamanho(1500), "1500 bytes");
}

}  // namespace
}  // namespace sopralis
