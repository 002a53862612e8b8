#pragma once

// TSobreSL: the about box. Created once, hidden; the main window runs it
// modally with exec(). Closing only hides it. Its controls are built the
// first time it is shown (or by Monta()).

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

namespace sopralis {

class TSobreSL : public QDialog {
  Q_OBJECT

 public:
  explicit TSobreSL(QWidget* pai = nullptr);

  // Builds the controls once; null before that.
  void Monta();
  void setVisible(bool visivel) override;

  QFrame* Panel1 = nullptr;         // bevelled panel holding the rest
  QLabel* ProgramIcon = nullptr;    // the program icon, 35 x 33, stretched
  QLabel* ProductName = nullptr;    // "SOPRALIS"
  QLabel* Logo = nullptr;           // the project's logo, 90 x 95
  QTextEdit* Memo1 = nullptr;       // the about text, centred, read-only
  QPushButton* OKButton = nullptr;  // "Ok", the default button

 public slots:
  void OKButtonClick();

 protected:
  // The icon and the logo are drawn the first time the box is shown.
  void showEvent(QShowEvent* evento) override;

 private:
  bool figurasProntas_ = false;
};

}  // namespace sopralis
