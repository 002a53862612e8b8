// The main window on real screens: it opens inside the screen, resizes,
// maximises and restores, its pictures grow with it, every control of every
// page can be brought into view (scrolling the page where needed), and its
// size and position are kept from one run to the next. Run on the default
// offscreen screen, on a 1366 x 768 screen at 125 % and on a 2560 x 1600
// screen at 200 % (the screens and scale factors are given by CTest).
// Layer: main window, offscreen.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "janela_principal_teste.h"
#include "ui/caixa_figura.h"

using namespace sopralis;
using namespace sopralis::teste;

namespace {

// The controls the user works with, on page n, as shown there.
QList<QWidget*> ControlesDaPagina(QTabWidget& abas, int n) {
  QList<QWidget*> controles;
  QWidget* pagina = abas.widget(n - 1);
  for (QWidget* w : pagina->findChildren<QWidget*>()) {
    const bool controle =
        qobject_cast<QAbstractButton*>(w) != nullptr || qobject_cast<QLineEdit*>(w) != nullptr ||
        qobject_cast<CaixaFigura*>(w) != nullptr || qobject_cast<QTableWidget*>(w) != nullptr;
    if (controle && !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")) &&
        w->isVisibleTo(pagina))
      controles << w;
  }
  return controles;
}

// The part of `w` that the window shows, in the window's coordinates.
QRect Visivel(QWidget* w, QWidget* janela) {
  QRect area(w->mapTo(janela, QPoint(0, 0)), w->size());
  for (QWidget* p = w->parentWidget(); p != nullptr && p != janela; p = p->parentWidget())
    area &= QRect(p->mapTo(janela, QPoint(0, 0)), p->size());
  return area & janela->rect();
}

// The window's title bar on the screen and its client area inside the
// screen, but for the thin side and bottom borders of its frame.
bool DentroDaTela(const QWidget& janela) {
  const QRect area = janela.screen()->availableGeometry();
  const QRect moldura = janela.frameGeometry();
  const QRect cliente = janela.geometry();
  const QMargins bordas(cliente.left() - moldura.left(), 0, moldura.right() - cliente.right(),
                        moldura.bottom() - cliente.bottom());
  return area.contains(moldura.topLeft()) && area.marginsAdded(bordas).contains(cliente);
}

}  // namespace

class JanelaNaTela : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Sopralis"));
    QLocale::setDefault(QLocale::c());
  }
  void abreDentroDaTela();
  void redimensionaMaximizaERestaura();
  void todoControleAoAlcance();
  void lembraTamanhoEPosicao();
};

void JanelaNaTela::abreDentroDaTela() {
  JanelaPrincipal j;
  const QRect area = j.janela().screen()->availableGeometry();
  QVERIFY2(DentroDaTela(j.janela()), qPrintable(QStringLiteral("%1x%2 na tela %3x%4")
                                                    .arg(j.janela().frameGeometry().width())
                                                    .arg(j.janela().frameGeometry().height())
                                                    .arg(area.width())
                                                    .arg(area.height())));
  // Where the screen allows it, at the size the pages are drawn for.
  if (area.width() >= 900 && area.height() >= 700) QCOMPARE(j.janela().size(), SopralisMain::TamanhoInicial);
}

void JanelaNaTela::redimensionaMaximizaERestaura() {
  JanelaPrincipal j;
  j.janela().MostraTodasAsPaginas();
  const QSize inicial = j.janela().size();
  j.janela().resize(inicial - QSize(100, 80));
  QTRY_COMPARE(j.janela().size(), inicial - QSize(100, 80));

  j.janela().showMaximized();
  QTRY_VERIFY(j.janela().isMaximized());
  const QRect area = j.janela().screen()->availableGeometry();
  QTRY_VERIFY(j.janela().width() > inicial.width() - 100);
  QVERIFY(area.contains(j.janela().geometry()));
  // On a larger window the diagrams grow, keeping their proportions.
  j.vaiParaAba(6);
  auto* figura = j.controle<CaixaFigura>("Cpe_P_0");
  QTRY_VERIFY(figura->size() != QSize(270, 386));
  const QRect desenho = figura->AreaDaFigura();
  if (area.height() > 800) QVERIFY(desenho.height() > 386);
  QVERIFY(qAbs(desenho.width() * 390 - desenho.height() * 270) <= 390);

  j.janela().showNormal();
  QTRY_VERIFY(!j.janela().isMaximized());
  QTRY_COMPARE(j.janela().size(), inicial - QSize(100, 80));
}

