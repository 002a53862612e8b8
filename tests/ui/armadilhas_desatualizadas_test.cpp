// Pages that show results of inputs changed since do not look current: the
// banner, the disabled "Copiar", the refused report naming the pages; and
// "Recalcular" (toolbar and F5) running the steps again from the boxes as
// they read, without rewriting them or opening the report, back on the page
// the user was on. Layer: the real main window with the report window,
// offscreen.

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include "carga_apoio.h"
#include "ui/paginas_desatualizadas.h"

using namespace sopralis;
using namespace sopralis::teste;

namespace {

bool Faixa(JanelaCarga& j, int pagina) {
  QWidget* p = j.abas()->widget(pagina - 1);
  const auto* faixa = p->findChild<QLabel*>(QStringLiteral("AvisoDesatualizada"), Qt::FindDirectChildrenOnly);
  return faixa != nullptr && !faixa->isHidden();
}

// The pages 1..11 that show the banner.
QList<int> PaginasComFaixa(JanelaCarga& j) {
  QList<int> paginas;
  for (int n = 1; n <= SopralisMain::NumPaginas; ++n)
    if (Faixa(j, n)) paginas << n;
  return paginas;
}

void Recalcular(JanelaCarga& j) { QTest::keyClick(&j.janela(), Qt::Key_F5); }

}  // namespace

class ArmadilhasDesatualizadas : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Sopralis"));
    QLocale::setDefault(QLocale::c());
  }
  void edicaoMarcaAsPaginasSeguintes_data();
  void edicaoMarcaAsPaginasSeguintes();
  void semResultadoAnteriorNadaFicaMarcado();
  void relatorioRecusadoEnquantoDesatualizado();
  void continuarRefazOsPassos();
  void recalcularRefazSemReescreverAsCaixas();
  void recalcularVaiAteOndeOUsuarioChegou();
  void recalcularParaNaRecusa();
  void cargaQueFalhaDeixaOResto();
  void continuarDaGeometriaEsperaAConfirmacao();
};

// An edit of a measure or of the roof mode, not confirmed, leaves the
// openings' "Continuar" disabled until "Confirmar" accepts the geometry:
// the later pages never run on the old one.
void ArmadilhasDesatualizadas::continuarDaGeometriaEsperaAConfirmacao() {
  JanelaCarga j;
  QVERIFY(PercorreExemplo(j));
  for (const char* caixa : {"largura", "compri", "altura", "angulo", "d_portico"}) {
    j.vaiParaAba(1);
    const QString antes = j.controle<QLineEdit>(caixa)->text();
    j.digita(caixa, QStringLiteral("7"));
    QVERIFY2(!j.habilitado("SpeedButton1"), caixa);
    j.digita(caixa, antes);
    QVERIFY2(!j.habilitado("SpeedButton1"), caixa);
    QVERIFY(j.clica("Button3"));
    QVERIFY2(j.habilitado("SpeedButton1"), caixa);
  }
  QVERIFY(j.clica("Check_h1"));
  QVERIFY(!j.habilitado("SpeedButton1"));
  QVERIFY(j.clica("Button3"));
  QVERIFY(j.habilitado("SpeedButton1"));
}

void ArmadilhasDesatualizadas::edicaoMarcaAsPaginasSeguintes_data() {
  QTest::addColumn<int>("pagina");
  QTest::addColumn<QString>("controle");  // a box typed into, or an option clicked
  QTest::addColumn<QList<int>>("marcadas");
  QTest::newRow("h: page 1 itself and every result") << 1 << "altura" << QList<int>{1, 4, 6, 7, 8, 9, 10, 11};
  QTest::newRow("roof mode") << 1 << "Check_h1" << QList<int>{1, 4, 6, 7, 8, 9, 10, 11};
  QTest::newRow("an opening") << 1 << "abertB1_F" << QList<int>{4, 6, 7, 8, 9, 10, 11};
  QTest::newRow("V0") << 2 << "Vbasica" << QList<int>{4, 6, 7, 8, 9, 10, 11};
  QTest::newRow("terrain option") << 3 << "Check3_S1" << QList<int>{4, 6, 7, 8, 9, 10, 11};
  QTest::newRow("category") << 4 << "categoria2" << QList<int>{4, 6, 7, 8, 9, 10, 11};
  QTest::newRow("group") << 5 << "grupo1" << QList<int>{6, 7, 8, 9, 10, 11};
  QTest::newRow("Cpi rule") << 8 << "Cpi_2B" << QList<int>{9, 10, 11};
}

