// Pictures at print quality and the copy with its title: the diagrams
// library on QImage, under an offscreen QGuiApplication.

#include <QtTest>

#include "diagrams/escreve_valor.h"
#include "diagrams/figura_impressao.h"
#include "diagrams/figuras.h"
#include "diagrams/tracado.h"

using namespace sopralis;

namespace {

// A picture of an odd width with a label and ink on its edges, where a
// fault in packing the bits of a row would show.
QImage Amostra(int largura, int altura) {
  Folha figura(largura, altura);
  figura.fill(Qt::white);
  EscreveValor(figura, 3, 2, -4.913, ',');
  for (int y = 0; y < altura; ++y) figura.setPixel(largura - 1, y, CorPreta);
  for (int x = 0; x < largura; x += 3) figura.setPixel(x, altura - 1, CorPreta);
  figura.setPixel(0, 0, CorPreta);
  return figura;
}

bool Preto(const QImage& figura, int x, int y) { return (figura.pixel(x, y) | 0xff000000u) == CorPreta; }

}  // namespace

class TesteImpressao : public QObject {
  Q_OBJECT

 private slots:
  void cadaPixelViraUmQuadrado_data() {
    QTest::addColumn<QSize>("tamanho");
    QTest::newRow("load picture, 337 x 180") << QSize(337, 180);
    QTest::newRow("one byte and one bit wide") << QSize(9, 20);
    QTest::newRow("a whole number of bytes") << QSize(64, 16);
  }

  // Pixel for pixel, at 384 ppi, the size on the page unchanged.
  void cadaPixelViraUmQuadrado() {
    QFETCH(QSize, tamanho);
    const QImage figura = Amostra(tamanho.width(), tamanho.height());
    const QImage grande = FiguraParaImpressao(figura);
    QCOMPARE(grande.size(), tamanho * FatorImpressao);
    QCOMPARE(grande.depth(), 1);
    QVERIFY(qAbs(grande.dotsPerMeterX() * 0.0254 - 384) < 0.5);
    QCOMPARE(TamanhoNoDocumento(grande), tamanho);
    QCOMPARE(TamanhoNoDocumento(figura), tamanho);
    for (int y = 0; y < grande.height(); ++y)
      for (int x = 0; x < grande.width(); ++x)
        if (Preto(grande, x, y) != Preto(figura, x / FatorImpressao, y / FatorImpressao))
          QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
  }

  // A picture with colours (the building's view) is left as it is.
  void figuraEmCoresFicaComoEsta() {
    QImage figura = Amostra(40, 30);
    figura.setPixel(5, 5, qRgb(0xd9, 0xe1, 0xea));
    QCOMPARE(FiguraParaImpressao(figura), figura);
  }

  // Every diagram of the window is black and white, so every one is
  // enlarged.
  void todoDiagramaEmPretoEBranco() {
    const Figuras f = CriaFiguras();
    for (const QImage* figura : {&f.Cpe_P_0, &f.Cpe_P_90, &f.Cpe_T_0, &f.Cpe_T_90, &f.Cpe_T_Esp, &f.Comb_0_1,
                                 &f.Comb_90_1, &f.Resulta1})
      QCOMPARE(FiguraParaImpressao(*figura).size(), figura->size() * FatorImpressao);
  }

  // The copy: the picture at print quality under its title.
  void copiaComTitulo() {
    const QImage figura = Amostra(337, 180);
    const QImage copia = FiguraComTitulo(figura, QStringLiteral("Vento 0° - Cpi -> 0,20"));
    QVERIFY(copia.width() >= 2 * 337);
    const int faixa = copia.height() - 180 * FatorImpressao;
    QVERIFY(faixa > 0);
    int tinta = 0;
    for (int y = 0; y < faixa; ++y)
      for (int x = 0; x < copia.width(); ++x) tinta += qGray(copia.pixel(x, y)) < 128;
    QVERIFY(tinta > 100);  // the title is written
    QCOMPARE(copia.copy(0, faixa, copia.width(), 180 * FatorImpressao).convertToFormat(QImage::Format_RGB32),
             FiguraParaImpressao(figura).convertToFormat(QImage::Format_RGB32));
    QVERIFY(FiguraComTitulo(figura, QStringLiteral("Vento 90° - Cpi -> -0,30")) != copia);
  }
};

int ExecutaTesteImpressao(int argc, char** argv) {
  TesteImpressao t;
  return QTest::qExec(&t, argc, argv);
}

#include "teste_impressao.moc"
