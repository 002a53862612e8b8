// The .sld writer: box texts and selected options to the 24 lines of the
// file (number notation, the hill lines, the order in which boxes fail).
// Project-file layer only, no window.

#include "projectfile/escrita_sld.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "dados_teste.h"
#include "engine/erros.h"
#include "engine/formata_fixo.h"
#include "engine/leitura_numero.h"
#include "projectfile/leitura_sld.h"

namespace sopralis {
namespace {

// The example project: b = 12, a = 30, h = 6, beta = 10, p = 5, 4 m² fixed
// in zone A1, V0 = 35, flat terrain, category III, group 2, first Cpi rule.
EntradasSld Exemplo() {
  EntradasSld e;
  e.largura = "12";
  e.compri = "30";
  e.altura = "6";
  e.angulo = "10";
  e.d_portico = "5";
  // Every area box needs a number: an empty one would stop the save with ErroConversao. Index 0 is
  // zone A1 and index 9 is D2.
  e.abertF.fill("0");
  e.abertM.fill("0");
  e.abertF[0] = "4";
  e.Vbasica = "35";
  e.opcaoS1 = 1;
  e.categoria = 3;
  e.grupo = 2;
  e.opcaoCpi = 1;
  return e;
}

// Splits the file at each CR LF; element i is line i + 1 of the file. Elements 0 to 4 are the
// dimensions, 5 to 14 the pairs of areas, 15 is V0, 16 the S1 option, 17 to 19 the hill, and 20 to
// 23 the category, group, Cpi rule and movable flag. The check for leftover text also catches a
// last line without its CR LF, but does not stop the caller.
std::vector<std::string> Linhas(const std::string& arquivo) {
  std::vector<std::string> linhas;
  std::size_t inicio = 0;
  for (std::size_t fim; (fim = arquivo.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2) {
    linhas.push_back(arquivo.substr(inicio, fim - inicio));
  }
  EXPECT_EQ(inicio, arquivo.size()) << "text after the last CR LF";
  return linhas;
}

TEST(EscreveSld, ExampleProjectMatchesTheFixtureByteForByte) {
  // The comparison covers padding and line ends too, so a change to the format shows here even if
  // the reader would accept it.
  const std::string escrito = EscreveSld(Exemplo(), '.');
  EXPECT_EQ(escrito, teste::LeDados("exemplo.sld"));
  EXPECT_EQ(Linhas(escrito).size(), 24u);
}

struct CasoCampo {
  double x;
  int largura;
  const char* texto;
};

// GoogleTest finds this overload by argument-dependent lookup and names a failing case with it
// instead of dumping the struct's bytes.
void PrintTo(const CasoCampo& c, std::ostream* os) { *os << c.x << " in " << c.largura; }

class FormataCampoTest : public ::testing::TestWithParam<CasoCampo> {};

TEST_P(FormataCampoTest, FixedTwoDecimalsRightAligned) {
  const CasoCampo& c = GetParam();
  EXPECT_EQ(FormataCampo(c.x, c.largura), c.texto);
}

// The width is a minimum: 12.5 gets one blank to reach six characters, 1250 needs seven and is not
// cut. 1.005 is stored slightly below its decimal value, so rounding the binary value would give
// 1.00, not 1.01. 0.00499 is rounded once, straight to 0.00; going through 0.005 would give 0.01.
INSTANTIATE_TEST_SUITE_P(
    N6eN8, FormataCampoTest,
    ::testing::Values(CasoCampo{12.5, 6, " 12.50"}, CasoCampo{0, 6, "  0.00"}, CasoCampo{-0.0, 6, "  0.00"},
                      CasoCampo{1250, 6, "1250.00"},  // longer than the field: whole, no blank
                      CasoCampo{1234.5, 6, "1234.50"}, CasoCampo{-12, 6, "-12.00"},
                      CasoCampo{0.125, 6, "  0.13"},   // exactly half: away from zero
                      CasoCampo{-0.125, 6, " -0.13"},  // and so on the negative side
                      CasoCampo{2.675, 6, "  2.68"},   // decimal rounding, not of the binary value below
                      CasoCampo{1.005, 6, "  1.01"}, CasoCampo{9.995, 6, " 10.00"},
                      CasoCampo{99.995, 6, "100.00"}, CasoCampo{0.005, 6, "  0.01"},
                      CasoCampo{0.00499, 6, "  0.00"},
                      CasoCampo{-0.004, 6, "  0.00"},  // rounds to zero: no sign
                      CasoCampo{1e-300, 6, "  0.00"}, CasoCampo{0.1 + 0.2, 6, "  0.30"},
                      CasoCampo{4, 8, "    4.00"}, CasoCampo{-1234.5, 8, "-1234.50"},
                      CasoCampo{123456.785, 8, "123456.79"}, CasoCampo{1e20, 6, "100000000000000000000.00"}));

// A box typed with more than two decimals is written with all of them, so
// the project reopens as it was computed; two or fewer keep the columns of
// every earlier file.
struct CasoCaixa {
  const char* caixa;
  char separador;
  // Also picks the line to inspect: 6 is the height's line, 8 the fixed area of the second zone.
  int largura;
  const char* texto;
  double lido;  // what the file reads back as
};

void PrintTo(const CasoCaixa& c, std::ostream* os) { *os << "'" << c.caixa << "' in " << c.largura; }

class CampoDaCaixaTest : public ::testing::TestWithParam<CasoCaixa> {};

TEST_P(CampoDaCaixaTest, AsManyDecimalsAsTyped) {
  const CasoCaixa& c = GetParam();
  EntradasSld e = Exemplo();
  // The same text goes into a six-column box and an eight-column one; each case checks only the
  // one its width names.
  e.altura = c.caixa;
  e.abertF[1] = c.caixa;
  const std::vector<std::string> linhas = Linhas(EscreveSld(e, c.separador));
  ASSERT_EQ(linhas.size(), 24u);
  const std::string& linha = c.largura == 6 ? linhas[2] : linhas[6];
  // The movable area is "0", written as "    0.00" in exactly eight characters. Cutting those off
  // leaves the fixed field whatever its length, as in "12345.6789".
  EXPECT_EQ(c.largura == 6 ? linha : linha.substr(0, linha.size() - 8), c.texto);
  // The file holds a point whatever separator the box used, so the text is read with '.'. The
  // match is exact, not within a tolerance.
  EXPECT_EQ(LeNumero(c.texto, '.'), c.lido);
}

// The exponent shifts the count of decimals typed, and two is the least written: "1,25e1" has 2 -
// 1 = 1 and gets two, "5e-3" has 0 + 3 = 3. "1e-20" would need twenty, meets the cap and reads
// back as 0.
INSTANTIATE_TEST_SUITE_P(
    Casas, CampoDaCaixaTest,
    ::testing::Values(CasoCaixa{"6", '.', 6, "  6.00", 6}, CasoCaixa{"6,5", ',', 6, "  6.50", 6.5},
                      CasoCaixa{"3,125", ',', 6, " 3.125", 3.125}, CasoCaixa{"3.125", '.', 8, "   3.125", 3.125},
                      CasoCaixa{"3,100", ',', 6, " 3.100", 3.1},  // the zeros typed count
                      CasoCaixa{"-12,3456", ',', 6, "-12.3456", -12.3456},
                      CasoCaixa{"1234,567", ',', 8, "1234.567", 1234.567},
                      CasoCaixa{"12345,6789", ',', 8, "12345.6789", 12345.6789},
                      CasoCaixa{"1,25e1", ',', 6, " 12.50", 12.5},  // one decimal after the exponent
                      CasoCaixa{"5e-3", '.', 6, " 0.005", 0.005},
                      CasoCaixa{"0,0000001", ',', 6, "0.0000001", 1e-7},
                      // No more decimals than a double holds for a measure.
                      CasoCaixa{"1e-20", '.', 6, "0.000000000000000", 0}));

TEST(FormataCampo, LargestDoubleIsWrittenWholeAndReadsBack) {
  const double maior = 1.7976931348623157e308;
  const std::string t = FormataCampo(maior, 6);
  // 309 digits before the point, then the point and two decimals.
  EXPECT_EQ(t.size(), 309u + 3u);
  EXPECT_EQ(t.substr(0, 17), "17976931348623157");
  EXPECT_EQ(t.substr(t.size() - 3), ".00");
  // Exact equality matters at this end of the range: the next step up is no longer a finite
  // double.
  EXPECT_EQ(teste::LeComoArea(t), maior);
}

// After loading, a box shows FormataFixo (x, 18, 2) of the number read: it
// must read exactly what the file holds.
TEST(FormataCampo, TheLoadedBoxShowsWhatTheFileHolds) {
  // Near 1e15 doubles lie 0.125 apart, so the added 0.25 is held exactly. 2.675 is written as
  // 2.68, and 2.68 is then what the box must show.
  for (double x : {12.5, 2.675, -0.125, 1234.5, 0.0, 99.995, 123456.785, -0.004, 1e15 + 0.25}) {
    SCOPED_TRACE(x);
    const std::string campo = FormataCampo(x, 6);
    // The field always holds digits, so the search for the first non-blank finds one; only the
    // padding is dropped.
    EXPECT_EQ(FormataFixo(teste::LeComoArea(campo), 18, 2, '.'), campo.substr(campo.find_first_not_of(' ')));
  }
}

TEST(EscreveSld, BoxesAreReadWithTheUsersSeparatorAndWrittenWithAPoint) {
  EntradasSld e = Exemplo();
  e.largura = "12,5";
  e.compri = "-12";  // the sign is kept
  e.altura = " 1234,5 ";
  e.abertM[9] = "0,125";
  // 3.5 x 10 = 35: one decimal typed less an exponent of one leaves none, so the usual two are
  // written.
  e.Vbasica = "3,5e1";
  const std::vector<std::string> linhas = Linhas(EscreveSld(e, ','));
  ASSERT_EQ(linhas.size(), 24u);
  EXPECT_EQ(linhas[0], " 12.50");
  EXPECT_EQ(linhas[1], "-12.00");
  EXPECT_EQ(linhas[2], "1234.50");
  EXPECT_EQ(linhas[14], "    0.00   0.125");  // typed with three decimals
  EXPECT_EQ(linhas[15], " 35.00");
}

TEST(EscreveSld, HillLinesOnlyWithOptionTwo) {
  struct Caso {
    int opcao;
    const char* theta;
    // These three names count lines from 1, so they are compared with linhas[17] to linhas[19].
    const char* linha18;
    const char* linha19;
    const char* linha20;
  };
  // With options 1 and 3 (and 0, no option selected) the hill boxes are not
  // even read: leftover or empty texts do not stop the save.
  const Caso casos[] = {
      {2, "10", " 10.00", " 10.00", " 20.00"},
      {1, "abc", "  0.00", "  0.00", "  0.00"},
      {3, "45", "  0.00", "  0.00", "  0.00"},
      {0, "", "  0.00", "  0.00", "  0.00"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE("option " + std::to_string(c.opcao));
    EntradasSld e = Exemplo();
    e.opcaoS1 = c.opcao;
    e.anguloTM = c.theta;
    // Height and length hold valid numbers in every case, so the zeros expected without option 2
    // come from the option, not from empty boxes.
    e.alturaVTM = "10";
    e.compriTM = "20";
    const std::vector<std::string> linhas = Linhas(EscreveSld(e, '.'));
    ASSERT_EQ(linhas.size(), 24u);
    EXPECT_EQ(linhas[16], std::to_string(c.opcao));
    EXPECT_EQ(linhas[17], c.linha18);
    EXPECT_EQ(linhas[18], c.linha19);
    EXPECT_EQ(linhas[19], c.linha20);
  }
}

TEST(EscreveSld, OptionNumbersArePlainAndZeroWhenNoneIsSelected) {
  EntradasSld e = Exemplo();
  // Zero stands for no selection and is saved as such, not refused. Option lines have neither
  // padding nor decimals.
  e.categoria = 0;
  e.grupo = 5;
  e.opcaoCpi = 8;
  const std::vector<std::string> linhas = Linhas(EscreveSld(e, '.'));
  ASSERT_EQ(linhas.size(), 24u);
  EXPECT_EQ(linhas[20], "0");
  EXPECT_EQ(linhas[21], "5");
  EXPECT_EQ(linhas[22], "8");
  EXPECT_EQ(linhas[23], "0");  // line 24 is always written, and is the last numbered line
  e.opcaoCpi = 9;
  e.incluiMoveisCpi = true;
  const std::vector<std::string> regra9 = Linhas(EscreveSld(e, '.'));
  ASSERT_EQ(regra9.size(), 24u);
  EXPECT_EQ(regra9[22], "9");
  EXPECT_EQ(regra9[23], "1");
}

TEST(EscreveSld, ABoxThatHoldsNoNumberStopsTheSaveWithItsText) {
  struct Caso {
    const char* nome;
    // Spoils one box of a fresh Exemplo, so that box alone can cause the error. Lambdas without
    // captures convert to this plain function pointer.
    void (*estraga)(EntradasSld&);
    const char* texto;
  };
  const Caso casos[] = {
      {"empty angulo", [](EntradasSld& e) { e.angulo = ""; }, ""},
      {"largura", [](EntradasSld& e) { e.largura = "doze"; }, "doze"},
      {"point with a comma separator", [](EntradasSld& e) { e.compri = "30.5"; }, "30.5"},
      {"movable D2", [](EntradasSld& e) { e.abertM[9] = "x"; }, "x"},
      {"Vbasica", [](EntradasSld& e) { e.Vbasica = "35 m/s"; }, "35 m/s"},
      {"hill box with option 2",
       [](EntradasSld& e) {
         // The hill boxes are converted only with option 2. The other two get valid numbers so
         // that the empty height is the one reported.
         e.opcaoS1 = 2;
         e.anguloTM = "10";
         e.alturaVTM = "";
         e.compriTM = "20";
       },
       ""},
      {"beyond the range of a double", [](EntradasSld& e) { e.altura = "1e999"; }, "1e999"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EntradasSld e = Exemplo();
    c.estraga(e);
    try {
      // The separator is a comma here, which is why "30.5" fails although it would pass with a
      // point, and why the message names «,».
      EscreveSld(e, ',');
      ADD_FAILURE() << "no error";
    } catch (const ErroConversao& erro) {
      EXPECT_EQ(erro.texto(), c.texto);
      EXPECT_EQ(std::string(erro.what()),
                "'" + std::string(c.texto) + "' não é um número. Use «,» como separador decimal.");
    }
  }
}

TEST(EscreveSld, TheFirstFailingBoxInFileOrderIsReported) {
  EntradasSld e = Exemplo();
  e.Vbasica = "late";
  e.abertF[3] = "early";
  e.abertM[2] = "earlier";
  EXPECT_THROW(
      {
        try {
          EscreveSld(e, '.');
        } catch (const ErroConversao& erro) {
          EXPECT_EQ(erro.texto(), "earlier");
          // Passed on so that EXPECT_THROW sees it; a save that throws nothing fails the test too.
          throw;
        }
      },
      ErroConversao);
}

TEST(EscreveSld, AreasTooWideForTheirColumnsStayApart) {
  EntradasSld e = Exemplo();
  // Eleven characters with its decimals, three more than the column. A blank must then separate it
  // from "-1234.00", which has no padding of its own.
  e.abertF[0] = "12345678";
  e.abertM[0] = "-1234";  // "-1234.00" fills its eight columns exactly
  e.abertF[1] = "1";
  e.abertM[1] = "12345.5";
  const std::string arquivo = EscreveSld(e, '.');
  const std::vector<std::string> linhas = Linhas(arquivo);
  EXPECT_EQ(linhas[5], "12345678.00 -1234.00");
  EXPECT_EQ(linhas[6], "    1.00 12345.50");

  LeitorSld leitor(arquivo);
  // Passes over the five dimension lines to reach the first pair of areas.
  for (int i = 0; i < 5; ++i) leitor.LeDecimal();
  const ParAberturas a1 = leitor.LePar();
  EXPECT_EQ(a1.fixa, 12345678.0);
  EXPECT_EQ(a1.movel, -1234.0);
  const ParAberturas a2 = leitor.LePar();
  EXPECT_EQ(a2.fixa, 1.0);
  EXPECT_EQ(a2.movel, 12345.5);
}

TEST(EscreveSld, WhatIsWrittenReadsBackWithTheDecimalsTyped) {
  EntradasSld e = Exemplo();
  e.largura = "12.345";
  e.angulo = "-0.125";
  for (int zona = 0; zona < NumZonasAbertura; ++zona) {
    // Each box gets its own value, zone 3 for instance 3.5 and 30.25, so swapped zones or swapped
    // fixed and movable areas would show. Halves and quarters are exact in binary.
    e.abertF[static_cast<std::size_t>(zona)] = std::to_string(zona) + ".5";
    e.abertM[static_cast<std::size_t>(zona)] = std::to_string(10 * zona) + ".25";
  }
  e.opcaoS1 = 2;
  e.anguloTM = "17.5";
  e.alturaVTM = "3";
  // Two decimals would turn this into 0.00; the third one typed keeps it.
  e.compriTM = "0.004";
  e.categoria = 5;
  e.grupo = 1;
  e.opcaoCpi = 7;
  // The flag is saved as 1 with rule 7 as well, so it does not depend on rule 9 being selected.
  e.incluiMoveisCpi = true;

  // The reader moves forward with each call, so the calls below must follow the order of the
  // file's lines.
  LeitorSld leitor(EscreveSld(e, '.'));
  EXPECT_EQ(leitor.LeDecimal(), 12.345);
  EXPECT_EQ(leitor.CasasDoUltimo(), 3);
  EXPECT_EQ(leitor.LeDecimal(), 30.0);
  // Counts the decimals in the file, not those typed: "30" was written as 30.00.
  EXPECT_EQ(leitor.CasasDoUltimo(), 2);
  EXPECT_EQ(leitor.LeDecimal(), 6.0);
  EXPECT_EQ(leitor.LeDecimal(), -0.125);
  EXPECT_EQ(leitor.LeDecimal(), 5.0);
  for (int zona = 0; zona < NumZonasAbertura; ++zona) {
    SCOPED_TRACE("zone " + std::to_string(zona));
    const ParAberturas par = leitor.LePar();
    EXPECT_EQ(par.fixa, zona + 0.5);
    EXPECT_EQ(par.movel, 10 * zona + 0.25);
  }
  EXPECT_EQ(leitor.LeDecimal(), 35.0);
  EXPECT_EQ(leitor.LeOpcao(), 2);
  EXPECT_EQ(leitor.LeDecimal(), 17.5);
  EXPECT_EQ(leitor.LeDecimal(), 3.0);
  EXPECT_EQ(leitor.LeDecimal(), 0.004);
  EXPECT_EQ(leitor.LeOpcao(), 5);
  EXPECT_EQ(leitor.LeOpcao(), 1);
  EXPECT_EQ(leitor.LeOpcao(), 7);
  EXPECT_EQ(leitor.LeOpcao(), 1);
  // Nothing may follow the movable flag, the last value of the file.
  EXPECT_TRUE(leitor.NoFim());
}

}  // namespace
}  // namespace sopralis
