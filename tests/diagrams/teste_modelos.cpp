// The template pictures on their own: sizes, pure black-and-white pixels,
// free space under every label, and the shafts and erasable arrowhead
// strokes the drawing steps rely on. Diagrams library, offscreen.

#include <QtTest>
#include <functional>

#include "apoio_pixels.h"
#include "diagrams/figuras.h"
#include "diagrams/templates_combinacoes.h"
#include "diagrams/templates_cpe.h"
#include "diagrams/templates_esforcos.h"

using namespace sopralis;
using namespace sopralis::teste;

using Modelo = std::function<QImage()>;
Q_DECLARE_METATYPE(Modelo)

namespace {

// Internal arrowheads of the combination templates, at the members and at
// the inner ends.
const std::vector<Traco> CabecasMembros = {
    {{87, 47}, {84, 58}},  {{87, 46}, {97, 49}},   {{161, 47}, {162, 56}},  {{160, 46}, {148, 49}},
    {{51, 103}, {56, 96}}, {{51, 105}, {56, 110}}, {{196, 103}, {190, 97}}, {{196, 105}, {190, 110}}};
const std::vector<Traco> CabecasInternas = {
    {{163, 103}, {170, 96}}, {{163, 105}, {169, 110}}, {{104, 76}, {96, 74}},  {{104, 76}, {106, 68}},
    {{143, 77}, {141, 68}},  {{143, 76}, {151, 74}},   {{84, 105}, {78, 110}}, {{84, 103}, {78, 97}}};
const std::vector<Traco> CabecaTelhado90 = {{{83, 39}, {72, 36}}, {{83, 39}, {86, 28}}};
const std::vector<Traco> CabecaExterna90 = {{{66, 9}, {63, 21}}, {{66, 9}, {77, 12}}};

}  // namespace

class TesteModelos : public QObject {
  Q_OBJECT

 private slots:
  void tamanhoEPixelsPretoEBranco_data() {
    QTest::addColumn<Modelo>("modelo");
    QTest::addColumn<QSize>("tamanho");
    QTest::newRow("Cpe_P_0") << Modelo(ModeloCpeP0) << QSize(270, 390);
    QTest::newRow("Cpe_P_90") << Modelo(ModeloCpeP90) << QSize(290, 350);
    QTest::newRow("Cpe_T_0") << Modelo(ModeloCpeT0) << QSize(210, 260);
    QTest::newRow("Cpe_T_90") << Modelo(ModeloCpeT90) << QSize(210, 260);
    QTest::newRow("Cpe_T_Esp") << Modelo(ModeloCpeTEsp) << QSize(220, 280);
    QTest::newRow("Image_AuxT90") << Modelo(ModeloImageAuxT90) << QSize(200, 260);
    QTest::newRow("Image_Aux0") << Modelo(ModeloCombinacao0) << QSize(250, 160);
    QTest::newRow("Image_Aux90") << Modelo(ModeloCombinacao90) << QSize(250, 160);
    QTest::newRow("Aux_Rea") << Modelo(ModeloEsforcos) << QSize(337, 180);
  }
  void tamanhoEPixelsPretoEBranco() {
    QFETCH(Modelo, modelo);
    QFETCH(QSize, tamanho);
    const QImage figura = modelo();
    QCOMPARE(figura.size(), tamanho);
    QCOMPARE(figura.format(), QImage::Format_RGB32);
    int pretos = 0;
    for (int y = 0; y < figura.height(); ++y) {
      for (int x = 0; x < figura.width(); ++x) {
        const QRgb cor = figura.pixel(x, y);
        QVERIFY2(cor == CorPreta || cor == CorBranca,
                 qPrintable(QStringLiteral("grey pixel at %1,%2").arg(x).arg(y)));
        pretos += cor == CorPreta ? 1 : 0;
      }
    }
    QVERIFY(pretos > 500);       // there is a drawing
    QCOMPARE(figura, modelo());  // and it is the same every time
  }

  void criaFigurasPoeCadaModeloEmSuaFigura() {
    const Figuras f = CriaFiguras();
    QCOMPARE(f.Cpe_P_0, ModeloCpeP0());
    QCOMPARE(f.Cpe_P_90, ModeloCpeP90());
    QCOMPARE(f.Cpe_T_0, ModeloCpeT0());
    QCOMPARE(f.Cpe_T_90, ModeloCpeT90());
    QCOMPARE(f.Cpe_T_Esp, ModeloCpeTEsp());
    QCOMPARE(f.Image_AuxT90, ModeloImageAuxT90());
    QCOMPARE(f.Image_Aux0, ModeloCombinacao0());
    QCOMPARE(f.Image_Aux90, ModeloCombinacao90());
    for (const QImage* c : {&f.Comb_0_1, &f.Comb_0_2}) QCOMPARE(*c, f.Image_Aux0);
    for (const QImage* c : {&f.Comb_90_1, &f.Comb_90_2}) QCOMPARE(*c, f.Image_Aux90);
    QCOMPARE(f.Aux_Rea, ModeloEsforcos());
    for (const QImage* r : {&f.Resulta1, &f.Resulta2, &f.Resulta3, &f.Resulta4}) QCOMPARE(*r, f.Aux_Rea);
    QVERIFY(f.Image_Aux0 != f.Image_Aux90);
  }

