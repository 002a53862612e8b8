#pragma once

// File names reach the file functions as UTF-8 text (Qt's QString made
// into bytes). A path built from them keeps every character on every
// system: wide characters on Windows, the same bytes elsewhere. A path made
// from a plain std::string on Windows would go through the ANSI code page
// and lose whatever that page lacks.

#include <filesystem>
#include <string>

namespace sopralis {

inline std::filesystem::path CaminhoDeUtf8(const std::string& caminho) {
  return std::filesystem::path(std::u8string(caminho.begin(), caminho.end()));
}

inline std::string Utf8DeCaminho(const std::filesystem::path& caminho) {
  const std::u8string texto = caminho.u8string();
  return std::string(texto.begin(), texto.end());
}

}  // namespace sopralis