void ArmadilhasDesatualizadas::edicaoMarcaAsPaginasSeguintes() {
  QFETCH(int, pagina);
  QFETCH(QString, controle);
  QFETCH(QList<int>, marcadas);
  JanelaCarga j;
  QVERIFY(PercorreExemplo(j));
  QCOMPARE(PaginasComFaixa(j), QList<int>{});
  QVERIFY(j.habilitado("BitBtn1"));
  j.vaiParaAba(pagina);
  if (qobject_cast<QLineEdit*>(j.controle(qPrintable(controle))) != nullptr)
    j.digita(qPrintable(controle), QStringLiteral("7"));
  else
    QVERIFY(j.clica(qPrintable(controle)));
  QCOMPARE(PaginasComFaixa(j), marcadas);
  // A stale picture is not copied on.
  QCOMPARE(j.habilitado("BitBtn1"), !marcadas.contains(6));
  QCOMPARE(j.habilitado("BitBtn6"), !marcadas.contains(9));
  QCOMPARE(j.habilitado("BitBtn10"), !marcadas.contains(10));
  // Nor the results table of stale loads.
  QCOMPARE(j.habilitado("CopiarTabela"), !marcadas.contains(11));
}

// A page that never showed a result has nothing out of date: the first
// confirmation refused leaves page 1 without a banner; once a result was
// shown, a later refusal marks it.
void ArmadilhasDesatualizadas::semResultadoAnteriorNadaFicaMarcado() {
  JanelaCarga j;
  DigitaGeometriaExemplo(j);
  j.digita("largura", QStringLiteral("0"));
  QVERIFY(j.clica("Button3"));
  QCOMPARE(j.dialogos.mensagens.size(), 1);
  QCOMPARE(PaginasComFaixa(j), QList<int>{});
  DigitaGeometriaExemplo(j);
  QVERIFY(j.clica("Button3"));
  QCOMPARE(PaginasComFaixa(j), QList<int>{});
  j.digita("largura", QStringLiteral("0"));
  QVERIFY(j.clica("Button3"));
  QCOMPARE(PaginasComFaixa(j), QList<int>{1});
}

void ArmadilhasDesatualizadas::relatorioRecusadoEnquantoDesatualizado() {
  JanelaCarga j;
  QVERIFY(PercorreExemplo(j));
  j.vaiParaAba(5);
  QVERIFY(j.clica("grupo1"));
  j.vaiParaAba(11);
  QVERIFY(j.clica("Button4"));
  QCOMPARE(j.janela().relatorios, 0);
  QCOMPARE(
      j.dialogos.mensagens,
      QStringList{"O relatório não foi gerado: há páginas desatualizadas (Cpe - Paredes, Cpe - Telhado, Cpi, "
                  "Combinações, Esforços, Resultados).\rUm dado foi alterado depois que elas foram "
                  "calculadas. Use \"Recalcular\" (F5) ou refaça os passos com \"Continuar\"."});
  QVERIFY(j.dialogos.modais.isEmpty() && j.dialogos.mostradas.isEmpty());
}

