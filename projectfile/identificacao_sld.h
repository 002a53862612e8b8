#pragma once

// The identification of the memo in the .sld file: after the numbered lines,
// one "chave=valor" line per filled field, in UTF-8, ending with CR LF like
// the others. In a value a backslash is written "\\" and a line break "\n",
// so every field stays on its line. Readers of the numbered lines alone stop
// before these lines and never see them.

#include <string>

#include "engine/identificacao.h"

namespace sopralis {

// The key lines of the filled fields, in the order of CamposIdentificacao;
// nothing for an empty identification, so that a project without one
// writes the file as it always was.
std::string EscreveIdentificacao(const Identificacao& identificacao);

// A line that holds a key: a name (a letter, then letters, digits or "_")
// followed by "=". No number line holds a "="; the keys themselves are
// matched exactly, in lowercase.
bool EhLinhaDeChave(const std::string& linha);

// The numbered part of a file and its identification. The numbered part
// ends before the first key line; everything from there on is read as key
// lines: the known keys fill their fields, unknown keys and lines that are
// no key line are ignored, a key given twice keeps its last value.
struct ConteudoSld {
  std::string numeros;
  Identificacao identificacao;
};
ConteudoSld SeparaIdentificacao(const std::string& conteudo);

// The escaping of a value, both ways. Unknown escapes ("\t") and a lone
// backslash at the end are kept as they stand.
std::string EscapaValor(const std::string& valor);
std::string DesescapaValor(const std::string& valor);

}  // namespace sopralis