  // Every label cell, at the widest text it will hold in practice, lies on
  // white paper: a label never hides a line of the drawing.
  void rotulosCaemEmEspacoLivre_data() {
    QTest::addColumn<Modelo>("modelo");
    QTest::addColumn<QPoint>("canto");
    QTest::addColumn<QString>("texto");
    const QString cpe = QStringLiteral("-0.80");
    const QString medida = QStringLiteral("12.50");
    const QString carga = QStringLiteral("-12.34");
    const struct {
      const char* nome;
      Modelo modelo;
      std::vector<QPoint> cantos;
      QString texto;
    } tabela[] = {
        {"Cpe_P_0",
         ModeloCpeP0,
         {{15, 134}, {25, 190}, {35, 266}, {230, 138}, {220, 193}, {210, 270}, {122, 75}, {122, 360}},
         cpe},
        {"Cpe_P_90",
         ModeloCpeP90,
         {{135, 15}, {182, 26}, {135, 320}, {182, 310}, {75, 165}, {245, 165}},
         cpe},
        {"Cpe_T_0", ModeloCpeT0, {{108, 69}, {154, 75}, {78, 112}, {125, 110}, {34, 156}, {81, 175}}, cpe},
        {"Cpe_T_90", ModeloCpeT90, {{114, 60}, {159, 60}, {88, 99}, {129, 106}, {54, 135}, {105, 156}}, cpe},
        {"Cpe_T_Esp strips",
         ModeloCpeTEsp,
         {{30, 140}, {15, 112}, {187, 53}, {189, 92}},
         QStringLiteral("-2.00")},
        {"Cpe_T_Esp dimensions", ModeloCpeTEsp, {{77, 8}, {120, 8}, {24, 42}, {40, 70}}, medida},
        {"Image_Aux0", ModeloCombinacao0, {{10, 112}, {212, 112}, {42, 21}, {180, 21}, {115, 90}}, cpe},
        {"Image_Aux90", ModeloCombinacao90, {{10, 112}, {212, 112}, {42, 21}, {180, 21}, {115, 90}}, cpe},
        {"Aux_Rea", ModeloEsforcos, {{62, 10}, {239, 12}, {8, 109}, {289, 109}}, carga},
    };
    for (const auto& linha : tabela) {
      for (const QPoint& canto : linha.cantos) {
        QTest::addRow("%s at %d,%d", linha.nome, canto.x(), canto.y())
            << linha.modelo << canto << linha.texto;
      }
    }
  }
  void rotulosCaemEmEspacoLivre() {
    QFETCH(Modelo, modelo);
    QFETCH(QPoint, canto);
    QFETCH(QString, texto);
    const QImage figura = modelo();
    const QRect celula = CelulaTexto(canto.x(), canto.y(), texto);
    QVERIFY(figura.rect().contains(celula));
    QCOMPARE(PixelsPretos(figura, celula), 0);
  }

  // Each head stroke the combination drawing may erase is black on exactly
  // the pixels the white pen paints, and the shafts do not depend on them.
  void cabecasApagaveisEstaoDesenhadas_data() {
    QTest::addColumn<Modelo>("modelo");
    QTest::addColumn<bool>("noventa");
    QTest::newRow("Image_Aux0") << Modelo(ModeloCombinacao0) << false;
    QTest::newRow("Image_Aux90") << Modelo(ModeloCombinacao90) << true;
  }
  void cabecasApagaveisEstaoDesenhadas() {
    QFETCH(Modelo, modelo);
    QFETCH(bool, noventa);
    QImage figura = modelo();
    std::vector<Traco> apagaveis = CabecasMembros;
    apagaveis.insert(apagaveis.end(), CabecasInternas.begin(), CabecasInternas.end());
    if (noventa) {
      apagaveis.insert(apagaveis.end(), CabecaTelhado90.begin(), CabecaTelhado90.end());
      apagaveis.insert(apagaveis.end(), CabecaExterna90.begin(), CabecaExterna90.end());
    }
    for (const QPoint& p : Pixels(apagaveis))
      QVERIFY2(Preto(figura, p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));

    // Erasing every one of them leaves the four internal shafts (and the
    // 90° external one) whole from end to end.
    for (const QPoint& p : Pixels(apagaveis)) figura.setPixel(p, CorBranca);
    const std::vector<Traco> hastes = {
        {{88, 48}, {103, 75}}, {{160, 48}, {144, 75}}, {{51, 104}, {84, 104}}, {{163, 104}, {196, 104}}};
    for (const Traco& h : hastes) {
      for (const QPoint& p : PixelsDoTraco(h.de, h.ate)) QVERIFY(Preto(figura, p));
      QVERIFY(Preto(figura, h.ate));
    }
    if (noventa) {
      for (const QPoint& p : PixelsDoTraco({67, 10}, {82, 38})) QVERIFY(Preto(figura, p));
      QVERIFY(Preto(figura, {82, 38}));
    }
  }

