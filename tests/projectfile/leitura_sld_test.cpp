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
#include <utility>
#include <vector>

#include "dados_teste.h"
#include "engine/procedimento.h"
#include "projectfile/calcula_sld.h"
#include "projectfile/identificacao_sld.h"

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
  // -1 keeps an absent line apart from a line that holds 0, which is what exemplo.sld has.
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

// Compares exactly, without a tolerance, because these values are whole numbers that a double
// holds exactly. moveisCpi is left out on purpose: the files checked here differ in it, 0 in
// exemplo.sld and none in exemplo_lf.sld.
void EsperaExemplo(const Registros& r) {
  EXPECT_EQ(r.geometria, (std::array<double, 5>{12, 30, 6, 10, 5}));
  EXPECT_EQ(r.aberturas[0].fixa, 4.0);
  for (std::size_t i = 0; i < r.aberturas.size(); ++i) {
    // Only the first zone has an opening, 4.0 fixed; the loop still checks its movable area, so a
    // pair read in the wrong order shows up.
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
    // Reaching the end proves that no record was left over, which equal values alone would not
    // show.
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
  // The cursor still stands on the key line: asking ProximoEhInteiro consumed no record.
  EXPECT_EQ(leitor2.Linha(), 24);
}

// The example has zeros in its hill lines and in nearly all openings, so it could not show a
// record that is skipped or swapped there. This file has values in those places, a movable area
// included.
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

// A file that ends early is refused where it ends: the line after its last
// record and the field due there, never zeros for the rest.
TEST(LeitorSld, AFileEndingEarlySaysWhereAndWhatWasDue) {
  const struct {
    const char* nome;
    std::string conteudo;
    int linha;
    const char* mensagem;
  } casos[] = {
      {"after line 16", teste::LeDados("curto.sld"), 17,
       "o arquivo termina na linha 16; esperava-se na linha 17 a opção de S1 (Fator S1)"},
      {"empty", "", 1, "o arquivo está vazio; esperava-se na linha 1 o número de b (Geometria)"},
      {"the end-of-file mark of old DOS editors",
       "\xEF\xBB\xBF 12.00\r\n 30.00\r\n\x1a garbage after the mark", 3,
       "o arquivo termina num Ctrl-Z (marca de fim de arquivo) na linha 3; esperava-se na linha 3 o número "
       "de h "
       "(Geometria)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    LeitorSld leitor(c.conteudo);
    try {
      LeTudo(leitor);
      // ADD_FAILURE and not FAIL, which would return from the test and leave the remaining cases
      // unchecked.
      ADD_FAILURE() << "read to the end";
    } catch (const ErroLeituraSld& erro) {
      EXPECT_EQ(erro.linha(), c.linha);
      EXPECT_EQ(std::string(erro.what()), c.mensagem);
      // After the refusal the cursor reports the end, also for the text that still has bytes
      // behind the Ctrl-Z.
      EXPECT_TRUE(leitor.NoFim());
    }
  }
}

TEST(LeitorSld, TextOnLine2StopsAfterLine1WasRead) {
  LeitorSld leitor(teste::LeDados("abc_linha2.sld"));
  EXPECT_EQ(leitor.LeDecimal(), 12.0);
  try {
    leitor.LeDecimal();
    FAIL() << "abc was read as a number";
  } catch (const ErroLeituraSld& erro) {
    EXPECT_EQ(erro.linha(), 2);
    // Only the quoted text is looked for, so the rest of the wording may change without breaking
    // this test.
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

// What follows the wanted values on a line need not be valid: LePar takes 4 and 5 and drops 6 and
// 7, and LeOpcao takes 9 and drops the x. Were the rest kept, the next record would start in the
// middle of a line. The final 10 has no line end and still reads.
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

// With FimDoRegistro::Nao the cursor stays behind the 2.00, so the next call finds 3.00 on the
// same line and then closes it. The default would have skipped the 3.00 and returned 4.00.
TEST(LeitorSld, TheFirstAreaOfAPairLeavesTheLineOpen) {
  LeitorSld leitor("    2.00    3.00\r\n    4.00 x\r\n");
  EXPECT_EQ(leitor.LeDecimal(FimDoRegistro::Nao), 2.0);
  EXPECT_EQ(leitor.LeDecimal(), 3.0);
  // A loader that fills the fixed box first keeps it when the movable fails.
  EXPECT_EQ(leitor.LeDecimal(FimDoRegistro::Nao), 4.0);
  EXPECT_THROW(leitor.LeDecimal(), ErroLeituraSld);
}

// The three bytes of the UTF-8 mark stand before the first number and must not become part of it.
// The byte 0x1A ends the text although more bytes follow, so NoFim is true with the garbage
// unread.
TEST(LeitorSld, ByteOrderMarkAndEndOfFileMarkAreIgnored) {
  LeitorSld leitor("\xEF\xBB\xBF 12.00\r\n 30.00\r\n\x1a garbage after the mark");
  EXPECT_EQ(leitor.LeDecimal(), 12.0);
  EXPECT_EQ(leitor.LeDecimal(), 30.0);
  EXPECT_TRUE(leitor.NoFim());
}

struct CasoDecimal {
  const char* texto;
  double valor;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. A failing case is then named by its text instead of a dump of the struct's bytes.
void PrintTo(const CasoDecimal& c, std::ostream* os) { *os << '"' << c.texto << '"'; }

class DecimalValido : public ::testing::TestWithParam<CasoDecimal> {};

TEST_P(DecimalValido, Reads) {
  const double v = teste::LeComoArea(GetParam().texto);
  EXPECT_EQ(v, GetParam().valor);
  // -0.0 == 0 holds, so the comparison above would let a negative zero pass; the sign bit is asked
  // for separately. -12 also has the bit set but is not zero, so it is not caught here.
  EXPECT_FALSE(std::signbit(v) && v == 0) << "negative zero";
}

// The same 12.5 is spelled with a small e, a capital E with a plus sign, and a negative exponent.
// In the long fraction neither the digits nor the exponent is too small for a double by itself,
// only their product is, and it still reads as zero.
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

// Refused are forms that a C library conversion may accept, such as "inf", "nan" and "0x10", and
// those it would read only in part, such as "12,50" and "1.2.3". Overflow is an error while
// underflow is zero: "1e400" throws, "1e-400" above does not. Text glued to a number, as in
// "12.5m", is refused, whereas text after a blank is skipped with the rest of the line.
INSTANTIATE_TEST_SUITE_P(LeitorSld, TextoQueNaoEhDecimal,
                         ::testing::Values("abc", "12,50", "1e", "e5", "--1", "+-1", "1.2.3", ".", "-", "inf",
                                           "nan", "0x10", "1e400", "1e99999999999999999999", "12.5m",
                                           "1e1.5"));

// Notepad's "Unicode" is UTF-16: the message names the encoding, not the
// bytes it makes of the first number.
TEST(LeitorSld, WideEncodingsAreRefusedByName) {
  // The length is given because the text holds NULs, at which a plain literal would end: 2 bytes
  // of mark, 4 characters of 2 bytes, and 4 for CR LF make 14. The literal is split so that a
  // digit after \0 is not taken into the octal escape.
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
  // The little-endian UTF-32 mark begins with the FF FE of UTF-16, so only the two NULs after it
  // tell them apart. substr(2) drops the mark and leaves just the NULs as a sign. In "1\0002" the
  // octal escape ends after three digits, which gives the bytes '1', NUL and '2'.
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
      // Built inside the try, so the refusal may come from the constructor or from the first
      // reading.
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
  // One above the largest 32-bit integer, one below the smallest, and one far beyond. They are
  // whole numbers, so the message must differ from "não é um número inteiro".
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
  // The largest value itself still reads, so the bound is inclusive.
  LeitorSld maior("2147483647");
  EXPECT_EQ(maior.LeOpcao(), 2147483647);
}

// When valido is false, valor is only a filler and is not compared.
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

// A decimal point or an exponent is refused even where the value is whole, as in "3.0" or "1e1":
// nothing is rounded or truncated into an option. "08" is read in base ten, not as an octal
// number, and blanks, a sign or a line end around the digits do no harm.
INSTANTIATE_TEST_SUITE_P(LeitorSld, LeOpcaoTest,
                         ::testing::Values(CasoOpcao{"3", true, 3}, CasoOpcao{"+3\r\n", true, 3},
                                           CasoOpcao{"  0  ", true, 0}, CasoOpcao{"-1", true, -1},
                                           CasoOpcao{"08", true, 8}, CasoOpcao{"3.7", false, 0},
                                           CasoOpcao{"3.0", false, 0}, CasoOpcao{"  0.00", false, 0},
                                           CasoOpcao{"1e1", false, 0}, CasoOpcao{"x", false, 0},
                                           CasoOpcao{"+-3", false, 0}, CasoOpcao{"+", false, 0},
                                           CasoOpcao{"99999999999", false, 0}));

TEST(LeitorSld, OversizeTextsAndTokensAreRefused) {
  // One byte over the bound is refused by the constructor, before any record is asked for. Exactly
  // at the bound the text is accepted, and the reading then fails only because the lines are
  // blank.
  EXPECT_THROW(LeitorSld(std::string(TamanhoMaximoSld + 1, ' ')), ErroLeituraSld);
  LeitorSld noLimite(std::string(TamanhoMaximoSld, '\n'));
  try {
    noLimite.LeDecimal();
    ADD_FAILURE() << "a number read from blank lines";
  } catch (const ErroLeituraSld& erro) {
    // rfind from position 0 gives 0 only when the message starts with these words; what follows
    // them is not compared.
    EXPECT_EQ(std::string(erro.what()).rfind("o arquivo está vazio", 0), 0u) << erro.what();
  }

  LeitorSld longo(std::string(TamanhoMaximoNumero + 1, '1'));
  EXPECT_THROW(longo.LeDecimal(), ErroLeituraSld);
  LeitorSld longoDemaisParaOpcao(std::string(100000, '9'));
  EXPECT_THROW(longoDemaisParaOpcao.LeOpcao(), ErroLeituraSld);
}

// --- What a loading says when it stops ---------------------------------------

using Trocas = std::vector<std::pair<int, std::string>>;

// exemplo.sld up to line `ate`, with lines (1-based) replaced.
std::string Exemplo(const Trocas& trocas = {}, int ate = 24) {
  std::vector<std::string> linhas;
  const std::string texto = teste::LeDados("exemplo.sld");
  // Splits at CR LF; fim + 2 steps over both bytes, and text after the last line end would be
  // dropped. Lines ending in LF alone would not be split, so this works on exemplo.sld and not on
  // exemplo_lf.sld.
  for (std::size_t i = 0, fim; (fim = texto.find("\r\n", i)) != std::string::npos; i = fim + 2)
    linhas.push_back(texto.substr(i, fim - i));
  for (const auto& [linha, novo] : trocas) linhas[static_cast<std::size_t>(linha - 1)] = novo;
  std::string t;
  // ate must not exceed the number of lines in the file, since the index is not checked.
  for (int i = 0; i < ate; ++i) t += linhas[static_cast<std::size_t>(i)] + "\r\n";
  return t;
}

// std::string(n, c) repeats a single byte only; a letter such as ç takes two in UTF-8 and has to
// be repeated as a string.
std::string Repete(const std::string& t, int vezes) {
  std::string r;
  for (int i = 0; i < vezes; ++i) r += t;
  return r;
}

struct CasoCarga {
  const char* nome;
  std::string arquivo;
  std::string causa;  // empty: the loading completes
  bool doLeitor;      // the reader's refusal, which the window's box states with the line
};

void PrintTo(const CasoCarga& c, std::ostream* os) { *os << c.nome; }

// Every measure on its limit: b = 250, a = 1000 (a/b = 4), h = 1000 (h/b = 4),
// p = 1000, V0 = 100; then the lines given.
std::string NosLimites(const Trocas& trocas = {}) {
  // The given lines are appended after the limits, and Exemplo applies them in order, so a {3,
  // "1000.01"} replaces the "1000" set here for h.
  Trocas todas{{1, "250"}, {2, "1000"}, {3, "1000"}, {5, "1000"}, {16, "100"}};
  todas.insert(todas.end(), trocas.begin(), trocas.end());
  return Exemplo(todas);
}

// The file loaded as the batch run and "Ler Arquivo" load it: the records
// as the steps reach them.
std::pair<std::string, bool> Carrega(const std::string& arquivo) {
  // Splits off the identification, gives the numbers to the cursor and lets ReproduzEtapas draw
  // the records through OrigemSld. What is left in p and recusas is not looked at: only an
  // exception gives a cause, and an empty one means that the loading completed.
  Projeto p;
  Recusas recusas;
  Acompanhamento nada;
  ConteudoSld conteudo = SeparaIdentificacao(arquivo);
  try {
    // The text is moved out, so conteudo.numeros must not be used after this.
    LeitorSld leitor(std::move(conteudo.numeros));
    OrigemSld origem(leitor, '.');
    ReproduzEtapas(p, recusas, origem, nada);
  } catch (const ErroLeituraSld& erro) {
    return {erro.what(), true};
  } catch (const std::exception& erro) {
    return {erro.what(), false};
  }
  return {"", false};
}

class CargaDiz : public ::testing::TestWithParam<CasoCarga> {};

TEST_P(CargaDiz, OQueParouALeitura) {
  const CasoCarga& c = GetParam();
  const auto [causa, doLeitor] = Carrega(c.arquivo);
  // Both are compared, as an equal text raised by the other kind of exception would be shown
  // differently.
  EXPECT_EQ(causa, c.causa);
  EXPECT_EQ(doLeitor, c.doLeitor);
}

// Octal escapes end after three digits, so "\26000" is the byte 0xB0 and "00"; a hex escape would
// swallow the zeros. The long text is cut by characters and not by bytes: a and 39 ç are 40
// characters in 79 bytes. The value read is judged, not the one displayed: 100.004 is refused
// although it is printed as 100.00. For a = 400.10 the smallest p is 0.4001, printed as 0.40. The
// refusals that involve two records, and b = 0, carry no line and have doLeitor false.
INSTANTIATE_TEST_SUITE_P(
    LeitorSld, CargaDiz,
    ::testing::Values(
        // A file that ends early says where, and what was due next.
        CasoCarga{"empty file", "", "o arquivo está vazio; esperava-se na linha 1 o número de b (Geometria)",
                  true},
        CasoCarga{"blank lines only", "\r\n  \r\n\t\n",
                  "o arquivo está vazio; esperava-se na linha 1 o número de b (Geometria)", true},
        CasoCarga{"cut after line 10", Exemplo({}, 10),
                  "o arquivo termina na linha 10; esperava-se na linha 11 o número de B3 Fixa (Geometria)",
                  true},
        CasoCarga{"cut after line 16", Exemplo({}, 16),
                  "o arquivo termina na linha 16; esperava-se na linha 17 a opção de S1 (Fator S1), de 1 a 3",
                  true},
        CasoCarga{
            "cut after line 22", Exemplo({}, 22),
            "o arquivo termina na linha 22; esperava-se na linha 23 a opção de Regra do Cpi (Cpi), de 1 a 9",
            true},
        CasoCarga{"line 6 holds the fixed area only", Exemplo({{6, "    4.00"}}, 6),
                  "o arquivo termina na linha 6; esperava-se na linha 6 o número de A1 Móvel (Geometria)",
                  true},
        CasoCarga{"blank lines after the last record", Exemplo({}, 10) + "\r\n\r\n",
                  "o arquivo termina na linha 10; esperava-se na linha 11 o número de B3 Fixa (Geometria)",
                  true},
        // A Ctrl-Z ends the text, the numbers after it too.
        CasoCarga{"a Ctrl-Z at the start of line 5", Exemplo({{5, "\x1a  5.00"}}),
                  "o arquivo termina num Ctrl-Z (marca de fim de arquivo) na linha 5; esperava-se na linha 5 "
                  "o número de p (Geometria)",
                  true},
        CasoCarga{"a Ctrl-Z after the last record", Exemplo() + "\x1a", "", false},
        // A key line where a record belongs is no number, not the end of the file.
        CasoCarga{"b=12 on line 1", Exemplo({{1, "b=12"}}), "linha 1: 'b=12' não é um número", true},
        CasoCarga{"the identification after line 10", Exemplo({}, 10) + "obra=Galpão\r\ndata=1\r\n",
                  "linha 11: 'obra=Galpão' não é um número", true},
        CasoCarga{"the identification after line 24", Exemplo() + "obra=Galpão\r\n", "", false},
        CasoCarga{"the identification after line 23", Exemplo({}, 23) + "obra=Galpão\r\n", "", false},
        // The text quoted is UTF-8 whatever the file held: read as Windows-1252
        // when it is no UTF-8, cut between characters, its controls shown as '?'.
        CasoCarga{"a Windows-1252 degree sign in a number", Exemplo({{16, " 35.\26000"}}),
                  "linha 16: '35.°00' não é um número", true},
        CasoCarga{"a long text cut after 40 characters", Exemplo({{1, "a" + Repete("ç", 45)}}),
                  "linha 1: 'a" + Repete("ç", 39) + "...' não é um número", true},
        CasoCarga{"a C1 control in UTF-8", Exemplo({{1, "b\302\20512"}}), "linha 1: 'b?12' não é um número",
                  true},
        // Measures beyond any building: the line, the quantity and its range.
        CasoCarga{"V0 = 1e300", Exemplo({{16, "1e300"}}),
                  "linha 16: Velocidade básica Vo = 1E300 m/s: informe um valor maior que zero, até 100 m/s",
                  true},
        CasoCarga{
            "p = 1e300", Exemplo({{5, "  1e300"}}),
            "linha 5: Distância entre pórticos p = 1E300 m: informe um valor maior que zero, até 1000 m",
            true},
        CasoCarga{"b = -1500 (taken by its absolute value)", Exemplo({{1, "-1500.00"}}),
                  "linha 1: Largura b = -1500.00 m: informe um valor maior que zero, até 1000 m", true},
        CasoCarga{"every measure on its limit", NosLimites(), "", false},
        CasoCarga{"h just above its limit", NosLimites({{3, "1000.01"}}),
                  "linha 3: Altura h = 1000.01 m: informe um valor maior que zero, até 1000 m", true},
        CasoCarga{"a just above its limit", NosLimites({{2, "1000.01"}}),
                  "linha 2: Comprimento a = 1000.01 m: informe um valor maior que zero, até 1000 m", true},
        CasoCarga{"V0 just above its limit", NosLimites({{16, "100.01"}}),
                  "linha 16: Velocidade básica Vo = 100.01 m/s: informe um valor maior que zero, até 100 m/s",
                  true},
        // The box shows the file's three decimals: beyond the limit.
        CasoCarga{"a third decimal beyond the limit", NosLimites({{16, "100.004"}}),
                  "linha 16: Velocidade básica Vo = 100.00 m/s: informe um valor maior que zero, até 100 m/s",
                  true},
        CasoCarga{"hill height d above 3000 m", Exemplo({{17, "2"}, {18, "10"}, {19, "10"}, {20, "3000.01"}}),
                  "linha 20: Altura do talude ou morro d = 3000.01 m: informe um valor de 0 a 3000 m", true},
        CasoCarga{"z = 1e300 on flat terrain, a line the replay never uses", Exemplo({{19, "1e300"}}),
                  "linha 19: Altura z = 1E300 m: informe a altura sobre o terreno, de 0 a 1000 m", true},
        // What depends on more than one record is the confirmation's, as typed.
        CasoCarga{"p beyond a", Exemplo({{5, "30.01"}}),
                  "Distância entre pórticos p = 30.01 m: informe um valor maior que zero, até o comprimento "
                  "a = 30.00 m.",
                  false},
        CasoCarga{"b = 0", Exemplo({{1, "0"}}), "Largura b = 0.00: informe um valor maior que zero.",
                  false},
        // Found by fuzzing: 1 mm frames in a 400 m shed ran 18 s into 640 MB
        // of JSON.
        CasoCarga{"frames 1 mm apart", Exemplo({{2, "400.10"}, {5, "0.001"}}),
                  "Distância entre pórticos p = 0.00 m: informe um valor de pelo menos a / 1000 = 0.40 m, no "
                  "máximo 1000 vãos entre pórticos.",
                  false}));

// Gives each test an empty folder of its own. The random number and the test name keep runs that
// go on at the same time from deleting each other's files.
class LeArquivoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta_ = std::filesystem::temp_directory_path() /
             ("sld_leitura_" + std::to_string(std::random_device()()) + "_" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an earlier run with the same name may have left, so the folder starts empty.
    std::filesystem::remove_all(pasta_);
    std::filesystem::create_directories(pasta_);
  }
  // GoogleTest calls this after a failed assertion too, so the folder does not outlive the test.
  void TearDown() override { std::filesystem::remove_all(pasta_); }
  std::filesystem::path pasta_;
};

TEST_F(LeArquivoTest, ReadsTheWholeFileAsBytes) {
  // The size counts both bytes of each CR LF: the first line has 8 bytes, 6 of text and 2 of line
  // end. A reading in text mode that turns CR LF into LF would give a smaller number.
  EXPECT_EQ(teste::LeDados("exemplo.sld").size(), 267u);
  EXPECT_EQ(teste::LeDados("exemplo.sld").substr(0, 8), " 12.00\r\n");
}

TEST_F(LeArquivoTest, RefusesMissingFilesFoldersAndOversizeFiles) {
  EXPECT_THROW(LeArquivo((pasta_ / "nao_existe.sld").string()), ErroArquivo);
  EXPECT_THROW(LeArquivo(pasta_.string()), ErroArquivo);
  // On Linux this device never ends and has no useful size, so the refusal has to come without
  // reading to the end. Where the path does not exist, it is refused as a missing file and the
  // expectation still holds.
  EXPECT_THROW(LeArquivo("/dev/zero"), ErroArquivo);

  const auto grande = pasta_ / "grande.sld";
  {
    // The braces close the stream, which writes out its buffer; without them LeArquivo could see a
    // shorter file that is within the bound.
    std::ofstream f(grande, std::ios::binary);
    f << std::string(TamanhoMaximoSld + 1, '\n');
  }
  EXPECT_THROW(LeArquivo(grande.string()), ErroArquivo);
  // Cuts off the one byte in excess: the same file now has exactly the permitted size and must be
  // returned whole, which fixes the bound from both sides.
  std::filesystem::resize_file(grande, TamanhoMaximoSld);
  EXPECT_EQ(LeArquivo(grande.string()).size(), TamanhoMaximoSld);
}

}  // namespace
}  // namespace sopralis
