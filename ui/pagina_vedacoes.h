#pragma once

// Page 12 "Vedações e contraventamento": the purlin, girt and gable-column
// spacings and C'f, then the cladding's class-A S2 and q, every roof and
// wall zone and strip with its largest pressure and suction and the line
// load on its purlin or girt, the gable walls in each case and the
// longitudinal force. Laid out with Qt layouts.

#include <QImage>
#include <QWidget>

#include "ui/pagina.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QTableWidget;

namespace sopralis {

class PaginaVedacoes : public QWidget {
  Q_OBJECT

 public:
  PaginaVedacoes(const ContextoPagina& contexto, QWidget* pai);

  QPushButton* voltar() const { return voltar_; }
  QPushButton* calcular() const { return calcular_; }
  const QImage& Figura() const { return figura_; }

  // C'f button n (1: smooth, 2: corrugations, 3: ribs across the wind).
  void SelecionaAtrito(int n);
  // The results of the project as it stands.
  void Mostra();

 private:
  const Projeto& projeto_;
  QButtonGroup* atrito_;
  QLabel *fatores_, *forca_;
  QTableWidget *zonas_, *oitoes_;
  QLabel* desenho_;
  QImage figura_;
  QPushButton *voltar_, *calcular_, *copiar_;
};

}  // namespace sopralis
