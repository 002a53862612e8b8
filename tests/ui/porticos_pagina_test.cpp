// Every frame line on the "Esforços" page: the panel behind "Todos os
// pórticos" with the envelope, the frame lines grouped by equal loads and
// the governing frame of each case, titled, with "Copiar" buttons that put
// the picture on the clipboard and follow the page's out-of-date banner.
// Layer: the real main window loading the files of tests/data, offscreen.

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "diagrams/figura_impressao.h"
#include "carga_apoio.h"

using namespace sopralis;
using namespace sopralis::teste;

namespace {

// The texts of one column of a table, the empty cells left out.
QStringList Coluna(const QTableWidget& tabela, int coluna) {
  QStringList textos;
  for (int l = 0; l < tabela.rowCount(); ++l)
    if (tabela.item(l, coluna) != nullptr && !tabela.item(l, coluna)->text().isEmpty())
      textos << tabela.item(l, coluna)->text();
  return textos;
}

QStringList Titulos(JanelaCarga& j) {
  QStringList titulos;
  for (int i = 1; i <= 8; ++i) {
    auto* quadro = j.controle<QGroupBox>(qPrintable(QStringLiteral("PorticoGovernante%1").arg(i)));
    if (quadro->isVisible()) titulos << quadro->title();
  }
  return titulos;
}

// The example file with the length a (30.00 on its second line) replaced.
QString ExemploComComprimento(const QTemporaryDir& pasta, const QByteArray& a) {
  QList<QByteArray> linhas = Conteudo(Dados("exemplo.sld")).split('\n');
  linhas[1].replace("30.00", a);
  const QString arquivo = pasta.filePath(QStringLiteral("comprido.sld"));
  QFile f(arquivo);
  if (!f.open(QIODevice::WriteOnly)) return {};
  f.write(linhas.join('\n'));
  return arquivo;
}

// Loads the file and shows the panel on the "Esforços" page.
void MostraPainel(JanelaCarga& j, const QString& arquivo) {
  j.carrega(arquivo);
  QVERIFY2(j.dialogos.mensagens.isEmpty(), qPrintable(j.dialogos.mensagens.join(QLatin1Char('|'))));
  j.vaiParaAba(10);
  QVERIFY(!j.visivel("QuadroPorticos"));
  QVERIFY(j.clica("TodosPorticos"));
  QVERIFY(j.visivel("QuadroPorticos"));
}

}  // namespace

