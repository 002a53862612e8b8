// External pressure pictures: each coefficient (and strip width) written at
// its place on its picture, nothing else changed, and every redraw starting
// from the template. Diagrams library, offscreen.

#include <QtTest>

#include "apoio_pixels.h"
#include "diagrams/desenha_cpe.h"
#include "diagrams/templates_cpe.h"

using namespace sopralis;
using namespace sopralis::teste;

namespace {

// Every field a different value, so that a label in the wrong place or of
// the wrong field shows.
Projeto Distintos() {
  Projeto p;
  // Thirty coefficients run from -1.01 in steps of 0.07 to 1.02. A step wider than 0.01 keeps them
  // apart once written with two decimals, and both signs occur. CpeC_0, the seventh, gets -1.01 +
  // 6 * 0.07 = -0.59.
  double v = -1.01;
  for (double* c :
       {&p.CpeA1_0,  &p.CpeA2_0,         &p.CpeA3_0,         &p.CpeB1_0,       &p.CpeB2_0,
        &p.CpeB3_0,  &p.CpeC_0,          &p.CpeD_0,          &p.CpeC1_90,      &p.CpeC2_90,
        &p.CpeD1_90, &p.CpeD2_90,        &p.CpeA_90,         &p.CpeB_90,       &p.CpeE_0,
        &p.CpeG_0,   &p.CpeF_0,          &p.CpeH_0,          &p.CpeI_0,        &p.CpeJ_0,
        &p.CpeE_90,  &p.CpeG_90,         &p.CpeF_90,         &p.CpeH_90,       &p.CpeI_90,
        &p.CpeJ_90,  &p.CpeFaixaBeiralF, &p.CpeFaixaBeiralE, &p.CpeFaixaOitao, &p.CpeFaixaCumeeira}) {
    *c = v;
    v += 0.07;
  }
  // Both lengths lie above the last coefficient, 1.02, so neither can be mistaken for one.
  p.faixaBorda = 1.8;
  p.a1 = 7.5;
  return p;
}

// Returns a plain QImage by value, so a caller may paint on the result without changing the
// picture held in f.
QImage Figura(const Figuras& f, const QString& nome) {
  if (nome == "Cpe_P_0") return f.Cpe_P_0;
  if (nome == "Cpe_P_90") return f.Cpe_P_90;
  if (nome == "Cpe_T_0") return f.Cpe_T_0;
  if (nome == "Cpe_T_90") return f.Cpe_T_90;
  // Every name other than the four above ends here, so a misspelt name gives this picture instead
  // of an error.
  return f.Cpe_T_Esp;
}

// One expected label. The pointer to member lets the same table read its values from whichever
// Projeto a test draws.
struct Rotulo {
  const char* figura;
  double Projeto::*campo;
  int x, y;
};

// faixaBorda stands at three places on Cpe_T_Esp, so it has three entries. The table serves both
// as the list of expected labels and as the mask in foraDosRotulosFicaOModelo: a label drawn at a
// place not listed here fails that test.
const Rotulo Rotulos[] = {
    {"Cpe_P_0", &Projeto::CpeA1_0, 15, 134},
    {"Cpe_P_0", &Projeto::CpeA2_0, 25, 190},
    {"Cpe_P_0", &Projeto::CpeA3_0, 35, 266},
    {"Cpe_P_0", &Projeto::CpeB1_0, 230, 138},
    {"Cpe_P_0", &Projeto::CpeB2_0, 220, 193},
    {"Cpe_P_0", &Projeto::CpeB3_0, 210, 270},
    {"Cpe_P_0", &Projeto::CpeC_0, 122, 75},
    {"Cpe_P_0", &Projeto::CpeD_0, 122, 360},
    {"Cpe_P_90", &Projeto::CpeC1_90, 135, 15},
    {"Cpe_P_90", &Projeto::CpeC2_90, 182, 26},
    {"Cpe_P_90", &Projeto::CpeD1_90, 135, 320},
    {"Cpe_P_90", &Projeto::CpeD2_90, 182, 310},
    {"Cpe_P_90", &Projeto::CpeA_90, 75, 165},
    {"Cpe_P_90", &Projeto::CpeB_90, 245, 165},
    {"Cpe_T_0", &Projeto::CpeE_0, 108, 69},
    {"Cpe_T_0", &Projeto::CpeG_0, 154, 75},
    {"Cpe_T_0", &Projeto::CpeF_0, 78, 112},
    {"Cpe_T_0", &Projeto::CpeH_0, 125, 110},
    {"Cpe_T_0", &Projeto::CpeI_0, 34, 156},
    {"Cpe_T_0", &Projeto::CpeJ_0, 81, 175},
    {"Cpe_T_90", &Projeto::CpeE_90, 114, 60},
    {"Cpe_T_90", &Projeto::CpeG_90, 159, 60},
    {"Cpe_T_90", &Projeto::CpeF_90, 88, 99},
    {"Cpe_T_90", &Projeto::CpeH_90, 129, 106},
    {"Cpe_T_90", &Projeto::CpeI_90, 54, 135},
    {"Cpe_T_90", &Projeto::CpeJ_90, 105, 156},
    {"Cpe_T_Esp", &Projeto::CpeFaixaBeiralF, 30, 140},
    {"Cpe_T_Esp", &Projeto::CpeFaixaBeiralE, 15, 112},
    {"Cpe_T_Esp", &Projeto::CpeFaixaOitao, 187, 53},
    {"Cpe_T_Esp", &Projeto::CpeFaixaCumeeira, 189, 92},
    {"Cpe_T_Esp", &Projeto::faixaBorda, 77, 8},
    {"Cpe_T_Esp", &Projeto::faixaBorda, 120, 8},
    {"Cpe_T_Esp", &Projeto::faixaBorda, 24, 42},
    {"Cpe_T_Esp", &Projeto::a1, 40, 70},
};

// Starts from new figures on each call, so no result depends on an earlier drawing.
Figuras Desenhadas(const Projeto& p, char separador) {
  Figuras f = CriaFiguras();
  DesenhaCpeParedes(f, p, separador);
  DesenhaCpeTelhado(f, p, separador);
  return f;
}

}  // namespace

