// A second yardstick for the start-up benchmark: the bare window with one
// label in the pages' face. The bare window draws no text at all; this one
// pays what any window showing text pays once: reading the system's font
// configuration, building Qt's font database and loading one face.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication aplicacao(argc, argv);
  QWidget janela;
  janela.setWindowTitle(QStringLiteral("Janela"));
  janela.resize(800, 594);
  auto* rotulo = new QLabel(&janela);
  rotulo->setFont(QFont(QStringLiteral("Comic Sans MS"), 8));
  rotulo->setText(QStringLiteral("Dimensões"));
  rotulo->move(10, 10);
  janela.show();
  return aplicacao.exec();
}
