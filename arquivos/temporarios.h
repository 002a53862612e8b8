#pragma once

// The temporary files of the atomic save. Each one sits beside its target as
// a hidden file named after it, "." + name + "." + digits + ".tmp", so that
// one left behind by a save that was killed half-way is known as ours and
// removed by the next save or load of that file.

#include <filesystem>
#include <string>

namespace sopralis {

// ".projeto.sld.<numero>.tmp"
std::string NomeTemporario(const std::string& nomeAlvo, unsigned long long numero);

// Whether `nome` is a temporary of the file named `nomeAlvo`.
bool EhTemporarioDe(const std::string& nome, const std::string& nomeAlvo);

// Removes the leftover temporaries of `alvo` from its folder: regular files
// of the pattern above, owned by the user. Failures are ignored: a folder
// that cannot be listed or written holds nothing we could clean, and the
// save or load itself says what is wrong with it.
void RemoveTemporariosAntigos(const std::filesystem::path& alvo);

}  // namespace sopralis
