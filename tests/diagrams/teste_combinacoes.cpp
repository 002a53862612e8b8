// Combination pictures: the five values of each picture, the internal
// arrowheads kept or erased by the sign of its internal coefficient, the
// 90° left slope head by the sign of CpeE_90, and redraws from the
// templates. Diagrams library, offscreen.

#include <QtTest>

#include "apoio_pixels.h"
#include "diagrams/desenha_combinacoes.h"

using namespace sopralis;
using namespace sopralis::teste;

namespace {

const std::vector<Traco> CabecasMembros = {
    {{87, 47}, {84, 58}},  {{87, 46}, {97, 49}},   {{161, 47}, {162, 56}},  {{160, 46}, {148, 49}},
    {{51, 103}, {56, 96}}, {{51, 105}, {56, 110}}, {{196, 103}, {190, 97}}, {{196, 105}, {190, 110}}};
const std::vector<Traco> CabecasInternas = {
    {{163, 103}, {170, 96}}, {{163, 105}, {169, 110}}, {{104, 76}, {96, 74}},  {{104, 76}, {106, 68}},
    {{143, 77}, {141, 68}},  {{143, 76}, {151, 74}},   {{84, 105}, {78, 110}}, {{84, 103}, {78, 97}}};
const std::vector<Traco> CabecaTelhado90 = {{{83, 39}, {72, 36}}, {{83, 39}, {86, 28}}};
const std::vector<Traco> CabecaExterna90 = {{{66, 9}, {63, 21}}, {{66, 9}, {77, 12}}};

bool TodosPretos(const QImage& figura, const std::vector<Traco>& tracos) {
  for (const QPoint& p : Pixels(tracos))
    if (!Preto(figura, p)) return false;
  return true;
}
bool TodosBrancos(const QImage& figura, const std::vector<Traco>& tracos) {
  for (const QPoint& p : Pixels(tracos))
    if (Preto(figura, p)) return false;
  return true;
}

Figuras Desenhadas(const Projeto& p, char separador = '.') {
  Figuras f = CriaFiguras();
  DesenhaCombinacoes(f, p, separador);
  return f;
}

}  // namespace

class TesteCombinacoes : public QObject {
  Q_OBJECT

 private slots:
  // Internal pressure (zero included): the heads at the members stay, the
  // inner ones go; internal suction: the other way round.
  void cabecasInternasPeloSinalDoCpi_data() {
    QTest::addColumn<double>("cpi1");
    QTest::addColumn<double>("cpi2");
    QTest::newRow("Cpi1 +0.2 pressure, Cpi2 -0.3 suction") << 0.2 << -0.3;
    QTest::newRow("Cpi1 zero, Cpi2 +0.5") << 0.0 << 0.5;
    QTest::newRow("Cpi1 -0.001 suction, Cpi2 zero") << -0.001 << 0.0;
    QTest::newRow("both suction") << -0.5 << -0.2;
  }
  void cabecasInternasPeloSinalDoCpi() {
    QFETCH(double, cpi1);
    QFETCH(double, cpi2);
    Projeto p = ExemploBandaI();
    p.Cpi1 = cpi1;
    p.Cpi2 = cpi2;
    p.CpiCaso = {p.Cpi1, p.Cpi2, p.Cpi1, p.Cpi2};
    const Figuras f = Desenhadas(p);
    const std::pair<const QImage*, double> casos[] = {
        {&f.Comb_0_1, cpi1}, {&f.Comb_0_2, cpi2}, {&f.Comb_90_1, cpi1}, {&f.Comb_90_2, cpi2}};
    for (const auto& [figura, cpi] : casos) {
      const bool pressao = cpi >= 0;
      QCOMPARE(TodosPretos(*figura, CabecasMembros), pressao);
      QCOMPARE(TodosBrancos(*figura, CabecasMembros), !pressao);
      QCOMPARE(TodosPretos(*figura, CabecasInternas), !pressao);
      QCOMPARE(TodosBrancos(*figura, CabecasInternas), pressao);
      // The shafts stay whole either way.
      for (const QPoint& meio : {QPoint(95, 61), QPoint(152, 61), QPoint(51, 104), QPoint(84, 104),
                                 QPoint(163, 104), QPoint(196, 104)}) {
        QVERIFY(Preto(*figura, meio));
      }
    }
  }

