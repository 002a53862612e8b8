#pragma once

// The picture control of a page: shows one picture owned by the main window,
// as large as the control allows with its proportions kept, centred
// across the top. At the
// control's design size it shows the picture unscaled at its top-left corner
// (of a picture larger than that, its top-left part). It shows the picture's
// current pixels, so a drawing step only needs to repaint it. In a layout it
// asks for its design size and may grow, or shrink to half of it.

#include <QImage>
#include <QWidget>
#include <functional>

namespace sopralis {

class CaixaFigura : public QWidget {
  Q_OBJECT

 public:
  // The picture must outlive the control (both live as long as the window).
  CaixaFigura(QWidget* pai, const char* nome, const QImage* figura, int x, int y, int largura, int altura);
  // A picture made when it is first needed (painted or asked for), by `fonte`.
  CaixaFigura(QWidget* pai, const char* nome, std::function<const QImage&()> fonte, int x, int y, int largura,
              int altura);

  const QImage& figura() const;

  QSize sizeHint() const override { return tamanho_; }
  QSize minimumSizeHint() const override { return tamanho_ / 2; }
  // Where the picture stands inside the control.
  QRect AreaDaFigura() const;

 protected:
  void paintEvent(QPaintEvent* evento) override;
  // No taller than its width shows the picture: a layout's spare height
  // goes below it, and what stands under the picture stays under it.
  void resizeEvent(QResizeEvent* evento) override;

 private:
  mutable const QImage* figura_;
  std::function<const QImage&()> fonte_;
  QSize tamanho_;
};

}  // namespace sopralis
