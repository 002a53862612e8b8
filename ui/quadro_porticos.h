#pragma once

// Every frame line on the "Esforços" page: the envelope of each member, the
// loads of the frames (frames of equal loads in one row group) and the
// governing frame of each case as a picture with its "Copiar". Laid out on
// its own; it scrolls when taller than its place. A checkable button beside
// it shows it over the first-strip pictures and hides it again.

#include <QImage>
#include <QScrollArea>
#include <array>
#include <utility>
#include <vector>

#include "engine/porticos.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace sopralis {

class Dialogos;
struct Projeto;

class QuadroPorticos : public QScrollArea {
  Q_OBJECT

 public:
  // Hidden at first; its button ("Todos os pórticos") is a child of `pai`
  // too, for the page to place.
  QuadroPorticos(QWidget* pai, Dialogos& dialogos);

  // Fills the tables and draws the pictures from the loads on record.
  void Atualiza(const Projeto& projeto, char separador);

  QPushButton* alterna() const { return alterna_; }
  // Controls of the page that the panel does not cover but that belong to
  // what it covers (the lower pictures' "Copiar"): hidden while it shows.
  void OcultaComOPainel(std::vector<QWidget*> controles) { ocultos_ = std::move(controles); }

 private:
  void Redimensiona();

  struct Governante {
    QGroupBox* quadro = nullptr;
    QLabel* figura = nullptr;
    QPushButton* copiar = nullptr;
  };

  QPushButton* alterna_ = nullptr;
  QTableWidget* envoltoria_ = nullptr;
  QTableWidget* porticos_ = nullptr;
  std::array<Governante, MaxCasosPortico> governantes_{};
  std::array<QImage, MaxCasosPortico> figuras_{};
  std::vector<QWidget*> ocultos_;
};

}  // namespace sopralis