// Every control of every page lies inside the window, or comes into it when
// its page is scrolled to it, at the opening size and at a small one.
void JanelaNaTela::todoControleAoAlcance() {
  JanelaPrincipal j;
  j.janela().MostraTodasAsPaginas();
  for (const QSize tamanho : {j.janela().size(), QSize(640, 440)}) {
    j.janela().resize(tamanho);
    QTRY_COMPARE(j.janela().size(), tamanho);
    for (const char* nome :
         {"SpeedButton33", "SalvaArquivo", "Recalcular", "SpeedButton30", "SpeedButton24"}) {
      QWidget* botao = j.controle(nome);
      QVERIFY2(Visivel(botao, &j.janela()).size() == botao->size(), nome);
    }
    for (int n = 1; n <= SopralisMain::NumPaginas; ++n) {
      j.vaiParaAba(n);
      QApplication::processEvents();
      auto* rolagem = j.abas()->widget(n - 1)->findChild<QScrollArea*>(QStringLiteral("RolagemPagina"),
                                                                       Qt::FindDirectChildrenOnly);
      QVERIFY(rolagem != nullptr);
      for (QWidget* w : ControlesDaPagina(*j.abas(), n)) {
        rolagem->ensureWidgetVisible(w);
        QApplication::processEvents();
        const QSize visivel = Visivel(w, &j.janela()).size();

        // A picture larger than the view shows as much as the view holds.
        const QSize esperado = w->size().boundedTo(rolagem->viewport()->size());
        QVERIFY2(visivel == esperado, qPrintable(QStringLiteral("página %1, %2 em %3x%4: %5x%6 à vista")
                                                     .arg(n)
                                                     .arg(w->objectName())
                                                     .arg(tamanho.width())
                                                     .arg(tamanho.height())
                                                     .arg(visivel.width())
                                                     .arg(visivel.height())));
      }
    }
  }
}

void JanelaNaTela::lembraTamanhoEPosicao() {
  QTemporaryDir pasta;
  QSettings configuracoes(pasta.filePath(QStringLiteral("sopralis.ini")), QSettings::IniFormat);
  QRect guardada;
  {
    JanelaPrincipal j;
    j.janela().LembraGeometria(&configuracoes);
    j.janela().setGeometry(QRect(QPoint(40, 30), SopralisMain::TamanhoInicial - QSize(60, 50)));
    QTRY_COMPARE(j.janela().size(), SopralisMain::TamanhoInicial - QSize(60, 50));
    guardada = j.janela().geometry();
    QVERIFY(j.janela().close());
  }
  QVERIFY(configuracoes.contains(QStringLiteral("janela/geometria")));
  JanelaPrincipal outra;
  outra.janela().LembraGeometria(&configuracoes);
  QTRY_COMPARE(outra.janela().geometry(), guardada);

  // Nothing kept: centred at the opening size, as far as the screen allows.
  QSettings vazias(pasta.filePath(QStringLiteral("vazias.ini")), QSettings::IniFormat);
  JanelaPrincipal nova;
  nova.janela().LembraGeometria(&vazias);
  QVERIFY(DentroDaTela(nova.janela()));
}

QTEST_MAIN(JanelaNaTela)
#include "janela_na_tela_test.moc"
