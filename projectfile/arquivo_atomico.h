#pragma once

// Writing a whole file so that it is never left half-written: the contents go
// to a temporary file in the same folder, are flushed to the disk, and the
// temporary then replaces the target in one rename.

#include <string>

namespace sopralis {

// Throws ErroArquivo when the file cannot be written. On a failure the
// target keeps its earlier contents (or stays absent) and the temporary file
// is removed. A target that is a symbolic link is written through the link.
void GravaArquivoAtomico(const std::string& caminho, const std::string& conteudo);

}  // namespace sopralis
