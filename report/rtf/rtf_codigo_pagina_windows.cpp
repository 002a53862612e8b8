// Códigos de página pelo Windows: MultiByteToWideChar, byte a byte.

#include <windows.h>

#include "report/rtf/rtf_codigo_pagina_sistema.h"

namespace sopralis::rtf {

// Fills only entries 0x80 to 0xFF; the lower half of tabela is left as the caller had it.
bool TabelaDoSistema(int numero, std::array<QChar, 256>& tabela) {
  // Zero is CP_ACP to Windows, a page that varies by machine, so only explicit numbers get
  // through.
  if (numero <= 0 || !::IsValidCodePage(static_cast<UINT>(numero))) return false;
  for (int b = 0x80; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    wchar_t caractere = 0;
    // The flag makes an undefined byte fail instead of yielding a substitute character, so n is 0
    // and the entry becomes 0.
    const int n = ::MultiByteToWideChar(static_cast<UINT>(numero), MB_ERR_INVALID_CHARS, &byte, 1, &caractere, 1);
    tabela[b] = n == 1 ? QChar(static_cast<char16_t>(caractere)) : QChar(0);
  }
  return true;
}

}  // namespace sopralis::rtf
