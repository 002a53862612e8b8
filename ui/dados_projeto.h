#pragma once

// "Dados do projeto": the identification of the memo (obra, cliente,
// responsável técnico, ART ...), typed by the user. Created when it is
// opened, from the toolbar or the "Resultados" page; "OK" stores the fields
// in the project, "Cancelar" leaves it as it was.

#include <QDialog>

#include "engine/identificacao.h"

class QLineEdit;
class QPlainTextEdit;

namespace sopralis {

class TDadosProjeto final : public QDialog {
  Q_OBJECT
 public:
  // The fields start with `destino`, which "OK" overwrites.
  TDadosProjeto(Identificacao& destino, QWidget* pai);

  // What the fields hold now.
  Identificacao Campos() const;

 public slots:
  void OkClick();

 private:
  QLineEdit* Caixa(const char* nome);

  Identificacao& destino_;
  QLineEdit *obra_, *cliente_, *local_, *responsavel_, *registro_, *art_, *data_, *revisao_;
  QPlainTextEdit* observacoes_;
};

}  // namespace sopralis
