/*
 * Links a page's controls into a Tab chain, routes Enter from its inputs to a button and picks the
 * control that gets the focus first. Controls are looked up by object name, and a missing one
 * throws std::logic_error. The focus search walks the same chain that OrdemTab sets, so the order
 * must be set first for the first input to be the intended one.
 */
#include "ui/teclado.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <stdexcept>
#include <string>

namespace sopralis {

namespace {

// A misspelt name would silently leave a control out of the walk.
QWidget* Controle(QWidget* pagina, const QString& nome) {
  auto* w = pagina->findChild<QWidget*>(nome);
  if (w == nullptr)
    throw std::logic_error("a página " + pagina->objectName().toStdString() + " não tem o controle " +
                           nome.toStdString());
  return w;
}

// Visibility is judged relative to the page, so a control counts even while its tab is not the one
// shown. Qt::StrongFocus (11) & Qt::TabFocus (1) gives 1 and passes; Qt::ClickFocus (2) gives 0
// and fails.
bool PodeReceberTab(const QWidget* w, const QWidget* pagina) {
  return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() && w->isVisibleTo(pagina);
}

}  // namespace

void OrdemTab(QWidget* pagina, const QStringList& ordem) {
  QWidget* anterior = pagina;
  for (const QString& nome : ordem) {
    QWidget* proximo = Controle(pagina, nome);
    QWidget::setTabOrder(anterior, proximo);
    anterior = proximo;
  }
}

void EnterPressiona(QWidget* pagina, const QStringList& entradas, QAbstractButton* alvo) {
  // The target button owns the filter, so both go together.
  auto* filtro = new EnterParaBotao(alvo);
  for (const QString& nome : entradas) Controle(pagina, nome)->installEventFilter(filtro);
}

void FocaPrimeiraEntrada(QWidget* pagina, QAbstractButton* semEntrada) {
  QWidget* opcao = nullptr;
  for (QWidget* w = pagina->nextInFocusChain(); w != pagina; w = w->nextInFocusChain()) {
    // The focus chain is a ring through the whole window, so it also passes controls outside this
    // page.
    if (!pagina->isAncestorOf(w)) continue;
    // Qt moves the Tab stop of a group of options around by itself: the
    // selected one is the group's entry, whatever its focus policy says.
    if (const auto* r = qobject_cast<QRadioButton*>(w);
        opcao == nullptr && r != nullptr && r->isChecked() && r->isEnabled() && r->isVisibleTo(pagina))
      opcao = w;
    if (!PodeReceberTab(w, pagina)) continue;
    if (const auto* caixa = qobject_cast<QLineEdit*>(w); caixa != nullptr && !caixa->isReadOnly()) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
  // Reached only when no editable box was found, so a box wins even over an option earlier in the
  // chain.
  if (opcao != nullptr) {
    opcao->setFocus(Qt::TabFocusReason);
  } else if (semEntrada != nullptr && PodeReceberTab(semEntrada, pagina)) {
    semEntrada->setFocus(Qt::TabFocusReason);
  }
}

EnterParaBotao::EnterParaBotao(QAbstractButton* alvo) : QObject(alvo), alvo_(alvo) {}

bool EnterParaBotao::eventFilter(QObject* origem, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return QObject::eventFilter(origem, evento);
  const auto* tecla = static_cast<QKeyEvent*>(evento);
  const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
  // Keypad Enter carries KeypadModifier, which is masked out; Ctrl+Enter keeps its modifier and
  // passes through.
  if (!enter || (tecla->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
    return QObject::eventFilter(origem, evento);
  if (alvo_ != nullptr && alvo_->isVisible() && alvo_->isEnabled()) alvo_->click();
  return true;
}

}  // namespace sopralis
