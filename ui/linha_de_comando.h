#pragma once

// A project file named on the command line, as the file manager passes it
// on a double-click ("sopralis ARQUIVO.sld"): loaded exactly as "Ler
// Arquivo" loads the file chosen in its dialog.

#include <QStringList>
#include <optional>

#include "ui/le_projeto.h"

namespace sopralis {

class SopralisMain;

struct ArquivoDaLinhaDeComando {
  QString nome;           // full local name; empty when no file was named
  QStringList ignorados;  // further file names: only the first is loaded
};

// The file among the program's arguments (the first is the program itself;
// Qt has already taken its own options out). Other options ("-x", "--x")
// are skipped and "--" ends them; a file: URL stands for its local file; a
// relative name is taken from the current folder. Any other URL, unless a
// file of that very name exists, is kept as given, so that its failure
// names it.
ArquivoDaLinhaDeComando ArquivoDosArgumentos(const QStringList& argumentos);

// Loads the named file into the window with LeProjetoDeArquivo: the report
// window opens at the end, or the error box names the file. After a failed
// loading the first page is current again, whatever page the replay had
// reached. Nothing happens, and nothing is returned, when no file is named.
std::optional<ResultadoCarga> AbreArquivoDosArgumentos(SopralisMain& janela, const QStringList& argumentos);

}  // namespace sopralis
