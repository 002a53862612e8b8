// Page artwork (diagrams/artwork): the sizes of the six pictures, the four
// building views, the map data compiled in as resources and the map drawn from
// them. QtTest with a QGuiApplication on the offscreen platform.

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QTest>
#include <cmath>
#include <functional>
#include <numbers>

#include "diagrams/artwork/artwork.h"
#include "diagrams/artwork/dados_mapa.h"

using namespace sopralis;

namespace {

// The map's projection for the 390 x 420 picture: lon -74..-34 and lat -34..6,
// x scaled by cos 15°.
QPointF NoMapa(double lon, double lat) {
  // Degrees become pixels at the largest scale that fits both ways. With k about 0.966, the width
  // allows 390 / 38.64 = 10.09 pixels per degree of latitude and the height 10.5, so the width
  // decides.
  const double k = std::cos(15 * std::numbers::pi / 180);
  const double s = std::min(390 / (40 * k), 420 / 40.0);
  // A degree of longitude takes k * s = 9.75 pixels, so lon -34 lands on x = 390. The 40 degrees
  // of latitude fill about 403.8 of the 420 rows, and half of the rest, about 8.1, is the margin
  // above lat 6.
  return {(lon + 74) * k * s, (420 - 40 * s) / 2 + (6 - lat) * s};
}

// Compares channel by channel, limits included, and ignores alpha; a tolerance of 0 asks for the
// exact colour.
bool Perto(QRgb a, QColor b, int tolerancia) {
  return std::abs(qRed(a) - b.red()) <= tolerancia && std::abs(qGreen(a) - b.green()) <= tolerancia &&
         std::abs(qBlue(a) - b.blue()) <= tolerancia;
}

int Conta(const QImage& img, const std::function<bool(int, int)>& onde, QColor cor, int tolerancia) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (onde(x, y) && Perto(img.pixel(x, y), cor, tolerancia)) ++n;
  return n;
}

}  // namespace

// Qt Test calls each slot ending in _data first and then runs its namesake once per row; QFETCH
// reads the columns by the names given there.
class TestArtwork : public QObject {
  Q_OBJECT

 private slots:
  void tamanhos_data();
  void tamanhos();
  void vistaForaDaFaixaDaImagemNula();
  void vistasDoGalpaoDiferem();
  void dadosDoMapaCarregam();
  void dadosMalformadosSaoRecusados_data();
  void dadosMalformadosSaoRecusados();
  void mapaDesenhadoDosDados();
};

void TestArtwork::tamanhos_data() {
  QTest::addColumn<QImage>("imagem");
  QTest::addColumn<QSize>("esperado");
  // The pictures are drawn while the table is being filled, so the test itself only examines
  // finished images.
  for (int v = 1; v <= 4; ++v) {
    QTest::newRow(qPrintable(QString("Im_Galpao0%1").arg(v))) << DesenhaGalpao(v) << QSize(310, 280);
  }
  QTest::newRow("Image2 (mapa)") << DesenhaMapaIsopletas() << QSize(390, 420);
  QTest::newRow("Image3 (talude e morro)") << DesenhaTaludeMorro() << QSize(390, 360);
  QTest::newRow("galpão ampliado") << DesenhaGalpao(2, QSize(620, 560)) << QSize(620, 560);
  QTest::newRow("mapa ampliado") << DesenhaMapaIsopletas(QSize(780, 840)) << QSize(780, 840);
  QTest::newRow("talude reduzido") << DesenhaTaludeMorro(QSize(195, 180)) << QSize(195, 180);
}

void TestArtwork::tamanhos() {
  QFETCH(QImage, imagem);
  QFETCH(QSize, esperado);
  QCOMPARE(imagem.size(), esperado);
  // Something was drawn: not a blank white picture.
  QVERIFY(imagem.convertToFormat(QImage::Format_RGB32) != [&] {
    // Same size and same format as the converted picture, so only the pixels can make the two
    // differ.
    QImage branca(esperado, QImage::Format_RGB32);
    branca.fill(Qt::white);
    return branca;
  }());
}

