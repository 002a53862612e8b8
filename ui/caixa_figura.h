#pragma once

// The picture control of a page: shows one picture owned by the main window
// unscaled at its top-left corner; a control smaller than its picture shows
// the picture's top-left part. It shows the picture's current pixels, so a
// drawing step only needs to repaint it. On a high-density screen the
// picture is scaled as a whole.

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

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  mutable const QImage* figura_;
  std::function<const QImage&()> fonte_;
};

}  // namespace sopralis
