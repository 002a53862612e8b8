// The atomic save: the target is replaced only by a completely written file,
// an earlier file survives every failure, a read-only one is refused, no
// temporary file is left behind and those of killed saves are cleared, and
// every failure names its reason in Portuguese. Files layer only, on the real
// file system, with the save's fault seam where a real fault cannot be made.

#include "arquivos/gravacao_atomica.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "arquivos/caminho_utf8.h"
#include "arquivos/erro_arquivo.h"
#include "arquivos/temporarios.h"
#include "pasta_de_teste.h"

namespace sopralis {
namespace {

namespace fs = std::filesystem;
using teste::GravaArquivoAtomicoTest;

TEST_F(GravaArquivoAtomicoTest, WritesANewFileAndReplacesAnEarlierOne) {
  const fs::path alvo = pasta_ / "projeto.sld";
  GravaArquivoAtomico(alvo.string(), "primeiro\r\n");
  EXPECT_EQ(Conteudo(alvo), "primeiro\r\n");
  GravaArquivoAtomico(alvo.string(), "segundo, mais longo\r\n");
  EXPECT_EQ(Conteudo(alvo), "segundo, mais longo\r\n");
  EXPECT_EQ(Nomes(), std::set<std::string>{"projeto.sld"});
}

// The name comes as UTF-8 from the windows; on Windows it must reach the
// file system as wide characters, never through the ANSI code page, which
// has none of these letters. The temporary is named after it too.
TEST_F(GravaArquivoAtomicoTest, ANameInAnyScriptIsWrittenReplacedAndCleanedAfter) {
  const std::string nome = "Galpão ő Ωλ 日本 – ç.sld";
  const std::string alvo = Utf8DeCaminho(pasta_ / CaminhoDeUtf8(nome));
  const fs::path sobra = pasta_ / CaminhoDeUtf8(NomeTemporario(nome, 12));
  Escreve(sobra, "meio");
  fs::last_write_time(sobra, fs::file_time_type::clock::now() - 2 * IdadeTemporarioAbandonado);
  GravaArquivoAtomico(alvo, "primeiro");
  GravaArquivoAtomico(alvo, "segundo");
  EXPECT_EQ(Conteudo(pasta_ / CaminhoDeUtf8(nome)), "segundo");
  EXPECT_EQ(Nomes(), std::set<std::string>{nome});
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
      {"temporary removed by another program before the rename", EtapaGravacao::Substituicao,
       std::errc::no_such_file_or_directory,
       "O arquivo temporário da gravação foi apagado por outro programa"},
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

// Leftovers of killed saves, written long enough ago that no save can still
// be at them, go; a temporary written just now may be another save's at
// work, and stays.
TEST_F(GravaArquivoAtomicoTest, LeftoverTemporariesOfThatFileAreRemoved) {
  const fs::path alvo = pasta_ / "projeto.sld";
  const std::set<std::string> alheios = {
      ".projeto.sld.abc.tmp",  // not our digits
      ".outro.sld.123.tmp",    // another file's
      "projeto.sld.123.tmp",   // not hidden
      ".projeto.sld.123.tmp.bak", ".projeto.sld..tmp",
  };
  const auto antigo = fs::file_time_type::clock::now() - 2 * IdadeTemporarioAbandonado;
  for (const char* nome : {".projeto.sld.123.tmp", ".projeto.sld.987654321.tmp"}) {
    Escreve(pasta_ / nome, "meio");
    fs::last_write_time(pasta_ / nome, antigo);
  }
  for (const std::string& nome : alheios) {
    Escreve(pasta_ / nome, "de outro");
    fs::last_write_time(pasta_ / nome, antigo);
  }
  Escreve(pasta_ / ".projeto.sld.77.tmp", "recente");
  fs::create_directory(pasta_ / ".projeto.sld.5.tmp");  // a folder is never ours

  GravaArquivoAtomico(alvo.string(), "novo");

  std::set<std::string> esperado = alheios;
  esperado.insert("projeto.sld");
  esperado.insert(".projeto.sld.5.tmp");
  esperado.insert(".projeto.sld.77.tmp");
  EXPECT_EQ(Nomes(), esperado);
  EXPECT_EQ(Conteudo(alvo), "novo");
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
