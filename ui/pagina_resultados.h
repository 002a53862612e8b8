#pragma once

// Page 11 "Resultados": the button that composes the calculation report.

#include <QWidget>

class QPushButton;

namespace sopralis {

class PaginaResultados : public QWidget {
  Q_OBJECT

 public:
  explicit PaginaResultados(QWidget* pai);

  QPushButton* voltar() const { return voltar_; }
  QPushButton* gerarRelatorio() const { return gerar_; }

 private:
  QPushButton *voltar_, *gerar_;
};

}  // namespace sopralis
