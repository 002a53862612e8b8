#pragma once

// Page 2 "Velocidade Básica": the isopleth map and the basic speed V0.

#include <QWidget>

#include "ui/pagina.h"

class QLineEdit;
class QPushButton;

namespace sopralis {

class PaginaVelocidadeBasica : public QWidget {
  Q_OBJECT

 public:
  PaginaVelocidadeBasica(ContextoPagina contexto, QWidget* pai);

  QPushButton* voltar() const { return voltar_; }
  QPushButton* continuar() const { return continuar_; }

 private:
  ContextoPagina ctx_;
  QLineEdit* vbasica_;
  QPushButton *voltar_, *continuar_;
};

}  // namespace sopralis
