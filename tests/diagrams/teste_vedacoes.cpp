// The cladding's picture (diagrams, offscreen): the roof zones and strips
// drawn to the plan's scale, for a short and a long shed.

#include <QTest>

#include "diagrams/desenha_vedacoes.h"
#include "engine/cpe_paredes.h"
#include "engine/cpe_telhado.h"
#include "engine/geometria.h"
#include "engine/projeto.h"

namespace sopralis {

namespace {

Projeto Galpao(double a) {
  Projeto p;
  p.b = 12;
  p.a = a;
  p.h = 6;
  p.beta = 10;
  ConfirmaDimensoes(p);
  CalculaTelhadoPorAngulo(p);
  CalculaCpeParedes(p);
  CalculaCpeTelhado(p);
  p.CpiCaso = {0.2, -0.3, 0.2, -0.3};
  p.qVedacao = 0.6;
  return p;
}

bool Escuro(QRgb c) { return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100; }
bool Laranja(QRgb c) { return qRed(c) > 230 && qGreen(c) > 180 && qGreen(c) < 230 && qBlue(c) < 200; }

}  // namespace

class TesteVedacoes : public QObject {
  Q_OBJECT
 private slots:
  void zonasEFaixasEmEscala_data();
  void zonasEFaixasEmEscala();
};

void TesteVedacoes::zonasEFaixasEmEscala_data() {
  QTest::addColumn<double>("a");
  QTest::newRow("12 x 30 m, the example") << 30.0;
  QTest::newRow("12 x 60 m, a long shed") << 60.0;
}

// In the lower slope (G-H-J), away from the eave and ridge strips: the
// edge between G and H at a1 and between H and J at a/2 are lines; the
// gable-end strip covers the first faixaBorda and no more.
void TesteVedacoes::zonasEFaixasEmEscala() {
  QFETCH(double, a);
  const Projeto p = Galpao(a);
  const QImage figura = DesenhaVedacoes(p, '.');
  QCOMPARE(figura.size(), QSize(LarguraFiguraVedacoes, AlturaFiguraVedacoes));
  const EscalaPlanta e = EscalaDaPlanta(p);
  const auto X = [&](double m) { return e.x0 + static_cast<int>(m * e.pixelsPorMetro); };
  const int y = e.y0 + static_cast<int>(0.85 * p.b * e.pixelsPorMetro);
  const auto linha = [&](int x) { return Escuro(figura.pixel(x, y)) || Escuro(figura.pixel(x + 1, y)); };
  QVERIFY2(linha(X(p.a1)), "G|H at a1");
  QVERIFY2(linha(X(p.a / 2)), "H|J at a/2");
  QVERIFY(!linha(X((p.a1 + p.a / 2) / 2)));
  QVERIFY(Laranja(figura.pixel(X(p.faixaBorda / 2), y)));
  QVERIFY(!Laranja(figura.pixel(X(p.faixaBorda * 1.5), y)));
}

}  // namespace sopralis

int ExecutaTesteVedacoes(int argc, char** argv) {
  sopralis::TesteVedacoes t;
  return QTest::qExec(&t, argc, argv);
}

#include "teste_vedacoes.moc"
