#include "engine/procedimento.h"

#include <algorithm>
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
#include "engine/vedacoes.h"
#include "engine/zonas_abertura.h"

namespace sopralis {

namespace {

// Rule 8, the wind-90° value first; with a project to define, the values
// become its Cpi2 and Cpi1 as each is formed.
void Balanco(const Projeto& p, Projeto* define, Acompanhamento& acompanhamento) {
  if (!PrecondicaoBalanco(p)) {
    acompanhamento.CpiIndisponivel(8);
    return;
  }
  CalculaParBalanco(p, [&](Direcao vento, double cpi) {
    acompanhamento.CpiBalanco(vento, cpi);
    if (define != nullptr) (vento == Direcao90 ? define->Cpi2 : define->Cpi1) = cpi;
  });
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

namespace {

// --- The steps' operations ----------------------------------------------------

// "Confirmar", on b, a, h and p already stored: the zones, the a >= b check
// and its message (the fields cleared), or the dimensional warning, which
// lets the confirmation go on.
ResultadoDimensoes Dimensoes(Projeto& p, Acompanhamento& acompanhamento) {
  const ResultadoDimensoes resultado = ConfirmaDimensoes(p);
  if (resultado == ResultadoDimensoes::Rejeitada) acompanhamento.Mensagem(MensagemAMenorQueB);
  if (resultado == ResultadoDimensoes::ErroDimensional) acompanhamento.Mensagem(MensagemErroDimensional);
  return resultado;
}

// A geometry outside the tables is refused (ErroForaDaTabela) and
// remembered, so that later steps refuse too; it is forgotten once both
// sets of coefficients are formed again.
void CpeParedes(Projeto& p, Recusas& recusas, char separador) {
  try {
    CalculaCpeParedes(p, separador);
  } catch (const ErroForaDaTabela& recusa) {
    recusas.coeficientes = recusa.what();
    throw;
  }
}

void CpeTelhado(Projeto& p, Recusas& recusas, char separador) {
  try {
    CalculaCpeTelhado(p, separador);
  } catch (const ErroForaDaTabela& recusa) {
    recusas.coeficientes = recusa.what();
    throw;
  }
  recusas.coeficientes.clear();
}

// The candidates of rules 3 to 6 (when some wall has a fixed opening), of
// rule 8 (when every wall has one; wind 90° first) and of rule 9 (the four
// directions). Stores nothing.
void CandidatosCpi(const Projeto& p, Acompanhamento& acompanhamento) {
  if (MotivoCpiIndisponivel(p, 3).empty()) {
    acompanhamento.CpiDaRegra(3, CpiRegraBarlavento(p));
    acompanhamento.CpiDaRegra(4, CpiRegraSotavento(p));
    acompanhamento.CpiDaRegra(5, CpiRegraSemSuccao(p));
    acompanhamento.CpiDaRegra(6, CpiRegraSuccao(p));
  } else {
    acompanhamento.CpiIndisponivel(3);
  }
  Balanco(p, nullptr, acompanhamento);
  Regra9(p, acompanhamento);
}

void FormaCpi(Projeto& p, Acompanhamento& acompanhamento) {
  const int regra = p.OpcaoCpi;
  if (regra < 1) return;
  if (regra == 8) {
    // Refused like the others when it cannot be formed, never left at the
    // previous values.
    const std::string motivo = MotivoCpiIndisponivel(p, 8);
    if (!motivo.empty()) throw ErroRegraCpi(motivo);
    Balanco(p, &p, acompanhamento);
    p.CpiCaso = {p.Cpi1, p.Cpi2, p.Cpi1, p.Cpi2};
    return;
  }
  DefineCpi(p, regra);
  // Only rules 3 to 6 have values of their own to show; 1, 2 and 7 are
  // constants, and rule 9 shows its four directions.
  if (regra >= 3 && regra <= 6) acompanhamento.CpiDaRegra(regra, {p.Cpi1, p.Cpi2});
  if (regra == 9) Regra9(p, acompanhamento);
}

// Cpi1, Cpi2 and CpiCaso by the rule of OpcaoCpi; a failure is remembered,
// so that later steps refuse too, and forgotten once the step succeeds.
void DefineCpiDaRegra(Projeto& p, Recusas& recusas, Acompanhamento& acompanhamento) {
  try {
    FormaCpi(p, acompanhamento);
  } catch (const std::exception& erro) {
    recusas.cpi = erro.what();
    throw;
  }
  recusas.cpi.clear();
}

}  // namespace

// --- The rows ---------------------------------------------------------------------

struct ContextoEtapa {
  Projeto& p;
  Recusas& recusas;
  OrigemEntradas& entradas;
  Acompanhamento& acompanhamento;
  char separador;

  double Abs(Campo campo) { return std::fabs(entradas.Decimal(campo)); }
};

namespace {

void Confirmar(ContextoEtapa& c) {
  Projeto& p = c.p;
  p.b = c.Abs(Campo::b);
  p.a = c.Abs(Campo::a);
  p.h = c.Abs(Campo::h);
  p.p = c.Abs(Campo::p);
  VerificaDimensoes(p, c.separador);
  if (Dimensoes(p, c.acompanhamento) == ResultadoDimensoes::Rejeitada) {
    c.acompanhamento.GeometriaRejeitada();
    throw ErroGeometriaRejeitada();
  }
  c.acompanhamento.Formou(Resultado::Dimensoes);
  if (p.ModoEntradaTelhado == ModoTelhado::PorAltura) {
    p.h1 = c.Abs(Campo::h1);
    CalculaTelhadoPorAltura(p);
  } else {
    p.beta = c.Abs(Campo::beta);
    CalculaTelhadoPorAngulo(p);
  }
  VerificaGeometriaNasTabelas(p, c.separador);
  c.acompanhamento.Formou(Resultado::Telhado);
}

void Aberturas(ContextoEtapa& c) {
  for (int zona = 0; zona < NumZonasAbertura; ++zona)
    c.p.*ZonasAbertura[static_cast<std::size_t>(zona)].fixa = c.Abs(CampoFixa(zona));
  for (int zona = 0; zona < NumZonasAbertura; ++zona)
    c.p.*ZonasAbertura[static_cast<std::size_t>(zona)].movel = c.Abs(CampoMovel(zona));
}

void VelocidadeBasica(ContextoEtapa& c) {
  const double V0 = c.Abs(Campo::V0);
  VerificaVelocidadeBasica(V0, c.separador);
  c.p.V0 = V0;
}

// The terrain option; with embankments and hills its three lengths and S1.
void S1(ContextoEtapa& c) {
  Projeto& p = c.p;
  const int opcao = c.entradas.Opcao(Campo::OpcaoS1);
  if (opcao != p.OpcaoS1) EscolheOpcaoS1(p, opcao);
  if (opcao != 2) {
    for (Campo campo : {Campo::theta, Campo::z, Campo::d}) c.entradas.Dispensa(campo);
    return;
  }
  p.theta = c.entradas.Decimal(Campo::theta);
  p.z = c.entradas.Decimal(Campo::z);
  p.d = c.entradas.Decimal(Campo::d);
  VerificaTalude(p.theta, p.z, p.d, c.separador);
  CalculaS1(p);
  c.acompanhamento.Formou(Resultado::S1);
}

void Classe(ContextoEtapa& c) {
  c.p.Classe = DefineClasse(c.p);
  c.acompanhamento.Formou(Resultado::Classe);
}

void S2(ContextoEtapa& c) {
  const int categoria = c.entradas.Opcao(Campo::Categoria);
  if (OutraCategoria(c.p, categoria)) EscolheCategoria(c.p, categoria);
  CalculaS2(c.p);
  c.acompanhamento.Formou(Resultado::S2);
}

void S3(ContextoEtapa& c) { c.acompanhamento.Formou(Resultado::S3); }

// The group (S3 follows it at once), then the wall and roof coefficients;
// the window draws each set as soon as it is formed.
void Cpe(ContextoEtapa& c) {
  const int grupo = c.entradas.Opcao(Campo::Grupo);
  if (OutroGrupo(c.p, grupo)) EscolheGrupo(c.p, grupo);
  CpeParedes(c.p, c.recusas, c.separador);
  c.acompanhamento.Formou(Resultado::CpeParedes);
  CpeTelhado(c.p, c.recusas, c.separador);
  c.acompanhamento.Formou(Resultado::CpeTelhado);
}

void Nada(ContextoEtapa&) {}

void Candidatos(ContextoEtapa& c) { CandidatosCpi(c.p, c.acompanhamento); }

// The check box of rule 9 before the rule, so that rule 9 shows its values
// once, with the openings it will be formed with; in a file the box comes
// after the rule, so a box refused leaves the rule as it was.
void RegraCpi(ContextoEtapa& c) {
  const bool moveis = c.entradas.Opcao(Campo::MoveisCpi) == 1;
  const int regra = c.entradas.Opcao(Campo::RegraCpi);
  if (moveis != c.p.CpiIncluiMoveis) EscolheMoveisCpi(c.p, moveis, c.acompanhamento);
  if (regra != c.p.OpcaoCpi) EscolheRegraCpi(c.p, regra, c.acompanhamento);
}

void Combinacoes(ContextoEtapa& c) {
  DefineCpiDaRegra(c.p, c.recusas, c.acompanhamento);
  c.acompanhamento.Formou(Resultado::Combinacoes);
}

void Esforcos(ContextoEtapa& c) {
  CalculaEsforcos(c.p);
  c.acompanhamento.Formou(Resultado::Esforcos);
}

void Resultados(ContextoEtapa& c) { c.acompanhamento.Formou(Resultado::Verificacao); }

// The cladding's S2 and q; the pressures of its zones, the gables and the
// longitudinal force follow from them and the coefficients on record
// (engine/vedacoes.h, engine/forca_longitudinal.h).
void Vedacoes(ContextoEtapa& c) {
  Projeto& p = c.p;
  const double tercas = std::fabs(c.entradas.Opcional(Campo::EspacamentoTercas));
  const double longarinas = std::fabs(c.entradas.Opcional(Campo::EspacamentoLongarinas));
  const double pilares = std::fabs(c.entradas.Opcional(Campo::EspacamentoPilaresOitao));
  const int atrito = c.entradas.Opcao(Campo::CoeficienteAtrito);
  // A spacing given is a measure, within the range of the others; 0 is
  // "not given".
  if (tercas > 0) VerificaFaixa(Campo::EspacamentoTercas, tercas, c.separador);
  if (longarinas > 0) VerificaFaixa(Campo::EspacamentoLongarinas, longarinas, c.separador);
  if (pilares > 0) VerificaFaixa(Campo::EspacamentoPilaresOitao, pilares, c.separador);
  p.espacamentoTercas = tercas;
  p.espacamentoLongarinas = longarinas;
  p.espacamentoPilaresOitao = pilares;
  // No button chosen (a window that never showed the page) is the safe C'f.
  p.coeficienteAtrito = atrito >= 1 && atrito <= static_cast<int>(CoeficientesAtrito.size())
                            ? CoeficientesAtrito[static_cast<std::size_t>(atrito - 1)]
                            : CoeficientesAtrito.back();
  CalculaVedacoes(p);
  c.acompanhamento.Formou(Resultado::Vedacoes);
}

constexpr std::array<int, 2> kSemPaginas{0, 0};

const std::array<DadosEtapa, NumEtapas> kEtapas = {{
    {Etapa::Confirmar,
     "Confirmar",
     1,
     0,
     false,
     RecusaNenhuma,
     {1, 0},
     true,
     "b, a, h, p, a1, a2, b1, faixaBorda e o telhado (beta ou h1)",
     Confirmar},
    {Etapa::Aberturas, "Continuar", 1, 2, false, RecusaNenhuma, kSemPaginas, true,
     "as áreas fixas e móveis das dez zonas", Aberturas},
    {Etapa::VelocidadeBasica, "Continuar", 2, 3, false, RecusaNenhuma, kSemPaginas, true, "V0",
     VelocidadeBasica},
    {Etapa::S1, "Calcular", 3, 0, false, RecusaNenhuma, kSemPaginas, false, "OpcaoS1, theta, z, d e S1", S1},
    {Etapa::Classe, "Continuar", 3, 4, true, RecusaNenhuma, {4, 0}, true, "MaiorDimensao e Classe", Classe},
    {Etapa::S2, "Calcular", 4, 0, false, RecusaNenhuma, {4, 0}, true, "Categoria e S2", S2},
    {Etapa::S3, "Continuar", 4, 5, true, RecusaNenhuma, kSemPaginas, false, "nada", S3},
    {Etapa::Cpe,
     "Continuar",
     5,
     6,
     true,
     RecusaNenhuma,
     {6, 7},
     true,
     "Grupo, S3 e os coeficientes de pressão externa",
     Cpe},
    {Etapa::Telhado, "Continuar", 6, 7, true, RecusaNenhuma, kSemPaginas, false, "nada", Nada},
    {Etapa::Candidatos, "Continuar", 7, 8, true, RecusaCoeficientes, {8, 0}, true, "nada", Candidatos},
    {Etapa::RegraCpi, "Regra do Cpi", 8, 0, false, RecusaNenhuma, kSemPaginas, false,
     "OpcaoCpi, CpiIncluiMoveis e, na regra 8, Cpi1 e Cpi2", RegraCpi},
    {Etapa::Combinacoes,
     "Continuar",
     8,
     9,
     true,
     RecusaCoeficientes | RecusaRegraCpi,
     {9, 0},
     true,
     "Cpi1, Cpi2 e CpiCaso",
     Combinacoes},
    {Etapa::Esforcos,
     "Continuar",
     9,
     10,
     true,
     RecusaCoeficientes | RecusaCpi,
     {10, 11},
     true,
     "Vk, q, CoefComb e EsforcoPortico",
     Esforcos},
    {Etapa::Resultados, "Continuar", 10, 11, true, RecusaNenhuma, kSemPaginas, false, "nada", Resultados},
    {Etapa::Vedacoes,
     "Continuar",
     11,
     12,
     true,
     RecusaCoeficientes | RecusaCpi,
     {12, 0},
     true,
     "os espaçamentos, C'f, S2Vedacao e qVedacao",
     Vedacoes},
}};

// After a refusal the external coefficients still belong to an earlier
// geometry, or the Cpi to an earlier rule: nothing later is formed from
// them until their steps succeed again.
void VerificaRecusas(const ContextoEtapa& c, int recusas) {
  if ((recusas & RecusaCoeficientes) != 0 && !c.recusas.coeficientes.empty())
    throw ErroForaDaTabela(c.recusas.coeficientes);
  if ((recusas & RecusaRegraCpi) != 0 && c.p.OpcaoCpi >= 1) {
    const std::string motivo = MotivoCpiIndisponivel(c.p, c.p.OpcaoCpi);
    if (!motivo.empty()) {
      c.recusas.cpi = motivo;
      throw ErroRegraCpi(motivo);
    }
  }
  if ((recusas & RecusaCpi) != 0 && !c.recusas.cpi.empty()) throw ErroRegraCpi(c.recusas.cpi);
}

void Mostra(ContextoEtapa& c, int pagina) {
  c.acompanhamento.MostraPagina(pagina);
  for (const DadosEtapa& etapa : kEtapas)
    if (DestinoDaEtapa(etapa.etapa) <= pagina && Indice(etapa.etapa) > Indice(c.p.EtapaAlcancada))
      c.p.EtapaAlcancada = etapa.etapa;
}

}  // namespace

const std::array<DadosEtapa, NumEtapas>& Etapas() { return kEtapas; }

std::vector<Campo> CamposDaEtapa(Etapa etapa) {
  std::vector<Campo> campos;
  for (const DadosCampo& campo : Campos())
    if (campo.etapa == etapa) campos.push_back(campo.campo);
  return campos;
}

int DestinoDaEtapa(Etapa etapa) {
  const DadosEtapa& dados = DadosDe(etapa);
  return dados.paginaSeguinte != 0 ? dados.paginaSeguinte : dados.pagina;
}

void ExecutaEtapas(Projeto& p, Recusas& recusas, OrigemEntradas& origem, Acompanhamento& acompanhamento,
                   Etapa de, Etapa ate) {
  ContextoEtapa c{p, recusas, origem, acompanhamento, origem.Separador()};
  for (int i = Indice(de); i <= Indice(ate); ++i) {
    const DadosEtapa& etapa = kEtapas[static_cast<std::size_t>(i)];
    acompanhamento.Iniciou(etapa.etapa);
    try {
      VerificaRecusas(c, etapa.recusas);
      if (etapa.mostraAntes) Mostra(c, etapa.paginaSeguinte);
      etapa.executa(c);
      if (!etapa.mostraAntes && etapa.paginaSeguinte != 0) Mostra(c, etapa.paginaSeguinte);
    } catch (...) {
      acompanhamento.Terminou(etapa.etapa, false);
      throw;
    }
    acompanhamento.Terminou(etapa.etapa, true);
  }
}

int EtapasAtePagina(int pagina) {
  // A project that reached its results replays them all, the cladding's
  // page after them too.
  if (pagina >= UltimaPagina) return static_cast<int>(kEtapas.size());
  int n = 0;
  for (const DadosEtapa& etapa : kEtapas) {
    const bool rodou = etapa.paginaSeguinte != 0 ? etapa.paginaSeguinte <= pagina : etapa.pagina < pagina;
    if (!rodou) break;
    ++n;
  }
  return n;
}

void ReproduzEtapas(Projeto& p, Recusas& recusas, OrigemEntradas& origem, Acompanhamento& acompanhamento,
                    int paginaAlcancada) {
  const int etapas = EtapasAtePagina(paginaAlcancada);
  try {
    if (etapas > 0)
      ExecutaEtapas(p, recusas, origem, acompanhamento, PrimeiraEtapa, EtapaDeIndice(etapas - 1));
  } catch (const ErroRegraCpi& recusa) {
    // The page's own words first, as its "Continuar" shows them.
    acompanhamento.Mensagem(recusa.what());
    throw;
  }
  origem.Restantes();
}

void VerificaRecusas(const Recusas& recusas) {
  if (!recusas.coeficientes.empty()) throw ErroForaDaTabela(recusas.coeficientes);
  if (!recusas.cpi.empty()) throw ErroRegraCpi(recusas.cpi);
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
    Balanco(p, &p, acompanhamento);
  } catch (const ErroSopralis&) {
    // The balance has no solution with these openings: the rule's own
    // message replaces the arithmetic error.
    acompanhamento.Mensagem(MensagemAberturasCpi);
  }
}

// --- Records ------------------------------------------------------------------------

double ComoNaCaixa(double x, int casas) {
  if (std::isnan(x)) throw ErroOperacaoInvalida();
  if (std::isinf(x)) throw ErroEstouro();
  return LeNumero(FormataFixo(x, 18, std::max(casas, 2), '.'), '.');
}

double OrigemRegistros::ForaDosRegistros(Campo campo) {
  // The cladding's inputs are key lines of a file, not records: without
  // them, not given (C'f the safe 0.04, its last button).
  if (DadosDe(campo).etapa == Etapa::Vedacoes)
    return campo == Campo::CoeficienteAtrito ? static_cast<double>(CoeficientesAtrito.size()) : 0;
  throw ErroConversao("", Separador());
}

void OrigemRegistros::LeAte(Campo campo, bool usa) {
  const int alvo = Indice(campo);
  while (proximo_ <= alvo) {
    const DadosCampo& dados = Campos()[static_cast<std::size_t>(proximo_)];
    if (!dados.noArquivo) break;
    const NumeroLido valor = dados.tipo == TipoCampo::Decimal
                                 ? LeDecimal(!EhAreaFixa(dados.campo))
                                 : NumeroLido(LeOpcao(dados.minimo, dados.maximo, dados.opcional), 0);
    lidos_[static_cast<std::size_t>(proximo_)] = valor;
    ++proximo_;
    // A record read and not used (S1's lengths on flat terrain) goes into
    // no box.
    if (dados.tipo == TipoCampo::Decimal && (usa || proximo_ - 1 != alvo)) Leu(dados.campo, valor);
  }
}

double OrigemRegistros::Decimal(Campo campo) {
  if (!DadosDe(campo).noArquivo) return ForaDosRegistros(campo);
  LeAte(campo, true);
  return Valor(campo, lidos_[static_cast<std::size_t>(Indice(campo))]);
}

int OrigemRegistros::Opcao(Campo campo) {
  if (!DadosDe(campo).noArquivo) return static_cast<int>(ForaDosRegistros(campo));
  LeAte(campo, true);
  return Escolheu(campo, static_cast<int>(lidos_[static_cast<std::size_t>(Indice(campo))].valor));
}

void OrigemRegistros::Dispensa(Campo campo) {
  if (DadosDe(campo).noArquivo) LeAte(campo, false);
}

void OrigemRegistros::Restantes() {
  for (const DadosCampo& dados : Campos()) {
    if (!dados.noArquivo || Indice(dados.campo) < proximo_) continue;
    const bool talude = dados.campo == Campo::theta || dados.campo == Campo::z || dados.campo == Campo::d;
    if (dados.tipo != TipoCampo::Decimal)
      Opcao(dados.campo);
    else if (talude && lidos_[static_cast<std::size_t>(Indice(Campo::OpcaoS1))].valor != 2)
      Dispensa(dados.campo);
    else
      Decimal(dados.campo);
  }
}

}  // namespace sopralis
