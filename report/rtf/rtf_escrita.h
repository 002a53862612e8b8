#pragma once

#include <QByteArray>
#include <QTextDocument>

namespace sopralis {

// Grava o documento inteiro como RTF (\ansicpg1252): parágrafos com alinhamento
// e recuos, trechos com fonte, tamanho, negrito, itálico, sublinhado e cor, e as
// imagens embutidas como PNG. Recuos e tamanhos de imagem do QTextDocument são
// pixels a 96 dpi e vão para o RTF em twips (1 px = 15 twips); ver rtf_unidades.h.
QByteArray EscreveRtf(const QTextDocument& documento);

}  // namespace sopralis
