// One project through the whole engine: from the confirmed geometry to the
// sixteen frame loads, with the candidate internal coefficients of every rule
// and the rule-8 flow balance for both wind directions; then the same with
// rule 9 and the check of the chosen rule; and the balance alone, by the
// search over the grid and by stepping, side by side.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/balanco_aberturas.h"
#include "engine/cpe_paredes.h"
#include "engine/cpe_telhado.h"
#include "engine/cpi.h"
#include "engine/cpi_direcoes.h"
#include "engine/esforcos.h"
#include "engine/fator_s1.h"
#include "engine/fator_s2.h"
#include "engine/fator_s3.h"
#include "engine/geometria.h"
#include "engine/porticos.h"

namespace {

using namespace sopralis;

// The inputs as the window stores them: b 12, a 30, h 6, beta 10, p 5,
// openings A1 = B1 = 1 m², C1 = 2 m², D1 = 1 m², V0 35 m/s.
Projeto Entradas() {
  Projeto p;
  p.b = 12;
  p.a = 30;
  p.h = 6;
  p.p = 5;
  p.beta = 10;
  p.abertA1_F = 1;
  p.abertB1_F = 1;
  p.abertC1_F = 2;
  p.abertD1_F = 1;
  p.V0 = 35;
  return p;
}

// From the confirmed geometry to the candidates of rules 3 to 6, as the
// pages before the Cpi page form them.
void CalculaAteCandidatos(Projeto& p) {
  ConfirmaDimensoes(p);
  CalculaTelhadoPorAngulo(p);
  EscolheOpcaoS1(p, 1);
  EscolheClasse(p, DefineClasse(p));
  EscolheCategoria(p, 3);
  CalculaS2(p);
  EscolheGrupo(p, 2);
  CalculaCpeParedes(p);
  CalculaCpeTelhado(p);
  benchmark::DoNotOptimize(CpiRegraBarlavento(p));
  benchmark::DoNotOptimize(CpiRegraSotavento(p));
  benchmark::DoNotOptimize(CpiRegraSemSuccao(p));
  benchmark::DoNotOptimize(CpiRegraSuccao(p));
}

void Calcula(Projeto& p) {
  CalculaAteCandidatos(p);
  // Rule 8 both ways (wind 90° first) into Cpi1, Cpi2 and CpiCaso.
  if (PrecondicaoBalanco(p)) DefineCpi(p, 8);
  CalculaEsforcos(p);
}

// Everything the window forms for the Cpi page and "Esforços" with rule 3
// chosen: the candidates of rules 3 to 6 and 8, rule 9's four balances, the
// loads, and the check against rule 9 with the fixed openings and again with
// the movable ones (eight balances).
void CalculaComRegra9(Projeto& p) {
  CalculaAteCandidatos(p);
  benchmark::DoNotOptimize(CalculaCpi(p, 8));
  benchmark::DoNotOptimize(CalculaCpiDirecoes(p, p.CpiIncluiMoveis));
  DefineCpi(p, 3);
  CalculaEsforcos(p);
  benchmark::DoNotOptimize(VerificacaoCpi(p, '.'));
}

void BM_ProjetoCompleto(benchmark::State& state) {
  const Projeto entradas = Entradas();
  for (auto _ : state) {
    Projeto p = entradas;
    Calcula(p);
    benchmark::DoNotOptimize(p.EsforcoPortico);
  }
}
BENCHMARK(BM_ProjetoCompleto);

// The same with the loads of every frame line and their envelope, frames
// every 30/9 m: ten frames, eight cases each.
void BM_ProjetoComTodosOsPorticos(benchmark::State& state) {
  Projeto entradas = Entradas();
  entradas.p = entradas.a / 9;
  for (auto _ : state) {
    Projeto p = entradas;
    Calcula(p);
    const std::vector<LinhaPortico> porticos = CalculaPorticos(p);
    benchmark::DoNotOptimize(CalculaEnvoltoria(porticos));
  }
}
BENCHMARK(BM_ProjetoComTodosOsPorticos);

void BM_ProjetoComRegra9EVerificacao(benchmark::State& state) {
  Projeto entradas = Entradas();
  entradas.abertA2_M = 3;  // a door, so that the check balances twice
  for (auto _ : state) {
    Projeto p = entradas;
    CalculaComRegra9(p);
    benchmark::DoNotOptimize(p.EsforcoPortico);
  }
}
BENCHMARK(BM_ProjetoComRegra9EVerificacao);

// The wind-0° balance of the example (about 230 trial values).
template <ResultadoBalanco (*Metodo)(const GruposBalanco&, OpcoesBalanco)>
void BM_Balanco(benchmark::State& state) {
  Projeto p = Entradas();
  Calcula(p);
  const GruposBalanco grupos = GruposDaDirecao(p, Direcao0, false).grupos;
  for (auto _ : state) benchmark::DoNotOptimize(Metodo(grupos, {}));
}
BENCHMARK(BM_Balanco<ResolveBalanco>)->Name("BM_BalancoPelaGrade");
BENCHMARK(BM_Balanco<ResolveBalancoPorPassos>)->Name("BM_BalancoPassoAPasso");

}  // namespace

BENCHMARK_MAIN();
