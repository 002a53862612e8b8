// The help window TAjuda: paging through the five slides, the rule that
// keeps the slide number and the slide on view together on activation and
// on reopening, the modeless showing, and the drawn slides themselves.
// Widget layer, QApplication on the offscreen platform.

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include "engine/versao.h"
#include "janelas_testes.h"
#include "ui/ajuda_sl.h"
#include "ui/slides_ajuda.h"

using sopralis::TAjuda;

namespace {

// The numbers (1 to 5) of the slides visible inside the window.
QList<int> SlidesVisiveis(const TAjuda& ajuda) {
  QList<int> visiveis;
  for (int i = 0; i < 5; ++i)
    if (ajuda.Slides[i]->isVisibleTo(&ajuda)) visiveis << i + 1;
  return visiveis;
}

}  // namespace

class TesteAjuda : public QObject {
  Q_OBJECT

 private slots:
  void paginacao_data();
  void paginacao();
  void ativacaoMantemOSlide();
  void reaberturaComecaNoSlide1();
  void naoBloqueiaAJanelaPrincipal();
  void botoesEJanela();
  void slidesDesenhados();
};

void TesteAjuda::paginacao_data() {
  QTest::addColumn<QString>("botoes");  // '>' "Slide Próximo", '<' "Slide Anterior"
  QTest::addColumn<QList<int>>("slides");
  QTest::newRow("seis vezes próximo para no 5") << ">>>>>>" << QList<int>{2, 3, 4, 5, 5, 5};
  QTest::newRow("anterior no slide 1 fica no 1") << "<" << QList<int>{1};
  QTest::newRow("vai e volta") << ">><<<" << QList<int>{2, 3, 2, 1, 1};
  QTest::newRow("volta do fim") << ">>>>>><<<<<<" << QList<int>{2, 3, 4, 5, 5, 5, 4, 3, 2, 1, 1, 1};
}

void TesteAjuda::paginacao() {
  QFETCH(QString, botoes);
  QFETCH(QList<int>, slides);
  TAjuda ajuda;
  ajuda.show();
  QCOMPARE(ajuda.SlideAtual(), 1);
  QCOMPARE(SlidesVisiveis(ajuda), QList<int>{1});
  for (int i = 0; i < botoes.size(); ++i) {
    QToolButton* botao = botoes[i] == '>' ? ajuda.SpeedButton2 : ajuda.SpeedButton1;
    QTest::mouseClick(botao, Qt::LeftButton);
    QCOMPARE(ajuda.SlideAtual(), slides[i]);
    QCOMPARE(SlidesVisiveis(ajuda), QList<int>{slides[i]});
  }
}

void TesteAjuda::ativacaoMantemOSlide() {
  QWidget principal;
  principal.resize(200, 100);
  principal.show();
  TAjuda ajuda(&principal);
  ajuda.show();
  QTest::mouseClick(ajuda.SpeedButton2, Qt::LeftButton);
  QTest::mouseClick(ajuda.SpeedButton2, Qt::LeftButton);
  QCOMPARE(ajuda.SlideAtual(), 3);

  // Working in the main window and coming back to the help.
  principal.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&principal));
  ajuda.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&ajuda));
  QCOMPARE(ajuda.SlideAtual(), 3);
  QCOMPARE(SlidesVisiveis(ajuda), QList<int>{3});

  // The activation handler itself, however the window system delivers it.
  QEvent ativa(QEvent::WindowActivate);
  QApplication::sendEvent(&ajuda, &ativa);
  QCOMPARE(ajuda.SlideAtual(), 3);
  QCOMPARE(SlidesVisiveis(ajuda), QList<int>{3});
  QTest::mouseClick(ajuda.SpeedButton2, Qt::LeftButton);
  QCOMPARE(ajuda.SlideAtual(), 4);
  QCOMPARE(SlidesVisiveis(ajuda), QList<int>{4});
}

