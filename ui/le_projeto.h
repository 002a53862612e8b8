#pragma once

// "Ler Arquivo": a project file read into the boxes and option buttons of the
// main window, every record as the steps of the engine's table reach it,
// and the whole table run on them, up to the report. Nothing computed is
// read from the file.

#include <QString>

class QWidget;

namespace sopralis {

class JanelaProjeto;

struct ResultadoCarga {
  bool concluida = false;
  // What stopped the loading ("'' não é um número. Use «,» como separador decimal.",
  // "linha 2: ..."). The window's message gives it as a sentence on its
  // second line; a batch run prints it beside the message as well.
  QString causa;
};

// The toolbar's "Ler Arquivo": the open dialog (over `pai`), then
// LeProjetoDeArquivo. A cancelled dialog does nothing.
void LeProjeto(JanelaProjeto& janela, QWidget* pai);

// Everything after the dialog. The boxes are filled as the records are read
// and each step runs as its button would, so that a failure half-way
// leaves what was done before it. Any failure ends the loading at once and
// shows "Erro na leitura do arquivo " followed by `nome`, with a second line
// saying why: the file itself, its contents, or the step that refused, in
// the words its page would show (CarregaSld); the file is read whole and
// closed before the steps begin. Ends with "Gerar Relatório".
ResultadoCarga LeProjetoDeArquivo(JanelaProjeto& janela, const QString& nome);

}  // namespace sopralis
