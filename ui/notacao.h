#pragma once

// TNota: the list of the symbols used on the wizard's pages. Created once,
// hidden; the main window runs it modally with exec(). Closing only hides it.
// Its controls are built the first time it is shown (or by Monta()), so
// that creating it at start costs next to nothing.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace sopralis {

class TNota : public QDialog {
  Q_OBJECT

 public:
  explicit TNota(QWidget* pai = nullptr);

  // Builds the controls once; null before that.
  void Monta();
  void setVisible(bool visivel) override;

  QLabel* Label1 = nullptr;         // heading "Notações"
  QPlainTextEdit* Memo1 = nullptr;  // the notation list, read-only
  QPushButton* BitBtn1 = nullptr;   // "Fechar"

 public slots:
  void BitBtn1Click();
};

}  // namespace sopralis
