#pragma once

// Leaving the program ("Sair" or the window's close box) loses nothing
// typed without a question: once "Gravar Arquivo" is enabled, a project
// changed since it was last saved or loaded asks Salvar / Descartar /
// Cancelar; before that, any box edited asks for a confirmation.

class QWidget;

namespace sopralis {

class JanelaProjeto;

// True when the window may close; the save dialog, if any, over `pai`.
bool PodeSair(JanelaProjeto& janela, QWidget* pai);

}  // namespace sopralis
