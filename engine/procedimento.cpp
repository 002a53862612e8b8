#include "engine/procedimento.h"

#include <array>
#include <cmath>

#include "engine/cpe_paredes.h"
#include "engine/cpe_telhado.h"
#include "engine/entradas.h"
#include "engine/erros.h"
#include "engine/esforcos.h"
#include "engine/fator_s1.h"
#include "engine/fator_s2.h"
#include "engine/fator_s3.h"
#include "engine/formata_fixo.h"
#include "engine/leitura_numero.h"
#include "engine/zonas_abertura.h"

namespace sopralis {

namespace {

// Rule 8, the wind-90° value first; with a project to define, the values
// become its Cpi2 and Cpi1 as each is formed.
void Equilibrio(const Projeto& p, Projeto* define, Acompanhamento& acompanhamento) {
  if (!PrecondicaoEquilibrio(p)) {
    acompanhamento.CpiIndisponivel(8);
    return;
  }
  const double cpi90 = CalculaCpiEquilibrio(p, Vento::Graus90);
  acompanhamento.CpiEquilibrio(Vento::Graus90, cpi90);
  if (define != nullptr) define->Cpi2 = cpi90;
  const double cpi0 = CalculaCpiEquilibrio(p, Vento::Graus0);
  acompanhamento.CpiEquilibrio(Vento::Graus0, cpi0);
  if (define != nullptr) define->Cpi1 = cpi0;
}

// Rule 9's four balances as the check box stands, or why there are none. A
// geometry the splits cannot be formed on says so beside the rule, so that
// the other rules stay usable.
void Regra9(const Projeto& p, Acompanhamento& acompanhamento) {
  const std::string motivo = MotivoCpiIndisponivel(p, 9);
  if (!motivo.empty()) {
    acompanhamento.CpiPorDirecao({}, motivo);
    return;
  }
  try {
    acompanhamento.CpiPorDirecao(CalculaCpiDirecoes(p, p.CpiIncluiMoveis), {});
  } catch (const ErroSopralis& erro) {
    acompanhamento.CpiPorDirecao({}, erro.what());
  }
}

// Whether option n of a group differs from the one Projeto holds, asked of
// the operation that would store it.
bool OutraCategoria(const Projeto& p, int n) {
  Projeto escolha;
  EscolheCategoria(escolha, n);
  return escolha.Categoria != p.Categoria;
}

bool OutroGrupo(const Projeto& p, int n) {
  Projeto escolha;
  EscolheGrupo(escolha, n);
  return escolha.Grupo != p.Grupo;
}

}  // namespace

ResultadoDimensoes EtapaDimensoes(Projeto& p, Acompanhamento& acompanhamento) {
  const ResultadoDimensoes resultado = ConfirmaDimensoes(p);
  if (resultado == ResultadoDimensoes::Rejeitada) acompanhamento.Mensagem(MensagemAMenorQueB);
  if (resultado == ResultadoDimensoes::ErroDimensional) acompanhamento.Mensagem(MensagemErroDimensional);
  return resultado;
}

void EtapaTelhado(Projeto& p) {
  if (p.ModoEntradaTelhado == ModoTelhado::PorAltura)
    CalculaTelhadoPorAltura(p);
  else
    CalculaTelhadoPorAngulo(p);
}

void EtapaCpeParedes(Projeto& p, Recusas& recusas, char separador) {
  try {
    CalculaCpeParedes(p, separador);
  } catch (const ErroForaDaTabela& recusa) {
    recusas.coeficientes = recusa.what();
    throw;
  }
}

void EtapaCpeTelhado(Projeto& p, Recusas& recusas, char separador) {
  try {
    CalculaCpeTelhado(p, separador);
  } catch (const ErroForaDaTabela& recusa) {
    recusas.coeficientes = recusa.what();
    throw;
  }
  recusas.coeficientes.clear();
}

// After a refusal the external coefficients still belong to an earlier
// geometry: no internal coefficient, load or report is formed from them
// until both sets are formed again with a geometry inside the tables.
void VerificaCoeficientes(const Recusas& recusas) {
  if (!recusas.coeficientes.empty()) throw ErroForaDaTabela(recusas.coeficientes);
}

void EtapaCandidatosCpi(const Projeto& p, Acompanhamento& acompanhamento) {
  if (MotivoCpiIndisponivel(p, 3).empty()) {
    acompanhamento.CpiDaRegra(3, CpiRegraBarlavento(p));
    acompanhamento.CpiDaRegra(4, CpiRegraSotavento(p));
    acompanhamento.CpiDaRegra(5, CpiRegraSemSuccao(p));
    acompanhamento.CpiDaRegra(6, CpiRegraSuccao(p));
  } else {
    acompanhamento.CpiIndisponivel(3);
  }
  Equilibrio(p, nullptr, acompanhamento);
  Regra9(p, acompanhamento);
}

void EscolheMoveisCpi(Projeto& p, bool incluir, Acompanhamento& acompanhamento) {
  p.CpiIncluiMoveis = incluir;
  Regra9(p, acompanhamento);
}

void EscolheRegraCpi(Projeto& p, int regra, Acompanhamento& acompanhamento) {
  p.OpcaoCpi = regra;
  if (regra == 9) Regra9(p, acompanhamento);
  if (regra != 8) return;
  try {
    Equilibrio(p, &p, acompanhamento);
  } catch (const ErroSopralis&) {
    // The balance has no solution with these openings: the rule's own
    // message replaces the arithmetic error.
    acompanhamento.Mensagem(MensagemAberturasCpi);
  }
}

void VerificaRegraCpi(const Projeto& p, Recusas& recusas) {
  if (p.OpcaoCpi < 1) return;
  const std::string motivo = MotivoCpiIndisponivel(p, p.OpcaoCpi);
  if (motivo.empty()) return;
  recusas.cpi = motivo;
  throw ErroRegraCpi(motivo);
}

namespace {

void FormaCpi(Projeto& p, Acompanhamento& acompanhamento) {
  const int regra = p.OpcaoCpi;
  if (regra < 1) return;
  if (regra == 8) {
    // Refused like the others when it cannot be formed, never left at the
    // previous values.
    const std::string motivo = MotivoCpiIndisponivel(p, 8);
    if (!motivo.empty()) throw ErroRegraCpi(motivo);
    Equilibrio(p, &p, acompanhamento);
    p.CpiCaso = {p.Cpi1, p.Cpi2, p.Cpi1, p.Cpi2};
    return;
  }
  DefineCpi(p, regra);
  // Only rules 3 to 6 have values of their own to show; 1, 2 and 7 are
  // constants, and rule 9 shows its four directions.
  if (regra >= 3 && regra <= 6) acompanhamento.CpiDaRegra(regra, {p.Cpi1, p.Cpi2});
  if (regra == 9) Regra9(p, acompanhamento);
}

}  // namespace

void EtapaDefineCpi(Projeto& p, Recusas& recusas, Acompanhamento& acompanhamento) {
  try {
    FormaCpi(p, acompanhamento);
  } catch (const std::exception& erro) {
    recusas.cpi = erro.what();
    throw;
  }
  recusas.cpi.clear();
}

void VerificaCpi(const Recusas& recusas) {
  if (!recusas.cpi.empty()) throw ErroRegraCpi(recusas.cpi);
}

double OrigemEntradas::AlturaTelhado() { throw ErroConversao(""); }

double ComoNaCaixa(double x) {
  if (std::isnan(x)) throw ErroOperacaoInvalida();
  if (std::isinf(x)) throw ErroEstouro();
  return LeNumero(FormataFixo(x, 18, 2, '.'), '.');
}

void ExecutaProcedimento(Projeto& p, Recusas& recusas, OrigemEntradas& entradas,
                         Acompanhamento& acompanhamento, char separador) {
  // Page 1: the loader stores the dimensions as the file holds them; then
  // "Confirmar" works on the boxes' numbers (two decimals), checks them and
  // derives the zones and the roof.
  const auto dimensao = [&](double& campo) {
    const double lido = entradas.Decimal();
    const double naCaixa = ComoNaCaixa(lido);
    campo = lido;
    return naCaixa;
  };
  const double b = dimensao(p.b);
  const double a = dimensao(p.a);
  const double h = dimensao(p.h);
  const double beta = ComoNaCaixa(entradas.Decimal());
  const double portico = ComoNaCaixa(entradas.Decimal());
  p.b = std::fabs(b);
  p.a = std::fabs(a);
  p.h = std::fabs(h);
  p.p = std::fabs(portico);
  VerificaDimensoes(p, separador);
  if (EtapaDimensoes(p, acompanhamento) == ResultadoDimensoes::Rejeitada) throw ErroGeometriaRejeitada();
  if (p.ModoEntradaTelhado == ModoTelhado::PorAltura)
    p.h1 = std::fabs(entradas.AlturaTelhado());
  else
    p.beta = std::fabs(beta);
  EtapaTelhado(p);
  VerificaGeometriaNasTabelas(p, separador);

  // The openings, then page 1's "Continuar".
  std::array<double, NumZonasAbertura> fixa{}, movel{};
  for (int zona = 0; zona < NumZonasAbertura; ++zona) {
    fixa[zona] = ComoNaCaixa(entradas.PrimeiraArea());
    movel[zona] = ComoNaCaixa(entradas.Decimal());
  }
  for (int zona = 0; zona < NumZonasAbertura; ++zona) p.*ZonasAbertura[zona].fixa = std::fabs(fixa[zona]);
  for (int zona = 0; zona < NumZonasAbertura; ++zona) p.*ZonasAbertura[zona].movel = std::fabs(movel[zona]);

  // Page 2: V0.
  const double V0 = std::fabs(ComoNaCaixa(entradas.Decimal()));
  VerificaVelocidadeBasica(V0, separador);
  p.V0 = V0;

  // Page 3: the terrain option; lines 18 to 20 are read whatever it is.
  const int opcaoS1 = entradas.Opcao(1, 3);
  if (opcaoS1 != p.OpcaoS1) EscolheOpcaoS1(p, opcaoS1);
  if (opcaoS1 == 2) {
    const double theta = ComoNaCaixa(entradas.Decimal());
    const double z = ComoNaCaixa(entradas.Decimal());
    const double d = ComoNaCaixa(entradas.Decimal());
    p.theta = theta;
    p.z = z;
    p.d = d;
    VerificaTalude(p.theta, p.z, p.d, separador);
    CalculaS1(p);
  } else {
    for (int linha = 0; linha < 3; ++linha) entradas.Decimal();
  }
  DefineClasse(p);

  // Page 4: the category and S2.
  const int categoria = entradas.Opcao(1, 5);
  if (OutraCategoria(p, categoria)) EscolheCategoria(p, categoria);
  CalculaS2(p);

  // Page 5: the group; then the external coefficients and the candidates
  // of the internal one.
  const int grupo = entradas.Opcao(1, 5);
  if (OutroGrupo(p, grupo)) EscolheGrupo(p, grupo);
  EtapaCpeParedes(p, recusas, separador);
  EtapaCpeTelhado(p, recusas, separador);
  VerificaCoeficientes(recusas);
  EtapaCandidatosCpi(p, acompanhamento);

  // Page 8: the rule and Cpi1, Cpi2; then the combinations and the loads.
  // Line 24, the check box of rule 9, came with it; a file without it reads
  // as unchecked.
  const int regraCpi = entradas.Opcao(1, NumRegrasCpi);
  const bool moveis = entradas.OpcaoSeHouver(0, 1) == 1;
  if (moveis != p.CpiIncluiMoveis) EscolheMoveisCpi(p, moveis, acompanhamento);
  if (regraCpi != p.OpcaoCpi) EscolheRegraCpi(p, regraCpi, acompanhamento);
  VerificaCoeficientes(recusas);
  try {
    VerificaRegraCpi(p, recusas);
    EtapaDefineCpi(p, recusas, acompanhamento);
  } catch (const ErroRegraCpi& recusa) {
    // The page's own words first, as its "Continuar" shows them.
    acompanhamento.Mensagem(recusa.what());
    throw;
  }
  VerificaCoeficientes(recusas);
  VerificaCpi(recusas);
  CalculaEsforcos(p);
}

}  // namespace sopralis
