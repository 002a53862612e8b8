// The main window on real screens: it opens inside the screen, resizes,
// maximises and restores, its pictures grow with it, every control of every
// page can be brought into view (scrolling the page where needed), and its
// size and position are kept from one run to the next. Run on the default
// offscreen screen, on a 1366 x 768 screen at 125 % and on a 2560 x 1600
// screen at 200 % (the screens and scale factors are given by CTest). The
// help window and the about box take a high-contrast palette as the pages
// do.
// Layer: main window, offscreen.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>
#include <cstdlib>

#include "janela_principal_teste.h"
#include "ui/ajuda_sl.h"
#include "ui/caixa_figura.h"
#include "ui/sobre.h"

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

// How many pixels of `area` in `imagem` stand far in lightness from the
// area's top-left pixel, its background.
int PixelsContrastantes(const QImage& imagem, const QRect& area) {
  const int fundo = qGray(imagem.pixel(area.topLeft()));
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (std::abs(qGray(imagem.pixel(x, y)) - fundo) > 120) ++n;
  return n;
}

// A high-contrast theme whose buttons are drawn dark on a light window:
// a caption in the button text colour shows only on the button colour.
QPalette PaletaAltoContraste() {
  QPalette paleta(Qt::black, Qt::white);
  for (const auto grupo : {QPalette::Active, QPalette::Inactive}) {
    paleta.setColor(grupo, QPalette::Window, Qt::white);
    paleta.setColor(grupo, QPalette::WindowText, Qt::black);
    paleta.setColor(grupo, QPalette::Base, Qt::white);
    paleta.setColor(grupo, QPalette::Text, Qt::black);
    paleta.setColor(grupo, QPalette::Button, Qt::black);
    paleta.setColor(grupo, QPalette::ButtonText, Qt::white);
  }
  paleta.setColor(QPalette::Disabled, QPalette::Window, Qt::white);
  paleta.setColor(QPalette::Disabled, QPalette::Base, QColor(0x60, 0x60, 0x60));
  paleta.setColor(QPalette::Disabled, QPalette::Button, QColor(0x60, 0x60, 0x60));
  paleta.setColor(QPalette::Disabled, QPalette::Text, Qt::white);
  paleta.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::white);
  return paleta;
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
  void altoContraste();
  void altoContrasteNaAjudaENoSobre();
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

// Under a high-contrast palette the toolbar captions and the tab texts
// stand out from what is behind them, and a disabled box does not look
// like an enabled one.
void JanelaNaTela::altoContraste() {
  const QPalette antes = QApplication::palette();
  QApplication::setPalette(PaletaAltoContraste());
  {
    JanelaPrincipal j;
    j.janela().MostraTodasAsPaginas();
    QApplication::processEvents();
    for (const char* nome : {"SpeedButton33", "Recalcular", "SpeedButton29"}) {
      QWidget* botao = j.controle(nome);
      // The bar as drawn, with what stands behind the button.
      const QImage imagem = j.controle("ToolBar1")->grab().toImage();
      const qreal dpr = imagem.devicePixelRatio();
      const QRect r = botao->geometry().adjusted(botao->width() / 3, 2, -2, -2);
      // The caption, right of the glyph.
      const QRect legenda(QPoint(qRound(r.left() * dpr), qRound(r.top() * dpr)),
                          QPoint(qRound(r.right() * dpr), qRound(r.bottom() * dpr)));
      QVERIFY2(PixelsContrastantes(imagem, legenda) > 15, nome);
    }
    // A text of the first page, on the page as the window draws it.
    {
      QWidget* nota = j.controle("notaMoveis");
      QWidget* pagina = &j.janela();  // as drawn over the tab's pane
      const QImage imagem = pagina->grab().toImage();
      const qreal dpr = imagem.devicePixelRatio();
      const QRect r(nota->mapTo(pagina, QPoint(0, 0)), nota->size());
      const QRect pixels(QPoint(qRound(r.left() * dpr), qRound(r.top() * dpr)),
                         QPoint(qRound(r.right() * dpr), qRound(r.bottom() * dpr)));
      QVERIFY(PixelsContrastantes(imagem, pixels) > 15);
    }
    QTabBar* barra = j.abas()->tabBar();
    const QImage abas = barra->grab().toImage();
    const qreal escala = abas.devicePixelRatio();
    for (int aba : {0, 1, 5}) {
      j.vaiParaAba(aba == 0 ? 2 : 1);
      const QImage imagem = barra->grab().toImage();
      const QRect r = barra->tabRect(aba).adjusted(3, 4, -3, -2);
      const QRect pixels(QPoint(qRound(r.left() * escala), qRound(r.top() * escala)),
                         QPoint(qRound(r.right() * escala), qRound(r.bottom() * escala)));
      QVERIFY2(PixelsContrastantes(imagem, pixels) > 15, qPrintable(barra->tabText(aba)));
    }

    // The slope boxes of "Fator S1", disabled until that option is chosen,
    // beside the enabled S1 box of the same colour.
    j.vaiParaAba(3);
    QApplication::processEvents();
    const auto centro = [escala](QLineEdit* caixa) {
      return caixa->grab().toImage().pixelColor(qRound(caixa->width() / 2 * escala),
                                                qRound(caixa->height() / 2 * escala));
    };
    QVERIFY(!j.habilitado("anguloTM") && j.habilitado("valorS1"));
    QVERIFY2(centro(j.caixa("anguloTM")) != centro(j.caixa("valorS1")), "anguloTM");
  }
  QApplication::setPalette(antes);
}

