// Runs the window tests of the notation, help and about windows in one
// QApplication (offscreen platform).

#include <QApplication>

#include "janelas_testes.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int falhas = 0;
  falhas += RodaTesteNotacao(argc, argv);
  falhas += RodaTesteAjuda(argc, argv);
  falhas += RodaTesteSobre(argc, argv);
  falhas += RodaTesteJanelasComuns(argc, argv);
  return falhas == 0 ? 0 : 1;
}