class TesteCpe : public QObject {
  Q_OBJECT

 private slots:
  void cadaValorNoSeuLugar_data() {
    QTest::addColumn<QString>("figura");
    QTest::addColumn<QPoint>("canto");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<char>("separador");
    const Projeto distintos = Distintos();
    const Projeto exemplo = ExemploBandaI();
    for (const Rotulo& r : Rotulos) {
      QTest::addRow("%s at %d,%d", r.figura, r.x, r.y)
          << QString::fromLatin1(r.figura) << QPoint(r.x, r.y) << TextoValor(distintos.*r.campo, '.') << '.';
    }
    for (const Rotulo& r : Rotulos) {
      QTest::addRow("band I, comma, %s at %d,%d", r.figura, r.x, r.y)
          << QString::fromLatin1(r.figura) << QPoint(r.x, r.y) << TextoValor(exemplo.*r.campo, ',') << ',';
    }
  }
  void cadaValorNoSeuLugar() {
    QFETCH(QString, figura);
    QFETCH(QPoint, canto);
    QFETCH(QString, texto);
    QFETCH(char, separador);
    // The separator also tells which project the expected text came from, so the two sets of rows
    // must keep different separators.
    const Projeto p = separador == '.' ? Distintos() : ExemploBandaI();
    const Figuras f = Desenhadas(p, separador);
    QVERIFY2(CelulaMostra(Figura(f, figura), canto.x(), canto.y(), texto), qPrintable(texto));
  }

  // The band I example reads as the standard's table gives it.
  void exemploBandaIMostraOsCoeficientesDaTabela() {
    const Figuras f = Desenhadas(ExemploBandaI(), '.');
    QVERIFY(CelulaMostra(f.Cpe_P_0, 15, 134, "-0.80"));
    QVERIFY(CelulaMostra(f.Cpe_P_0, 122, 75, "0.70"));
    QVERIFY(CelulaMostra(f.Cpe_P_0, 122, 360, "-0.40"));
    QVERIFY(CelulaMostra(f.Cpe_P_90, 75, 165, "0.70"));
    QVERIFY(CelulaMostra(f.Cpe_T_Esp, 189, 92, "0.00"));
    // The one strip width is written at all three of its places.
    for (QPoint c : {QPoint(77, 8), QPoint(120, 8), QPoint(24, 42)})
      QVERIFY(CelulaMostra(f.Cpe_T_Esp, c.x(), c.y(), "1.50"));
  }

