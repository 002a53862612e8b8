// One project through the whole engine: from the confirmed geometry to the
// sixteen frame loads, with the candidate internal coefficients of every rule
// and the rule-8 flow balance for both wind directions.

#include <benchmark/benchmark.h>

#include "engine/cpe_paredes.h"
#include "engine/cpe_telhado.h"
#include "engine/cpi.h"
#include "engine/esforcos.h"
#include "engine/fator_s1.h"
#include "engine/fator_s2.h"
#include "engine/fator_s3.h"
#include "engine/geometria.h"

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

void Calcula(Projeto& p) {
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
  if (PrecondicaoEquilibrio(p)) {
    p.Cpi2 = CalculaCpiEquilibrio(p, Vento::Graus90);
    p.Cpi1 = CalculaCpiEquilibrio(p, Vento::Graus0);
  }
  CalculaEsforcos(p);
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

}  // namespace

BENCHMARK_MAIN();
