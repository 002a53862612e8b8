// The guarded read of a file from outside: a regular file within its size
// limit is read whole; anything else is refused at once, before a byte is
// read, with the reason in Portuguese. Files layer only, real file system.

#include "arquivos/leitura_limitada.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "arquivos/caminho_utf8.h"
#include "arquivos/erro_arquivo.h"
#include "arquivos/temporarios.h"
#include "pasta_de_teste.h"

namespace sopralis {
namespace {

namespace fs = std::filesystem;
using teste::LeArquivoLimitadoTest;

TEST_F(LeArquivoLimitadoTest, ReadsARegularFileWithinItsLimitAsBytes) {
  const fs::path arquivo = pasta_ / "p.sld";
  const std::string bytes("linha\r\n\0\xff fim", 13);
  std::ofstream(arquivo, std::ios::binary) << bytes;
  EXPECT_EQ(LeArquivoLimitado(arquivo.string(), 13), bytes);
  EXPECT_EQ(LeArquivoLimitado(arquivo.string(), TamanhoMaximoProjeto), bytes);
  std::ofstream(pasta_ / "vazio", std::ios::binary).close();
  EXPECT_EQ(LeArquivoLimitado((pasta_ / "vazio").string(), 13), "");
}

TEST_F(LeArquivoLimitadoTest, RefusesAtOnceAFolderAMissingFileAndAFileOverItsLimit) {
  fs::create_directory(pasta_ / "pasta.rtf");
  // Sparse: the size is there at once without the bytes being written.
  std::ofstream(pasta_ / "grande.rtf").close();
  fs::resize_file(pasta_ / "grande.rtf", TamanhoMaximoRelatorio + 1);
  std::ofstream(pasta_ / "projeto.sld").close();
  fs::resize_file(pasta_ / "projeto.sld", TamanhoMaximoProjeto + 1);

  struct Caso {
    const char* nome;
    fs::path caminho;
    std::size_t limite;
    const char* explicacao;
  };
  const Caso casos[] = {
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

// On Windows the UTF-8 name must become wide characters, not pass through
// the ANSI code page.
TEST_F(LeArquivoLimitadoTest, ReadsAFileWhoseNameHasLettersOfAnyScript) {
  const std::string nome = "Galpão ő Ωλ 日本 – ç.sld";
  std::ofstream(pasta_ / CaminhoDeUtf8(nome), std::ios::binary) << " 12.00\r\n";
  EXPECT_EQ(LeArquivoLimitado(Utf8DeCaminho(pasta_ / CaminhoDeUtf8(nome)), TamanhoMaximoProjeto), " 12.00\r\n");
  EXPECT_EQ(Recusa(pasta_ / CaminhoDeUtf8("Galpão ő Ωλ 日本 – c.sld"), TamanhoMaximoProjeto),
            "O arquivo não existe.");
}

TEST_F(LeArquivoLimitadoTest, ALoadRemovesTheLeftoverTemporariesOfThatFile) {
  const fs::path arquivo = pasta_ / "p.sld";
  std::ofstream(arquivo) << "1";
  const auto antigo = fs::file_time_type::clock::now() - 2 * IdadeTemporarioAbandonado;
  for (const char* alvo : {"p.sld", "q.sld"}) {
    std::ofstream(pasta_ / NomeTemporario(alvo, 77)) << "meio";
    fs::last_write_time(pasta_ / NomeTemporario(alvo, 77), antigo);
  }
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
