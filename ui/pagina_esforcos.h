#pragma once

// Page 10 "Esforços": the distributed wind loads on the portal frame in the
// four load cases.

#include <QWidget>

#include "ui/pagina.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace sopralis {

class CaixaFigura;
class QuadroPorticos;

class PaginaEsforcos : public QWidget {
  Q_OBJECT

 public:
  PaginaEsforcos(ContextoPagina contexto, QWidget* pai);

  // Redraws the four load pictures and retitles their frames.
  void DesenhaEsforcos();

  QPushButton* voltar() const { return voltar_; }
  QPushButton* continuar() const { return continuar_; }

 public slots:
  void BitBtn10Click();
  void BitBtn11Click();
  void BitBtn12Click();
  void BitBtn13Click();

 private:
  ContextoPagina ctx_;
  QGroupBox* quadroCaso_[4];
  QLabel* avisoCpi_ = nullptr;  // the findings of the check of the chosen Cpi rule
  QLabel* linhaVento_[2] = {};  // the winds of each row of pictures
  CaixaFigura* resulta_[4];
  QuadroPorticos* porticos_ = nullptr;  // every frame line
  QPushButton *voltar_, *continuar_;
};

}  // namespace sopralis
