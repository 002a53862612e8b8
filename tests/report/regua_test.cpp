// Ruler arithmetic between paragraph indents (points) and marker positions
// (pixels), and the mapping of the indents onto QTextBlockFormat margins.
// Plain functions, and the ruler widget on its own.

#include <QTest>
#include <QTextBlockFormat>

#include "report/regua.h"

namespace sopralis {

// Fixes the conversion between points and pixels, 4 px for 3 pt at 96 dpi, in three places: indent
// to marker, marker back to indent, and indent to block margins and back. The left indent is
// relative to the first line throughout, so most rows combine the two.
class ReguaTest : public QObject {
  Q_OBJECT
 private slots:
  void PosicoesDosMarcadores_data();
  void PosicoesDosMarcadores();
  void LeituraDosMarcadores_data();
  void LeituraDosMarcadores();
  void PontosInteirosVoltamDoMarcador();
  void RecuosNasMargensDoBloco_data();
  void RecuosNasMargensDoBloco();
  void LinhaDaRegua();
};

void ReguaTest::PosicoesDosMarcadores_data() {
  QTest::addColumn<double>("primeira");
  QTest::addColumn<double>("esquerda");
  QTest::addColumn<double>("direita");
  QTest::addColumn<int>("largura");
  QTest::addColumn<int>("xPrimeira");
  QTest::addColumn<int>("xEsquerda");
  QTest::addColumn<int>("xDireita");
  // Zero indents put the left-hand markers at x = 2 and the right one 14 px short of the width,
  // 586 - 14 = 572. The other rows shift from these positions.
  QTest::newRow("no indents") << 0.0 << 0.0 << 0.0 << 586 << 2 << 2 << 572;
  QTest::newRow("first line 18 pt stands at 26") << 18.0 << 0.0 << 0.0 << 586 << 26 << 26 << 572;
  QTest::newRow("hanging: first 0, others 18") << 0.0 << 18.0 << 0.0 << 586 << 2 << 26 << 572;
  // 18 + 9 = 27 pt are 36 px, plus 2 gives 38.
  QTest::newRow("left marker sums first and left") << 18.0 << 9.0 << 0.0 << 586 << 26 << 38 << 572;
  // 10 pt are 13.33 px; the fraction is dropped before the 2 is added, giving 15.
  QTest::newRow("fraction of a pixel truncated") << 10.0 << 0.0 << 0.0 << 586 << 15 << 15 << 572;
  QTest::newRow("right indent 36 pt") << 0.0 << 0.0 << 36.0 << 586 << 2 << 2 << 524;
  QTest::newRow("right marker follows the width") << 0.0 << 0.0 << 0.0 << 400 << 2 << 2 << 386;
}

void ReguaTest::PosicoesDosMarcadores() {
  QFETCH(double, primeira);
  QFETCH(double, esquerda);
  QFETCH(double, direita);
  QFETCH(int, largura);
  QFETCH(int, xPrimeira);
  QFETCH(int, xEsquerda);
  QFETCH(int, xDireita);
  const RecuosParagrafo r{primeira, esquerda, direita};
  QCOMPARE(regua::PosicaoPrimeira(r), xPrimeira);
  QCOMPARE(regua::PosicaoEsquerda(r), xEsquerda);
  QCOMPARE(regua::PosicaoDireita(r, largura), xDireita);
}

void ReguaTest::LeituraDosMarcadores_data() {
  QTest::addColumn<int>("xPrimeira");
  QTest::addColumn<int>("xEsquerda");
  QTest::addColumn<int>("xDireita");
  QTest::addColumn<int>("largura");
  QTest::addColumn<double>("primeira");
  QTest::addColumn<double>("esquerda");
  QTest::addColumn<double>("direita");
  // Markers 10 px wide (FirstInd, LeftInd: half 5) and 9 px (RightInd: half 4).
  QTest::newRow("10-px marker released at 26 gives 18 pt") << 26 << 26 << 572 << 586 << 18.0 << 0.0 << 0.0;
  QTest::newRow("9-px marker at 572 of 586 gives right indent 0")
      << 2 << 2 << 572 << 586 << 0.0 << 0.0 << 0.0;
  QTest::newRow("left indent is relative to the first line") << 26 << 50 << 572 << 586 << 18.0 << 18.0 << 0.0;
  QTest::newRow("left marker before the first gives a negative left")
      << 50 << 26 << 572 << 586 << 36.0 << -18.0 << 0.0;
  // 500 is 72 px left of the zero position 572, which makes 54 pt.
  QTest::newRow("right marker dragged in") << 2 << 2 << 500 << 586 << 0.0 << 0.0 << 54.0;
  // x = 0 lies 2 px left of the zero position, yet the indents read as 0 and not as negative
  // values.
  QTest::newRow("marker at the ruler's left edge") << 0 << 0 << 572 << 586 << 0.0 << 0.0 << 0.0;
}

void ReguaTest::LeituraDosMarcadores() {
  QFETCH(int, xPrimeira);
  QFETCH(int, xEsquerda);
  QFETCH(int, xDireita);
  QFETCH(int, largura);
  QFETCH(double, primeira);
  QFETCH(double, esquerda);
  QFETCH(double, direita);
  const double lida = regua::PrimeiraDoMarcador(xPrimeira, 5);
  QCOMPARE(lida, primeira);
  // Takes the first indent as just read, not the expected one, because a left indent is the
  // distance between the two markers' readings.
  QCOMPARE(regua::EsquerdaDoMarcador(xEsquerda, 5, lida), esquerda);
  QCOMPARE(regua::DireitaDoMarcador(xDireita, 4, largura), direita);
}

void ReguaTest::PontosInteirosVoltamDoMarcador() {
  // Releasing a marker where AtualizaBarra put it must not move the indent.
  for (int primeira = 0; primeira <= 200; ++primeira) {
    // Covers a left marker back at zero (-primeira), one level with the first, and two further in.
    // 10 pt stands at 15, which measures 13 px or 9.75 pt, so the reading must round to the whole
    // point to return 10.
    for (int esquerda : {-primeira, 0, 7, 36}) {
      const RecuosParagrafo r{double(primeira), double(esquerda), 0};
      const double lida = regua::PrimeiraDoMarcador(regua::PosicaoPrimeira(r), 5);
      QCOMPARE(lida, double(primeira));
      QCOMPARE(regua::EsquerdaDoMarcador(regua::PosicaoEsquerda(r), 5, lida), double(esquerda));
    }
  }
}

void ReguaTest::RecuosNasMargensDoBloco_data() {
  QTest::addColumn<double>("primeira");
  QTest::addColumn<double>("esquerda");
  QTest::addColumn<double>("direita");
  QTest::addColumn<double>("leftMargin");
  QTest::addColumn<double>("textIndent");
  QTest::addColumn<double>("rightMargin");
  QTest::addColumn<double>("primeiraLida");
  QTest::addColumn<double>("esquerdaLida");
  QTest::addColumn<double>("direitaLida");
  QTest::newRow("none") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
  QTest::newRow("first line 18 pt") << 18.0 << 0.0 << 0.0 << 24.0 << 0.0 << 0.0 << 18.0 << 0.0 << 0.0;
  // The left margin is the sum, 27 pt or 36 px, and the text indent is the left indent negated, -9
  // pt or -12 px, which brings the first line back to 18 pt.
  QTest::newRow("other lines further in") << 18.0 << 9.0 << 0.0 << 36.0 << -12.0 << 0.0 << 18.0 << 9.0 << 0.0;
  QTest::newRow("hanging first line") << 18.0 << -18.0 << 0.0 << 0.0 << 24.0 << 0.0 << 18.0 << -18.0 << 0.0;
  QTest::newRow("right 36 pt") << 0.0 << 0.0 << 36.0 << 0.0 << 0.0 << 48.0 << 0.0 << 0.0 << 36.0;
  QTest::newRow("a third of a pixel survives")
      << 19.0 << 0.0 << 1.0 << 76.0 / 3 << 0.0 << 4.0 / 3 << 19.0 << 0.0 << 1.0;
  QTest::newRow("nothing left of the text area")
      << -6.0 << -12.0 << -3.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
}

void ReguaTest::RecuosNasMargensDoBloco() {
  QFETCH(double, primeira);
  QFETCH(double, esquerda);
  QFETCH(double, direita);
  QFETCH(double, leftMargin);
  QFETCH(double, textIndent);
  QFETCH(double, rightMargin);
  QFETCH(double, primeiraLida);
  QFETCH(double, esquerdaLida);
  QFETCH(double, direitaLida);
  QTextBlockFormat formato;
  AplicaRecuos({primeira, esquerda, direita}, formato);
  // An absolute tolerance, because thirds of a pixel have no exact binary value.
  QVERIFY(qAbs(formato.leftMargin() - leftMargin) < 1e-5);
  QVERIFY(qAbs(formato.textIndent() - textIndent) < 1e-5);
  QVERIFY(qAbs(formato.rightMargin() - rightMargin) < 1e-5);
  const RecuosParagrafo lidos = RecuosDoBloco(formato);
  QCOMPARE(lidos.primeira, primeiraLida);
  QCOMPARE(lidos.esquerda, esquerdaLida);
  QCOMPARE(lidos.direita, direitaLida);
}

void ReguaTest::LinhaDaRegua() {
  Regua r(nullptr);
  r.PosicionaMarcadores({18, 0, 0});
  r.show();
  // The markers are placed before the resize, so the checks show that the ruler lays itself out
  // again and does not need a second PosicionaMarcadores.
  r.resize(586, 26);
  QTRY_COMPARE(r.width(), 586);
  QCOMPARE(r.RulerLine()->x(), 4);
  QCOMPARE(r.RulerLine()->width(), 578);
  // The right marker follows the width; the others keep their indents.
  QCOMPARE(r.RightInd()->x(), 572);
  QCOMPARE(r.FirstInd()->x(), 26);
  QCOMPARE(r.FirstInd()->width(), 10);
  QCOMPARE(r.LeftInd()->width(), 10);
  QCOMPARE(r.RightInd()->width(), 9);
}

}  // namespace sopralis

int ExecutaReguaTest(int argc, char** argv) {
  sopralis::ReguaTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "regua_test.moc"
