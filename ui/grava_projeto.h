#pragma once

// "Gravar Arquivo": the inputs of the project, as the boxes and option
// buttons of pages 1 to 5 and 8 read now, written to a .sld file. Nothing in
// the project record or on the pages changes.

#include <QString>
#include <string>

class QWidget;

namespace sopralis {

class JanelaProjeto;

// The file as the boxes and options read now, with the page reached and the
// identification. Throws ErroConversao for a box that holds no number.
std::string ConteudoDoProjeto(JanelaProjeto& janela);

// The toolbar's "Gravar Arquivo" (Ctrl+Shift+S): the save dialog (over
// `pai`), starting at the project's file when it has one, the question
// before replacing another file, then GravaProjetoEmArquivo. A cancelled
// dialog or question does nothing. True when the file was written.
bool GravaProjeto(JanelaProjeto& janela, QWidget* pai);

// Ctrl+S: the project's own file written again without a dialog; a
// project never saved or loaded goes through GravaProjeto.
bool SalvaProjeto(JanelaProjeto& janela, QWidget* pai);

// Every box is read first; the file is then written whole through a
// temporary, so that a box that holds no number or a file that cannot be
// written leaves an earlier file as it was. On a failure shows "Erro na
// gravação do arquivo " followed by `nome` and returns false. A file
// written becomes the project's file (the window's title names it).
bool GravaProjetoEmArquivo(JanelaProjeto& janela, const QString& nome);

}  // namespace sopralis
