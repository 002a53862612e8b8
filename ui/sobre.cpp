/*
 * Builds a fixed-size modal box that shows the program's name, version and about text. The
 * constructor sets only the window itself, so creating the box costs little. Showing it goes
 * through setVisible, which calls Monta to create the controls, and then showEvent, which fills in
 * the two pictures. Each stage has its own guard, so later showings reuse what the first one made.
 */
#include "ui/sobre.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "engine/versao.h"
#include "ui/icone_sopralis.h"

namespace sopralis {

namespace {

// The about text, one entry per line. The line ending in "telhado a " keeps
// its trailing blank.
const QStringList& LinhasSobre() {
  // Built on the first call and kept. Monta joins the entries with line breaks, so an empty
  // QString() becomes a blank line.
  static const QStringList linhas = {
      QStringLiteral("Versão ") + QString::fromLatin1(VersaoSopralis()),
      QString(),
      QStringLiteral("Programa para cálculo de esforço"),
      QStringLiteral("devido ao vento de edificações"),
      QStringLiteral("com planta retangular e telhado a "),
      QStringLiteral("duas águas, segundo NBR 6123/1988"),
      QStringLiteral("Projeto Sopralis — software livre"),
      QString(),
      QStringLiteral("Equipe do Projeto Sopralis"),
      QString(),
      QStringLiteral("Distribuição livre, sem garantia"),
      QStringLiteral("Para engenheiros de estruturas"),
  };
  return linhas;
}

}  // namespace

TSobreSL::TSobreSL(QWidget* pai) : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("sobre"));
  setWindowTitle(QStringLiteral("Sobre"));
  setWindowIcon(IconeSopralis());
  setModal(true);
  setFixedSize(349, 332);
  // Centres the box by its client area, without the title bar. With an available area of 1920 x
  // 1040 at the origin, the centres are (959, 519) and (174, 165), so the box goes to (785, 354).
  if (const QScreen* tela = QGuiApplication::primaryScreen())
    move(tela->availableGeometry().center() - rect().center());
}

void TSobreSL::setVisible(bool visivel) {
  // Before Qt shows the children, so that the new ones show with the box.
  if (visivel) Monta();
  QDialog::setVisible(visivel);
}

void TSobreSL::Monta() {
  // Panel1 doubles as the "already built" mark, so a call to Monta() before the first showing is
  // harmless.
  if (Panel1 != nullptr) return;
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setLineWidth(2);
  // Leaves 8 pixels on each side: 8 + 333 + 8 = 349, the width of the box. The positions are
  // absolute, so a change to setFixedSize must be carried through here and to the button.
  Panel1->setGeometry(8, 8, 333, 280);

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setGeometry(14, 12, 35, 33);
  ProgramIcon->setScaledContents(true);

  ProductName = new QLabel(QStringLiteral("SOPRALIS"), Panel1);
  ProductName->setObjectName(QStringLiteral("ProductName"));
  QFont nome(QStringLiteral("Liberation Sans"));
  nome.setPixelSize(24);
  nome.setBold(true);
  nome.setItalic(true);
  ProductName->setFont(nome);
  ProductName->setGeometry(60, 12, 260, 33);
  ProductName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  Logo = new QLabel(Panel1);
  Logo->setObjectName(QStringLiteral("Logo"));
  Logo->setGeometry(14, 66, 90, 95);

  Memo1 = new QTextEdit(Panel1);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(112, 62, 207, 204);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With wrapping and both scroll bars off, a line wider than the control is cut; new text must
  // fit its 207 x 204 pixels.
  Memo1->setLineWrapMode(QTextEdit::NoWrap);
  QFont texto(QStringLiteral("Liberation Sans"));
  texto.setPixelSize(11);
  Memo1->setFont(texto);
  // The text lies on the panel's own face, in the theme's colours: every
  // colour group, so that a high-contrast theme keeps its pair.
  QPalette face = Memo1->palette();
  for (const auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    face.setColor(grupo, QPalette::Base, Panel1->palette().color(grupo, QPalette::Window));
    face.setColor(grupo, QPalette::Text, Panel1->palette().color(grupo, QPalette::WindowText));
  }
  Memo1->setPalette(face);
  Memo1->setPlainText(LinhasSobre().join(QLatin1Char('\n')));
  // Alignment belongs to each text block, and setPlainText replaces the blocks, so the centring
  // has to come after it and cover the whole document.
  QTextCursor cursor(Memo1->document());
  cursor.select(QTextCursor::Document);
  QTextBlockFormat centrado;
  centrado.setAlignment(Qt::AlignHCenter);
  cursor.mergeBlockFormat(centrado);
  Memo1->setReadOnly(true);

  OKButton = new QPushButton(QStringLiteral("Ok"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  // Centred in the box's width: (349 - 75) / 2 = 137.
  OKButton->setGeometry((349 - 75) / 2, 296, 75, 27);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &TSobreSL::OKButtonClick);
}

void TSobreSL::showEvent(QShowEvent* evento) {
  // The labels exist by now because setVisible ran Monta first. The logo keeps the pixel ratio of
  // this first showing.
  if (!figurasProntas_) {
    ProgramIcon->setPixmap(windowIcon().pixmap(QSize(64, 64)));
    Logo->setPixmap(QPixmap::fromImage(ImagemLogoProjeto(90, 95, devicePixelRatioF())));
    figurasProntas_ = true;
  }
  QDialog::showEvent(evento);
}

void TSobreSL::OKButtonClick() { accept(); }

}  // namespace sopralis