class PorticosNaPagina : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setApplicationName(QStringLiteral("Sopralis")); }

  // The example made 45 m long, frames every 5 m, a1 = a/4 = 11.25 m:
  // frames 4 and 5 stand wholly in A2/B2 and F/H from gable C and in A3/B3
  // and I/J from gable D, frames 6 and 7 the other way round; the others
  // are each alone (the gables' half bays, frames 3 and 8 across a1). The
  // governing frame is the one wholly in the gable's zones: frame 2 from
  // C, frame 9 from D; across, the interior frames tie and frame 2 is
  // taken.
  void gruposETitulosDoExemploComprido() {
    QTemporaryDir pasta;
    JanelaCarga j;
    MostraPainel(j, ExemploComComprimento(pasta, "45.00"));
    if (QTest::currentTestFailed()) return;

    const auto* linhas = j.controle<QTableWidget>("CargasPorticos");
    QCOMPARE(Coluna(*linhas, 0),
             (QStringList{"Pórtico 1 (x = 0.00 m)", "Pórtico 2 (x = 5.00 m)", "Pórtico 3 (x = 10.00 m)",
                          "Pórticos 4 a 5 (x = 15.00 a 20.00 m)", "Pórticos 6 a 7 (x = 25.00 a 30.00 m)",
                          "Pórtico 8 (x = 35.00 m)", "Pórtico 9 (x = 40.00 m)", "Pórtico 10 (x = 45.00 m)"}));
    QCOMPARE(linhas->rowCount(), 8 * 8);  // every case of each group
    const auto* envoltoria = j.controle<QTableWidget>("EnvoltoriaPorticos");
    QCOMPARE(Coluna(*envoltoria, 0),
             (QStringList{"q1 água esquerda", "q2 água direita", "q3 parede esquerda", "q4 parede direita"}));

    const QString cinco = QStringLiteral(": pórtico 2 (x = 5.00 m)");
    QCOMPARE(Titulos(j),
             (QStringList{"Vento 0°, Cpi1 = 0.200" + cinco, "Vento 0°, Cpi2 = -0.300" + cinco,
                          "Vento 180°, Cpi1 = 0.200: pórtico 9 (x = 40.00 m)",
                          "Vento 180°, Cpi2 = -0.300: pórtico 9 (x = 40.00 m)",
                          "Vento 90°, Cpi1 = 0.200" + cinco, "Vento 90°, Cpi2 = -0.300" + cinco,
                          "Vento 270°, Cpi1 = 0.200" + cinco, "Vento 270°, Cpi2 = -0.300" + cinco}));
    // The lower pictures' "Copiar" go with their pictures; the button hides
    // the panel again, and the first-strip pictures show with them.
    QVERIFY(!j.visivel("BitBtn14") && !j.visivel("BitBtn15"));
    QVERIFY(j.clica("TodosPorticos"));
    QVERIFY(!j.visivel("QuadroPorticos"));
    QVERIFY(j.visivel("Resulta1") && j.visivel("BitBtn14") && j.visivel("BitBtn15"));
  }

  // Rule 9: one case for each direction with its own Cpi, four pictures.
  void regra9QuatroCasos() {
    JanelaCarga j;
    MostraPainel(j, Dados("galpao_regra9.sld"));
    if (QTest::currentTestFailed()) return;
    const QStringList titulos = Titulos(j);
    QCOMPARE(titulos.size(), 4);
    const char* const ventos[] = {
        "Vento 0°, Cpi = ", "Vento 180°, Cpi = ", "Vento 90°, Cpi = ", "Vento 270°, Cpi = "};
    for (int c = 0; c < 4; ++c)
      QVERIFY2(titulos[c].startsWith(QString::fromUtf8(ventos[c])) && titulos[c].contains(": pórtico "),
               qPrintable(titulos[c]));
    QCOMPARE(j.controle<QTableWidget>("CargasPorticos")->rowCount() % 4, 0);
    // The panel lays out its parts one below the other, whatever it held
    // before: the pictures start below the whole table of the frame lines.
    QApplication::processEvents();
    const auto* linhas = j.controle<QTableWidget>("CargasPorticos");
    QVERIFY2(linhas->geometry().bottom() < j.controle<QGroupBox>("PorticoGovernante1")->geometry().top(),
             qPrintable(QStringLiteral("%1 %2")
                            .arg(linhas->geometry().bottom())
                            .arg(j.controle<QGroupBox>("PorticoGovernante1")->geometry().top())));
  }

  // "Copiar" puts the picture on the clipboard; a changed input disables
  // every "Copiar" of the panel with the page's banner, "Recalcular"
  // enables them again.
  void copiarSegueABandeiraDaPagina() {
    JanelaCarga j;
    MostraPainel(j, Dados("exemplo.sld"));
    if (QTest::currentTestFailed()) return;
    QGuiApplication::clipboard()->clear();
    QVERIFY(j.clica("CopiarPorticoGovernante3"));
    const QImage figura = j.controle<QLabel>("FiguraPorticoGovernante3")->pixmap().toImage();
    QCOMPARE(figura.size(), QSize(337, 180));
    // The copy is the picture at print quality under its case title.
    const QString titulo = j.controle<QGroupBox>("PorticoGovernante3")->title();
    QVERIFY(titulo.contains(QStringLiteral("pórtico")));
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
             FiguraComTitulo(figura, titulo).convertToFormat(QImage::Format_RGB32));

    const auto copiar = [&j] {
      QList<bool> habilitados;
      for (int i = 1; i <= 8; ++i)
        habilitados << j.habilitado(qPrintable(QStringLiteral("CopiarPorticoGovernante%1").arg(i)));
      return habilitados;
    };
    const QList<bool> todos(8, true), nenhum(8, false);
    QCOMPARE(copiar(), todos);
    j.digita("largura", QStringLiteral("13"));
    QCOMPARE(copiar(), nenhum);
    QWidget* pagina = j.abas()->widget(9);
    auto* faixa =
        pagina->findChild<QLabel*>(QStringLiteral("AvisoDesatualizada"), Qt::FindDirectChildrenOnly);
    QVERIFY(faixa != nullptr && faixa->isVisibleTo(pagina));
    QVERIFY(j.clica("Recalcular"));
    QCOMPARE(copiar(), todos);
    QVERIFY(j.dialogos.mensagens.isEmpty());
  }
};

QTEST_MAIN(PorticosNaPagina)
#include "porticos_pagina_test.moc"
