#pragma once

// The identification of the memo in the .sld file: after the numbered lines,
// one "chave=valor" line per filled field, in UTF-8, ending with CR LF like
// the others. In a value a backslash is written "\\" and a line break "\n",
// so every field stays on its line. A reader of the numbered lines stops
// after its records and never reads these lines. A line that is not valid
// UTF-8 is read as Windows-1252, as a file saved "ANSI" on Windows holds it.

#include <string>

#include "engine/identificacao.h"
#include "projectfile/vedacao_sld.h"

namespace sopralis {

// The key lines of the filled fields, in the order of CamposIdentificacao;
// nothing for an empty identification, so that a project without one
// writes the file as it always was.
std::string EscreveIdentificacao(const Identificacao& identificacao);

// A line that holds a key: a name (a letter, then letters, digits or "_")
// followed by "=". No number line holds a "="; the keys themselves are
// matched exactly, in lowercase.
bool EhLinhaDeChave(const std::string& linha);

// The text for the reader of the records and the file's identification.
// `numeros` is the whole text: the reader stops after its last record, and
// a key line where a record belongs is a text that is no number there
// ("linha 1: 'b=12' não é um número"), not the silent end of the numbers.
// The identification begins at the first key line; from there on the known
// keys fill their fields, unknown keys and lines that are no key line are
// ignored, a key given twice keeps its last value. The keys of the
// cladding's inputs (projectfile/vedacao_sld.h) are read on the same lines.
struct ConteudoSld {
  std::string numeros;
  Identificacao identificacao;
  EntradasVedacao vedacao;
  // The key line "paginaAlcancada=N" (1..11): the page the project was
  // saved on, before its results; 0 when the file has none (a complete
  // project, or one of an earlier version) or its value is no page.
  int paginaAlcancada = 0;
};
ConteudoSld SeparaIdentificacao(const std::string& conteudo);

// The key line of a project saved on page 1..10 (CR LF included), written
// right after the numbered lines; nothing for a complete project, so that
// its file stays as it always was.
inline constexpr const char* ChavePaginaAlcancada = "paginaAlcancada";
std::string EscrevePaginaAlcancada(int pagina);

// The escaping of a value, both ways. Unknown escapes ("\t") and a lone
// backslash at the end are kept as they stand.
std::string EscapaValor(const std::string& valor);
std::string DesescapaValor(const std::string& valor);

}  // namespace sopralis
