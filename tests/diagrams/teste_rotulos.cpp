// Labels, frame captions and the clipboard copy of a picture: the diagrams
// library on QImage, under an offscreen QGuiApplication.

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

#include "apoio_pixels.h"
#include "diagrams/copia_figura.h"
#include "diagrams/desenha_combinacoes.h"
#include "diagrams/escreve_valor.h"

using namespace sopralis;
using namespace sopralis::teste;

namespace {

// Runs of consecutive pixel columns that hold ink, left to right.
std::vector<std::pair<int, int>> ColunasComTinta(const QImage& figura, const QRect& area) {
  std::vector<std::pair<int, int>> trechos;
  int inicio = -1;
  // The loop goes one column past the right edge so that a run touching that edge still gets
  // closed. With an area ending at column 20 and ink in 18 to 20, x = 21 counts as blank without
  // sampling the picture, and the run is stored as (18, 20), both ends included.
  for (int x = area.left(); x <= area.right() + 1; ++x) {
    const bool tinta = x <= area.right() && PixelsPretos(figura, QRect(x, area.top(), 1, area.height())) > 0;
    if (tinta && inicio < 0) inicio = x;
    if (!tinta && inicio >= 0) {
      trechos.emplace_back(inicio, x - 1);
      inicio = -1;
    }
  }
  return trechos;
}

}  // namespace

// Qt Test runs each private slot as a test, once per row when a slot of the same name ending in
// _data supplies a table. Each test paints its own pictures, so none depends on what another drew.
class TesteRotulos : public QObject {
  Q_OBJECT

 private slots:
  void escreveValorMostraOTextoFormatado_data() {
    QTest::addColumn<double>("valor");
    QTest::addColumn<char>("separador");
    QTest::addColumn<QString>("texto");
    // The values streamed into a row must have exactly the types of the columns, in their order:
    // an integer 0 in place of 0.0 would fail at run time.
    QTest::newRow("-0.8 gets two decimals") << -0.8 << '.' << "-0.80";
    QTest::newRow("+0.7 has no plus sign") << 0.7 << '.' << "0.70";
    QTest::newRow("zero") << 0.0 << '.' << "0.00";
    QTest::newRow("-0.2625 rounds to -0.26") << -0.2625 << '.' << "-0.26";
    QTest::newRow("-1.15 keeps its digits") << -1.15 << '.' << "-1.15";
    // Two roundings show here: 123.456 becomes 123.5 at four significant digits, then gains a zero
    // to fill two decimals. Rounding straight to two decimals would give 123.46.
    QTest::newRow("123.456 keeps four significant digits") << 123.456 << '.' << "123.50";
    QTest::newRow("decimal comma") << -0.8 << ',' << "-0,80";
  }
  void escreveValorMostraOTextoFormatado() {
    QFETCH(double, valor);
    QFETCH(char, separador);
    QFETCH(QString, texto);
    Folha figura(120, 40);
    figura.fill(Qt::white);
    EscreveValor(figura, 10, 5, valor, separador);
    Folha esperado(120, 40);
    esperado.fill(Qt::white);
    EscreveTexto(esperado, 10, 5, texto);
    // Comparing whole pictures checks the position and the absence of stray ink as well as the
    // text.
    QCOMPARE(figura, esperado);
    QVERIFY(CelulaMostra(figura, 10, 5, texto));
  }

