#pragma once

// "Recalcular" (toolbar, F5): runs the wizard's operations again from the
// boxes and options as they read, in the order loading a file runs them,
// without rewriting a box and without opening the report. It goes as far
// as the pages the user has reached and then returns to the page the user
// was on; a step that fails stops it on its page (the page of the box at
// fault, when a box is), with its message.

namespace sopralis {

class SopralisMain;

void Recalcula(SopralisMain& janela);

}  // namespace sopralis
