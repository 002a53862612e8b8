#pragma once

// "Ler Arquivo": a project file read into the boxes and option buttons of the
// main window, with the whole wizard replayed through the window's own
// operations, page by page, up to the report. Nothing computed is read from
// the file.

#include <QString>

namespace sopralis {

class SopralisMain;

struct ResultadoCarga {
  bool concluida = false;
  // What stopped the loading ("'' is not a valid floating point value",
  // "linha 2: ..."). The window shows only its own message; a batch run
  // may print this one beside it.
  QString causa;
};

// The toolbar's "Ler Arquivo": the open dialog, then LeProjetoDeArquivo.
// A cancelled dialog does nothing.
void LeProjeto(SopralisMain& janela);

// Everything after the dialog. The boxes are filled as the lines are read
// and each operation runs as its button would, so that a failure half-way
// leaves what was done before it. Any failure ends the loading at once and
// shows "Erro na leitura do arquivo " followed by `nome`, with a second line
// saying why when the file itself or its contents are at fault (a replayed
// operation that stops has shown its own messages before); the file is read
// whole and closed before the replay begins. Ends with "Gerar Relatório".
ResultadoCarga LeProjetoDeArquivo(SopralisMain& janela, const QString& nome);

}  // namespace sopralis