  // Outside the label cells each picture is its template, untouched.
  void foraDosRotulosFicaOModelo() {
    const Projeto p = Distintos();
    const Figuras f = Desenhadas(p, '.');
    const std::pair<QString, QImage> modelos[] = {{"Cpe_P_0", ModeloCpeP0()},
                                                  {"Cpe_P_90", ModeloCpeP90()},
                                                  {"Cpe_T_0", ModeloCpeT0()},
                                                  {"Cpe_T_90", ModeloCpeT90()},
                                                  {"Cpe_T_Esp", ModeloCpeTEsp()}};
    for (const auto& [nome, modelo] : modelos) {
      QImage figura = Figura(f, nome);
      // A copy, since the label cells are painted white in it below.
      QImage esperado = modelo;
      for (const Rotulo& r : Rotulos) {
        if (nome != QLatin1String(r.figura)) continue;
        // The cell depends on the text, so it must be computed from the same project and separator
        // as the drawing.
        const QRect celula = CelulaTexto(r.x, r.y, TextoValor(p.*r.campo, '.'));
        // Whitening the same cell in both images removes the label from the comparison; any other
        // pixel that differs still fails. QRect's bottom and right are inclusive, hence the <= in
        // the loops.
        for (QImage* im : {&figura, &esperado}) {
          for (int y = celula.top(); y <= celula.bottom(); ++y)
            for (int x = celula.left(); x <= celula.right(); ++x) im->setPixel(x, y, CorBranca);
        }
      }
      QVERIFY2(figura == esperado, qPrintable(nome));
    }
  }

  // Narrower labels after wider ones leave no digit of the earlier run.
  void redesenhoComecaDoModelo() {
    Projeto largo = Distintos();
    // At least one field from each of the five pictures, so that each has a six-character label to
    // leave traces: "-12.34" against, say, "-0.80".
    for (double* c : {&largo.CpeA1_0, &largo.CpeC_0, &largo.CpeC1_90, &largo.CpeE_0, &largo.CpeJ_90,
                      &largo.CpeFaixaOitao}) {
      *c = -12.34;
    }
    largo.faixaBorda = 12.5;
    largo.a1 = 25.0;
    const Projeto estreito = ExemploBandaI();

    // The same figures go through both runs; the reference below is drawn once on new ones.
    Figuras duasVezes = CriaFiguras();
    DesenhaCpeParedes(duasVezes, largo, '.');
    DesenhaCpeTelhado(duasVezes, largo, '.');
    DesenhaCpeParedes(duasVezes, estreito, '.');
    DesenhaCpeTelhado(duasVezes, estreito, '.');
    const Figuras umaVez = Desenhadas(estreito, '.');
    QCOMPARE(duasVezes.Cpe_P_0, umaVez.Cpe_P_0);
    QCOMPARE(duasVezes.Cpe_P_90, umaVez.Cpe_P_90);
    QCOMPARE(duasVezes.Cpe_T_0, umaVez.Cpe_T_0);
    QCOMPARE(duasVezes.Cpe_T_90, umaVez.Cpe_T_90);
    QCOMPARE(duasVezes.Cpe_T_Esp, umaVez.Cpe_T_Esp);
  }

  // Walls and roof are separate steps: each redraws only its own pictures.
  void paredesETelhadoSaoPassosSeparados() {
    Figuras f = CriaFiguras();
    DesenhaCpeParedes(f, ExemploBandaI(), '.');
    QCOMPARE(f.Cpe_T_0, ModeloCpeT0());
    QCOMPARE(f.Cpe_T_Esp, ModeloCpeTEsp());
    QVERIFY(f.Cpe_P_0 != ModeloCpeP0());
    // Kept before the roof step, which then gets a different project: if it redrew the walls too,
    // CpeA_90 would change from 0.70 to -0.17 and the comparison would fail.
    const QImage paredes = f.Cpe_P_90;
    DesenhaCpeTelhado(f, Distintos(), '.');
    QCOMPARE(f.Cpe_P_90, paredes);
    QVERIFY(f.Cpe_T_90 != ModeloCpeT90());
  }
};

// Creates no application object itself. The result is qExec's, zero when every test passes.
int ExecutaTesteCpe(int argc, char** argv) {
  TesteCpe teste;
  return QTest::qExec(&teste, argc, argv);
}

#include "teste_cpe.moc"
