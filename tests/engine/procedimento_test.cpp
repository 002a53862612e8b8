// The procedure as one table of steps over Projeto: the refusals that later
// steps remember, the options run only when they change, the records read
// in the order of the file so that a failure half-way keeps what came
// before, the pages each step leads to and how far a project has gone.
// Engine only, no Qt.

#include "engine/procedimento.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/cpe_paredes.h"
#include "engine/erros.h"
#include "engine/esforcos.h"

namespace sopralis {
namespace {

// Records given in order; past the end, a failure that names the record.
class Registros final : public OrigemRegistros {
 public:
  explicit Registros(std::vector<double> valores) : valores_(valores.begin(), valores.end()) {}
  int lidos = 0;
  std::vector<Campo> vistos;  // the numbers and options told to the window, in order

 protected:
  NumeroLido LeDecimal(bool) override { return Proximo(); }
  int LeOpcao(int minimo, int maximo, bool opcional) override {
    if (opcional && valores_.empty()) return 0;
    const int n = static_cast<int>(Proximo());
    if (n < minimo || n > maximo) throw ErroSopralis("opção fora da faixa");
    return n;
  }
  void Leu(Campo campo, const NumeroLido&) override { vistos.push_back(campo); }
  int Escolheu(Campo campo, int lido) override {
    vistos.push_back(campo);
    return lido;
  }

