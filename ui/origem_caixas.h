#pragma once

// The two sources of the engine's steps in the window: the boxes and
// options as typed, and a project file whose every record is written into
// its box (or chosen among its options) as it is read, the steps then
// reading the box as they would after a user typed it.

#include "engine/procedimento.h"
#include "projectfile/calcula_sld.h"

class QLineEdit;
class QWidget;

namespace sopralis {

class JanelaProjeto;

// The box of a field, found by its name; a window without it is a fault of
// the program, not of the user.
QLineEdit* CaixaDe(QWidget& janela, Campo campo);
// The option chosen (1..), 0 when none; a check box 0 or 1.
int OpcaoMarcada(QWidget& janela, Campo campo);

class OrigemCaixas final : public OrigemEntradas {
 public:
  explicit OrigemCaixas(QWidget& janela) : janela_(janela) {}
  double Decimal(Campo campo) override;
  double Opcional(Campo campo) override;
  int Opcao(Campo campo) override { return OpcaoMarcada(janela_, campo); }
  char Separador() const override;

 private:
  QWidget& janela_;
};

class OrigemSldNasCaixas final : public OrigemSld {
 public:
  OrigemSldNasCaixas(JanelaProjeto& janela, LeitorSld& leitor, const EntradasVedacao& vedacao = {});
  double Opcional(Campo campo) override { return Decimal(campo); }

 protected:
  void Leu(Campo campo, const NumeroLido& valor) override;
  int Escolheu(Campo campo, int lido) override;
  double Valor(Campo campo, const NumeroLido& lido) override;
  double ForaDosRegistros(Campo campo) override;

 private:
  JanelaProjeto& janela_;
  OrigemCaixas caixas_;
};

}  // namespace sopralis
