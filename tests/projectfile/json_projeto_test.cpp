// The JSON of a project for the batch tool: every field under its own name,
// numbers that read back as the same double whatever the locale, the tables
// in case/member order, and strings escaped as JSON requires. Project-file
// layer only, parsed back with a strict reader.

#include "projectfile/json_projeto.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "json_minimo.h"

namespace sopralis {
namespace {

using teste::LeitorJson;
using teste::ValorJson;

Projeto ProjetoDeTeste() {
  Projeto p;
  p.b = 12;
  p.a = 30;
  p.h1 = 1.0580735880211;
  p.faixaBorda = 0.1 + 0.2;  // not 0.3: the shortest text must still read back exactly
  p.abertD2_M = 1e-300;
  p.V0 = 35;
  p.OpcaoS1 = 2;
  p.S1 = 1.2455756079379;
  p.Categoria = "III";
  p.Classe = "B";
  p.Grupo = "4";
  p.S2 = 0.88810;
  p.ClasseVento0 = "A";
  p.S2Vento0 = 0.90781;
  p.qVento0 = 0.61885;
  p.CpeFaixaCumeeira = -1.2;
  p.OpcaoCpi = 8;
  p.ModoEntradaTelhado = ModoTelhado::PorAltura;
  for (int caso = 0; caso < NumCasos; ++caso) {
    for (int membro = 0; membro < NumElementos; ++membro) {
      p.CoefComb[static_cast<std::size_t>(caso)][static_cast<std::size_t>(membro)] = caso + membro / 10.0;
      p.EsforcoPortico[static_cast<std::size_t>(caso)][static_cast<std::size_t>(membro)] =
          -(caso * 4 + membro);
    }
  }
  return p;
}

TEST(ProjetoParaJson, EveryFieldReadsBackWithItsValue) {
  const Projeto p = ProjetoDeTeste();
  const std::vector<std::string> mensagens = {"    Erro Dimensional!\rVerfique altura(h)!"};
  const ValorJson j = LeitorJson::Le(ProjetoParaJson(p, "/tmp/galpão.sld", mensagens));

  ASSERT_EQ(j.tipo, ValorJson::Tipo::Objeto);
  // The 102 scalar fields of the record, its two tables and CpiCaso, its
  // identification, the file and the messages, the rule-9 values and check,
  // the frame lines with their envelope, the cladding's zones, the gables
  // and the longitudinal force, and the sources of the coefficients: a
  // field added to Projeto must be added to the JSON too.
  EXPECT_EQ(j.ordem.size(), 102u + 3u + 1u + 2u + 2u + 2u + 3u + 1u);
  // Every source is keyed by a field of the record and is text.
  ASSERT_EQ(j["Fontes"].tipo, ValorJson::Tipo::Objeto);
  for (const std::string& campo : j["Fontes"].ordem) {
    EXPECT_EQ(j[campo].tipo, ValorJson::Tipo::Numero) << campo;
    EXPECT_EQ(j["Fontes"][campo].tipo, ValorJson::Tipo::Texto) << campo;
  }
  EXPECT_EQ(j["Fontes"]["S3"].texto, "NBR 6123, 5.4 e Tabela 3: grupo " + j["Grupo"].texto);
  EXPECT_EQ(j["arquivo"].texto, "/tmp/galpão.sld");
  EXPECT_EQ(j["b"].numero, 12.0);
  EXPECT_EQ(j["a"].numero, 30.0);
  EXPECT_EQ(j["h1"].numero, p.h1);
  EXPECT_EQ(j["faixaBorda"].numero, 0.1 + 0.2);
  EXPECT_EQ(j["abertD2_M"].numero, 1e-300);
  EXPECT_EQ(j["abertA1_F"].numero, 0.0);
  EXPECT_EQ(j["V0"].numero, 35.0);
  EXPECT_EQ(j["S1"].numero, p.S1);
  EXPECT_EQ(j["S2"].numero, p.S2);
  EXPECT_EQ(j["S3"].numero, 1.0);
  EXPECT_EQ(j["CpeFaixaCumeeira"].numero, -1.2);
  EXPECT_EQ(j["OpcaoS1"].tipo, ValorJson::Tipo::Numero);
  EXPECT_EQ(j["OpcaoS1"].numero, 2.0);
  EXPECT_EQ(j["OpcaoCpi"].numero, 8.0);
  EXPECT_EQ(j["Categoria"].texto, "III");
  EXPECT_EQ(j["Classe"].texto, "B");
  EXPECT_EQ(j["ClasseVento0"].texto, "A");
  EXPECT_EQ(j["S2Vento0"].numero, p.S2Vento0);
  EXPECT_EQ(j["qVento0"].numero, p.qVento0);
  EXPECT_EQ(j["Grupo"].tipo, ValorJson::Tipo::Texto);
  EXPECT_EQ(j["Grupo"].texto, "4");
  EXPECT_EQ(j["ModoEntradaTelhado"].texto, "altura");
  ASSERT_EQ(j["mensagens"].lista.size(), 1u);
  EXPECT_EQ(j["mensagens"][0].texto, mensagens[0]);
}

TEST(ProjetoParaJson, IdentificationIsAnObjectWithTheKeysOfTheFile) {
  Projeto p;
  p.identificacao.obra = "Galpão \"Norte\"";
  p.identificacao.responsavel = "Eng. João Araújo";
  p.identificacao.observacoes = "linha 1\nlinha 2 \\ fim";
  const ValorJson j = LeitorJson::Le(ProjetoParaJson(p, "", {}));
  const ValorJson& id = j["Identificacao"];
  ASSERT_EQ(id.tipo, ValorJson::Tipo::Objeto);
  const std::vector<std::string> chaves = {"obra", "cliente", "local",  "responsavel", "registro",
                                           "art",  "data",    "revisao", "observacoes"};
  EXPECT_EQ(id.ordem, chaves);
  EXPECT_EQ(id["obra"].texto, p.identificacao.obra);
  EXPECT_EQ(id["responsavel"].texto, p.identificacao.responsavel);
  EXPECT_EQ(id["observacoes"].texto, p.identificacao.observacoes);
  EXPECT_EQ(id["cliente"].tipo, ValorJson::Tipo::Texto);
  EXPECT_EQ(id["cliente"].texto, "");
}

TEST(ProjetoParaJson, TablesAreCaseMajorInTheOrdersOfTheEnums) {
  const Projeto p = ProjetoDeTeste();
  const ValorJson j = LeitorJson::Le(ProjetoParaJson(p, "", {}));
  for (const char* nome : {"CoefComb", "EsforcoPortico"}) {
    SCOPED_TRACE(nome);
    const TabelaPortico& t = std::string(nome) == "CoefComb" ? p.CoefComb : p.EsforcoPortico;
    ASSERT_EQ(j[nome].lista.size(), static_cast<std::size_t>(NumCasos));
    for (std::size_t caso = 0; caso < NumCasos; ++caso) {
      ASSERT_EQ(j[nome][caso].lista.size(), static_cast<std::size_t>(NumElementos));
      for (std::size_t membro = 0; membro < NumElementos; ++membro) {
        EXPECT_EQ(j[nome][caso][membro].numero, t[caso][membro]);
      }
    }
  }
  EXPECT_EQ(j["CoefComb"][Vento90Cpi1][ParedeEsquerda].numero, 2.2);
  EXPECT_EQ(j["EsforcoPortico"][Vento0Cpi2][AguaDireita].numero, -5.0);
  EXPECT_TRUE(j["mensagens"].lista.empty());
  EXPECT_EQ(j["ModoEntradaTelhado"].texto, "altura");
}

TEST(ProjetoParaJson, NumbersUseAPointWhateverTheLocale) {
  // A comma locale if the machine has one; the C locale otherwise.
  const std::string antes = std::setlocale(LC_ALL, nullptr);
  for (const char* nome : {"pt_BR.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
    if (std::setlocale(LC_ALL, nome)) break;
  }
  Projeto p;
  p.Vk = 30.625;
  const std::string json = ProjetoParaJson(p, "", {});
  std::setlocale(LC_ALL, antes.c_str());
  EXPECT_NE(json.find("\"Vk\": 30.625"), std::string::npos);
  EXPECT_EQ(LeitorJson::Le(json)["Vk"].numero, 30.625);
}

TEST(TextoJson, EscapesWhatJsonRequiresAndPassesUtf8Through) {
  struct Caso {
    std::string texto;
    std::string json;
    std::string lido;  // what a JSON reader makes of it
  };
  const Caso casos[] = {
      {"Verifique seus dados (a>=b)\r        a-> maior dimensão",
       "\"Verifique seus dados (a>=b)\\r        a-> maior dimensão\"",
       "Verifique seus dados (a>=b)\r        a-> maior dimensão"},
      {"aspas \" e barra \\", "\"aspas \\\" e barra \\\\\"", "aspas \" e barra \\"},
      {"tab\tnl\n", "\"tab\\tnl\\n\"", "tab\tnl\n"},
      {std::string("nul\0soh\x01 del\x7f", 13), "\"nul\\u0000soh\\u0001 del\x7f\"",
       std::string("nul\0soh\x01 del\x7f", 13)},
      {"ß φ °  €  𝄞", "\"ß φ °  €  𝄞\"", "ß φ °  €  𝄞"},
      // Invalid UTF-8 (a lone continuation byte, a cut sequence, an
      // overlong form, a surrogate) becomes U+FFFD, byte by byte.
      {"a\x80z", "\"a\xEF\xBF\xBDz\"", "a\xEF\xBF\xBDz"},
      {"cut \xC3", "\"cut \xEF\xBF\xBD\"", "cut \xEF\xBF\xBD"},
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\"", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.json);
    const std::string json = TextoJson(c.texto);
    EXPECT_EQ(json, c.json);
    EXPECT_EQ(LeitorJson::Le(json).texto, c.lido);
  }
}

TEST(NumeroJson, ShortestRoundTripAndNullWhenNotFinite) {
  for (double x : {0.0, 1.0, -2.5, 0.1, 1.0 / 3.0, 1e-300, 5e-324, 1.7976931348623157e308, 123456.789}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(LeitorJson::Le(NumeroJson(x)).numero, x);
  }
  EXPECT_EQ(NumeroJson(0.1), "0.1");
  EXPECT_EQ(NumeroJson(35), "35");
  EXPECT_EQ(NumeroJson(std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(NumeroJson(std::nan("")), "null");
}

}  // namespace
}  // namespace sopralis
