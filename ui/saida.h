#pragma once

// Leaving the program ("Sair" or the window's close box) loses nothing
// typed without a question: once "Gravar Arquivo" is enabled, a project
// changed since it was last saved or loaded asks Salvar / Descartar /
// Cancelar; before that, any box edited asks for a confirmation.

namespace sopralis {

class SopralisMain;

// True when the window may close.
bool PodeSair(SopralisMain& janela);

}  // namespace sopralis