void TestArtwork::vistaForaDaFaixaDaImagemNula() {
  QVERIFY(DesenhaGalpao(0).isNull());
  QVERIFY(DesenhaGalpao(5).isNull());
  // QSize() is invalid (-1 x -1) and the next size has zero width: an unusable size gives a null
  // image, just as a view outside 1 to 4 does.
  QVERIFY(DesenhaGalpao(1, QSize()).isNull());
  QVERIFY(DesenhaMapaIsopletas(QSize(0, 10)).isNull());
}

void TestArtwork::vistasDoGalpaoDiferem() {
  QList<QImage> vistas;
  for (int v = 1; v <= 4; ++v) vistas << DesenhaGalpao(v);
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      QVERIFY2(vistas[i] != vistas[j], qPrintable(QString("%1 = %2").arg(i + 1).arg(j + 1)));
  // Drawing is deterministic: the carousel can redraw a view at any time.
  QCOMPARE(DesenhaGalpao(3), vistas[2]);
}

void TestArtwork::dadosDoMapaCarregam() {
  const auto dados = artwork::CarregaDadosMapa();
  QVERIFY(dados.has_value());
  QCOMPARE(dados->regioes.size(), 28);
  QCOMPARE(dados->regioes.first().uf, QString("BR"));
  QCOMPARE(dados->regioes.first().aneis.size(), 14);
  // Region 0 is the whole country, so the loop starts at 1. A set drops repeats, so 27 entries
  // from the 27 remaining regions prove that no code appears twice.
  QSet<QString> ufs;
  for (int i = 1; i < dados->regioes.size(); ++i) ufs.insert(dados->regioes[i].uf);
  QCOMPARE(ufs.size(), 27);
  QVERIFY(ufs.contains("SP") && ufs.contains("DF") && ufs.contains("TO"));

  QCOMPARE(dados->isopletas.size(), 11);
  QList<int> porValor{0, 0, 0, 0, 0};
  for (const auto& iso : dados->isopletas) {
    // Must come before the count below: a failed QVERIFY leaves the function, which keeps the
    // index within the five places of porValor.
    QVERIFY(iso.v0 >= 30 && iso.v0 <= 50 && iso.v0 % 5 == 0);
    QVERIFY(iso.pontos.size() >= 7 && iso.pontos.size() <= 12);
    // One place per speed in steps of 5, so v0 = 40 goes to index 2. The expected counts add up to
    // the 11 lines checked above.
    ++porValor[(iso.v0 - 30) / 5];
  }
  QCOMPARE(porValor, (QList<int>{3, 3, 2, 2, 1}));
  QVERIFY(dados->nota.contains(QString::fromUtf8("não substitui a figura da norma")));
}

void TestArtwork::dadosMalformadosSaoRecusados_data() {
  QTest::addColumn<QByteArray>("texto");
  QTest::addColumn<bool>("estados");
  // The flag picks the reader: true sends the text to LeRegioes, false to LeIsopletas.
  QTest::newRow("estados: JSON truncado")
      << QByteArray(R"({"type":"FeatureCollection","features":[)") << true;
  QTest::newRow("estados: sem features") << QByteArray(R"({"type":"FeatureCollection"})") << true;
  QTest::newRow("estados: geometria desconhecida")
      << QByteArray(
             R"({"features":[{"properties":{"uf":"BR"},"geometry":{"type":"Point","coordinates":[1,2]}}]})")
      << true;
  // Only one coordinate of the three points is wrong, yet the whole text must be refused, not just
  // that point.
  QTest::newRow("estados: ponto com texto")
      << QByteArray(
             R"({"features":[{"properties":{"uf":"AC"},"geometry":{"type":"Polygon","coordinates":[[[1,2],["x",3],[4,5]]]}}]})")
      << true;
  QTest::newRow("isopletas: lista vazia") << QByteArray(R"({"nota":"n","isopletas":[]})") << false;
  QTest::newRow("isopletas: sem v0") << QByteArray(R"({"isopletas":[{"pontos":[[1,2],[3,4]]}]})") << false;
  QTest::newRow("isopletas: um só ponto")
      << QByteArray(R"({"isopletas":[{"v0":30,"pontos":[[1,2]]}]})") << false;
}

