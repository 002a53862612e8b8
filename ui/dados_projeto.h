#pragma once

// "Dados do projeto": the identification of the memo (obra, cliente,
// responsável técnico, ART ...), typed by the user. Created when it is
// opened, from the toolbar or the "Resultados" page; "OK" stores the fields
// in the project, "Cancelar" leaves it as it was.

#include <QDialog>
#include <QString>
#include <array>

#include "engine/identificacao.h"

class QDateEdit;
class QLabel;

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
  QWidget* CampoData(const QString& valor);
  QString TextoData() const;

  Identificacao& destino_;
  // The boxes of the fields, in the order of CamposIdentificacao: a
  // QPlainTextEdit for a field of several lines, a QDateEdit for the date,
  // a QLineEdit otherwise.
  std::array<QWidget*, CamposIdentificacao.size()> caixas_{};
  QDateEdit* data_ = nullptr;
  // A stored date that is no dd/mm/aaaa date: kept as it was, and flagged,
  // until a date is chosen.
  QString dataGuardada_;
  bool guardaData_ = false;
  QLabel* avisoData_ = nullptr;
};

}  // namespace sopralis
