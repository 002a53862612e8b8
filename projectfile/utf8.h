#pragma once

// Reading UTF-8 text byte by byte, for the project file's messages and its
// identification lines: well-formed sequences only (no overlong form, no
// surrogate, nothing above U+10FFFF, no sequence cut short).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sopralis {

// One character of a UTF-8 text: its code point and length, or a length of
// 1 and no code point for a byte that begins no valid sequence.
struct Caractere {
  std::uint32_t codigo;
  std::size_t tamanho;
  bool valido;
};

// The character that begins at byte i of t.
Caractere DecodificaUtf8(std::string_view t, std::size_t i);

// Whether the whole text is well-formed UTF-8.
bool EhUtf8(std::string_view t);

// A text as UTF-8: as it is when it is UTF-8 already, otherwise read as
// Windows-1252, as a file saved "ANSI" on a Brazilian Windows holds it.
std::string ComoUtf8(std::string_view texto);

}  // namespace sopralis
