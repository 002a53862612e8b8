// Runs the report window's test classes in one process under QApplication
// (QT_QPA_PLATFORM=offscreen).

#include <QApplication>

// Defined in the test files, next to their classes. A signature that differs from the definition
// fails at link time.
int ExecutaReguaTest(int argc, char** argv);
int ExecutaComposicaoTest(int argc, char** argv);
int ExecutaJanelaTest(int argc, char** argv);
int ExecutaArquivosTest(int argc, char** argv);
int ExecutaImpressaoMemoriaTest(int argc, char** argv);
int ExecutaTabelaResultadosTest(int argc, char** argv);
int ExecutaImagensDeForaTest(int argc, char** argv);
int ExecutaExportacaoEscapadaTest(int argc, char** argv);

int main(int argc, char** argv) {
  // A process may hold one QApplication, so all the classes share it.
  QApplication app(argc, argv);
  int falhas = 0;
  for (auto executa : {ExecutaReguaTest, ExecutaComposicaoTest, ExecutaJanelaTest, ExecutaArquivosTest,
                       ExecutaImpressaoMemoriaTest, ExecutaTabelaResultadosTest, ExecutaImagensDeForaTest,
                       ExecutaExportacaoEscapadaTest})
    falhas += executa(argc, argv);
  // Reduced to 0 or 1, since on POSIX systems 256 failures returned as such would read as success.
  return falhas == 0 ? 0 : 1;
}
