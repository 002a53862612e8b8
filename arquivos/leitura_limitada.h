#pragma once

// Reading a whole file that comes from outside: only a regular file, only up
// to a size that the kind of file can reasonably have, and never waiting on
// the file itself (a named pipe, a terminal, /dev/zero).

#include <cstddef>
#include <string>

namespace sopralis {

// Bounds of the files the program reads.
inline constexpr std::size_t TamanhoMaximoProjeto = std::size_t{1} << 20;     // .sld, 1 MiB
inline constexpr std::size_t TamanhoMaximoRelatorio = std::size_t{64} << 20;  // reports, 64 MiB

// The whole contents of the file. Throws ErroArquivo, with the reason in
// Portuguese, at once and before reading a byte when the name is not of a
// regular file or the file holds more than `limite` bytes, and when it
// cannot be opened or read. The file is closed on every path. Leftover
// temporaries of killed saves of this file are removed first. `caminho` is
// UTF-8 text, as QString::toStdString() gives it.
std::string LeArquivoLimitado(const std::string& caminho, std::size_t limite);

// "64 MiB", "1 MiB", "1500 bytes": a limit as the messages give it.
std::string TextoTamanho(std::size_t bytes);

}  // namespace sopralis
