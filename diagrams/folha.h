#pragma once

// A diagram picture that remembers how it was drawn. Every stroke, dot,
// filled shape and lettering is painted pixel by pixel on the picture, as
// the window shows it, and kept in order as a command; the commands give
// the same picture as a vector drawing, for the PDF and the printer.
//
// A Folha is a QImage: the window shows it, the clipboard copies it, tests
// read its pixels. Anything painted on it other than through these
// operations is not in its drawing, so the diagram code paints only
// through them (tracado.h, prancheta.h, escreve_valor.h).

#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <variant>

#include "diagrams/desenho_vetorial.h"

namespace sopralis {

class Folha : public QImage {
 public:
  // A null picture with no drawing.
  Folha() = default;
  // A white sheet whose drawing starts empty.
  Folha(int largura, int altura);
  // A picture drawn elsewhere; it has a drawing only when one is given.
  explicit Folha(const QImage& imagem, DesenhoVetorial desenho = {});

  // The pixels of PixelsDoTraco (de, ate), the end left out.
  void Segmento(QPoint de, QPoint ate, QRgb cor);
  // The same with the end pixel painted too.
  void Linha(QPoint de, QPoint ate, QRgb cor);
  // One pixel, when inside the picture.
  void Pixel(QPoint ponto, QRgb cor);
  // A polygon filled and outlined in one colour, without antialiasing.
  void Poligono(const QPolygon& contorno, QRgb cor);
  // A rectangle filled in one colour.
  void Retangulo(const QRect& area, QRgb cor);
  // Lettering in one colour with its baseline starting at `base`, in a
  // font without antialiasing.
  void Texto(QPoint base, const QString& texto, const QFont& fonte, QRgb cor);

  // The picture as a vector drawing: the commands in their order, a
  // stroke painted white over an identical black one taking both away.
  // None for a picture drawn elsewhere without one.
  DesenhoVetorial Vetorial() const;

  // The commands painted again, pixel by pixel, on a white sheet of the
  // same size: the picture itself when every pixel on it was drawn
  // through them. A null image for a picture that has no commands.
  QImage Reproduz() const;

 private:
  struct OpSegmento {
    QPoint de, ate;
    bool comPonta;  // Linha: the end pixel too
  };
  struct OpPixel {
    QPoint ponto;
  };
  struct OpPoligono {
    QPolygon contorno;
  };
  struct OpRetangulo {
    QRect area;
  };
  struct OpTexto {
    QPoint base;
    QString texto;
    QFont fonte;
  };
  struct Comando {
    std::variant<OpSegmento, OpPixel, OpPoligono, OpRetangulo, OpTexto> op;
    QRgb cor;
  };

  static void PintaPixels(QImage& imagem, const Comando& c);
  // Paints the command here and keeps it in the drawing.
  void Desenha(Comando c);

  bool registrada_ = false;
  QList<Comando> comandos_;
  DesenhoVetorial externo_;
};

}  // namespace sopralis