void TesteAjuda::reaberturaComecaNoSlide1() {
  TAjuda ajuda;
  QPointer<TAjuda> guarda(&ajuda);
  ajuda.show();
  QTest::mouseClick(ajuda.SpeedButton2, Qt::LeftButton);
  QTest::mouseClick(ajuda.SpeedButton2, Qt::LeftButton);

  // "Sair da AJuda" only hides: number and picture stay while it is hidden.
  QTest::mouseClick(ajuda.SpeedButton3, Qt::LeftButton);
  QVERIFY(!ajuda.isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(guarda);
  QCOMPARE(ajuda.SlideAtual(), 3);
  QCOMPARE(SlidesVisiveis(ajuda), QList<int>{3});

  // Opened again from the toolbar: back to the first slide, both together.
  ajuda.show();
  QCOMPARE(ajuda.SlideAtual(), 1);
  QCOMPARE(SlidesVisiveis(ajuda), QList<int>{1});
  QTest::mouseClick(ajuda.SpeedButton2, Qt::LeftButton);
  QCOMPARE(SlidesVisiveis(ajuda), QList<int>{2});

  // Closing by the window system behaves like the exit button.
  ajuda.close();
  QVERIFY(!ajuda.isVisible());
  QVERIFY(guarda);
  QCOMPARE(ajuda.SlideAtual(), 2);
}

void TesteAjuda::naoBloqueiaAJanelaPrincipal() {
  QWidget principal;
  principal.show();
  TAjuda ajuda(&principal);
  ajuda.show();
  QVERIFY(QTest::qWaitForWindowExposed(&ajuda));
  QVERIFY(!ajuda.isModal());
  QCOMPARE(ajuda.windowModality(), Qt::NonModal);
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
  // show() returned with the help on screen and the main window usable.
  QVERIFY(ajuda.isVisible());
  QVERIFY(principal.isEnabled());
  principal.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&principal));
  QVERIFY(ajuda.isVisible());
}

void TesteAjuda::botoesEJanela() {
  TAjuda ajuda;
  ajuda.Monta();
  QCOMPARE(ajuda.objectName(), QString("AjudaSL"));
  QCOMPARE(ajuda.windowTitle(), QString("Ajuda do Sopralis ") + sopralis::VersaoSopralis());
  // Around the slides, the theme's window colour.
  QCOMPARE(ajuda.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
  QVERIFY(ajuda.autoFillBackground());
  QCOMPARE(ajuda.pos(), QPoint(200, 116));
  for (int i = 0; i < 5; ++i) {
    QCOMPARE(ajuda.Slides[i]->objectName(), QString("Slide%1").arg(i + 1));
    QCOMPARE(ajuda.Slides[i]->geometry(), QRect(16, 16, 745, 369));
  }

  struct Botao {
    QToolButton* botao;
    QString texto;
    Qt::ToolButtonStyle estilo;
    Qt::LayoutDirection direcao;  // RightToLeft puts the glyph right of the caption
  };
  const Botao botoes[] = {
      {ajuda.SpeedButton1, "Slide Anterior", Qt::ToolButtonTextBesideIcon, Qt::LeftToRight},
      {ajuda.SpeedButton3, "Sair da AJuda", Qt::ToolButtonTextUnderIcon, Qt::LeftToRight},
      {ajuda.SpeedButton2, "Slide Próximo", Qt::ToolButtonTextBesideIcon, Qt::RightToLeft},
  };
  int xAnterior = -1;
  for (const Botao& b : botoes) {
    QCOMPARE(b.botao->text(), b.texto);
    QCOMPARE(b.botao->size(), QSize(121, 41));
    QCOMPARE(b.botao->toolButtonStyle(), b.estilo);
    QCOMPARE(b.botao->layoutDirection(), b.direcao);
    QVERIFY(!b.botao->icon().isNull());
    QVERIFY(b.botao->isEnabled());
    QVERIFY(b.botao->x() > xAnterior);  // left, middle, right along the bottom
    QVERIFY(b.botao->y() >= 16 + 369);
    xAnterior = b.botao->x();
  }
}

void TesteAjuda::slidesDesenhados() {
  TAjuda ajuda;
  ajuda.show();
  QList<QImage> imagens;
  for (int n = 1; n <= sopralis::kNumeroSlides; ++n) {
    const QImage imagem = sopralis::ImagemSlideAjuda(n);
    QCOMPARE(imagem.size(), QSize(745, 369));
    QCOMPARE(sopralis::ImagemSlideAjuda(n, 2.0).size(), QSize(1490, 738));
    QVERIFY2(sopralis::TextoDoSlideCabe(n), qPrintable(QString("o texto do slide %1 transborda").arg(n)));
    for (const QImage& outra : imagens) QVERIFY(imagem != outra);
    imagens << imagem;
  }
  // Each picture of the window shows its own slide.
  for (int n = 1; n <= 5; ++n) {
    while (ajuda.SlideAtual() < n) QTest::mouseClick(ajuda.SpeedButton2, Qt::LeftButton);
    const QImage mostrada = ajuda.Slides[n - 1]->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(mostrada, imagens[n - 1]);
  }
  // A number outside 1..5 draws nothing.
  QImage branca(745, 369, QImage::Format_RGB32);
  branca.fill(Qt::white);
  QCOMPARE(sopralis::ImagemSlideAjuda(0), branca);
  QCOMPARE(sopralis::ImagemSlideAjuda(6), branca);
}

int RodaTesteAjuda(int argc, char** argv) {
  TesteAjuda teste;
  return QTest::qExec(&teste, argc, argv);
}

#include "teste_ajuda.moc"
