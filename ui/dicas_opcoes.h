#pragma once

// The tooltips of the option buttons and check boxes: what each chooses
// and the item or table of NBR 6123 it feeds, from the table of inputs. The
// boxes take theirs as they are built.

class QWidget;

namespace sopralis {

// Sets the tooltip of every option button of the window that is built by
// now; the buttons of pages not yet built are left for a later call.
void PoeDicasDasOpcoes(QWidget& janela);

}  // namespace sopralis
