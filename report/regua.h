#pragma once

// The ruler above the report editor: a lowered panel with the line RulerLine
// and three markers that the user drags to set the paragraph indents
// (FirstInd first line, LeftInd the other lines, RightInd the right edge).
// The arithmetic between indents in points and marker positions in pixels
// is kept in plain functions so it can be checked without a window.

#include <QFrame>

class QMouseEvent;
class QTextBlockFormat;
class QPaintEvent;

namespace sopralis {

// Paragraph indents as the report window handles them, in points: the first
// line starts at `primeira`, the other lines at `primeira + esquerda`, and
// the text ends `direita` before the right edge.
struct RecuosParagrafo {
  double primeira = 0;
  double esquerda = 0;
  double direita = 0;
  bool operator==(const RecuosParagrafo&) const = default;
};

// The indents live in the document as QTextBlockFormat margins, in the
// document's pixels at 96 dpi (1 pt = 4/3 px): leftMargin is where the lines
// after the first start, textIndent the first line's offset from there (the
// RTF \li and \fi, 1 px = 15 twips), rightMargin the right indent. No edge
// lies left of the page's text area or beyond its right side.
RecuosParagrafo RecuosDoBloco(const QTextBlockFormat& formato);
void AplicaRecuos(const RecuosParagrafo& recuos, QTextBlockFormat& formato);

namespace regua {

inline constexpr int Calha = 6;  // gutter of the editor, pixels
inline constexpr double PixelsPorPonto = 4.0 / 3.0;
inline constexpr double PontosPorPixel = 0.75;
inline constexpr int LarguraMarcadorEsquerdo = 10;  // FirstInd and LeftInd
inline constexpr int LarguraMarcadorDireito = 9;    // RightInd
inline constexpr int InicioLinha = 4;               // left edge of RulerLine

// Truncation towards zero. A product such as 24 px × 0.75 may land a hair
// below a whole number in binary floating point; that hair is not allowed to
// drop a whole point or pixel.
int Trunc(double x);

// Left edges of the markers for the given indents (points).
int PosicaoPrimeira(const RecuosParagrafo& r);
int PosicaoEsquerda(const RecuosParagrafo& r);
int PosicaoDireita(const RecuosParagrafo& r, int larguraRegua);

// Indents read back from a released marker: its left edge and half its width.
double PrimeiraDoMarcador(int esquerdaMarcador, int deslocArrasto);
double EsquerdaDoMarcador(int esquerdaMarcador, int deslocArrasto, double primeira);
double DireitaDoMarcador(int esquerdaMarcador, int deslocArrasto, int larguraRegua);

// RulerLine's width for a ruler of the given width.
int LarguraLinha(int larguraRegua);

}  // namespace regua

// One marker: a small triangle drawn by hand. Presses, moves and releases
// are passed to the window, which owns the dragging state.
class MarcadorRegua final : public QWidget {
  Q_OBJECT
 public:
  enum class Ponta { ParaBaixo, ParaCima };
  MarcadorRegua(const QString& nome, Ponta ponta, int largura, QWidget* pai);

 signals:
  void Pressionado(int x);
  void Movido(int x);
  void Solto(int x);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  Ponta ponta_;
};

class Regua final : public QFrame {
  Q_OBJECT
 public:
  explicit Regua(QWidget* pai);

  MarcadorRegua* FirstInd() const { return firstInd_; }
  MarcadorRegua* LeftInd() const { return leftInd_; }
  MarcadorRegua* RightInd() const { return rightInd_; }
  QFrame* RulerLine() const { return rulerLine_; }

  // Places the three markers for the given indents; a resize of the ruler
  // places them again for the same indents (the right one follows the width).
  void PosicionaMarcadores(const RecuosParagrafo& r);

  void RulerResize();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  MarcadorRegua* firstInd_;
  MarcadorRegua* leftInd_;
  MarcadorRegua* rightInd_;
  QFrame* rulerLine_;
  RecuosParagrafo recuos_;
};

}  // namespace sopralis