// Pressing the "Continuar" buttons again brings the pages up to date, in
// order only: a page computed from a page still out of date stays so.
void ArmadilhasDesatualizadas::continuarRefazOsPassos() {
  JanelaCarga j;
  QVERIFY(PercorreExemplo(j));
  j.vaiParaAba(2);
  j.digita("Vbasica", QStringLiteral("40"));
  j.vaiParaAba(9);
  QVERIFY(j.clica("SpeedButton26"));  // the loads, from a stale chain
  QVERIFY(Faixa(j, 10));
  for (const auto& [aba, botao] : std::initializer_list<std::pair<int, const char*>>{{2, "SpeedButton2"},
                                                                                     {3, "SpeedButton4"},
                                                                                     {4, "Button2"},
                                                                                     {5, "SpeedButton8"},
                                                                                     {7, "SpeedButton13"},
                                                                                     {8, "SpeedButton14"},
                                                                                     {9, "SpeedButton26"}}) {
    j.vaiParaAba(aba);
    QVERIFY2(j.clica(botao), botao);
  }
  QCOMPARE(PaginasComFaixa(j), QList<int>{});
  QCOMPARE(j.projeto().V0, 40.0);
  j.vaiParaAba(11);
  QVERIFY(j.clica("Button4"));
  QCOMPARE(j.janela().relatorios, 1);
}

void ArmadilhasDesatualizadas::recalcularRefazSemReescreverAsCaixas() {
  // The expected loads: the same building walked with h = 7 from the start.
  JanelaCarga esperado;
  DigitaGeometriaExemplo(esperado);
  esperado.digita("altura", QStringLiteral("7"));
  QVERIFY(esperado.clica("Button3"));
  esperado.digita("abertA1_F", QStringLiteral("4"));
  QVERIFY(esperado.clica("SpeedButton1"));
  esperado.digita("Vbasica", QStringLiteral("35"));
  for (const char* botao : {"SpeedButton2", "SpeedButton4", "Button2", "VaiS3", "SpeedButton8",
                            "SpeedButton10", "SpeedButton13", "SpeedButton14", "SpeedButton26"})
    QVERIFY2(esperado.clica(botao), botao);

  JanelaCarga j;
  QVERIFY(PercorreExemplo(j));
  j.vaiParaAba(5);
  QVERIFY(j.clica("grupo1"));  // S3 1.10, shown in its box
  j.vaiParaAba(1);
  j.digita("altura", QStringLiteral("7"));
  j.vaiParaAba(9);
  j.dialogos.mensagens.clear();
  Recalcular(j);
  QCOMPARE(j.dialogos.mensagens, QStringList{});
  QCOMPARE(j.paginaCorrente(), 9);
  QCOMPARE(PaginasComFaixa(j), QList<int>{});
  QCOMPARE(j.janela().relatorios, 0);
  QVERIFY(j.dialogos.modais.isEmpty() && j.dialogos.mostradas.isEmpty());
  // The boxes read as typed, not as the loader writes them.
  QCOMPARE(j.texto("altura"), QStringLiteral("7"));
  QCOMPARE(j.texto("Vbasica"), QStringLiteral("35"));
  QCOMPARE(j.texto("valorS3"), QStringLiteral("1.10"));
  QCOMPARE(j.projeto().h, 7.0);
  esperado.vaiParaAba(5);
  QVERIFY(esperado.clica("grupo1"));
  esperado.vaiParaAba(9);
  QVERIFY(esperado.clica("SpeedButton26"));
  QVERIFY(j.projeto().EsforcoPortico == esperado.projeto().EsforcoPortico);
  // The toolbar button does the same; the report is then current.
  QVERIFY(j.clica("Recalcular"));
  j.vaiParaAba(11);
  QVERIFY(j.clica("Button4"));
  QCOMPARE(j.janela().relatorios, 1);
}

