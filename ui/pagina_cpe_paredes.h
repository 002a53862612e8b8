#pragma once

// Page 6 "Cpe - Paredes": the wall external pressure coefficients on their
// two pictures and the mean wall coefficient.

#include <QWidget>

#include "ui/pagina.h"

class QLineEdit;
class QPushButton;

namespace sopralis {

class CaixaFigura;

class PaginaCpeParedes : public QWidget {
  Q_OBJECT

 public:
  PaginaCpeParedes(ContextoPagina contexto, QWidget* pai);

  // Writes the wall coefficients onto Cpe_P_0 and Cpe_P_90 and CpeMedio
  // into valorCpeP.
  void DesenhaCpeParedes();

  QPushButton* voltar() const { return voltar_; }
  QPushButton* continuar() const { return continuar_; }

 public slots:
  void BitBtn1Click();
  void BitBtn2Click();

 private:
  ContextoPagina ctx_;
  CaixaFigura *cpeP0_, *cpeP90_;
  QLineEdit* valorCpeP_;
  QPushButton *voltar_, *continuar_;
};

}  // namespace sopralis
