// One "Ler Arquivo" of the example project up to the composed report, as the
// batch tool runs it: the project file read, every page replayed, every
// picture drawn and the report written into an unseen report window.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <cstdlib>

#include "app/calc_dialogos.h"
#include "report/relatorios.h"
#include "ui/le_projeto.h"
#include "ui/sopralis_main.h"

namespace {

using namespace sopralis;

const QString& Exemplo() {
  static const QString arquivo =
      QDir(QStringLiteral(SOPRALIS_DADOS_TESTE)).absoluteFilePath(QStringLiteral("exemplo.sld"));
  return arquivo;
}

// A freshly started program for every loading, as sopralis-calc does.
void BM_CargaJanelaNova(benchmark::State& estado) {
  for (auto _ : estado) {
    DialogosLote dialogos;
    TReporte reporte(dialogos);
    SopralisMain janela(dialogos);
    janela.DefineJanelas(nullptr, nullptr, nullptr, &reporte);
    const ResultadoCarga r = LeProjetoDeArquivo(janela, Exemplo());
    if (!r.concluida) estado.SkipWithError(r.causa.toStdString().c_str());
    benchmark::DoNotOptimize(janela.projeto().EsforcoPortico);
  }
}
BENCHMARK(BM_CargaJanelaNova)->Unit(benchmark::kMillisecond);

// The same file loaded again and again into one window: the replay alone.
void BM_CargaMesmaJanela(benchmark::State& estado) {
  DialogosLote dialogos;
  TReporte reporte(dialogos);
  SopralisMain janela(dialogos);
  janela.DefineJanelas(nullptr, nullptr, nullptr, &reporte);
  for (auto _ : estado) {
    const ResultadoCarga r = LeProjetoDeArquivo(janela, Exemplo());
    if (!r.concluida) estado.SkipWithError(r.causa.toStdString().c_str());
    benchmark::DoNotOptimize(janela.projeto().EsforcoPortico);
  }
}
BENCHMARK(BM_CargaMesmaJanela)->Unit(benchmark::kMillisecond);

// What a fresh program costs before any loading: the two windows.
void BM_CriaJanelas(benchmark::State& estado) {
  for (auto _ : estado) {
    DialogosLote dialogos;
    TReporte reporte(dialogos);
    SopralisMain janela(dialogos);
    janela.DefineJanelas(nullptr, nullptr, nullptr, &reporte);
    benchmark::DoNotOptimize(janela.projeto());
  }
}
BENCHMARK(BM_CriaJanelas)->Unit(benchmark::kMillisecond);

void BM_CriaReporte(benchmark::State& estado) {
  for (auto _ : estado) {
    DialogosLote dialogos;
    TReporte reporte(dialogos);
    benchmark::DoNotOptimize(&reporte);
  }
}
BENCHMARK(BM_CriaReporte)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argcQt = 1;
  char* argvQt[] = {argv[0], nullptr};
  QApplication aplicacao(argcQt, argvQt);
  QApplication::setApplicationName(QStringLiteral("Sopralis"));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return EXIT_SUCCESS;
}
