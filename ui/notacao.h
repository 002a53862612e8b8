#pragma once

// TNota: the list of the symbols used on the wizard's pages. Created once,
// hidden; the main window runs it modally with exec(). Closing only hides it.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace sopralis {

class TNota : public QDialog {
  Q_OBJECT

 public:
  explicit TNota(QWidget* pai = nullptr);

  QLabel* Label1;         // heading "Notações"
  QPlainTextEdit* Memo1;  // the notation list, read-only
  QPushButton* BitBtn1;   // "Fechar"

 public slots:
  void BitBtn1Click();
};

}  // namespace sopralis
