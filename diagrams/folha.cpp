/*
 * Turns each drawing call into a command that is painted at once on the sheet's own pixels and
 * then, on a recording sheet, appended to a list. One replay of that list repaints the pixels on a
 * new white image; the other builds a closure that issues the same shapes to a QPainter. The pixel
 * painter is static, so first drawing and replay go through the same code. The list order matters
 * in both replays, because later commands cover earlier ones.
 */
#include "diagrams/folha.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <utility>
#include <vector>

#include "diagrams/tracado.h"

namespace sopralis {

namespace {

// Merges one lambda per command type into a single callable for std::visit, so a command type
// without a handler fails to compile.
template <class... Casos>
struct Visita : Casos... {
  using Casos::operator()...;
};
template <class... Casos>
Visita(Casos...) -> Visita<Casos...>;

// The centre of a pixel: strokes of width 1 through the centres cover the
// pixels a one-pixel line paints.
QPointF Centro(QPoint pixel) { return QPointF(pixel.x() + 0.5, pixel.y() + 0.5); }

// Without the end pixel a stroke may have no pixels at all, so callers must allow for an empty
// list.
std::vector<QPoint> PixelsDe(QPoint de, QPoint ate, bool comPonta) {
  std::vector<QPoint> pixels = PixelsDoTraco(de, ate);
  if (comPonta) pixels.push_back(ate);
  return pixels;
}

// Row by row, then by column, without repeats, so that strokes covering the same pixels compare
// equal whichever end they start from: (3,1), (2,1), (3,1) becomes (2,1), (3,1). The sort must
// come first, as unique drops only adjacent repeats.
std::vector<QPoint> Ordenados(std::vector<QPoint> pixels) {
  std::sort(pixels.begin(), pixels.end(),
            [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
  pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
  return pixels;
}

}  // namespace

// The fill is needed because QImage leaves new pixels uninitialised.
Folha::Folha(int largura, int altura) : QImage(largura, altura, QImage::Format_RGB32), registrada_(true) {
  fill(Qt::white);
}

// Recording stays off here: later operations change the pixels but add no command, and the given
// drawing is kept as it came.
Folha::Folha(const QImage& imagem, DesenhoVetorial desenho) : QImage(imagem), externo_(std::move(desenho)) {}

void Folha::PintaPixels(QImage& imagem, const Comando& c) {
  std::visit(Visita{[&](const OpSegmento& s) {
                      for (const QPoint& p : PixelsDe(s.de, s.ate, s.comPonta))
                        if (imagem.valid(p)) imagem.setPixel(p, c.cor);
                    },
                    [&](const OpPixel& s) {
                      if (imagem.valid(s.ponto)) imagem.setPixel(s.ponto, c.cor);
                    },
                    [&](const OpPoligono& s) {
                      // Pen and brush share the colour so the border belongs to the shape. QColor
                      // built from a QRgb ignores its alpha, so the colour is opaque.
                      QPainter pintor(&imagem);
                      pintor.setRenderHint(QPainter::Antialiasing, false);
                      pintor.setPen(QColor(c.cor));
                      pintor.setBrush(QColor(c.cor));
                      pintor.drawPolygon(s.contorno);
                    },
                    [&](const OpRetangulo& s) {
                      QPainter pintor(&imagem);
                      pintor.setRenderHint(QPainter::Antialiasing, false);
                      pintor.fillRect(s.area, QColor(c.cor));
                    },
                    [&](const OpTexto& s) {
                      QPainter pintor(&imagem);
                      pintor.setRenderHint(QPainter::Antialiasing, false);
                      pintor.setRenderHint(QPainter::TextAntialiasing, false);
                      pintor.setFont(s.fonte);
                      pintor.setPen(QColor(c.cor));
                      pintor.drawText(s.base, s.texto);
                    }},
             c.op);
}

// Painting comes before the append, which moves the command's contents away.
void Folha::Desenha(Comando c) {
  PintaPixels(*this, c);
  if (registrada_) comandos_.append(std::move(c));
}

void Folha::Segmento(QPoint de, QPoint ate, QRgb cor) {
  Desenha({OpSegmento{de, ate, false}, cor});
}

void Folha::Linha(QPoint de, QPoint ate, QRgb cor) {
  Desenha({OpSegmento{de, ate, true}, cor});
}

void Folha::Pixel(QPoint ponto, QRgb cor) {
  Desenha({OpPixel{ponto}, cor});
}

void Folha::Poligono(const QPolygon& contorno, QRgb cor) {
  Desenha({OpPoligono{contorno}, cor});
}

void Folha::Retangulo(const QRect& area, QRgb cor) {
  Desenha({OpRetangulo{area}, cor});
}

void Folha::Texto(QPoint base, const QString& texto, const QFont& fonte, QRgb cor) {
  Desenha({OpTexto{base, texto, fonte}, cor});
}

QImage Folha::Reproduz() const {
  if (!registrada_) return {};
  QImage folha(size(), QImage::Format_RGB32);
  folha.fill(Qt::white);
  for (const Comando& c : comandos_) PintaPixels(folha, c);
  return folha;
}

// A drawing supplied from outside wins over the commands.
DesenhoVetorial Folha::Vetorial() const {
  if (externo_) return externo_;
  if (!registrada_ || isNull()) return {};
  // A white stroke over the very pixels of an earlier black one is how the
  // drawing steps take an arrowhead away: as vectors both go, rather than
  // leave the hairline of the black one's edge that a viewer would smooth
  // around the white one.
  const qsizetype n = comandos_.size();
  std::vector<bool> fora(static_cast<std::size_t>(n), false);
  // Commands other than strokes give an empty list.
  const auto pixels = [&](qsizetype i) -> std::vector<QPoint> {
    const auto* s = std::get_if<OpSegmento>(&comandos_[i].op);
    return s == nullptr ? std::vector<QPoint>() : Ordenados(PixelsDe(s->de, s->ate, s->comPonta));
  };
  for (qsizetype i = 0; i < n; ++i) {
    // The alpha byte is forced on before comparing, since painting ignores it as well.
    if ((comandos_[i].cor | 0xff000000u) != CorBranca) continue;
    const std::vector<QPoint> apagados = pixels(i);
    // An empty list must not go on: a white fill would otherwise match a black polygon, whose list
    // is empty too.
    if (apagados.empty()) continue;
    // Searches back for the nearest black stroke not yet paired. With black, white, black over the
    // same pixels, the first two cancel and the last stays.
    for (qsizetype j = i - 1; j >= 0; --j) {
      if (fora[static_cast<std::size_t>(j)] || (comandos_[j].cor | 0xff000000u) != CorPreta) continue;
      if (pixels(j) == apagados) {
        fora[static_cast<std::size_t>(i)] = fora[static_cast<std::size_t>(j)] = true;
        break;
      }
    }
  }
  QList<Comando> mantidos;
  for (qsizetype i = 0; i < n; ++i)
    if (!fora[static_cast<std::size_t>(i)]) mantidos.append(comandos_[i]);

  const QSize tamanho = size();
  DesenhoVetorial desenho;
  desenho.tamanho = tamanho;
  // Captures copies, so the drawing stays usable after the sheet is gone.
  desenho.pinta = [mantidos, tamanho](QPainter& pintor) {
    pintor.save();
    // Cuts off whatever lies outside the sheet, as the pixel version does, within any clip the
    // caller has set.
    pintor.setClipRect(QRectF(QPointF(0, 0), QSizeF(tamanho)), Qt::IntersectClip);
    for (const Comando& c : mantidos) {
      const QColor cor(c.cor);
      std::visit(Visita{[&](const OpSegmento& s) {
                          const std::vector<QPoint> px = PixelsDe(s.de, s.ate, s.comPonta);
                          if (px.empty()) return;
                          // Runs between the centres of the first and last painted pixels; the
                          // square caps add half a unit at each end. A stroke from (0,0) to (5,0)
                          // without its end goes from 0.5 to 4.5 and covers 0 to 5, five pixels.
                          const QPointF a = Centro(px.front()), b = Centro(px.back());
                          // A single pixel gives a line without length, so its unit square is
                          // filled instead.
                          if (a == b) {
                            pintor.fillRect(QRectF(px.front(), QSizeF(1, 1)), cor);
                            return;
                          }
                          pintor.setPen(QPen(cor, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
                          pintor.drawLine(a, b);
                        },
                        [&](const OpPixel& s) { pintor.fillRect(QRectF(s.ponto, QSizeF(1, 1)), cor); },
                        [&](const OpPoligono& s) {
                          pintor.setPen(QPen(cor, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
                          pintor.setBrush(cor);
                          // The half-unit shift puts the vertices on pixel centres, where the
                          // outline covers whole pixels.
                          pintor.drawPolygon(QPolygonF(s.contorno).translated(0.5, 0.5));
                          pintor.setBrush(Qt::NoBrush);
                        },
                        [&](const OpRetangulo& s) { pintor.fillRect(QRectF(s.area), cor); },
                        [&](const OpTexto& s) {
                          pintor.setFont(s.fonte);
                          pintor.setPen(cor);
                          pintor.drawText(QPointF(s.base), s.texto);
                        }},
                 c.op);
    }
    pintor.restore();
  };
  return desenho;
}

}  // namespace sopralis