// Recalcular reveals no page and enables nothing the user has not reached.
void ArmadilhasDesatualizadas::recalcularVaiAteOndeOUsuarioChegou() {
  JanelaCarga j;
  QVERIFY(AvancaExemploAte(j, 5));
  j.vaiParaAba(1);
  j.digita("compri", QStringLiteral("36"));
  Recalcular(j);
  QCOMPARE(j.paginaCorrente(), 1);
  QVERIFY(j.abaVisivel(5));
  QVERIFY(!j.abaVisivel(6));
  QCOMPARE(j.projeto().a, 36.0);
  QCOMPARE(j.texto("compri2"), QStringLiteral("9.00"));  // a/2 - a1 = 18 - 9
  QVERIFY(j.dialogos.mensagens.isEmpty());
}

// A step refused stops the run on its page, with the box named and focused.
void ArmadilhasDesatualizadas::recalcularParaNaRecusa() {
  JanelaCarga j;
  QVERIFY(PercorreExemplo(j));
  j.vaiParaAba(2);
  j.digita("Vbasica", QStringLiteral("0"));
  j.vaiParaAba(10);
  Recalcular(j);
  QCOMPARE(j.dialogos.mensagens.size(), 1);
  QVERIFY(j.dialogos.mensagens.first().startsWith(QStringLiteral("Velocidade básica Vo = 0.00")));
  QCOMPARE(j.paginaCorrente(), 2);
  QCOMPARE(j.janela().focusWidget()->objectName(), QStringLiteral("Vbasica"));
  QCOMPARE(PaginasComFaixa(j), (QList<int>{4, 6, 7, 8, 9, 10, 11}));
  // A box of page 1 at fault brings page 1 into view, and a geometry
  // refused for a < b, with the length focused, too.
  j.digita("Vbasica", QStringLiteral("35"));
  j.vaiParaAba(1);
  j.digita("altura", QStringLiteral("x"));
  j.vaiParaAba(9);
  Recalcular(j);
  QCOMPARE(j.paginaCorrente(), 1);
  QCOMPARE(j.janela().focusWidget()->objectName(), QStringLiteral("altura"));
  DigitaGeometriaExemplo(j);
  j.digita("largura", QStringLiteral("40"));
  j.vaiParaAba(9);
  Recalcular(j);
  QCOMPARE(j.paginaCorrente(), 1);
  QCOMPARE(j.texto("largura"), QStringLiteral("40"));
  QCOMPARE(j.janela().focusWidget()->objectName(), QStringLiteral("compri"));
  QCOMPARE(j.dialogos.mensagens.size(), 3);
}

// A loading that stops half way leaves the pages after it marked, not
// showing the previous project's results as if they were the new one's.
void ArmadilhasDesatualizadas::cargaQueFalhaDeixaOResto() {
  QTemporaryDir pasta;
  QFile modelo(Dados("exemplo.sld"));
  QVERIFY(modelo.open(QIODevice::ReadOnly));
  const QByteArray conteudo = modelo.readAll();
  const QString bom = pasta.filePath(QStringLiteral("bom.sld"));
  {
    QFile f(bom);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
  }
  QList<QByteArray> linhas = conteudo.split('\n');
  linhas[16] = "2\r";  // hills, with d = 0 below a slope of 10°: refused
  linhas[17] = " 10.00\r";
  linhas[18] = " 10.00\r";
  linhas[19] = "  0.00\r";
  const QString ruim = pasta.filePath(QStringLiteral("ruim.sld"));
  {
    QFile f(ruim);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(linhas.join('\n'));
  }

  JanelaCarga j;
  j.carrega(bom);
  QCOMPARE(PaginasComFaixa(j), QList<int>{});
  j.carrega(ruim);
  QVERIFY(j.dialogos.mensagens.last().startsWith(QStringLiteral("Erro na leitura do arquivo ")));
  QCOMPARE(PaginasComFaixa(j), (QList<int>{4, 6, 7, 8, 9, 10, 11, 12}));
  QVERIFY(!j.janela().desatualizadas().Atual(Etapa::Classe));
  QVERIFY(j.janela().desatualizadas().Atual(Etapa::VelocidadeBasica));
}

QTEST_MAIN(ArmadilhasDesatualizadas)
#include "armadilhas_desatualizadas_test.moc"
