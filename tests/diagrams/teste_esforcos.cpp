// Load pictures: the four loads of each case at their places, the arrow set
// of each member chosen by the sign of the stored load (not of its label),
// and redraws from the template; the governing frame of each case over the
// frame lines, drawn the same way and titled. Diagrams library, offscreen.

#include <QtTest>

#include "apoio_pixels.h"
#include "diagrams/desenha_esforcos.h"
#include "diagrams/desenha_porticos.h"
#include "diagrams/templates_esforcos.h"

using namespace sopralis;
using namespace sopralis::teste;

namespace {

struct Conjunto {
  std::vector<QPoint> pontas;
  Traco traco1, traco2;  // offsets from each tip
  Traco base;
};

std::vector<QPoint> Parede(int x) {
  std::vector<QPoint> pontas;
  for (int y : {89, 103, 117, 131, 145, 159}) pontas.emplace_back(x, y);
  return pontas;
}

// [member][0 = pressure, 1 = suction], members q1 q2 q3 q4.
const Conjunto Conjuntos[4][2] = {
    {{{{94, 79}, {106, 72}, {118, 65}, {130, 58}, {142, 49}, {155, 42}, {168, 35}},
      {{0, 0}, {2, -7}},
      {{-1, 0}, {-7, -2}},
      {{152, 7}, {78, 50}}},
     {{{77, 49}, {89, 43}, {101, 36}, {113, 29}, {125, 21}, {138, 13}, {151, 6}},
      {{0, 0}, {-2, 7}},
      {{1, 0}, {7, 2}},
      {{166, 34}, {94, 79}}}},
    {{{{174, 35}, {187, 42}, {199, 49}, {211, 55}, {223, 64}, {236, 72}, {249, 79}},
      {{0, 0}, {-2, -7}},
      {{1, 0}, {7, -2}},
      {{264, 50}, {190, 7}}},
     {{{191, 6}, {203, 13}, {215, 20}, {227, 27}, {239, 36}, {252, 43}, {265, 50}},
      {{0, 0}, {2, 7}},
      {{-1, 0}, {-7, 2}},
      {{250, 78}, {175, 33}}}},
    {{Parede(88), {{0, 0}, {-6, -6}}, {{-1, 1}, {-6, 5}}, {{55, 89}, {55, 159}}},
     {Parede(54), {{0, 0}, {6, 6}}, {{1, -1}, {6, -5}}, {{88, 89}, {88, 159}}}},
    {{Parede(251), {{0, 0}, {6, 6}}, {{1, -1}, {6, -5}}, {{285, 160}, {285, 89}}},
     {Parede(285), {{0, 0}, {-6, -6}}, {{-1, 1}, {-6, 5}}, {{251, 89}, {251, 160}}}},
};

std::vector<QPoint> PixelsDoConjunto(const Conjunto& c) {
  std::vector<Traco> tracos = {c.base};
  for (const QPoint& t : c.pontas) {
    tracos.push_back({t + c.traco1.de, t + c.traco1.ate});
    tracos.push_back({t + c.traco2.de, t + c.traco2.ate});
  }
  return Pixels(tracos);
}

const QPoint CantosRotulos[4] = {{62, 10}, {239, 12}, {8, 109}, {289, 109}};

// The set drawn on member e is all black, and the pixels only the other set
// would paint are white (outside the template's own lines).
void ConfereConjunto(const QImage& figura, const QImage& modelo, int e, bool pressao) {
  const auto desenhado = PixelsDoConjunto(Conjuntos[e][pressao ? 0 : 1]);
  for (const QPoint& p : desenhado)
    QVERIFY2(Preto(figura, p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
  for (const QPoint& p : PixelsDoConjunto(Conjuntos[e][pressao ? 1 : 0])) {
    if (Preto(modelo, p) || std::find(desenhado.begin(), desenhado.end(), p) != desenhado.end()) continue;
    QVERIFY2(!Preto(figura, p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
  }
}

const QImage* Resultado(const Figuras& f, int caso) {
  const QImage* r[] = {&f.Resulta1, &f.Resulta2, &f.Resulta3, &f.Resulta4};
  return r[caso];
}

}  // namespace

class TesteEsforcos : public QObject {
  Q_OBJECT

 private slots:
  void conjuntoPeloSinalDaCarga_data() {
    QTest::addColumn<double>("carga");
    QTest::addColumn<bool>("pressao");
    QTest::addColumn<QString>("rotulo");
    QTest::newRow("pressure") << 4.904 << true << "4.90";
    QTest::newRow("suction") << -4.904 << false << "-4.90";
    QTest::newRow("zero is drawn as suction") << 0.0 << false << "0.00";
    QTest::newRow("+0.004 is labelled 0.00 but drawn as pressure") << 0.004 << true << "0.00";
    QTest::newRow("large pressure") << 12.34 << true << "12.34";
  }
  void conjuntoPeloSinalDaCarga() {
    QFETCH(double, carga);
    QFETCH(bool, pressao);
    QFETCH(QString, rotulo);
    Projeto p;
    for (auto& caso : p.EsforcoPortico) caso.fill(carga);
    Figuras f = CriaFiguras();
    DesenhaEsforcos(f, p, '.');
    for (int c = 0; c < NumCasos; ++c) {
      for (int e = 0; e < NumElementos; ++e) {
        ConfereConjunto(*Resultado(f, c), f.Aux_Rea, e, pressao);
        if (QTest::currentTestFailed()) return;
        QVERIFY(CelulaMostra(*Resultado(f, c), CantosRotulos[e].x(), CantosRotulos[e].y(), rotulo));
      }
    }
  }

  // The worked example: each case on its own picture, each member's load at
  // its own place with its own set.
  void exemploCadaCasoNaSuaFigura() {
    const Projeto p = ExemploBandaI();
    Figuras f = CriaFiguras();
    DesenhaEsforcos(f, p, ',');
    for (int c = 0; c < NumCasos; ++c) {
      for (int e = 0; e < NumElementos; ++e) {
        const double carga = p.EsforcoPortico[c][e];
        QVERIFY(CelulaMostra(*Resultado(f, c), CantosRotulos[e].x(), CantosRotulos[e].y(),
                             TextoValor(carga, ',')));
        ConfereConjunto(*Resultado(f, c), f.Aux_Rea, e, carga > 0);
        if (QTest::currentTestFailed()) return;
      }
    }
    // -0.8 on the left slope: -4.90 with Cpi1 and -2.45 with Cpi2, outwards.
    QVERIFY(CelulaMostra(f.Resulta1, 62, 10, "-4,90"));
    QVERIFY(CelulaMostra(f.Resulta2, 62, 10, "-2,45"));
    // +0.7 on the left wall at 90°: 2.45 with Cpi1 and 4.90 with Cpi2, inwards.
    QVERIFY(CelulaMostra(f.Resulta3, 8, 109, "2,45"));
    QVERIFY(CelulaMostra(f.Resulta4, 8, 109, "4,90"));
  }

  // Mixed signs inside one case: every member follows its own load.
  void cadaMembroSegueSuaPropriaCarga() {
    Projeto p;
    p.EsforcoPortico[Vento0Cpi1] = {1.0, -1.0, 0.0, 2.0};
    p.EsforcoPortico[Vento0Cpi2] = {-1.0, 1.0, 2.0, 0.0};
    p.EsforcoPortico[Vento90Cpi1] = {0.0, 0.5, -0.5, 0.5};
    p.EsforcoPortico[Vento90Cpi2] = {0.5, 0.0, 0.5, -0.5};
    Figuras f = CriaFiguras();
    DesenhaEsforcos(f, p, '.');
    for (int c = 0; c < NumCasos; ++c) {
      for (int e = 0; e < NumElementos; ++e) {
        ConfereConjunto(*Resultado(f, c), f.Aux_Rea, e, p.EsforcoPortico[c][e] > 0);
        if (QTest::currentTestFailed()) return;
      }
    }
  }

  // Three frames by hand: frame 2 governs the 0° case by a wall suction,
  // frame 3 the 270° case, whose windward wall is q4 on the right, drawn
  // as it stands (never mirrored). Each picture carries the four loads of
  // its own frame, with the arrows of their signs, and names case and frame.
  void porticoGovernanteComAsSuasCargas() {
    std::vector<LinhaPortico> l(3);
    const std::array<double, NumElementos> cargas[2][3] = {
        {{-1.0, -1.0, 0.5, 0.5}, {1.25, -0.75, -3.5, 2.0}, {-1.0, -1.0, -1.0, -1.0}},
        {{0.5, 0.5, 0.5, 0.5}, {1.0, 1.0, 1.0, 1.0}, {-2.25, -0.5, -1.5, 6.34}},
    };
    for (std::size_t i = 0; i < l.size(); ++i) {
      l[i].x = 12.5 * static_cast<double>(i);
      l[i].numCasos = 2;
      l[i].casos[0] = {Direcao0, -0.713, 0, cargas[0][i]};
      l[i].casos[1] = {Direcao270, 0.2, 2, cargas[1][i]};
    }
    const std::vector<FiguraPortico> figuras = DesenhaPorticosGovernantes(l, ',');
    QCOMPARE(figuras.size(), std::size_t{2});
    QCOMPARE(figuras[0].portico, 1);
    QCOMPARE(figuras[1].portico, 2);
    QCOMPARE(figuras[0].titulo, QStringLiteral("Vento 0°, Cpi = -0,713: pórtico 2 (x = 12,50 m)"));
    QCOMPARE(figuras[1].titulo, QStringLiteral("Vento 270°, Cpi2 = 0,200: pórtico 3 (x = 25,00 m)"));
    const QImage modelo = ModeloEsforcos();
    for (std::size_t c = 0; c < figuras.size(); ++c) {
      QCOMPARE(figuras[c].caso, static_cast<int>(c));
      QCOMPARE(figuras[c].figura.size(), QSize(337, 180));
      const auto& q = l[static_cast<std::size_t>(figuras[c].portico)].casos[c].cargas;
      for (int e = 0; e < NumElementos; ++e) {
        QVERIFY(CelulaMostra(figuras[c].figura, CantosRotulos[e].x(), CantosRotulos[e].y(),
                             TextoValor(q[static_cast<std::size_t>(e)], ',')));
        ConfereConjunto(figuras[c].figura, modelo, e, q[static_cast<std::size_t>(e)] > 0);
        if (QTest::currentTestFailed()) return;
      }
    }
    // The windward wall at 270° on the right, pushed in.
    QVERIFY(CelulaMostra(figuras[1].figura, 289, 109, "6,34"));
    QVERIFY(CelulaMostra(figuras[1].figura, 8, 109, "-1,50"));
    QVERIFY(DesenhaPorticosGovernantes({}, ',').empty());
  }

  // A second run with other loads leaves nothing of the first.
  void redesenhoComecaDoModelo() {
    Projeto primeiro;
    for (auto& caso : primeiro.EsforcoPortico) caso = {12.34, -10.5, 3.0, -7.25};
    const Projeto segundo = ExemploBandaI();
    Figuras f = CriaFiguras();
    const QImage modelo = f.Aux_Rea;
    DesenhaEsforcos(f, primeiro, '.');
    DesenhaEsforcos(f, segundo, '.');
    Figuras umaVez = CriaFiguras();
    DesenhaEsforcos(umaVez, segundo, '.');
    QCOMPARE(f.Resulta1, umaVez.Resulta1);
    QCOMPARE(f.Resulta2, umaVez.Resulta2);
    QCOMPARE(f.Resulta3, umaVez.Resulta3);
    QCOMPARE(f.Resulta4, umaVez.Resulta4);
    QCOMPARE(f.Aux_Rea, modelo);
  }
};

int ExecutaTesteEsforcos(int argc, char** argv) {
  TesteEsforcos teste;
  return QTest::qExec(&teste, argc, argv);
}

#include "teste_esforcos.moc"
