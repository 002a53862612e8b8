// One "Ler Arquivo" of the example project up to the composed report: the
// project file read, every page replayed, every picture drawn and the
// report written into an unseen report window; beside it, the engine's
// procedure on the same file with no window.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <cstdlib>

#include "projectfile/calcula_sld.h"
#include "report/dialogos.h"
#include "report/relatorios.h"
#include "ui/le_projeto.h"
#include "ui/sopralis_main.h"

namespace {

using namespace sopralis;

// Nobody is at the screen: messages are dropped, modal windows neither
// shown nor waited for, file dialogs cancelled.
class DialogosLote final : public Dialogos {
 public:
  void Mensagem(const QString&) override {}
  EscolhaArquivo Abrir(QWidget*, const QString&, const QStringList&, const QString&) override { return {}; }
  EscolhaArquivo Salvar(QWidget*, const QString&, const QStringList&, const QString&,
                        const QString& = QString()) override {
    return {};
  }
  void MostraModal(QWidget*) override {}
};

const QString& Exemplo() {
  static const QString arquivo =
      QDir(QStringLiteral(SOPRALIS_DADOS_TESTE)).absoluteFilePath(QStringLiteral("exemplo.sld"));
  return arquivo;
}

// The engine's procedure alone on the same file, as sopralis-calc --json
// computes it: no window, no picture, no report.
void BM_ProcedimentoSemJanela(benchmark::State& estado) {
  const std::string arquivo = Exemplo().toStdString();
  for (auto _ : estado) {
    const CalculoSld c = CalculaArquivoSld(arquivo, '.');
    if (!c.concluido) estado.SkipWithError(c.causa.c_str());
    benchmark::DoNotOptimize(c.projeto.EsforcoPortico);
  }
}
BENCHMARK(BM_ProcedimentoSemJanela)->Unit(benchmark::kMicrosecond);

// A freshly started program for every loading, as sopralis-calc did before
// it computed without a window.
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
