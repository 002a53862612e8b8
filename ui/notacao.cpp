/*
 * Shows a modal, read-only list of the symbols and their meanings. The constructor sets up only
 * the window; setVisible calls Monta before the first show, and Monta fills the text box from
 * TextoNotacao. Closing hides the dialog, so the controls remain for the next time.
 */
#include "ui/notacao.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "diagrams/fonte_comic.h"
#include "ui/glifos_janelas.h"
#include "ui/icone_sopralis.h"

namespace sopralis {

namespace {

// One entry per line of the box. Every line carries a trailing tab, which
// does not show; the blank line before the coefficients has none, the one
// after it is the tab alone.
QString TextoNotacao() {
  const QStringList linhas = {
      QStringLiteral("a -> maior dimensão da edificação\t"),
      QStringLiteral("a1 -> dimensão correspondente a face A1 e B1 da edificação\t"),
      QStringLiteral("a2 -> dimensão correspondente a face A2 e B2 da edificação\t"),
      QStringLiteral("b -> menor dimensão da edificação\t"),
      QStringLiteral("b1 -> dimensão correspondente a face C e D da edificação\t"),
      QStringLiteral("d -> altura do taludes ou morros para cálculo de S1\t"),
      QStringLiteral("h -> altura até o beiral da edificação\t"),
      QStringLiteral("h1 -> altura da cobertura da edificação\t"),
      QStringLiteral("p -> distância entre pórticos\t"),
      QStringLiteral("q -> pressão dinâmica do vento\t"),
      QStringLiteral("q1 -> carga do vento sobre a cobertura\t"),
      QStringLiteral("q2 -> carga do vento sobre a cobertura\t"),
      QStringLiteral("q3 -> carga do vento sobre as paredes da edificação\t"),
      QStringLiteral("q4 -> carga do vento sobre as paredes da edificação\t"),
      QStringLiteral("z -> altura pressão do vento para cálculo de S1 para taludes ou morros\t"),
      QStringLiteral("ß -> ângulo de inclinação da cobertura\t"),
      QStringLiteral("Ø -> ângulo de inclinação do taludes ou morros para cálculo de S1\t"),
      QString(),
      QStringLiteral("\t"),
      QStringLiteral("Cpe -> coeficiente de pressão externo\t"),
      QStringLiteral("Cpi -> coeficiente de pressão interno\t"),
      QStringLiteral("S1 -> fator topográfico\t"),
      QStringLiteral("S2 -> fator de rugosidade\t"),
      QStringLiteral("S3 -> fator estátistico\t"),
      QStringLiteral("Vk -> velocidade caracteristica do vento para cálculo\t"),
      QStringLiteral("Vo -> velocidade básica do vento\t"),
  };
  // Newlines go between entries only, so the last line ends with its tab and no empty line follows
  // it.
  return linhas.join(QLatin1Char('\n'));
}

}  // namespace

// With these hints the window has a title but asks for no close button; "Fechar" and Escape, which
// QDialog handles, close it.
TNota::TNota(QWidget* pai) : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("Notacao"));
  setWindowTitle(QStringLiteral("Notações"));
  setWindowIcon(IconeSopralis());
  setModal(true);
  setFixedSize(536, 348);
  // The fixed size must be set first, since rect() is used here. On a free area of 1920 by 1040 at
  // the origin the centres are (959, 519) and (267, 173), so the window goes to (692, 346). With
  // no screen it is left unplaced.
  if (const QScreen* tela = QGuiApplication::primaryScreen())
    move(tela->availableGeometry().center() - rect().center());
}

void TNota::setVisible(bool visivel) {
  // Before Qt shows the children, so that the new ones show with the window.
  if (visivel) Monta();
  QDialog::setVisible(visivel);
}

void TNota::Monta() {
  // Label1 doubles as the mark that the controls exist, so repeated shows build nothing twice.
  if (Label1 != nullptr) return;
  Label1 = new QLabel(QStringLiteral("Notações"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(FonteComicPixels(13));
  Label1->setGeometry(24, 6, 200, 18);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setFont(FonteComicPixels(12));
  Memo1->setGeometry(24, 26, 487, 286);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setPlainText(TextoNotacao());
  // setReadOnly replaces the interaction flags, so it must come before they are set below.
  Memo1->setReadOnly(true);
  // Read-only, but the reader may still select and copy a line.
  Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  BitBtn1 = new QPushButton(GlifoFechar(), QStringLiteral("Fechar"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  // Centred by hand: (536 - 90) / 2 = 223. The 536 repeats the fixed width from the constructor,
  // and both must change together.
  BitBtn1->setGeometry((536 - 90) / 2, 316, 90, 27);
  // Enter presses this button.
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &TNota::BitBtn1Click);
}

// Ends exec() and hides the window; the object stays alive with its controls.
void TNota::BitBtn1Click() { accept(); }

}  // namespace sopralis
