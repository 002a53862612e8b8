#pragma once

// Page 5 "Fator S3": the group of use and the statistical factor.

#include <QWidget>

#include "ui/pagina.h"

class QLineEdit;
class QPushButton;

namespace sopralis {

class GrupoOpcoes;

class PaginaFatorS3 : public QWidget {
  Q_OBJECT

 public:
  PaginaFatorS3(ContextoPagina contexto, QWidget* pai);

  // Group 1..5 as a user's click would; 0 when none is selected.
  void SelecionaGrupo(int n);
  int GrupoSelecionado() const;

  // S3 of the group chosen.
  void MostraS3();
  // What a click on the S2 page's "Continuar" puts in the S3 box, whatever
  // the group.
  void MostraS3Inicial();

  QPushButton* voltar() const { return voltar_; }
  QPushButton* continuar() const { return continuar_; }

 public slots:
  void grupo1Click();
  void grupo2Click();
  void grupo3Click();
  void grupo4Click();
  void grupo5Click();

 private:
  void EscolheGrupo(int n);

  ContextoPagina ctx_;
  GrupoOpcoes* grupos_;
  QLineEdit* valorS3_;
  QPushButton *voltar_, *continuar_;
};

}  // namespace sopralis