  // The cell is painted white over whatever lies under it, and nothing
  // outside it changes; the text is pure black on pure white.
  void celulaBrancaCobreSoOProprioRetangulo() {
    Folha figura(100, 40);
    // On a black sheet, any white pixel outside the cell is a visible change.
    figura.fill(Qt::black);
    EscreveValor(figura, 20, 10, -12.34, '.');
    const QRect celula = CelulaTexto(20, 10, QStringLiteral("-12.34"));
    QCOMPARE(celula.topLeft(), QPoint(20, 10));
    QVERIFY(celula.height() >= 12);
    int brancos = 0, pretos = 0;
    for (int y = 0; y < figura.height(); ++y) {
      for (int x = 0; x < figura.width(); ++x) {
        const QRgb cor = figura.pixel(x, y);
        QVERIFY2(cor == CorPreta || cor == CorBranca, "antialiased pixel");
        if (!celula.contains(x, y)) {
          QCOMPARE(cor, CorPreta);
        } else {
          (cor == CorBranca ? brancos : pretos)++;
        }
      }
    }
    QVERIFY(brancos > pretos);
    QVERIFY(pretos > 10);
  }

  // The decimal separator stands apart from the digits around it, so that
  // "1.50" cannot be read as 150.
  void separadorDecimalFicaIsolado_data() {
    QTest::addColumn<QString>("texto");
    QTest::newRow("1.50") << "1.50";
    QTest::newRow("2.45") << "2.45";
    QTest::newRow("8.80") << "8.80";
    QTest::newRow("1,50") << "1,50";
  }
  void separadorDecimalFicaIsolado() {
    QFETCH(QString, texto);
    Folha figura(80, 30);
    figura.fill(Qt::white);
    EscreveTexto(figura, 5, 5, texto);
    const auto trechos = ColunasComTinta(figura, CelulaTexto(5, 5, texto));
    // This also guards the index below: digit, separator and at least one more run.
    QVERIFY(trechos.size() >= 3);
    // Run ends are inclusive, so a difference of 1 means two columns at most; a separator touching
    // a digit would form a wider run.
    QVERIFY2(trechos[1].second - trechos[1].first <= 1, "separator joined to a digit");
  }

  void tituloCpi_data() {
    QTest::addColumn<double>("cpi");
    QTest::addColumn<char>("separador");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("internal pressure") << 0.2 << '.' << "Cpi -> 0.20";
    QTest::newRow("internal suction") << -0.3 << '.' << "Cpi -> -0.30";
    QTest::newRow("zero") << 0.0 << '.' << "Cpi -> 0.00";
    QTest::newRow("decimal comma") << -0.3 << ',' << "Cpi -> -0,30";
    QTest::newRow("four significant digits") << -0.2625 << '.' << "Cpi -> -0.26";
  }
  void tituloCpi() {
    QFETCH(double, cpi);
    QFETCH(char, separador);
    QFETCH(QString, titulo);
    QCOMPARE(TituloCpi(cpi, separador), titulo);
  }

  // The clipboard holds the picture as it stands; copying twice leaves the
  // same bitmap there and the picture unchanged.
  void copiaFiguraPoeOBitmapNaAreaDeTransferencia() {
    Folha figura(250, 160);
    figura.fill(Qt::white);
    EscreveValor(figura, 115, 90, -0.3, '.');
    const QImage antes = figura;
    CopiaFigura(figura);
    QClipboard* area = QGuiApplication::clipboard();
    QVERIFY(area != nullptr);
    // QImage equality also compares pixel formats, and the clipboard may hand back another one,
    // hence the conversion.
    QCOMPARE(area->image().convertToFormat(QImage::Format_RGB32), figura);
    CopiaFigura(figura);
    QCOMPARE(area->image().convertToFormat(QImage::Format_RGB32), figura);
    QCOMPARE(figura, antes);

    // Another size and colour proves that a new copy replaces the old one, which repeating the
    // same picture cannot show.
    Folha outra(40, 30);
    outra.fill(Qt::black);
    CopiaFigura(outra);
    QCOMPARE(area->image().convertToFormat(QImage::Format_RGB32), outra);
  }
};

int ExecutaTesteRotulos(int argc, char** argv) {
  TesteRotulos teste;
  // The result is the number of failed tests, so zero means that all passed.
  return QTest::qExec(&teste, argc, argv);
}

#include "teste_rotulos.moc"
