// Fora do Windows o conversor do Qt (com ICU) já tem todos os códigos do
// RTF: o sistema não acrescenta nenhum.

#include "report/rtf/rtf_codigo_pagina_sistema.h"

namespace sopralis::rtf {

bool TabelaDoSistema(int, std::array<QChar, 256>&) { return false; }

}  // namespace sopralis::rtf
