#include "diagrams/figura_impressao.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <cmath>
#include <cstring>

#include "diagrams/tracado.h"

namespace sopralis {

namespace {

constexpr double kPolegada = 0.0254;  // m

// Each pixel of a picture of black and white only becomes a square of
// FatorImpressao, in one pass over the picture (Qt's own scaling goes pixel
// by pixel on one bit a pixel); a null image for a picture with any other
// colour.
static_assert(FatorImpressao == 4, "Amplia writes a nibble for each pixel");
QImage Amplia(const QImage& figura) {
  const QImage rgb = figura.format() == QImage::Format_RGB32 || figura.format() == QImage::Format_ARGB32
                         ? figura
                         : figura.convertToFormat(QImage::Format_RGB32);
  QImage grande(rgb.width() * FatorImpressao, rgb.height() * FatorImpressao, QImage::Format_Mono);
  // Black first, white second: the order in which a PDF takes one bit a
  // pixel as it is. A bit 1 is white.
  grande.setColorTable({CorPreta, CorBranca});
  const auto bytes = static_cast<std::size_t>(grande.bytesPerLine());
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* origem = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    uchar* destino = grande.scanLine(y * FatorImpressao);
    std::memset(destino, 0, bytes);
    for (int x = 0; x < rgb.width(); ++x) {
      const QRgb cor = origem[x] | 0xff000000u;
      if (cor == CorBranca)
        destino[x >> 1] = static_cast<uchar>(destino[x >> 1] | ((x & 1) ? 0x0F : 0xF0));
      else if (cor != CorPreta)
        return {};
    }
    for (int k = 1; k < FatorImpressao; ++k)
      std::memcpy(grande.scanLine(y * FatorImpressao + k), destino, bytes);
  }
  return grande;
}

void DefineResolucao(QImage& imagem, int dpi) {
  const int pontosPorMetro = static_cast<int>(std::lround(dpi / kPolegada));
  imagem.setDotsPerMeterX(pontosPorMetro);
  imagem.setDotsPerMeterY(pontosPorMetro);
}

}  // namespace

QImage FiguraParaImpressao(const QImage& figura) {
  if (figura.isNull()) return figura;
  QImage grande = Amplia(figura);
  // A picture in colour (the building's view) holds no number and is
  // smoothed by its own drawing: enlarged, it would only cost time.
  if (grande.isNull()) return figura;
  DefineResolucao(grande, DpiTela * FatorImpressao);
  return grande;
}

QSize TamanhoNoDocumento(const QImage& figura) {
  const double dpi = figura.dotsPerMeterX() * kPolegada;
  if (dpi < 2 * DpiTela - 1) return figura.size();
  const double escala = DpiTela / dpi;
  return QSize(static_cast<int>(std::lround(figura.width() * escala)),
               static_cast<int>(std::lround(figura.height() * escala)));
}

QImage FiguraComTitulo(const QImage& figura, const QString& titulo) {
  const QImage grande = FiguraParaImpressao(figura).convertToFormat(QImage::Format_RGB32);
  QFont fonte(QStringLiteral("Arial"));
  fonte.setPixelSize(13 * FatorImpressao);
  fonte.setBold(true);
  const QFontMetrics medidas(fonte);
  const int faixa = titulo.isEmpty() ? 0 : medidas.height() + 4 * FatorImpressao;
  QImage copia(grande.width(), grande.height() + faixa, QImage::Format_RGB32);
  copia.fill(Qt::white);
  DefineResolucao(copia, DpiTela * FatorImpressao);
  QPainter pintor(&copia);
  if (faixa > 0) {
    pintor.setFont(fonte);
    pintor.setPen(Qt::black);
    pintor.drawText(QRect(2 * FatorImpressao, 0, copia.width() - 4 * FatorImpressao, faixa),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    medidas.elidedText(titulo, Qt::ElideRight, copia.width() - 4 * FatorImpressao));
  }
  pintor.drawImage(0, faixa, grande);
  return copia;
}

}  // namespace sopralis
