// The procedure as one sequence over Projeto: the refusals that later steps
// remember, the options run only when they change, the records read in the
// order of the file so that a failure half-way keeps what came before.
// Engine only, no Qt.

#include "engine/procedimento.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/cpe_paredes.h"
#include "engine/erros.h"
#include "engine/esforcos.h"

namespace sopralis {
namespace {

// Records given in order; past the end, a failure that names the record.
class Registros final : public OrigemEntradas {
 public:
  explicit Registros(std::vector<double> valores) : valores_(valores.begin(), valores.end()) {}
  double Decimal() override { return Proximo(); }
  double PrimeiraArea() override { return Proximo(); }
  int Opcao(int minimo, int maximo) override {
    const int n = static_cast<int>(Proximo());
    if (n < minimo || n > maximo) throw ErroSopralis("opção fora da faixa");
    return n;
  }
  int lidos = 0;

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

class Mensagens final : public Acompanhamento {
 public:
  void Mensagem(const std::string& texto) override { textos.push_back(texto); }
  void CpiDaRegra(int regra, const ParCpi&) override { regras.push_back(regra); }
  std::vector<std::string> textos;
  std::vector<int> regras;  // the rules whose values were shown
};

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
  ExecutaProcedimento(p, recusas, registros, mensagens, '.');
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
    EXPECT_THROW(ExecutaProcedimento(p, recusas, registros, mensagens, '.'), ErroSopralis);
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
  EXPECT_THROW(ExecutaProcedimento(p, recusas, registros, mensagens, '.'), ErroGeometriaRejeitada);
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
  p.b = 10;
  p.a = 30;
  p.h = 5;
  p.beta = 10;
  ConfirmaDimensoes(p);
  EtapaCpeParedes(p, recusas, ',');
  EtapaCpeTelhado(p, recusas, ',');
  const double antes = p.CpeA1_0;

  p.a = 45;  // a/b = 4.5
  ConfirmaDimensoes(p);
  EXPECT_THROW(EtapaCpeParedes(p, recusas, ','), ErroForaDaTabela);
  EXPECT_EQ(p.CpeA1_0, antes);
  ASSERT_FALSE(recusas.coeficientes.empty());
  EXPECT_NE(recusas.coeficientes.find("4,50"), std::string::npos);
  try {
    VerificaCoeficientes(recusas);
    FAIL() << "no refusal";
  } catch (const ErroForaDaTabela& e) {
    EXPECT_EQ(std::string(e.what()), recusas.coeficientes);
  }

  // The walls alone do not lift it: the roof is still of the old geometry.
  p.a = 30;
  ConfirmaDimensoes(p);
  EtapaCpeParedes(p, recusas, ',');
  EXPECT_THROW(VerificaCoeficientes(recusas), ErroForaDaTabela);
  EtapaCpeTelhado(p, recusas, ',');
  EXPECT_NO_THROW(VerificaCoeficientes(recusas));

  // A roof refused after walls that were formed is remembered as well.
  p.beta = 70;
  EtapaCpeParedes(p, recusas, ',');
  EXPECT_THROW(EtapaCpeTelhado(p, recusas, ','), ErroForaDaTabela);
  EXPECT_THROW(VerificaCoeficientes(recusas), ErroForaDaTabela);
}

TEST(Procedimento, RegraDoCpiQueAsAberturasNaoFormamERecusadaEGuardada) {
  Projeto p;
  Recusas recusas;
  Mensagens mensagens;
  p.OpcaoCpi = 8;  // no fixed opening on any wall
  EXPECT_THROW(VerificaRegraCpi(p, recusas), ErroRegraCpi);
  EXPECT_FALSE(recusas.cpi.empty());
  EXPECT_THROW(VerificaCpi(recusas), ErroRegraCpi);

  p.OpcaoCpi = 1;
  EXPECT_NO_THROW(VerificaRegraCpi(p, recusas));
  EtapaDefineCpi(p, recusas, mensagens);
  EXPECT_TRUE(recusas.cpi.empty());
  EXPECT_DOUBLE_EQ(p.Cpi1, 0.2);
  EXPECT_DOUBLE_EQ(p.Cpi2, -0.3);

  // In the whole sequence the refusal is also said as a message, and stops.
  Projeto q;
  Recusas r;
  Registros registros(Exemplo(12, 30, 6, 10, 3));
  EXPECT_THROW(ExecutaProcedimento(q, r, registros, mensagens, '.'), ErroRegraCpi);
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
    EtapaDefineCpi(p, recusas, mensagens);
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
    ExecutaProcedimento(p, recusas, registros, mensagens, '.');
    EXPECT_DOUBLE_EQ(p.S1, caso.S1);
    EXPECT_DOUBLE_EQ(p.Vk, 35 * caso.S1 * p.S2 * p.S3);
  }
}

}  // namespace
}  // namespace sopralis
