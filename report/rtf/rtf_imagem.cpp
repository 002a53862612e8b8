/*
 * Recognises PNG and JPEG by their first bytes, decodes them into a QImage within size limits, and
 * encodes a QImage as PNG. Decoding goes from cheap checks to costly ones: signature, PNG chunk
 * lengths, header dimensions, and only then the pixels.
 */
#include "report/rtf/rtf_imagem.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace sopralis::rtf {
namespace {

const char* FormatoPeloConteudo(QByteArrayView dados) {
  if (dados.startsWith("\x89PNG\r\n\x1a\n")) return "png";
  if (dados.size() >= 3 && static_cast<unsigned char>(dados[0]) == 0xFF &&
      static_cast<unsigned char>(dados[1]) == 0xD8 && static_cast<unsigned char>(dados[2]) == 0xFF)
    return "jpeg";
  return nullptr;
}

// Most significant byte first, as PNG stores its lengths: 00 00 00 0D gives 13. The caller must
// ensure four bytes from pos.
quint32 Le32(QByteArrayView dados, qsizetype pos) {
  quint32 v = 0;
  for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(dados[pos + i]);
  return v;
}

}  // namespace

bool PngComBlocosCoerentes(QByteArrayView dados) {
  if (!dados.startsWith("\x89PNG\r\n\x1a\n")) return false;
  qsizetype pos = 8;
  while (dados.size() - pos >= 12) {  // tamanho, tipo, dados, CRC
    const quint32 tamanho = Le32(dados, pos);
    // Compares with what remains instead of adding to pos, so a huge length can't overflow.
    if (tamanho > static_cast<quint32>(dados.size() - pos - 12)) return false;
    if (dados.sliced(pos + 4, 4) == "IEND") return true;
    // An IHDR at 8 with 13 data bytes leads to 8 + 12 + 13 = 33.
    pos += 12 + static_cast<qsizetype>(tamanho);
  }
  return false;  // sem IEND: truncado
}

std::optional<QImage> DecodificaImagem(QByteArrayView dados, std::int64_t& orcamentoBytes) {
  const char* formato = FormatoPeloConteudo(dados);
  if (formato == nullptr) return std::nullopt;
  if (qstrcmp(formato, "png") == 0 && !PngComBlocosCoerentes(dados)) return std::nullopt;
  // Só leitura: o QByteArray aponta para os dados sem copiá-los.
  QByteArray bruto = QByteArray::fromRawData(dados.data(), dados.size());
  QBuffer buffer(&bruto);
  buffer.open(QIODevice::ReadOnly);
  QImageReader leitor(&buffer, formato);
  // Keeps Qt from trying formats other than the one recognised above.
  leitor.setDecideFormatFromContent(false);
  const QSize tamanho = leitor.size();
  if (!tamanho.isValid() || tamanho.width() > kMaximoLadoImagem || tamanho.height() > kMaximoLadoImagem)
    return std::nullopt;
  // Computed in 64 bits at four bytes a pixel: 4096 x 4096 gives exactly 64 MiB, which still
  // passes.
  const std::int64_t bytes = std::int64_t{tamanho.width()} * tamanho.height() * 4;
  if (bytes > kMaximoBytesImagem || bytes > orcamentoBytes) return std::nullopt;
  QImage imagem;
  if (!leitor.read(&imagem) || imagem.isNull() || imagem.size() != tamanho) return std::nullopt;
  // Charged only on success.
  orcamentoBytes -= bytes;
  return imagem;
}

QByteArray CodificaPng(const QImage& imagem) {
  QByteArray png;
  if (imagem.isNull()) return png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter escritor(&buffer, "png");
  escritor.write(imagem);
  return png;
}

}  // namespace sopralis::rtf
