#pragma once

// The keyboard walk of a page: the order in which Tab visits its controls,
// and the Enter key that presses the page's natural next button.

#include <QObject>
#include <QPointer>
#include <QStringList>

class QAbstractButton;
class QWidget;

namespace sopralis {

// The controls of `pagina`, by name, are visited by Tab in the order given,
// the first of them right after the page itself. The chain only orders;
// disabled, hidden and read-only controls are skipped by Qt as usual.
void OrdemTab(QWidget* pagina, const QStringList& ordem);

// Return or keypad Enter in any of the named controls of `pagina` presses
// `alvo` when it can be pressed (visible and enabled) and is swallowed
// either way, so that it never reaches a parent.
void EnterPressiona(QWidget* pagina, const QStringList& entradas, QAbstractButton* alvo);

// Gives the focus to the page's first input in its Tab order: an editable
// box, else the selected option of a group; on a page without inputs, to
// `semEntrada` (its "Continuar", say) when it can take it.
void FocaPrimeiraEntrada(QWidget* pagina, QAbstractButton* semEntrada);

// The key filter behind EnterPressiona; one per target button.
class EnterParaBotao final : public QObject {
  Q_OBJECT

 public:
  explicit EnterParaBotao(QAbstractButton* alvo);

 protected:
  bool eventFilter(QObject* origem, QEvent* evento) override;

 private:
  QPointer<QAbstractButton> alvo_;
};

}  // namespace sopralis
