// The yardstick of the start-up benchmark: a bare Qt Widgets window of the
// main window's size, shown at once.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication aplicacao(argc, argv);
  QWidget janela;
  janela.setWindowTitle(QStringLiteral("Janela"));
  janela.resize(800, 594);
  janela.show();
  return aplicacao.exec();
}
