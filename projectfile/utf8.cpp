#include "projectfile/utf8.h"

namespace sopralis {

Caractere DecodificaUtf8(std::string_view t, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
  const unsigned char c = byte(i);
  if (c < 0x80) return {c, 1, true};
  std::size_t n = 0;
  std::uint32_t codigo = 0, menor = 0;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2, codigo = c & 0x1Fu, menor = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3, codigo = c & 0x0Fu, menor = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4, codigo = c & 0x07u, menor = 0x10000;
  } else {
    return {c, 1, false};
  }
  if (i + n > t.size()) return {c, 1, false};
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0u) != 0x80) return {c, 1, false};
    codigo = (codigo << 6) | (byte(i + k) & 0x3Fu);
  }
  if (codigo < menor || codigo > 0x10FFFF || (codigo >= 0xD800 && codigo <= 0xDFFF)) return {c, 1, false};
  return {codigo, n, true};
}

bool EhUtf8(std::string_view t) {
  for (std::size_t i = 0; i < t.size();) {
    const Caractere c = DecodificaUtf8(t, i);
    if (!c.valido) return false;
    i += c.tamanho;
  }
  return true;
}

}  // namespace sopralis
