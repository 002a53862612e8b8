// The main window as the program builds it: "Geometria" at once, the other
// ten pages once the window is on screen or before anything asks for them.
// Once built it is the window built whole: the same controls with the same
// names, places, faces, texts and states, the same keyboard walk, the same
// results of a walk by the buttons and of "Ler Arquivo".
// Layer: main window, offscreen.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "carga_apoio.h"
#include "janela_principal_teste.h"
#include "report/relatorios.h"
#include "ui/le_projeto.h"

using namespace sopralis;
using namespace sopralis::teste;

namespace {

constexpr auto kRapida = SopralisMain::Montagem::PaginasAoMostrar;

// One line per widget of the window, in the order of the widget tree. The
// tab bar's scroll buttons and the scroll bars of the pages' scroll areas
// are left out while hidden: their owners place them afresh whenever they
// show them.
QStringList Descricao(const QWidget& janela) {
  QStringList linhas;
  for (const QWidget* w : janela.findChildren<QWidget*>()) {
    if (qobject_cast<const QTabBar*>(w->parentWidget()) != nullptr && !w->isVisibleTo(&janela)) continue;
    const QWidget* dono = w->parentWidget();
    const bool barraDeRolagem =
        w->objectName().startsWith(QLatin1String("qt_scrollarea_")) ||
        (dono != nullptr && dono->objectName().startsWith(QLatin1String("qt_scrollarea_")));
    if (barraDeRolagem && !w->isVisibleTo(&janela)) continue;
    QString texto;
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) texto = b->text();
    if (const auto* r = qobject_cast<const QLabel*>(w)) texto = r->text();
    if (const auto* c = qobject_cast<const QLineEdit*>(w))
      texto = c->text() + (c->isReadOnly() ? QStringLiteral(" ro") : QString());
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) texto = g->title();
    const QRect r = w->geometry();
    linhas << QStringLiteral("%1 %2 %3,%4 %5x%6 %7 vis=%8 en=%9 foco=%10 [%11]")
                  .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                  .arg(r.x())
                  .arg(r.y())
                  .arg(r.width())
                  .arg(r.height())
                  .arg(w->font().toString())
                  .arg(w->isVisibleTo(&janela))
                  .arg(w->isEnabled())
                  .arg(static_cast<int>(w->focusPolicy()))
                  .arg(texto);
  }
  return linhas;
}

// The named controls in the order Tab visits them, from the window round.
QStringList CadeiaDeFoco(QWidget& janela) {
  QStringList nomes;
  for (QWidget* w = janela.nextInFocusChain(); w != &janela; w = w->nextInFocusChain())
    if (!w->objectName().isEmpty()) nomes << w->objectName();
  return nomes;
}

QStringList Abas(const SopralisMain& janela) {
  const auto* abas = janela.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
  QStringList linhas;
  for (int i = 0; i < abas->count(); ++i)
    linhas << abas->tabText(i) + QLatin1Char(' ') + abas->widget(i)->objectName() +
                  (abas->isTabVisible(i) ? QStringLiteral(" visível") : QString());
  return linhas;
}

}  // namespace

class MontagemRapida : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setApplicationName(QStringLiteral("Sopralis")); }
  void restoMontadoAoMostrar();
  void usoAntesDeMostrar();
  void percursoPelosBotoes();
  void leituraDeArquivo_data();
  void leituraDeArquivo();
};

void MontagemRapida::restoMontadoAoMostrar() {
  DialogosGravados dialogos;
  SopralisMain rapida(dialogos, nullptr, kRapida);
  QVERIFY(!rapida.PaginasMontadas());
  QCOMPARE(Abas(rapida), QStringList{QStringLiteral("Geometria TabSheet1 visível")});
  QVERIFY(rapida.findChild<QWidget*>(QStringLiteral("TabSheet2")) == nullptr);
  QVERIFY(rapida.findChild<QWidget*>(QStringLiteral("Vbasica")) == nullptr);

  rapida.show();
  QVERIFY(QTest::qWaitForWindowExposed(&rapida));
  QTRY_VERIFY(rapida.PaginasMontadas());

  SopralisMain completa(dialogos);
  completa.show();
  QVERIFY(QTest::qWaitForWindowExposed(&completa));
  QCOMPARE(Abas(rapida), Abas(completa));
  QCOMPARE(Descricao(rapida), Descricao(completa));
  QCOMPARE(CadeiaDeFoco(rapida), CadeiaDeFoco(completa));
  // The typing begins in the first box of "Geometria" in both.
  QVERIFY(rapida.focusWidget() != nullptr);
  QCOMPARE(rapida.focusWidget()->objectName(), QStringLiteral("largura"));
  QCOMPARE(completa.focusWidget()->objectName(), QStringLiteral("largura"));
  QVERIFY(dialogos.mensagens.isEmpty());
}

// Whatever reaches pages 2 to 11 before the window is shown builds them.
void MontagemRapida::usoAntesDeMostrar() {
  DialogosGravados dialogos;
  {
    SopralisMain janela(dialogos, nullptr, kRapida);
    QVERIFY(janela.paginaCpi() != nullptr);
    QVERIFY(janela.PaginasMontadas());
    QCOMPARE(janela.findChildren<QWidget*>(QStringLiteral("TabSheet8")).size(), 1);
  }
  {
    SopralisMain janela(dialogos, nullptr, kRapida);
    janela.MostraPagina(3);
    QVERIFY(janela.PaginasMontadas());
    QCOMPARE(janela.PaginaCorrente(), 3);
    // Built once: showing the window later adds nothing.
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QCoreApplication::processEvents();
    QCOMPARE(janela.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->count(),
             SopralisMain::NumPaginas);
  }
  QVERIFY(dialogos.mensagens.isEmpty());
}

// The example walked by the buttons gives the same project in both windows.
void MontagemRapida::percursoPelosBotoes() {
  JanelaCarga rapida(kRapida);
  QVERIFY(PercorreExemplo(rapida));
  JanelaCarga completa;
  QVERIFY(PercorreExemplo(completa));
  QCOMPARE(rapida.paginaCorrente(), 11);
  QCOMPARE(rapida.dialogos.mensagens, completa.dialogos.mensagens);
  ComparaCampos(ComoJson(rapida.projeto()), ComoJson(completa.projeto()));
}

void MontagemRapida::leituraDeArquivo_data() {
  QTest::addColumn<QString>("arquivo");
  for (const char* nome : {"exemplo.sld", "galpao_regra9.sld", "morro.sld", "a_menor_que_b.sld"})
    QTest::newRow(nome) << Dados(nome);
}

// A file named on the command line is read in the loop's first turn, maybe
// before the pages are built: the loading builds them itself, on a window
// not yet shown too.
void MontagemRapida::leituraDeArquivo() {
  QFETCH(QString, arquivo);
  DialogosGravados dialogos;
  JanelaContada rapida(dialogos, nullptr, kRapida);
  TReporte reporte(dialogos);
  rapida.DefineJanelas(nullptr, nullptr, nullptr, &reporte);
  const ResultadoCarga lida = LeProjetoDeArquivo(rapida, arquivo);
  const QStringList mensagensRapida = dialogos.mensagens;

  JanelaCarga completa;
  completa.carrega(arquivo);
  QCOMPARE(lida.concluida, completa.janela().relatorios == 1);
  QCOMPARE(rapida.relatorios, completa.janela().relatorios);
  QCOMPARE(mensagensRapida, completa.dialogos.mensagens);
  ComparaCampos(ComoJson(rapida.projeto()), ComoJson(completa.projeto()));
}

QTEST_MAIN(MontagemRapida)
#include "montagem_rapida_test.moc"
