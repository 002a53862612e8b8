#pragma once

// TSobreSL: the about box. Created once, hidden; the main window runs it
// modally with exec(). Closing only hides it.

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

  QFrame* Panel1;         // bevelled panel holding the rest
  QLabel* ProgramIcon;    // the program icon, 35 x 33, stretched
  QLabel* ProductName;    // "SOPRALIS"
  QLabel* Logo;           // the project's logo, 90 x 95
  QTextEdit* Memo1;       // the about text, centred, read-only
  QPushButton* OKButton;  // "Ok", the default button

 public slots:
  void OKButtonClick();

 protected:
  // The icon and the logo are drawn the first time the box is shown.
  void showEvent(QShowEvent* evento) override;

 private:
  bool figurasProntas_ = false;
};

}  // namespace sopralis
