#pragma once

// Page 9 "Combinações": the external and internal coefficients of the four
// combination cases on pictures of the portal frame.

#include <QWidget>

#include "ui/pagina.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace sopralis {

class CaixaFigura;

class PaginaCombinacoes : public QWidget {
  Q_OBJECT

 public:
  PaginaCombinacoes(ContextoPagina contexto, QWidget* pai);

  // Retitles the four frames with Cpi1 and Cpi2 and redraws the pictures.
  void DesenhaCombinacoes();

  QPushButton* voltar() const { return voltar_; }
  QPushButton* continuar() const { return continuar_; }

 public slots:
  void BitBtn6Click();
  void BitBtn7Click();
  void BitBtn8Click();
  void BitBtn9Click();

 private:
  ContextoPagina ctx_;
  QGroupBox *vento0Cpi1_, *vento0Cpi2_, *vento90Cpi1_, *vento90Cpi2_;
  QLabel* linhaVento_[2] = {};  // the winds of each row of pictures
  CaixaFigura* comb_[4];
  QPushButton *voltar_, *continuar_;
};

}  // namespace sopralis
