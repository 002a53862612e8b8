#pragma once

// The temporary files of the atomic save. Each one sits beside its target as
// a hidden file named after it, "." + name + "." + digits + ".tmp", so that
// one left behind by a save that was killed half-way is known as ours and
// removed by a later save or load of that file.
//
// A save holds its temporary from the creation to the rename: on POSIX
// systems a flock on its descriptor, on Windows its handle, opened without
// delete sharing. Another process saving or reading the same file at that
// moment must leave it alone, so a leftover is only one that no save holds
// and that no one has written for a while (the age also covers the moments
// a save cannot hold it: on POSIX between the creation and the lock, on
// Windows between the close and the rename).

#include <chrono>
#include <filesystem>
#include <string>

namespace sopralis {

// How long since it was last written before a temporary that no save holds
// is taken for a leftover.
inline constexpr std::chrono::seconds IdadeTemporarioAbandonado{60};

// ".projeto.sld.<numero>.tmp"
std::string NomeTemporario(const std::string& nomeAlvo, unsigned long long numero);

// Whether `nome` is a temporary of the file named `nomeAlvo`.
bool EhTemporarioDe(const std::string& nome, const std::string& nomeAlvo);

// Removes the leftover temporaries of `alvo` from its folder: regular files
// of the pattern above, owned by the user, last written more than
// IdadeTemporarioAbandonado ago and held by no save. Failures are ignored: a
// folder that cannot be listed or written holds nothing we could clean, and
// the save or load itself says what is wrong with it.
void RemoveTemporariosAntigos(const std::filesystem::path& alvo);

}  // namespace sopralis
