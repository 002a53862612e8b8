#include "ui/ajuda_sl.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>
#include <QToolButton>

#include "engine/versao.h"
#include "ui/glifos_janelas.h"
#include "ui/icone_sopralis.h"
#include "ui/slides_ajuda.h"

namespace sopralis {

namespace {

// Client area for an outer size of 785 x 480 with the usual window frame.
constexpr int kLarguraCliente = 777;
constexpr int kAlturaCliente = 446;

// One slide, drawn at the screen's density the first time it is painted
// there and kept until the density changes.
class QuadroSlide final : public QWidget {
 public:
  QuadroSlide(int numero, QWidget* pai) : QWidget(pai), numero_(numero) {
    setObjectName(QStringLiteral("Slide%1").arg(numero));
    setGeometry(16, 16, kLarguraSlide, kAlturaSlide);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const qreal razao = devicePixelRatioF();
    if (imagem_.isNull() || !qFuzzyCompare(imagem_.devicePixelRatio(), razao))
      imagem_ = ImagemSlideAjuda(numero_, razao);
    QPainter pintor(this);
    pintor.drawImage(0, 0, imagem_);
  }

 private:
  int numero_;
  QImage imagem_;
};

QToolButton* Botao(QWidget* pai, const char* nome, const QString& texto, const QIcon& glifo,
                   Qt::ToolButtonStyle estilo, int x, int y) {
  auto* botao = new QToolButton(pai);
  botao->setObjectName(QString::fromLatin1(nome));
  botao->setText(texto);
  botao->setIcon(glifo);
  botao->setIconSize(estilo == Qt::ToolButtonTextUnderIcon ? QSize(18, 18) : QSize(24, 24));
  botao->setToolButtonStyle(estilo);
  botao->setGeometry(x, y, 121, 41);
  botao->setFocusPolicy(Qt::StrongFocus);
  return botao;
}

}  // namespace

TAjuda::TAjuda(QWidget* pai) : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("AjudaSL"));
  setWindowTitle(QStringLiteral("Ajuda do Sopralis ") + QString::fromLatin1(VersaoSopralis()));
  setWindowIcon(IconeSopralis());
  setModal(false);
  setFixedSize(kLarguraCliente, kAlturaCliente);
  move(200, 116);
  // Around the slides, the theme's window colour; the slides are pictures
  // and keep their own.
  setAutoFillBackground(true);
}

void TAjuda::setVisible(bool visivel) {
  // Before Qt shows the children, so that the new ones show with the window.
  if (visivel) Monta();
  QDialog::setVisible(visivel);
}

void TAjuda::Monta() {
  if (SpeedButton1 != nullptr) return;
  for (int i = 0; i < 5; ++i) Slides[i] = new QuadroSlide(i + 1, this);

  const int y = 16 + kAlturaSlide + 9;
  SpeedButton1 = Botao(this, "SpeedButton1", QStringLiteral("Slide Anterior"), GlifoSetaEsquerda(),
                       Qt::ToolButtonTextBesideIcon, 16, y);
  SpeedButton3 = Botao(this, "SpeedButton3", QStringLiteral("Sair da AJuda"), GlifoSaida(),
                       Qt::ToolButtonTextUnderIcon, (kLarguraCliente - 121) / 2, y);
  SpeedButton2 = Botao(this, "SpeedButton2", QStringLiteral("Slide Próximo"), GlifoSetaDireita(),
                       Qt::ToolButtonTextBesideIcon, kLarguraCliente - 16 - 121, y);
  // The glyph goes to the right of the caption.
  SpeedButton2->setLayoutDirection(Qt::RightToLeft);

  connect(SpeedButton1, &QToolButton::clicked, this, &TAjuda::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TAjuda::SpeedButton2Click);
  connect(SpeedButton3, &QToolButton::clicked, this, &TAjuda::SpeedButton3Click);

  MostraSlide();
}

void TAjuda::MostraSlide() {
  if (slideAtual_ < 1 || slideAtual_ > 5 || Slides[0] == nullptr) return;
  for (int i = 0; i < 5; ++i) Slides[i]->setVisible(i + 1 == slideAtual_);
}

void TAjuda::SpeedButton2Click() {
  slideAtual_ = qMin(slideAtual_ + 1, 5);
  MostraSlide();
}

void TAjuda::SpeedButton1Click() {
  slideAtual_ = qMax(slideAtual_ - 1, 1);
  MostraSlide();
}

void TAjuda::SpeedButton3Click() { hide(); }

void TAjuda::FormActivate() {
  // Coming back from the main window: the reader carries on where he was.
  // Only the picture is refreshed from the number, so the two cannot part.
  MostraSlide();
}

bool TAjuda::event(QEvent* evento) {
  if (evento->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(evento);
}

void TAjuda::showEvent(QShowEvent* evento) {
  // A spontaneous show is the window system restoring the window; only an
  // opening by the program starts the slides again.
  if (!evento->spontaneous()) {
    slideAtual_ = 1;
    MostraSlide();
  }
  QDialog::showEvent(evento);
}

}  // namespace sopralis
