#pragma once

// The window's one error box: every handler runs inside Protege, so that a
// failure stops the operation where it happened, its text is shown in a
// modal box and the window goes on waiting for events. Nothing is undone.

#include <functional>

class QAbstractButton;

namespace sopralis {

class Dialogos;

// Runs the operation; on a failure shows its text through the dialog seam.
// Returns false when the operation failed.
bool Protege(Dialogos& dialogos, const std::function<void()>& operacao);

// Connects the button's click to the operation, run inside Protege.
void LigaClique(QAbstractButton* botao, Dialogos& dialogos, std::function<void()> operacao);

}  // namespace sopralis
