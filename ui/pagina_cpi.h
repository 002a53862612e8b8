#pragma once

// Page 8 "Cpi": the nine rules for the internal pressure coefficient, the
// candidate values of the rules that depend on the building, and the
// choice of Cpi1 and Cpi2.

#include <QWidget>
#include <string>

#include "engine/direcao.h"
#include "ui/pagina.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sopralis {

class GrupoOpcoes;
struct CpiDirecoes;
struct ParCpi;

class PaginaCpi : public QWidget {
  Q_OBJECT

 public:
  PaginaCpi(ContextoPagina contexto, QWidget* pai);

  // The values the engine's steps form, each in its boxes: a pair of rules
  // 3 to 6, one direction of rule 8, a rule the openings cannot form (no
  // number of an earlier project may stand), the four directions of rule 9
  // or why they cannot be formed.
  void EscreveRegra(int regra, const ParCpi& valores);
  void MostraBalanco(Direcao vento, double cpi);
  void MostraIndisponivel(int regra);
  void MostraRegra9(const CpiDirecoes& direcoes, const std::string& motivo);

  // The check box of rule 9, as the project file stores it; setting it
  // runs its operation as a user's click would.
  bool IncluiMoveis() const;
  void DefineIncluiMoveis(bool incluir);

  // Rule 1..9 as a user's click would (rule 8 runs its computation only
  // when it was not selected); 0 when none is selected.
  void SelecionaCpi(int regra);
  int CpiSelecionada() const;

  QPushButton* voltar() const { return voltar_; }
  QPushButton* continuar() const { return continuar_; }

 public slots:
  void Cpi_8BClick();

 private:
  void MontaRegras(QGroupBox* grupo);
  QLabel* Memo(QGroupBox* grupo, const QString& texto, int y);
  void PoeCaixasNaLacuna(QGroupBox* grupo, QLabel* memo, const QString& linha, const char* primeira,
                         const char* segunda, QLineEdit** caixas);
  void MontaRegra9(QGroupBox* grupo, QLabel* memo);

  ContextoPagina ctx_;
  GrupoOpcoes* regras_;
  QLineEdit* valores_[4][2];  // rules 3 to 6: barlavento, sotavento, sem sucção, sucção
  QLineEdit *valorCpi1_, *valorCpi2_;
  QCheckBox* moveis9_ = nullptr;
  QLineEdit* valores9_[4] = {};  // rule 9: 0°, 90°, 180°, 270°
  QLabel* aviso9_ = nullptr;
  QLabel* semAberturas9_ = nullptr;
  QPushButton *voltar_, *continuar_;
};

}  // namespace sopralis
