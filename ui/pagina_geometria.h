#pragma once

// Page 1 "Geometria": the building's dimensions, the roof, the opening
// areas and the carousel of the four building pictures.

#include <QWidget>

#include "engine/geometria.h"
#include "engine/zonas_abertura.h"
#include "ui/pagina.h"

class QBoxLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace sopralis {

class CaixaFigura;
class GrupoOpcoes;

class PaginaGeometria : public QWidget {
  Q_OBJECT

 public:
  PaginaGeometria(ContextoPagina contexto, QWidget* pai);

  // What "Confirmar" formed: a1, a2 and b1, then the roof quantity that
  // was not typed.
  void MostraDimensoes();
  void MostraTelhado();
  // After a refused a < b: the five measures keep what was typed, what was
  // derived from them is emptied and the length takes the focus.
  void GeometriaRejeitada();
  void FocaComprimento();

  // Roof input: 1 by angle (Check_ang), 2 by roof height (Check_h1).
  void SelecionaModoTelhado(int modo);
  int ModoTelhadoSelecionado() const;

  int IndiceFigura() const { return indiceFigura_; }
  QPushButton* continuar() const { return continuar_; }

 public slots:
  // "Confirmar": the geometry step of the engine's table. "Continuar" is
  // enabled only by a confirmation that succeeds.
  void Button3Click();
  void Check_angClick();
  void Check_h1Click();
  void SpeedButton15Click();
  void SpeedButton16Click();

 private:
  QWidget* MontaMedidas(QWidget* quadro);
  QBoxLayout* MontaAberturas(QWidget* quadro);
  QBoxLayout* MontaCarrossel(QWidget* quadro);
  void EscolheEntradaTelhado(bool porAngulo);
  void MostraFiguraDoIndice();

  ContextoPagina ctx_;
  QLineEdit *largura_, *compri_, *altura_, *alturaT_, *angulo_, *d_portico_;
  QLineEdit *largura1_, *compri1_, *compri2_;
  QLineEdit* abertura_[NumZonasAbertura][2];  // in the order of ZonasAbertura, fixed / movable
  QRadioButton *checkAng_, *checkH1_;
  GrupoOpcoes* modoTelhado_;
  CaixaFigura* galpao_[4];
  QPushButton* continuar_;
  int indiceFigura_ = 0;
};

}  // namespace sopralis
