#pragma once

// Page 1 "Geometria": the building's dimensions, the roof, the opening
// areas and the carousel of the four building pictures.

#include <QWidget>
#include <functional>

#include "engine/geometria.h"
#include "engine/zonas_abertura.h"
#include "ui/pagina.h"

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

  // "Confirmar": reads and checks the geometry. Rejeitada when a < b (the
  // nine geometry boxes were emptied); the project loader stops then. A
  // zero dimension or a geometry outside the tables throws ErroNaCaixa and
  // leaves the boxes as typed. "Continuar" is enabled only by a
  // confirmation that succeeds.
  ResultadoDimensoes ConfirmaGeometria();
  // The opening boxes into the record (first part of "Continuar").
  void LeAberturas();

  // Roof input: 1 by angle (Check_ang), 2 by roof height (Check_h1).
  void SelecionaModoTelhado(int modo);
  int ModoTelhadoSelecionado() const;

  int IndiceFigura() const { return indiceFigura_; }
  QPushButton* continuar() const { return continuar_; }

 signals:
  // Every confirmation ends with this: accepted, or refused or failed.
  void ConfirmacaoTerminada(bool aceita);

 public slots:
  void Button3Click();
  void Check_angClick();
  void Check_h1Click();
  void SpeedButton15Click();
  void SpeedButton16Click();

 private:
  void MontaMedidas(QWidget* quadro);
  void MontaAberturas(QWidget* quadro);
  void MontaCarrossel(QWidget* quadro);
  void EscolheEntradaTelhado(bool porAngulo);
  void EsvaziaCaixasGeometria();
  // Runs an input check; its refusal names the box of the refused input.
  void NaCaixaDaEntrada(const std::function<void()>& verifica);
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
