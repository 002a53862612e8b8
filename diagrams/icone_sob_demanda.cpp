/*
 * Wraps a function that returns an icon in a Qt icon engine, which puts off calling it until a
 * painting, a pixmap or a size is requested. Those requests all pass through one accessor, which
 * runs the function at the first and hands out the stored icon afterwards. The state is held by
 * shared pointer, so it lasts as long as the last clone.
 */
#include "diagrams/icone_sob_demanda.h"

#include <QIconEngine>
#include <QPainter>
#include <memory>
#include <utility>

namespace sopralis {

namespace {

class MotorSobDemanda final : public QIconEngine {
 public:
  struct Estado {
    std::function<QIcon()> cria;
    QIcon icone;
    bool feito = false;
  };

  explicit MotorSobDemanda(std::shared_ptr<Estado> estado) : estado_(std::move(estado)) {}

  // Copies of the icon share one built icon.
  QIconEngine* clone() const override { return new MotorSobDemanda(estado_); }

  // Known without building: buttons take their icon size from the style.
  bool isNull() override { return false; }

  void paint(QPainter* pintor, const QRect& area, QIcon::Mode modo, QIcon::State estado) override {
    Icone().paint(pintor, area, Qt::AlignCenter, modo, estado);
  }
  QPixmap pixmap(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado) override {
    return Icone().pixmap(tamanho, modo, estado);
  }
  QPixmap scaledPixmap(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado, qreal escala) override {
    return Icone().pixmap(tamanho, escala, modo, estado);
  }
  QSize actualSize(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado) override {
    return Icone().actualSize(tamanho, modo, estado);
  }
  QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override {
    return Icone().availableSizes(modo, estado);
  }

 private:
  // The flag, not the icon, records that the function has run, so a null result is not built
  // again.
  const QIcon& Icone() {
    if (!estado_->feito) {
      estado_->icone = estado_->cria();
      estado_->feito = true;
    }
    return estado_->icone;
  }

  std::shared_ptr<Estado> estado_;
};

}  // namespace

// The function runs later, so whatever it captures must still be valid then. QIcon takes ownership
// of the engine.
QIcon IconeSobDemanda(std::function<QIcon()> cria) {
  auto estado = std::make_shared<MotorSobDemanda::Estado>();
  estado->cria = std::move(cria);
  return QIcon(new MotorSobDemanda(std::move(estado)));
}

}  // namespace sopralis
