#pragma once

// Page 7 "Cpe - Telhado": the roof external pressure coefficients and the
// local coefficients of the edge and ridge strips on their pictures.

#include <QWidget>

#include "ui/pagina.h"

class QPushButton;

namespace sopralis {

class CaixaFigura;

class PaginaCpeTelhado : public QWidget {
  Q_OBJECT

 public:
  PaginaCpeTelhado(ContextoPagina contexto, QWidget* pai);

  // Writes the roof coefficients onto Cpe_T_0, Cpe_T_90 and Cpe_T_Esp.
  void DesenhaCpeTelhado();

  QPushButton* voltar() const { return voltar_; }
  QPushButton* continuar() const { return continuar_; }

 public slots:
  void BitBtn3Click();
  void BitBtn4Click();
  void BitBtn5Click();

 private:
  ContextoPagina ctx_;
  CaixaFigura *cpeT0_, *cpeT90_, *cpeTEsp_;
  QPushButton *voltar_, *continuar_;
};

}  // namespace sopralis
