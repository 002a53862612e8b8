// The cladding's picture (diagrams, offscreen): the roof zones and strips
// drawn to the plan's scale, for a short and a long shed; the zones'
// labels clear of the strips on sheds of every shape.

#include <QPainter>
#include <QTest>
#include <algorithm>

#include "diagrams/desenha_vedacoes.h"
#include "engine/cpe_paredes.h"
#include "engine/cpe_telhado.h"
#include "engine/geometria.h"
#include "engine/projeto.h"

namespace sopralis {

namespace {

Projeto Galpao(double a, double b = 12, double h = 6) {
  Projeto p;
  p.b = b;
  p.a = a;
  p.h = h;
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
  void rotulosForaDasFaixas_data();
  void rotulosForaDasFaixas();
  void figuraDeImpressao();
  void desenhoVetorialEhOMesmo();
};

void TesteVedacoes::zonasEFaixasEmEscala_data() {
  QTest::addColumn<double>("a");
  QTest::newRow("12 x 30 m, the example") << 30.0;
  QTest::newRow("12 x 60 m, a long shed") << 60.0;
}

// In the lower slope (G-H-J), along its eave, clear of the strips and of
// the labels centred in what the strips leave: the edge between G and H
// at a1 and between H and J at a/2 are lines; the gable-end strip covers
// the first faixaBorda and no more.
void TesteVedacoes::zonasEFaixasEmEscala() {
  QFETCH(double, a);
  const Projeto p = Galpao(a);
  const QImage figura = DesenhaVedacoes(p, '.');
  QCOMPARE(figura.size(), QSize(LarguraFiguraVedacoes, AlturaFiguraVedacoes));
  const EscalaPlanta e = EscalaDaPlanta(p);
  const auto X = [&](double m) { return e.x0 + static_cast<int>(m * e.pixelsPorMetro); };
  const int y = e.y0 + static_cast<int>(p.b * e.pixelsPorMetro) - 3;
  const auto linha = [&](int x) { return Escuro(figura.pixel(x, y)) || Escuro(figura.pixel(x + 1, y)); };
  QVERIFY2(linha(X(p.a1)), "G|H at a1");
  QVERIFY2(linha(X(p.a / 2)), "H|J at a/2");
  QVERIFY(!linha(X((p.a1 + p.a / 2) / 2)));
  QVERIFY(Laranja(figura.pixel(X(p.faixaBorda / 2), y)));
  QVERIFY(!Laranja(figura.pixel(X(p.faixaBorda * 1.5), y)));
}

void TesteVedacoes::rotulosForaDasFaixas_data() {
  QTest::addColumn<double>("a");
  QTest::addColumn<double>("b");
  QTest::addColumn<double>("h");
  QTest::newRow("12 x 30 x 6 m, the example") << 30.0 << 12.0 << 6.0;
  QTest::newRow("12 x 60 x 6 m, a long shed: a flat plan") << 60.0 << 12.0 << 6.0;
  QTest::newRow("20 x 100 x 6 m, a/b = 5") << 100.0 << 20.0 << 6.0;
  QTest::newRow("20 x 20 x 12 m, square and tall: wide strips") << 20.0 << 20.0 << 12.0;
  QTest::newRow("10 x 50 x 12 m, h > b") << 50.0 << 10.0 << 12.0;
  QTest::newRow("4 x 4 x 1 m, a hut") << 4.0 << 4.0 << 1.0;
}

// No label's box meets a strip, another label or the edge of its own zone;
// a zone whose values find no room inside it has them in the list beside
// the plan, and the picture writes them there.
void TesteVedacoes::rotulosForaDasFaixas() {
  QFETCH(double, a);
  QFETCH(double, b);
  QFETCH(double, h);
  const Projeto p = Galpao(a, b, h);
  const GeometriaVedacoes geo = GeometriaDasVedacoes(p, ',');
  QCOMPARE(geo.faixas.size(), std::size_t{6});
  QCOMPARE(geo.rotulos.size(), std::size_t{11});
  int dentro = 0;
  for (const RotuloZona& r : geo.rotulos) {
    if (r.caixa.isEmpty()) continue;
    ++dentro;
    const QString nome = r.nome;
    QVERIFY2(r.zona.contains(r.caixa), qPrintable(nome));
    for (const QRectF& f : geo.faixas) QVERIFY2(!r.caixa.intersects(f), qPrintable(nome + " under a strip"));
    for (const RotuloZona& outro : geo.rotulos)
      if (&outro != &r && !outro.caixa.isEmpty())
        QVERIFY2(!r.caixa.intersects(outro.caixa), qPrintable(nome + " over " + outro.nome));
  }
  QVERIFY(dentro > 0);
  // Zone E, which the gable-end, eave and ridge strips all reach, still has
  // its name in sight on the example.
  if (a == 30.0) {
    const auto e = std::find_if(geo.rotulos.begin(), geo.rotulos.end(),
                                [](const RotuloZona& r) { return r.nome == QLatin1String("E"); });
    QVERIFY(e != geo.rotulos.end() && !e->caixa.isEmpty() && e->comValores);
  }
}

// For the memo: the same drawing four times larger, its size on paper
// kept by its resolution.
void TesteVedacoes::figuraDeImpressao() {
  const Projeto p = Galpao(30);
  const QImage tela = DesenhaVedacoes(p, '.');
  const QImage papel = DesenhaVedacoes(p, '.', 4);
  QCOMPARE(papel.size(), tela.size() * 4);
  QCOMPARE(qRound(papel.dotsPerMeterX() * 0.0254), 384);
  // A zone's edge falls on the same place, scaled.
  const EscalaPlanta e = EscalaDaPlanta(p);
  const int x = e.x0 + static_cast<int>(p.a1 * e.pixelsPorMetro);
  const int y = e.y0 + static_cast<int>(0.85 * p.b * e.pixelsPorMetro);
  QVERIFY(Escuro(tela.pixel(x, y)) || Escuro(tela.pixel(x + 1, y)));
  QVERIFY(Escuro(papel.pixel(4 * x + 1, 4 * y)) || Escuro(papel.pixel(4 * x + 5, 4 * y)));
}

// The PDF's drawing is the bitmaps' own: painted on a white sheet it gives
// each of them pixel for pixel, on screen and at print size; an empty
// project gives it nothing to draw.
void TesteVedacoes::desenhoVetorialEhOMesmo() {
  const Projeto p = Galpao(30);
  const DesenhoVetorial desenho = DesenhoVedacoes(p, ',');
  QVERIFY(desenho);
  for (const int fator : {1, 4}) {
    QImage folha(desenho.tamanho * fator, QImage::Format_RGB32);
    folha.fill(Qt::white);
    QPainter pintor(&folha);
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.scale(fator, fator);
    desenho.pinta(pintor);
    pintor.end();
    QImage esperada = DesenhaVedacoes(p, ',', fator);
    esperada.setDotsPerMeterX(folha.dotsPerMeterX());
    esperada.setDotsPerMeterY(folha.dotsPerMeterY());
    QCOMPARE(folha, esperada);
  }
  QImage vazia(desenho.tamanho, QImage::Format_RGB32);
  vazia.fill(Qt::white);
  QImage branca = vazia;
  QPainter pintor(&branca);
  DesenhoVedacoes(Projeto{}, ',').pinta(pintor);
  pintor.end();
  QCOMPARE(branca, vazia);
}

}  // namespace sopralis

int ExecutaTesteVedacoes(int argc, char** argv) {
  sopralis::TesteVedacoes t;
  return QTest::qExec(&t, argc, argv);
}

#include "teste_vedacoes.moc"