void TestArtwork::dadosMalformadosSaoRecusados() {
  QFETCH(QByteArray, texto);
  QFETCH(bool, estados);
  if (estados) {
    QVERIFY(!artwork::LeRegioes(texto).has_value());
  } else {
    QVERIFY(!artwork::LeIsopletas(texto).has_value());
  }
}

void TestArtwork::mapaDesenhadoDosDados() {
  const QImage mapa = DesenhaMapaIsopletas().convertToFormat(QImage::Format_RGB32);
  const auto dados = artwork::CarregaDadosMapa();
  QVERIFY(dados.has_value());

  // Mask of the country from the same data, through the map's projection.
  QImage mascara(mapa.size(), QImage::Format_Grayscale8);
  // A new QImage has undefined contents, so the mask is blackened before the country is painted
  // white.
  mascara.fill(0);
  {
    // All the rings go into one path, whose default odd-even rule leaves a ring lying inside
    // another as a hole.
    QPainterPath pais;
    for (const QPolygonF& anel : dados->regioes.first().aneis) {
      QPolygonF q;
      for (const QPointF& p : anel) q << NoMapa(p.x(), p.y());
      pais.addPolygon(q);
    }
    // The inner block ends the painter before the mask is read.
    QPainter p(&mascara);
    p.fillPath(pais, Qt::white);
  }
  const auto dentro = [&](int x, int y) { return qGray(mascara.pixel(x, y)) > 128; };

  // In order of speed, from 30 to 50 in steps of 5; index 4, the 50 m/s colour, is used again at
  // the end.
  const QList<QColor> cores{QColor(0x2c, 0x7b, 0xb6), QColor(0x1a, 0x96, 0x41), QColor(0xe6, 0xa1, 0x00),
                            QColor(0xd7, 0x19, 0x1c), QColor(0x7b, 0x32, 0x94)};
  for (int i = 0; i < cores.size(); ++i) {
    QVERIFY2(Conta(mapa, dentro, cores[i], 40) >= 10, qPrintable(QString("V0 = %1").arg(30 + 5 * i)));
  }
  QVERIFY(Conta(
              mapa, [](int, int) { return true; }, QColor(0x44, 0x44, 0x44), 24) > 200);

  // Far out at sea, off Bahia: nothing drawn.
  const QPoint mar = NoMapa(-36, -15).toPoint();
  QCOMPARE(QColor(mapa.pixel(mar)), QColor(Qt::white));

  // The 50 m/s line runs on through Argentina; clipped to the country, it
  // leaves no trace there (lon -58.6, lat -30.8 is one of its vertices).
  const QPoint argentina = NoMapa(-58.6, -30.8).toPoint();
  // A square of 9 x 9 pixels around the vertex, which falls near (150, 380), well inside the
  // picture; hence the 81 white pixels expected below.
  const auto perto = [&](int x, int y) {
    return std::abs(x - argentina.x()) <= 4 && std::abs(y - argentina.y()) <= 4;
  };
  QCOMPARE(Conta(mapa, perto, cores[4], 60), 0);
  // Stricter than the count before it: with zero tolerance, even a faint trace of any colour would
  // lower the total.
  QCOMPARE(Conta(mapa, perto, QColor(Qt::white), 0), 81);
}

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  TestArtwork t;
  return QTest::qExec(&t, argc, argv);
}

#include "tst_artwork.moc"
