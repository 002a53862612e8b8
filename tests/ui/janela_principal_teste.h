#pragma once

// Drives the real main window by its controls' names, as a user would: the
// recorder answers every message box and modal window. The window's
// settings (the recent files) go to Qt's test folder, not the user's.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "support/dialogos_gravados.h"
#include "ui/sopralis_main.h"

namespace sopralis::teste {

// The settings in Qt's test folder, one file for each test program, so that
// tests running side by side do not share a list of recent files.
inline void ConfiguracaoDeTeste() {
  QStandardPaths::setTestModeEnabled(true);
  QCoreApplication::setOrganizationName(QFileInfo(QCoreApplication::applicationFilePath()).baseName());
}

// Janela is SopralisMain or a test subclass of it.
template <class Janela>
class DirigeJanela {
 public:
  explicit DirigeJanela(SopralisMain::Montagem montagem = SopralisMain::Montagem::Completa)
      : janela_((ConfiguracaoDeTeste(), std::make_unique<Janela>(dialogos, nullptr, montagem))) {
    janela_->show();
    (void)QTest::qWaitForWindowExposed(janela_.get());
  }

  Janela& janela() { return *janela_; }
  const Projeto& projeto() const { return janela_->projeto(); }

  template <class T = QWidget>
  T* controle(const char* nome) const {
    T* w = janela_->template findChild<T*>(QString::fromLatin1(nome));
    if (w == nullptr) qFatal("no control named %s", nome);
    return w;
  }
  QLineEdit* caixa(const char* nome) const { return controle<QLineEdit>(nome); }
  QString texto(const char* nome) const { return caixa(nome)->text(); }
  QString titulo(const char* nome) const { return controle<QGroupBox>(nome)->title(); }
  bool marcado(const char* nome) const { return controle<QRadioButton>(nome)->isChecked(); }
  bool habilitado(const char* nome) const { return controle(nome)->isEnabled(); }
  bool visivel(const char* nome) const { return controle(nome)->isVisible(); }

  // Replaces the box's text by typing, as the user does.
  void digita(const char* nome, const QString& novo) {
    QLineEdit* c = caixa(nome);
    c->selectAll();
    c->del();
    QTest::keyClicks(c, novo);
  }

  // A mouse click on a visible, enabled button; false when it cannot be
  // clicked (hidden page, disabled).
  bool clica(const char* nome) {
    auto* b = controle<QAbstractButton>(nome);
    if (!b->isVisible() || !b->isEnabled()) return false;
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    return true;
  }

  QTabWidget* abas() const { return controle<QTabWidget>("PageControl1"); }
  int paginaCorrente() const { return abas()->currentIndex() + 1; }
  bool abaVisivel(int n) const { return abas()->isTabVisible(n - 1); }
  void vaiParaAba(int n) { abas()->setCurrentIndex(n - 1); }

  DialogosGravados dialogos;

 private:
  std::unique_ptr<Janela> janela_;
};

using JanelaPrincipal = DirigeJanela<SopralisMain>;

// The example building of the wizard's walk-through: b 12, a 30, h 6,
// ß 10, p 5, zone A1 with 4 m² fixed, V0 35.
template <class Janela>
void DigitaGeometriaExemplo(DirigeJanela<Janela>& j) {
  j.digita("largura", QStringLiteral("12"));
  j.digita("compri", QStringLiteral("30"));
  j.digita("altura", QStringLiteral("6"));
  j.digita("angulo", QStringLiteral("10"));
  j.digita("d_portico", QStringLiteral("5"));
}

// From page 1 to page n of the example, by the buttons; false when a
// button on the way could not be clicked.
template <class Janela>
bool AvancaExemploAte(DirigeJanela<Janela>& j, int n) {
  DigitaGeometriaExemplo(j);
  if (!j.clica("Button3")) return false;
  j.digita("abertA1_F", QStringLiteral("4"));
  static const char* const kContinuar[] = {"SpeedButton1",  "SpeedButton2",  "SpeedButton4",  "VaiS3",
                                           "SpeedButton8",  "SpeedButton10", "SpeedButton13", "SpeedButton14",
                                           "SpeedButton26", "SpeedButton21", "ContinuaVedacoes"};
  for (int pagina = 1; pagina < n; ++pagina) {
    if (pagina == 2) j.digita("Vbasica", QStringLiteral("35"));
    if (pagina == 4 && !j.clica("Button2")) return false;
    if (!j.clica(kContinuar[pagina - 1])) return false;
  }
  return true;
}

}  // namespace sopralis::teste
