// Runs every diagram test class under one QGuiApplication (offscreen).

#include <QGuiApplication>

// Calls eight test runners one after another with the same arguments and adds up their results, so
// a failure in one does not keep the later ones from running.
int ExecutaTesteRotulos(int argc, char** argv);
int ExecutaTesteModelos(int argc, char** argv);
int ExecutaTesteCpe(int argc, char** argv);
int ExecutaTesteCombinacoes(int argc, char** argv);
int ExecutaTesteEsforcos(int argc, char** argv);
int ExecutaTesteImpressao(int argc, char** argv);
int ExecutaTesteVedacoes(int argc, char** argv);
int ExecutaTesteFolha(int argc, char** argv);

int main(int argc, char** argv) {
  // Created once, before any runner, and kept alive until the last one returns.
  QGuiApplication app(argc, argv);
  int falhas = 0;
  falhas += ExecutaTesteRotulos(argc, argv);
  falhas += ExecutaTesteModelos(argc, argv);
  falhas += ExecutaTesteCpe(argc, argv);
  falhas += ExecutaTesteCombinacoes(argc, argv);
  falhas += ExecutaTesteEsforcos(argc, argv);
  falhas += ExecutaTesteImpressao(argc, argv);
  falhas += ExecutaTesteVedacoes(argc, argv);
  falhas += ExecutaTesteFolha(argc, argv);
  return falhas;
}
