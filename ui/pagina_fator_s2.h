#pragma once

// Page 4 "Fator S2": the terrain category chosen by the user, the building
// class chosen by the program, and the roughness factor.

#include <QWidget>

#include "ui/pagina.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace sopralis {

class GrupoOpcoes;

class PaginaFatorS2 : public QWidget {
  Q_OBJECT

 public:
  PaginaFatorS2(ContextoPagina contexto, QWidget* pai);

  // The building class and the largest dimension the class step formed.
  void MostraClasse();
  // S2 as "Calcular" formed it; "Continuar" leads on.
  void MostraS2();

  // Category 1..5 ("I".."V") as a user's click would; 0 when none.
  void SelecionaCategoria(int n);
  int CategoriaSelecionada() const;

  QPushButton* voltar() const { return voltar_; }
  QPushButton* continuar() const { return vaiS3_; }

 public slots:
  void categoria1Click();
  void categoria2Click();
  void categoria3Click();
  void categoria4Click();
  void categoria5Click();
  void classeAClick();
  void classeBClick();
  void classeCClick();
  void Button2Click();  // the S2 step of the engine's table

 private:
  QWidget* MontaCategorias(QWidget* quadro);
  QWidget* MontaClasses(QWidget* quadro);
  void EscolheCategoria(int n);
  void EscolheClasse(const char* classe);
  // Each wind's frontal surface and class, with its S2 once calculated.
  void EscreveClasses(bool comS2);

  ContextoPagina ctx_;
  GrupoOpcoes *categorias_, *classes_;
  QLineEdit *valorMaiorDi_, *valorS2_;
  QLabel* classesDirecoes_ = nullptr;
  QPushButton *voltar_, *vaiS3_;
};

}  // namespace sopralis
