/*
 * Copies the application's tooltip colours into a widget's own palette, and builds a hidden label
 * coloured that way.
 */
#include "report/aviso_desatualizado.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>

namespace sopralis {

void PintaAviso(QWidget* aviso) {
  QPalette paleta = aviso->palette();
  // Read once per call: after a theme change the widget keeps the old colours until painted again.
  const QPalette padrao = QApplication::palette();
  for (const auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    paleta.setColor(grupo, QPalette::Window, padrao.color(grupo, QPalette::ToolTipBase));
    paleta.setColor(grupo, QPalette::WindowText, padrao.color(grupo, QPalette::ToolTipText));
  }
  aviso->setPalette(paleta);
  aviso->setAutoFillBackground(true);
}

QLabel* FaixaDesatualizada(const QString& texto, QWidget* pai) {
  auto* faixa = new QLabel(texto, pai);
  faixa->setObjectName(QStringLiteral("AvisoDesatualizada"));
  faixa->setTextFormat(Qt::PlainText);
  faixa->setFrameShape(QFrame::Box);
  faixa->setMargin(2);
  faixa->setIndent(4);
  PintaAviso(faixa);
  // Hidden explicitly, so showing the parent later does not show the banner too.
  faixa->hide();
  return faixa;
}

}  // namespace sopralis
