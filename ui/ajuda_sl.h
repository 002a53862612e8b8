#pragma once

// TAjuda: the help window, five slides paged with two buttons. Created once,
// hidden; the main window shows it with show() and the user goes on working
// in the main window while it is open. Closing only hides it.
//
// The slide number and the slide on view always agree. Opening the window
// (showing it while hidden) starts at slide 1; activating it again after
// working in the main window keeps the slide on view and its number.
//
// The slides and buttons are built the first time the window is shown (or
// by Monta()), so that creating it at start costs next to nothing.

#include <QDialog>

#include <array>

class QToolButton;

namespace sopralis {

class TAjuda : public QDialog {
  Q_OBJECT

 public:
  explicit TAjuda(QWidget* pai = nullptr);

  // Builds the slides and buttons once; null before that.
  void Monta();
  void setVisible(bool visivel) override;

  int SlideAtual() const { return slideAtual_; }
  // Makes slide SlideAtual() visible and hides the other four.
  void MostraSlide();

  std::array<QWidget*, 5> Slides{};  // "Slide1" .. "Slide5", stacked at (16, 16)
  QToolButton* SpeedButton1 = nullptr;  // "Slide Anterior"
  QToolButton* SpeedButton3 = nullptr;  // "Sair da AJuda"
  QToolButton* SpeedButton2 = nullptr;  // "Slide Próximo"

 public slots:
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  // Runs each time the window becomes the active window.
  void FormActivate();

 protected:
  bool event(QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

 private:
  int slideAtual_ = 1;
};

}  // namespace sopralis