 private:
  double Proximo() {
    if (valores_.empty()) throw ErroSopralis("fim dos registros no " + std::to_string(lidos + 1));
    const double v = valores_.front();
    valores_.pop_front();
    ++lidos;
    return v;
  }
  std::deque<double> valores_;
};

// Boxes as the window holds them: a value for each field asked for.
class Caixas final : public OrigemEntradas {
 public:
  double Decimal(Campo campo) override { return valores.at(campo); }
  int Opcao(Campo campo) override { return static_cast<int>(valores.at(campo)); }
  std::map<Campo, double> valores;
};

class Mensagens final : public Acompanhamento {
 public:
  void Mensagem(const std::string& texto) override { textos.push_back(texto); }
  void CpiDaRegra(int regra, const ParCpi&) override { regras.push_back(regra); }
  void MostraPagina(int pagina) override { paginas.push_back(pagina); }
  void Terminou(Etapa etapa, bool sucesso) override { terminadas.push_back({etapa, sucesso}); }
  std::vector<std::string> textos;
  std::vector<int> regras;  // the rules whose values were shown
  std::vector<int> paginas;
  std::vector<std::pair<Etapa, bool>> terminadas;
};

void Todas(Projeto& p, Recusas& recusas, OrigemEntradas& origem, Acompanhamento& acompanhamento) {
  ReproduzEtapas(p, recusas, origem, acompanhamento);
}

void Uma(Etapa etapa, Projeto& p, Recusas& recusas, OrigemEntradas& origem, Acompanhamento& acompanhamento) {
  ExecutaEtapas(p, recusas, origem, acompanhamento, etapa, etapa);
}

// The example building: b, a, h, beta, p; ten pairs of areas; V0; the S1
// option and its three lines; category, group, Cpi rule.
std::vector<double> Exemplo(double b = 12, double a = 30, double h = 6, double beta = 10, int regraCpi = 1,
                            std::vector<double> aberturas = std::vector<double>(20, 0.0)) {
  std::vector<double> r = {b, a, h, beta, 5};
  r.insert(r.end(), aberturas.begin(), aberturas.end());
  r.insert(r.end(), {35, 1, 0, 0, 0, 3, 2, static_cast<double>(regraCpi)});
  return r;
}

TEST(Procedimento, OExemploChegaAsCargasComOsValoresDasCaixas) {
  Projeto p;
  Recusas recusas;
  Mensagens mensagens;
  // 12.345 is shown as 12.35 in its box, and that is the value computed with.
  auto valores = Exemplo(12.345);
  Registros registros(valores);
  Todas(p, recusas, registros, mensagens);
  EXPECT_EQ(registros.lidos, 33);  // 23 lines, lines 6 to 15 with two areas each
  EXPECT_DOUBLE_EQ(p.b, 12.35);
  EXPECT_TRUE(mensagens.textos.empty());
  EXPECT_TRUE(recusas.coeficientes.empty());
  EXPECT_TRUE(recusas.cpi.empty());
  Projeto esperado = p;
  CalculaEsforcos(esperado);
  EXPECT_EQ(p.EsforcoPortico, esperado.EsforcoPortico);
  EXPECT_NE(p.q, 0);
}

// A project file is read as the steps reach its records: that holds only
// while each step's inputs come after those of the steps before it, in the
// order of the file.
TEST(Procedimento, AsEtapasLeemOsRegistrosNaOrdemDoArquivo) {
  int ultimo = -1;
  for (const DadosEtapa& etapa : Etapas()) {
    SCOPED_TRACE(Indice(etapa.etapa));
    for (Campo campo : CamposDaEtapa(etapa.etapa)) {
      if (!DadosDe(campo).noArquivo) continue;
      EXPECT_GT(Indice(campo), ultimo);
      ultimo = Indice(campo);
    }
  }
  EXPECT_EQ(ultimo, Indice(Campo::MoveisCpi));
  // "Recalcular" stops at the first page not reached: the steps lead on in
  // page order.
  for (int i = 1; i < NumEtapas; ++i)
    EXPECT_LE(DestinoDaEtapa(EtapaDeIndice(i - 1)), DestinoDaEtapa(EtapaDeIndice(i))) << i;
}

// The whole table: every page shown in turn, each step ended with success,
// every number told as it is read, in the file's order, but the S1 lengths
// of flat terrain, which go into no box; every option as its step reaches
// it, rule 9's check box (line 24, absent, as unchecked) before the rule
// of line 23; and the project has reached the last step.
TEST(Procedimento, ATabelaInteiraMostraAsPaginasEChegaAoFim) {
  Projeto p;
  Recusas recusas;
  Mensagens mensagens;
  Registros registros(Exemplo());
  Todas(p, recusas, registros, mensagens);
  EXPECT_EQ(mensagens.paginas, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  ASSERT_EQ(mensagens.terminadas.size(), static_cast<std::size_t>(NumEtapas));
  for (int i = 0; i < NumEtapas; ++i) {
    EXPECT_EQ(mensagens.terminadas[static_cast<std::size_t>(i)].first, EtapaDeIndice(i));
    EXPECT_TRUE(mensagens.terminadas[static_cast<std::size_t>(i)].second);
  }
  EXPECT_EQ(p.EtapaAlcancada, UltimaEtapa);
  std::vector<Campo> esperados;
  for (int i = 0; i <= Indice(Campo::Grupo); ++i)
    if (i < Indice(Campo::theta) || i > Indice(Campo::d)) esperados.push_back(static_cast<Campo>(i));
  esperados.push_back(Campo::MoveisCpi);
  esperados.push_back(Campo::RegraCpi);
  EXPECT_EQ(registros.vistos, esperados);
  EXPECT_EQ(registros.lidos, 33);
}

// A failing step ends as a failure and leaves the project where the pages
// shown before it put it.
TEST(Procedimento, AEtapaQueFalhaTerminaSemSucessoEGuardaOAlcance) {
  Projeto p;
  Recusas recusas;
  Mensagens mensagens;
  auto valores = Exemplo();
  valores.resize(26);  // up to V0
  Registros registros(valores);
  EXPECT_THROW(Todas(p, recusas, registros, mensagens), ErroSopralis);
  ASSERT_FALSE(mensagens.terminadas.empty());
  EXPECT_EQ(mensagens.terminadas.back(), std::make_pair(Etapa::S1, false));
  EXPECT_EQ(mensagens.paginas, (std::vector<int>{2, 3}));
  // Page 3 is the page of the S1 step too.
  EXPECT_EQ(p.EtapaAlcancada, Etapa::S1);
}

TEST(Procedimento, UmaFalhaNoMeioGuardaOQueVeioAntes) {
  struct Caso {
    const char* nome;
    std::size_t registros;  // how many records the source holds (33 in all)
    bool v0Lido;
    bool s2Calculado;
  };
  const Caso casos[] = {
      {"ends before V0", 25, false, false},
      {"ends at the S1 option", 26, true, false},
      {"ends at the Cpi rule", 32, true, true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    auto valores = Exemplo();
    valores.resize(caso.registros);
    Projeto p;
    Recusas recusas;
    Mensagens mensagens;
    Registros registros(valores);
    EXPECT_THROW(Todas(p, recusas, registros, mensagens), ErroSopralis);
    EXPECT_DOUBLE_EQ(p.a1, 7.5);  // "Confirmar" ran
    EXPECT_EQ(p.V0 == 35, caso.v0Lido);
    EXPECT_EQ(p.S2 != 0, caso.s2Calculado);
    EXPECT_EQ(p.Vk, 0);
  }
}

TEST(Procedimento, AMenorQueBDaAMensagemEPara) {
  Projeto p;
  Recusas recusas;
  Mensagens mensagens;
  Registros registros(Exemplo(30, 12));
  EXPECT_THROW(Todas(p, recusas, registros, mensagens), ErroGeometriaRejeitada);
  ASSERT_EQ(mensagens.textos.size(), 1u);
  EXPECT_EQ(mensagens.textos[0], MensagemAMenorQueB);
  EXPECT_EQ(p.b, 0);
  EXPECT_EQ(registros.lidos, 5);
}

// A refused external-coefficient step leaves the coefficients of the earlier
// geometry: everything after it refuses with the same words until both sets
// are formed again.
TEST(Procedimento, CoeficientesRecusadosFicamRecusadosAteSeremRefeitos) {
  Projeto p;
  Recusas recusas;
  Mensagens mensagens;
  Caixas caixas;
  caixas.valores[Campo::Grupo] = 2;
  const auto geometria = [&](double a, double beta, double h = 5) {
    p.b = 10;
    p.a = a;
    p.h = h;
    p.beta = beta;
    ConfirmaDimensoes(p);
  };
  geometria(30, 10);
  Uma(Etapa::Cpe, p, recusas, caixas, mensagens);
  const double antes = p.CpeA1_0;

  geometria(30, 10, 65);  // h/b = 6.5
  EXPECT_THROW(Uma(Etapa::Cpe, p, recusas, caixas, mensagens), ErroForaDaTabela);
  EXPECT_EQ(p.CpeA1_0, antes);
  ASSERT_FALSE(recusas.coeficientes.empty());
  EXPECT_NE(recusas.coeficientes.find("6.50"), std::string::npos);
  for (Etapa seguinte : {Etapa::Candidatos, Etapa::Combinacoes, Etapa::Esforcos}) {
    SCOPED_TRACE(DadosDe(seguinte).pagina);
    try {
      Uma(seguinte, p, recusas, caixas, mensagens);
      FAIL() << "no refusal";
    } catch (const ErroForaDaTabela& e) {
      EXPECT_EQ(std::string(e.what()), recusas.coeficientes);
    }
    // Refused before its page is shown.
    EXPECT_EQ(mensagens.paginas.back(), 6);
  }

  // A roof refused after walls that were formed is remembered as well.
  geometria(30, 70);
  EXPECT_THROW(Uma(Etapa::Cpe, p, recusas, caixas, mensagens), ErroForaDaTabela);
  EXPECT_NE(p.CpeA1_0, 0);
  EXPECT_THROW(Uma(Etapa::Candidatos, p, recusas, caixas, mensagens), ErroForaDaTabela);

  // Both sets formed again lift it.
  geometria(30, 10);
  Uma(Etapa::Cpe, p, recusas, caixas, mensagens);
  EXPECT_NO_THROW(Uma(Etapa::Candidatos, p, recusas, caixas, mensagens));
  EXPECT_EQ(mensagens.paginas.back(), 8);
}

TEST(Procedimento, RegraDoCpiQueAsAberturasNaoFormamERecusadaEGuardada) {
  Projeto p;
  Recusas recusas;
  Mensagens mensagens;
  Caixas caixas;
  p.OpcaoCpi = 8;  // no fixed opening on any wall
  EXPECT_THROW(Uma(Etapa::Combinacoes, p, recusas, caixas, mensagens), ErroRegraCpi);
  EXPECT_FALSE(recusas.cpi.empty());
  EXPECT_TRUE(mensagens.paginas.empty());  // the page stays
  EXPECT_THROW(Uma(Etapa::Esforcos, p, recusas, caixas, mensagens), ErroRegraCpi);
  EXPECT_EQ(p.Vk, 0);

  p.OpcaoCpi = 1;
  Uma(Etapa::Combinacoes, p, recusas, caixas, mensagens);
  EXPECT_TRUE(recusas.cpi.empty());
  EXPECT_DOUBLE_EQ(p.Cpi1, 0.2);
  EXPECT_DOUBLE_EQ(p.Cpi2, -0.3);
  EXPECT_EQ(mensagens.paginas, std::vector<int>{9});

  // In the whole sequence the refusal is also said as a message, and stops.
  Projeto q;
  Recusas r;
  Registros registros(Exemplo(12, 30, 6, 10, 3));
  EXPECT_THROW(Todas(q, r, registros, mensagens), ErroRegraCpi);
  ASSERT_FALSE(mensagens.textos.empty());
  EXPECT_EQ(mensagens.textos.back(), r.cpi);
  EXPECT_EQ(q.Vk, 0);
}

// The chosen pair is shown for rules 3 to 6 only: the constants of rules 1,
// 2 and 7 have no boxes of their own.
TEST(Procedimento, SoAsRegras3a6MostramOPar) {
  for (int regra = 1; regra <= 7; ++regra) {
    SCOPED_TRACE(regra);
    Projeto p;
    p.abertA1_F = 4;  // one fixed opening: rules 3 to 6 can be formed
    p.OpcaoCpi = regra;
    Recusas recusas;
    Mensagens mensagens;
    Caixas caixas;
    Uma(Etapa::Combinacoes, p, recusas, caixas, mensagens);
    const std::vector<int> esperadas = regra >= 3 && regra <= 6 ? std::vector<int>{regra} : std::vector<int>{};
    EXPECT_EQ(mensagens.regras, esperadas);
  }
}

// An option is chosen, and its operation run, only when it differs from the
// one the project holds, as an option button that is already selected runs
// nothing: a project whose S1 no longer matches its option keeps that S1.
TEST(Procedimento, AOpcaoSoRodaQuandoMuda) {
  struct Caso {
    const char* nome;
    int opcaoNoArquivo;
    double S1;
  };
  const Caso casos[] = {
      {"same option: its operation does not run", 3, 0.7},
      {"another option: its operation runs", 1, 1.0},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Projeto p;
    p.OpcaoS1 = 3;
    p.S1 = 0.7;
    auto valores = Exemplo();
    valores[26] = caso.opcaoNoArquivo;
    Recusas recusas;
    Mensagens mensagens;
    Registros registros(valores);
    Todas(p, recusas, registros, mensagens);
    EXPECT_DOUBLE_EQ(p.S1, caso.S1);
    EXPECT_DOUBLE_EQ(p.Vk, 35 * caso.S1 * p.S2 * p.S3);
  }
}

}  // namespace
}  // namespace sopralis
