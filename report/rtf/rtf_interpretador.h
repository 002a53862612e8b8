#pragma once

#include <QByteArrayView>

#include "report/rtf/rtf_modelo.h"

namespace sopralis::rtf {

// Profundidade máxima de grupos acompanhada; grupos mais fundos são ignorados
// inteiros (só as chaves são contadas).
inline constexpr int kMaximaProfundidade = 256;

// Interpreta o RTF (já conferido como RTF) numa passada linear: estado por
// grupo, destinos, tabelas de fontes e cores, texto nos códigos de página,
// \uN com \ucN, parágrafos e imagens. Nunca falha: lê o que der.
DocumentoLido InterpretaRtf(QByteArrayView dados);

}  // namespace sopralis::rtf
