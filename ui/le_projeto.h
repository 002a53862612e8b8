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
  // "linha 2: ..."). The window shows only its own message; a batch run
  // may print this one beside it.
  QString causa;
};

// The toolbar's "Ler Arquivo": the open dialog (over `pai`), then
// LeProjetoDeArquivo. A cancelled dialog does nothing.
void LeProjeto(JanelaProjeto& janela, QWidget* pai);

// Everything after the dialog. The boxes are filled as the records are read
// and each step runs as its button would, so that a failure half-way
// leaves what was done before it. Any failure ends the loading at once and
// shows "Erro na leitura do arquivo " followed by `nome`, with a second line
// saying why when the file itself or its contents are at fault (a step
// that stops has shown its own messages before); the file is read whole
// and closed before the steps begin. Ends with "Gerar Relatório".
ResultadoCarga LeProjetoDeArquivo(JanelaProjeto& janela, const QString& nome);

}  // namespace sopralis
