#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <cstdint>
#include <optional>

namespace sopralis::rtf {

// Limites de uma leitura: dados de uma imagem, bytes de uma imagem
// decodificada e bytes decodificados somando todas as imagens do documento.
inline constexpr qsizetype kMaximoDadosImagem = 32 * 1024 * 1024;
inline constexpr std::int64_t kMaximoBytesImagem = 64 * 1024 * 1024;
inline constexpr std::int64_t kMaximoBytesDocumento = 256 * 1024 * 1024;
inline constexpr int kMaximoLadoImagem = 16384;

// Decodifica PNG ou JPEG (reconhecidos pelo conteúdo), conferindo as dimensões
// do cabeçalho antes de alocar. Desconta o tamanho decodificado de
// orcamentoBytes; nullopt para dados inválidos, de outro formato ou grandes demais.
std::optional<QImage> DecodificaImagem(QByteArrayView dados, std::int64_t& orcamentoBytes);

// Os blocos do PNG, da assinatura ao IEND, cabem nos dados? O libpng aloca o
// tamanho que um bloco declara antes de lê-lo: um bloco de texto que diz ter
// 2 GB alocaria 2 GB para um arquivo de poucos bytes.
bool PngComBlocosCoerentes(QByteArrayView dados);

// PNG da imagem (vazio se a imagem é nula).
QByteArray CodificaPng(const QImage& imagem);

}  // namespace sopralis::rtf
