#pragma once

#include <QChar>
#include <array>

namespace sopralis::rtf {

// Bytes 0x80 a 0xFF de um código de página, convertidos pelo próprio
// sistema, para os códigos que o conversor do Qt não conhece (o Qt para
// Windows, sem ICU, só tem UTF-8/16/32 e Latin-1; o Windows converte todos
// os códigos do RTF). Devolve false se o sistema não tem o código; um byte
// que o código não define fica 0. Uma implementação por sistema.
bool TabelaDoSistema(int numero, std::array<QChar, 256>& tabela);

}  // namespace sopralis::rtf
