/*
 * Decodes UTF-8 one character at a time and turns text that is not UTF-8 into it. All validation
 * sits in the decoder; the whole-text check steps through with it and stops at the first invalid
 * sequence. The conversion uses that check to choose between copying and re-encoding, so a single
 * bad byte makes the entire text be read as Windows-1252.
 */
#include "projectfile/utf8.h"

#include <array>

namespace sopralis {

namespace {

// Windows-1252 from 0x80 to 0x9F; the five bytes it leaves undefined read
// as U+FFFD. From 0xA0 on it is Latin-1, the code point itself.
constexpr std::array<std::uint16_t, 32> kWindows1252 = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

}  // namespace

// Needs i < t.size(), since the first byte is read unchecked. Every failure returns length 1, so a
// caller adding the length always advances.
Caractere DecodificaUtf8(std::string_view t, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
  const unsigned char c = byte(i);
  if (c < 0x80) return {c, 1, true};
  std::size_t n = 0;
  std::uint32_t codigo = 0, menor = 0;
  // C0 and C1 could only begin overlong forms, and F5 upwards only values above U+10FFFF.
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
  // E0 80 AF passes the continuation test but yields 0x2F, below the 0x800 minimum for three
  // bytes.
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

std::string ComoUtf8(std::string_view texto) {
  if (EhUtf8(texto)) return std::string(texto);
  std::string t;
  for (char ch : texto) {
    const unsigned char c = static_cast<unsigned char>(ch);
    const std::uint32_t codigo = c < 0x80 ? c : c < 0xA0 ? kWindows1252[c - 0x80u] : c;
    if (codigo < 0x80) {
      t += static_cast<char>(codigo);
    } else if (codigo < 0x800) {
      t += static_cast<char>(0xC0 | (codigo >> 6));
      t += static_cast<char>(0x80 | (codigo & 0x3F));
    } else {
      // Byte 0x80 maps to 0x20AC and leaves as E2 82 AC; no table entry needs four bytes.
      t += static_cast<char>(0xE0 | (codigo >> 12));
      t += static_cast<char>(0x80 | ((codigo >> 6) & 0x3F));
      t += static_cast<char>(0x80 | (codigo & 0x3F));
    }
  }
  return t;
}

}  // namespace sopralis