  // The load template holds headless shafts whose ends are where the
  // drawing puts heads and base lines.
  void hastesDasCargasTerminamOndeAsCabecasComecam() {
    const QImage figura = ModeloEsforcos();
    for (int y : {89, 103, 117, 131, 145, 159}) {
      for (int x : {55, 87, 252, 284}) QVERIFY(Preto(figura, {x, y}));
      for (int x : {53, 89, 250, 286}) QVERIFY(!Preto(figura, {x, y}));  // shafts stop there
    }
    const std::vector<QPoint> pontas = {
        {94, 79},  {106, 72}, {118, 65}, {130, 58},
        {142, 49}, {155, 42}, {168, 35},  // left slope, at the rafter
        {77, 49},  {89, 43},  {101, 36}, {113, 29},
        {125, 21}, {138, 13}, {151, 6},  // left slope, outer
        {174, 35}, {187, 42}, {199, 49}, {211, 55},
        {223, 64}, {236, 72}, {249, 79},  // right slope, at the rafter
        {191, 6},  {203, 13}, {215, 20}, {227, 27},
        {239, 36}, {252, 43}, {265, 50},  // right slope, outer
    };
    for (const QPoint& p : pontas)
      QVERIFY2(Preto(figura, p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    // No heads yet: the first stroke of a left wall pressure head and of a
    // left slope suction head is white beyond its tip.
    const auto cabecaParede = PixelsDoTraco({88, 89}, {82, 83});
    for (std::size_t i = 1; i < cabecaParede.size(); ++i) QVERIFY(!Preto(figura, cabecaParede[i]));
    const auto cabecaAgua = PixelsDoTraco({78, 49}, {84, 51});
    for (std::size_t i = 1; i < cabecaAgua.size(); ++i) QVERIFY(!Preto(figura, cabecaAgua[i]));
    // The columns and the ground line.
    for (int y = 85; y <= 163; ++y) QVERIFY(Preto(figura, {92, y}) && Preto(figura, {247, y}));
    for (int x = 92; x <= 247; ++x) QVERIFY(Preto(figura, {x, 163}));
  }

  // A pen stroke paints its first point and stops short of its second.
  void tracoDeixaOSegundoPontoDeFora_data() {
    QTest::addColumn<QPoint>("de");
    QTest::addColumn<QPoint>("ate");
    QTest::newRow("steep, leftwards") << QPoint(87, 47) << QPoint(84, 58);
    QTest::newRow("shallow, rightwards") << QPoint(87, 46) << QPoint(97, 49);
    QTest::newRow("diagonal, upwards") << QPoint(84, 103) << QPoint(78, 97);
    QTest::newRow("vertical") << QPoint(285, 160) << QPoint(285, 89);
    QTest::newRow("a point") << QPoint(5, 5) << QPoint(5, 5);
  }
  void tracoDeixaOSegundoPontoDeFora() {
    QFETCH(QPoint, de);
    QFETCH(QPoint, ate);
    const auto pixels = PixelsDoTraco(de, ate);
    const int passos = std::max(std::abs(ate.x() - de.x()), std::abs(ate.y() - de.y()));
    QCOMPARE(static_cast<int>(pixels.size()), passos);
    if (passos == 0) return;
    QCOMPARE(pixels.front(), de);
    QVERIFY(std::find(pixels.begin(), pixels.end(), ate) == pixels.end());
    QPoint anterior = pixels.front();
    for (std::size_t i = 1; i < pixels.size(); ++i) {  // 8-connected, one step per pixel
      QVERIFY(std::abs(pixels[i].x() - anterior.x()) <= 1 && std::abs(pixels[i].y() - anterior.y()) <= 1);
      anterior = pixels[i];
    }
    QVERIFY(std::abs(ate.x() - anterior.x()) <= 1 && std::abs(ate.y() - anterior.y()) <= 1);
  }
};

int ExecutaTesteModelos(int argc, char** argv) {
  TesteModelos teste;
  return QTest::qExec(&teste, argc, argv);
}

#include "teste_modelos.moc"
