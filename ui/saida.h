#pragma once

// Leaving the project ("Sair", the window's close box, "Novo", "Ler Arquivo"
// and a recent project) loses nothing typed without a question: a project changed since it was last saved or
// loaded asks Salvar / Descartar / Cancelar, "Salvar" opening the save
// dialog at the project's file.

class QString;
class QWidget;

namespace sopralis {

class JanelaProjeto;

// True when the project may be left; `acao` ends the question ("sair",
// "começar um novo projeto", "ler outro projeto"). The save dialog, if any, over `pai`.
bool PodeDeixarOProjeto(JanelaProjeto& janela, QWidget* pai, const QString& acao);

}  // namespace sopralis