// The help window and the about box under the same palette: what lies
// behind their slides, buttons and text is the theme's window colour, and
// what is written on it stands out. The slides, the icon and the logo are
// pictures and keep their own colours.
void JanelaNaTela::altoContrasteNaAjudaENoSobre() {
  const QPalette antes = QApplication::palette();
  QApplication::setPalette(PaletaAltoContraste());
  const QColor janela = QApplication::palette().color(QPalette::Window);
  const auto pixels = [](const QImage& imagem, const QRect& r) {
    const qreal dpr = imagem.devicePixelRatio();
    return QRect(QPoint(qRound(r.left() * dpr), qRound(r.top() * dpr)),
                 QPoint(qRound(r.right() * dpr), qRound(r.bottom() * dpr)));
  };
  {
    TAjuda ajuda;
    ajuda.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ajuda));
    const QImage imagem = ajuda.grab().toImage();
    // The margin left of the slides, and the strip between the buttons.
    const qreal dpr = imagem.devicePixelRatio();
    QCOMPARE(imagem.pixelColor(qRound(6 * dpr), qRound(100 * dpr)), janela);
    const QRect entre(ajuda.SpeedButton1->geometry().right() + 4, ajuda.SpeedButton1->y() + 4, 8, 8);
    QCOMPARE(imagem.pixelColor(pixels(imagem, entre).center()), janela);
    for (QToolButton* botao : {ajuda.SpeedButton1, ajuda.SpeedButton3, ajuda.SpeedButton2}) {
      const QImage desenho = botao->grab().toImage();
      QVERIFY2(PixelsContrastantes(desenho, pixels(desenho, botao->rect().adjusted(3, 3, -3, -3))) > 15,
               qPrintable(botao->text()));
    }
    ajuda.hide();
  }
  {
    TSobreSL sobre;
    sobre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sobre));
    // The text lies on the panel's face, and reads on it.
    QWidget* texto = sobre.Memo1->viewport();
    const QImage imagem = texto->grab().toImage();
    const QRect area = pixels(imagem, texto->rect());
    QCOMPARE(imagem.pixelColor(area.bottomLeft() + QPoint(2, -2)), janela);
    QVERIFY(PixelsContrastantes(imagem, area) > 15);
    const QImage nome = sobre.ProductName->grab().toImage();
    QVERIFY(PixelsContrastantes(nome, pixels(nome, sobre.ProductName->rect())) > 15);
    sobre.hide();
  }
  QApplication::setPalette(antes);
}

QTEST_MAIN(JanelaNaTela)
#include "janela_na_tela_test.moc"