  // The 90° left slope arrow points at the roof for a pressure (zero
  // included) and away from it for a suction, whatever the Cpi; the 0°
  // pictures keep their single outer head.
  void aguaEsquerda90PeloSinalDeCpeE90_data() {
    QTest::addColumn<double>("cpeE90");
    QTest::addColumn<double>("cpi1");
    QTest::newRow("CpeE_90 -0.8, suction") << -0.8 << 0.2;
    QTest::newRow("CpeE_90 zero, pressure") << 0.0 << 0.2;
    QTest::newRow("CpeE_90 +0.3, internal suction") << 0.3 << -0.3;
    QTest::newRow("CpeE_90 -0.01, internal suction") << -0.01 << -0.3;
  }
  void aguaEsquerda90PeloSinalDeCpeE90() {
    QFETCH(double, cpeE90);
    QFETCH(double, cpi1);
    Projeto p = ExemploBandaI();
    p.CpeE_90 = cpeE90;
    p.Cpi1 = cpi1;
    p.CpiCaso = {p.Cpi1, p.Cpi2, p.Cpi1, p.Cpi2};
    const Figuras f = Desenhadas(p);
    const bool pressao = cpeE90 >= 0;
    for (const QImage* figura : {&f.Comb_90_1, &f.Comb_90_2}) {
      QCOMPARE(TodosPretos(*figura, CabecaTelhado90), pressao);
      QCOMPARE(TodosBrancos(*figura, CabecaTelhado90), !pressao);
      QCOMPARE(TodosPretos(*figura, CabecaExterna90), !pressao);
      QCOMPARE(TodosBrancos(*figura, CabecaExterna90), pressao);
      QVERIFY(Preto(*figura, {75, 24}));  // the shaft
    }
    for (const QImage* figura : {&f.Comb_0_1, &f.Comb_0_2}) QVERIFY(TodosPretos(*figura, CabecaExterna90));
  }

  // Left wall, right wall, left slope, right slope, internal coefficient,
  // each picture with its own wind and Cpi.
  void cincoValoresDeCadaFigura() {
    Projeto p;
    p.CpeA1_0 = -0.81, p.CpeB1_0 = -0.52, p.CpeE_0 = -0.93, p.CpeG_0 = -0.64;
    p.CpeA_90 = 0.75, p.CpeB_90 = -0.46, p.CpeE_90 = -1.17, p.CpeG_90 = -0.38;
    p.Cpi1 = 0.2, p.Cpi2 = -0.3;
    p.CpiCaso = {p.Cpi1, p.Cpi2, p.Cpi1, p.Cpi2};
    const Figuras f = Desenhadas(p, ',');
    const QPoint cantos[] = {{10, 112}, {212, 112}, {42, 21}, {180, 21}, {115, 90}};
    const std::pair<const QImage*, std::array<const char*, 5>> casos[] = {
        {&f.Comb_0_1, {"-0,81", "-0,52", "-0,93", "-0,64", "0,20"}},
        {&f.Comb_0_2, {"-0,81", "-0,52", "-0,93", "-0,64", "-0,30"}},
        {&f.Comb_90_1, {"0,75", "-0,46", "-1,17", "-0,38", "0,20"}},
        {&f.Comb_90_2, {"0,75", "-0,46", "-1,17", "-0,38", "-0,30"}},
    };
    for (const auto& [figura, textos] : casos) {
      for (int i = 0; i < 5; ++i) {
        QVERIFY2(CelulaMostra(*figura, cantos[i].x(), cantos[i].y(), QString::fromLatin1(textos[i])),
                 textos[i]);
      }
    }
  }

  // Each run starts from the hidden templates, which stay clean.
  void redesenhoComecaDosModelos() {
    Projeto primeiro = ExemploBandaI();
    primeiro.Cpi1 = -12.34;
    primeiro.Cpi2 = 0.7;
    primeiro.CpeE_90 = 0.3;
    primeiro.CpeA1_0 = -10.5;
    Projeto segundo = ExemploBandaI();

    Figuras f = CriaFiguras();
    const QImage aux0 = f.Image_Aux0, aux90 = f.Image_Aux90;
    DesenhaCombinacoes(f, primeiro, '.');
    DesenhaCombinacoes(f, segundo, '.');
    const Figuras umaVez = Desenhadas(segundo);
    QCOMPARE(f.Comb_0_1, umaVez.Comb_0_1);
    QCOMPARE(f.Comb_0_2, umaVez.Comb_0_2);
    QCOMPARE(f.Comb_90_1, umaVez.Comb_90_1);
    QCOMPARE(f.Comb_90_2, umaVez.Comb_90_2);
    QCOMPARE(f.Image_Aux0, aux0);
    QCOMPARE(f.Image_Aux90, aux90);
  }
};

int ExecutaTesteCombinacoes(int argc, char** argv) {
  TesteCombinacoes teste;
  return QTest::qExec(&teste, argc, argv);
}

#include "teste_combinacoes.moc"
