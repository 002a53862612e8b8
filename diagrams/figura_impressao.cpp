#include "diagrams/figura_impressao.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <array>
#include <cmath>
#include <cstring>

#include "diagrams/tracado.h"

namespace sopralis {

namespace {

constexpr double kPolegada = 0.0254;  // m

bool SoPretoEBranco(const QImage& figura) {
  const QImage rgb = figura.format() == QImage::Format_RGB32 || figura.format() == QImage::Format_ARGB32
                         ? figura
                         : figura.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* linha = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      const QRgb c = linha[x] | 0xff000000u;
      if (c != CorPreta && c != CorBranca) return false;
    }
  }
  return true;
}

// Each pixel of a picture of one bit (most significant first) becomes a
// square of FatorImpressao: Qt's own scaling goes pixel by pixel there.
static_assert(FatorImpressao == 4, "Amplia writes four bits for each pixel");
QImage Amplia(const QImage& mono) {
  QImage grande(mono.width() * FatorImpressao, mono.height() * FatorImpressao, QImage::Format_Mono);
  grande.setColorTable(mono.colorTable());
  // Four source pixels (a nibble) give sixteen bits, two bytes.
  static constexpr auto kNibble = [] {
    std::array<quint16, 16> t{};
    for (unsigned n = 0; n < 16; ++n)
      for (unsigned bit = 0; bit < 4; ++bit)
        if (n & (8u >> bit)) t[n] = static_cast<quint16>(t[n] | (0xF000u >> (4 * bit)));
    return t;
  }();
  const int bytesOrigem = (mono.width() + 7) / 8;
  const int bytesDestino = grande.bytesPerLine();
  for (int y = 0; y < mono.height(); ++y) {
    const uchar* origem = mono.constScanLine(y);
    uchar* destino = grande.scanLine(y * FatorImpressao);
    for (int i = 0; i < bytesOrigem; ++i) {
      const quint16 alto = kNibble[origem[i] >> 4], baixo = kNibble[origem[i] & 0xF];
      uchar* d = destino + 4 * i;
      if (4 * i + 3 < bytesDestino) {
        d[0] = static_cast<uchar>(alto >> 8);
        d[1] = static_cast<uchar>(alto);
        d[2] = static_cast<uchar>(baixo >> 8);
        d[3] = static_cast<uchar>(baixo);
      }
    }
    for (int k = 1; k < FatorImpressao; ++k)
      std::memcpy(grande.scanLine(y * FatorImpressao + k), destino, static_cast<std::size_t>(bytesDestino));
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
  // A picture in colour (the building's view) holds no number and is
  // smoothed by its own drawing: enlarged, it would only cost time.
  if (figura.isNull() || !SoPretoEBranco(figura)) return figura;
  QImage base = figura.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly);
  // Black first, white second: the order in which a PDF takes one bit a
  // pixel as it is.
  if (base.colorTable() != QList<QRgb>{CorPreta, CorBranca}) {
    if (base.colorTable().value(0) != CorPreta) base.invertPixels();
    base.setColorTable({CorPreta, CorBranca});
  }
  QImage grande = Amplia(base);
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
