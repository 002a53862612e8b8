// The .sld reader: the cursor that the loader advances record by record
// (blanks and line ends, the rest of a line skipped, the end of the file,
// numbers and texts that are not numbers), and the loading of the file
// itself with its size bound. Project-file layer only, no window.

#include "projectfile/leitura_sld.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>

#include "dados_teste.h"

namespace sopralis {
namespace {

// Every record of a file, read in the order the loader reads them.
struct Registros {
  std::array<double, 5> geometria{};  // b, a, h, beta, p
  std::array<ParAberturas, 10> aberturas{};
  double V0 = 0;
  int opcaoS1 = 0;
  std::array<double, 3> morro{};  // theta, z, d
  int categoria = 0, grupo = 0, opcaoCpi = 0;
  int moveisCpi = -1;  // line 24; -1 when the file has no such line
};

Registros LeTudo(LeitorSld& leitor) {
  Registros r;
  for (double& x : r.geometria) x = leitor.LeDecimal();
  for (ParAberturas& par : r.aberturas) par = leitor.LePar();
  r.V0 = leitor.LeDecimal();
  r.opcaoS1 = leitor.LeOpcao();
  for (double& x : r.morro) x = leitor.LeDecimal();
  r.categoria = leitor.LeOpcao();
  r.grupo = leitor.LeOpcao();
  r.opcaoCpi = leitor.LeOpcao();
  if (leitor.ProximoEhInteiro()) r.moveisCpi = leitor.LeOpcao();
  return r;
}

void EsperaExemplo(const Registros& r) {
  EXPECT_EQ(r.geometria, (std::array<double, 5>{12, 30, 6, 10, 5}));
  EXPECT_EQ(r.aberturas[0].fixa, 4.0);
  for (std::size_t i = 0; i < r.aberturas.size(); ++i) {
    if (i > 0) {
      EXPECT_EQ(r.aberturas[i].fixa, 0.0) << "zone " << i;
    }
    EXPECT_EQ(r.aberturas[i].movel, 0.0) << "zone " << i;
  }
  EXPECT_EQ(r.V0, 35.0);
  EXPECT_EQ(r.opcaoS1, 1);
  EXPECT_EQ(r.morro, (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(r.categoria, 3);
  EXPECT_EQ(r.grupo, 2);
  EXPECT_EQ(r.opcaoCpi, 1);
}

TEST(LeitorSld, TheExampleReadsTheSameWithCrLfLfAndHandEditedLayout) {
  // espacos.sld: tabs, extra blanks, empty lines, a pair split over two
  // lines, "1.0e1" for the angle, whole numbers, no line end at the end.
  for (const char* nome : {"exemplo.sld", "exemplo_lf.sld", "espacos.sld"}) {
    SCOPED_TRACE(nome);
    LeitorSld leitor(teste::LeDados(nome));
    EsperaExemplo(LeTudo(leitor));
    EXPECT_TRUE(leitor.NoFim());
  }
}

// Line 24 is read only when it holds a whole number: the 23 lines of an
// older file, or an identification line after the numbered ones, are left
// where they are.
TEST(LeitorSld, Line24OnlyWhenItHoldsAWholeNumber) {
  LeitorSld novo(teste::LeDados("exemplo.sld"));
  EXPECT_EQ(LeTudo(novo).moveisCpi, 0);
  LeitorSld antigo(teste::LeDados("exemplo_lf.sld"));
  EXPECT_EQ(LeTudo(antigo).moveisCpi, -1);
  const std::string com1 = teste::LeDados("exemplo_lf.sld") + "1\nnome=galpao\n";
  LeitorSld leitor1(com1);
  EXPECT_EQ(LeTudo(leitor1).moveisCpi, 1);
  const std::string comTexto = teste::LeDados("exemplo_lf.sld") + "nome=galpao\n";
  LeitorSld leitor2(comTexto);
  EXPECT_EQ(LeTudo(leitor2).moveisCpi, -1);
  EXPECT_FALSE(leitor2.NoFim());
  EXPECT_EQ(leitor2.Linha(), 24);
}

TEST(LeitorSld, HillOptionFileReadsEveryRecord) {
  LeitorSld leitor(teste::LeDados("morro.sld"));
  const Registros r = LeTudo(leitor);
  EXPECT_EQ(r.geometria, (std::array<double, 5>{12.5, 40, 8, 15, 6}));
  EXPECT_EQ(r.aberturas[0].fixa, 2.0);
  EXPECT_EQ(r.aberturas[0].movel, 1.5);
  EXPECT_EQ(r.aberturas[6].fixa, 3.0);
  EXPECT_EQ(r.V0, 40.0);
  EXPECT_EQ(r.opcaoS1, 2);
  EXPECT_EQ(r.morro, (std::array<double, 3>{10, 10, 20}));
  EXPECT_EQ(r.categoria, 1);
  EXPECT_EQ(r.grupo, 4);
  EXPECT_EQ(r.opcaoCpi, 8);
}

TEST(LeitorSld, AFileEndingAfterLine16ReadsZerosForTheRest) {
  LeitorSld leitor(teste::LeDados("curto.sld"));
  const Registros r = LeTudo(leitor);
  EXPECT_EQ(r.V0, 35.0);
  EXPECT_EQ(r.opcaoS1, 0);
  EXPECT_EQ(r.morro, (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(r.categoria, 0);
  EXPECT_EQ(r.grupo, 0);
  EXPECT_EQ(r.opcaoCpi, 0);
  EXPECT_EQ(leitor.LeDecimal(), 0.0);  // and so on past the end
}

TEST(LeitorSld, AnEmptyFileReadsZerosOnly) {
  LeitorSld leitor("");
  EXPECT_TRUE(leitor.NoFim());
  const Registros r = LeTudo(leitor);
  EXPECT_EQ(r.geometria, (std::array<double, 5>{}));
  EXPECT_EQ(r.opcaoCpi, 0);
}

TEST(LeitorSld, TextOnLine2StopsAfterLine1WasRead) {
  LeitorSld leitor(teste::LeDados("abc_linha2.sld"));
  EXPECT_EQ(leitor.LeDecimal(), 12.0);
  try {
    leitor.LeDecimal();
    FAIL() << "abc was read as a number";
  } catch (const ErroLeituraSld& erro) {
    EXPECT_EQ(erro.linha(), 2);
    EXPECT_NE(std::string(erro.what()).find("'abc'"), std::string::npos) << erro.what();
  }
}

TEST(LeitorSld, TheLineOfAnErrorCountsEveryKindOfLineEnd) {
  LeitorSld leitor("1\r\n\n2\r3\r\n\r\n   \n x");
  EXPECT_EQ(leitor.LeDecimal(), 1.0);
  EXPECT_EQ(leitor.LeDecimal(), 2.0);
  EXPECT_EQ(leitor.LeDecimal(), 3.0);
  EXPECT_EQ(leitor.Linha(), 5);
  try {
    leitor.LeDecimal();
    FAIL();
  } catch (const ErroLeituraSld& erro) {
    EXPECT_EQ(erro.linha(), 7);
  }
}

TEST(LeitorSld, ARecordSkipsTheRestOfItsLine) {
  LeitorSld leitor("1 resto que nunca e lido\r\n4 5 6 7\r\n8\r\n9 x\r\n10");
  EXPECT_EQ(leitor.LeDecimal(), 1.0);
  const ParAberturas par = leitor.LePar();
  EXPECT_EQ(par.fixa, 4.0);
  EXPECT_EQ(par.movel, 5.0);
  EXPECT_EQ(leitor.LeOpcao(), 8);
  EXPECT_EQ(leitor.LeOpcao(), 9);
  EXPECT_EQ(leitor.LeDecimal(), 10.0);
}

TEST(LeitorSld, TheFirstAreaOfAPairLeavesTheLineOpen) {
  LeitorSld leitor("    2.00    3.00\r\n    4.00 x\r\n");
  EXPECT_EQ(leitor.LeDecimal(FimDoRegistro::Nao), 2.0);
  EXPECT_EQ(leitor.LeDecimal(), 3.0);
  // A loader that fills the fixed box first keeps it when the movable fails.
  EXPECT_EQ(leitor.LeDecimal(FimDoRegistro::Nao), 4.0);
  EXPECT_THROW(leitor.LeDecimal(), ErroLeituraSld);
}

TEST(LeitorSld, ByteOrderMarkAndEndOfFileMarkAreIgnored) {
  LeitorSld leitor("\xEF\xBB\xBF 12.00\r\n 30.00\r\n\x1a garbage after the mark");
  EXPECT_EQ(leitor.LeDecimal(), 12.0);
  EXPECT_EQ(leitor.LeDecimal(), 30.0);
  EXPECT_TRUE(leitor.NoFim());
  EXPECT_EQ(leitor.LeDecimal(), 0.0);
}

struct CasoDecimal {
  const char* texto;
  double valor;
};

void PrintTo(const CasoDecimal& c, std::ostream* os) { *os << '"' << c.texto << '"'; }

class DecimalValido : public ::testing::TestWithParam<CasoDecimal> {};

TEST_P(DecimalValido, Reads) {
  LeitorSld leitor(GetParam().texto);
  const double v = leitor.LeDecimal();
  EXPECT_EQ(v, GetParam().valor);
  EXPECT_FALSE(std::signbit(v) && v == 0) << "negative zero";
}

INSTANTIATE_TEST_SUITE_P(
    LeitorSld, DecimalValido,
    ::testing::Values(CasoDecimal{"1.25e1", 12.5}, CasoDecimal{"1.25E+1", 12.5}, CasoDecimal{"125e-1", 12.5},
                      CasoDecimal{"-12.00", -12}, CasoDecimal{"+2.5", 2.5}, CasoDecimal{".5", 0.5},
                      CasoDecimal{"5.", 5}, CasoDecimal{"007", 7}, CasoDecimal{"-0.00", 0},
                      CasoDecimal{"1e-400", 0},  // below the smallest double: zero
                      CasoDecimal{"0.000000000000000000000000000001e-300", 0}, CasoDecimal{"1e308", 1e308}));

class TextoQueNaoEhDecimal : public ::testing::TestWithParam<const char*> {};

TEST_P(TextoQueNaoEhDecimal, Throws) {
  LeitorSld leitor(GetParam());
  EXPECT_THROW(leitor.LeDecimal(), ErroLeituraSld);
}

INSTANTIATE_TEST_SUITE_P(LeitorSld, TextoQueNaoEhDecimal,
                         ::testing::Values("abc", "12,50", "1e", "e5", "--1", "+-1", "1.2.3", ".", "-", "inf",
                                           "nan", "0x10", "1e400", "1e99999999999999999999", "12.5m",
                                           "1e1.5"));

// Notepad's "Unicode" is UTF-16: the message names the encoding, not the
// bytes it makes of the first number.
TEST(LeitorSld, WideEncodingsAreRefusedByName) {
  const std::string utf16le(
      "\xFF\xFE"
      "1\0"
      "2\0"
      ".\0"
      "5\0"
      "\r\0\n\0",
      14);
  struct Caso {
    const char* nome;
    std::string conteudo;
    const char* codificacao;
  };
  const Caso casos[] = {
      {"UTF-16 little-endian with its mark", utf16le, "UTF-16"},
      {"UTF-16 big-endian with its mark",
       std::string("\xFE\xFF\0"
                   "1\0"
                   "2",
                   6),
       "UTF-16"},
      {"UTF-32 with its mark",
       std::string("\xFF\xFE\0\0"
                   "1\0\0\0",
                   8),
       "UTF-32"},
      {"UTF-16 without a mark", utf16le.substr(2), "UTF-16 ou outra codificação de vários bytes"},
      {"a NUL inside a number", std::string("1\0002", 3), "UTF-16 ou outra codificação de vários bytes"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    try {
      LeitorSld leitor(c.conteudo);
      leitor.LeDecimal();
      ADD_FAILURE() << "read";
    } catch (const ErroLeituraSld& erro) {
      EXPECT_EQ(erro.linha(), 0);
      EXPECT_EQ(std::string(erro.what()), std::string("o arquivo está em ") + c.codificacao +
                                              ", codificação que o programa não lê: grave-o como texto "
                                              "simples (ANSI ou UTF-8)");
    }
  }
}

TEST(LeitorSld, AnOptionBeyondTheIntegersSaysItIsOutOfRange) {
  for (const char* texto : {"2147483648", "-2147483649", "99999999999"}) {
    SCOPED_TRACE(texto);
    LeitorSld leitor(texto);
    try {
      leitor.LeOpcao();
      ADD_FAILURE() << "read";
    } catch (const ErroLeituraSld& erro) {
      EXPECT_EQ(std::string(erro.what()),
                "linha 1: '" + std::string(texto) + "' está fora do alcance de um número inteiro");
    }
  }
  LeitorSld maior("2147483647");
  EXPECT_EQ(maior.LeOpcao(), 2147483647);
}

struct CasoOpcao {
  const char* texto;
  bool valido;
  int valor;
};

void PrintTo(const CasoOpcao& c, std::ostream* os) { *os << '"' << c.texto << '"'; }

class LeOpcaoTest : public ::testing::TestWithParam<CasoOpcao> {};

TEST_P(LeOpcaoTest, OnlyWholeNumbers) {
  LeitorSld leitor(GetParam().texto);
  if (GetParam().valido) {
    EXPECT_EQ(leitor.LeOpcao(), GetParam().valor);
  } else {
    EXPECT_THROW(leitor.LeOpcao(), ErroLeituraSld);
  }
}

INSTANTIATE_TEST_SUITE_P(LeitorSld, LeOpcaoTest,
                         ::testing::Values(CasoOpcao{"3", true, 3}, CasoOpcao{"+3\r\n", true, 3},
                                           CasoOpcao{"  0  ", true, 0}, CasoOpcao{"-1", true, -1},
                                           CasoOpcao{"08", true, 8}, CasoOpcao{"3.7", false, 0},
                                           CasoOpcao{"3.0", false, 0}, CasoOpcao{"  0.00", false, 0},
                                           CasoOpcao{"1e1", false, 0}, CasoOpcao{"x", false, 0},
                                           CasoOpcao{"+-3", false, 0}, CasoOpcao{"+", false, 0},
                                           CasoOpcao{"99999999999", false, 0}));

TEST(LeitorSld, OversizeTextsAndTokensAreRefused) {
  EXPECT_THROW(LeitorSld(std::string(TamanhoMaximoSld + 1, ' ')), ErroLeituraSld);
  LeitorSld noLimite(std::string(TamanhoMaximoSld, '\n'));
  EXPECT_EQ(noLimite.LeDecimal(), 0.0);

  LeitorSld longo(std::string(TamanhoMaximoNumero + 1, '1'));
  EXPECT_THROW(longo.LeDecimal(), ErroLeituraSld);
  LeitorSld longoDemaisParaOpcao(std::string(100000, '9'));
  EXPECT_THROW(longoDemaisParaOpcao.LeOpcao(), ErroLeituraSld);
}

class LeArquivoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta_ = std::filesystem::temp_directory_path() /
             ("sld_leitura_" + std::to_string(std::random_device()()) + "_" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(pasta_);
    std::filesystem::create_directories(pasta_);
  }
  void TearDown() override { std::filesystem::remove_all(pasta_); }
  std::filesystem::path pasta_;
};

TEST_F(LeArquivoTest, ReadsTheWholeFileAsBytes) {
  EXPECT_EQ(teste::LeDados("exemplo.sld").size(), 267u);
  EXPECT_EQ(teste::LeDados("exemplo.sld").substr(0, 8), " 12.00\r\n");
}

TEST_F(LeArquivoTest, RefusesMissingFilesFoldersAndOversizeFiles) {
  EXPECT_THROW(LeArquivo((pasta_ / "nao_existe.sld").string()), ErroArquivo);
  EXPECT_THROW(LeArquivo(pasta_.string()), ErroArquivo);
  EXPECT_THROW(LeArquivo("/dev/zero"), ErroArquivo);

  const auto grande = pasta_ / "grande.sld";
  {
    std::ofstream f(grande, std::ios::binary);
    f << std::string(TamanhoMaximoSld + 1, '\n');
  }
  EXPECT_THROW(LeArquivo(grande.string()), ErroArquivo);
  std::filesystem::resize_file(grande, TamanhoMaximoSld);
  EXPECT_EQ(LeArquivo(grande.string()).size(), TamanhoMaximoSld);
}

}  // namespace
}  // namespace sopralis
