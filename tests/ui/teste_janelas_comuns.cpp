// What the notation, help and about windows share: created hidden, sized,
// without title-bar buttons, carrying the program icon, and hidden (not
// destroyed) when closed. Also the icon's sizes. Widget layer, offscreen.

#include <QPointer>
#include <QTest>

#include <functional>
#include <memory>

#include "engine/versao.h"
#include "janelas_testes.h"
#include "ui/ajuda_sl.h"
#include "ui/icone_sopralis.h"
#include "ui/notacao.h"
#include "ui/sobre.h"

using Fabrica = std::function<QWidget*()>;
Q_DECLARE_METATYPE(Fabrica)

class TesteJanelasComuns : public QObject {
  Q_OBJECT

 private slots:
  void janela_data();
  void janela();
  void icone();
};

void TesteJanelasComuns::janela_data() {
  QTest::addColumn<Fabrica>("fabrica");
  QTest::addColumn<QString>("titulo");
  QTest::addColumn<QSize>("cliente");
  QTest::newRow("notações") << Fabrica([] { return new sopralis::TNota; }) << "Notações" << QSize(536, 348);
  QTest::newRow("ajuda") << Fabrica([] { return new sopralis::TAjuda; })
                         << QString("Ajuda do Sopralis ") + sopralis::VersaoSopralis() << QSize(777, 446);
  QTest::newRow("sobre") << Fabrica([] { return new sopralis::TSobreSL; }) << "Sobre" << QSize(349, 332);
}

void TesteJanelasComuns::janela() {
  QFETCH(Fabrica, fabrica);
  QFETCH(QString, titulo);
  QFETCH(QSize, cliente);
  std::unique_ptr<QWidget> dono(fabrica());
  QPointer<QWidget> janela(dono.get());

  QVERIFY(janela->isWindow());
  QVERIFY(!janela->isVisible());
  QCOMPARE(janela->windowTitle(), titulo);
  QCOMPARE(janela->size(), cliente);
  QCOMPARE(janela->minimumSize(), cliente);
  QCOMPARE(janela->maximumSize(), cliente);

  const Qt::WindowFlags bandeiras = janela->windowFlags();
  QVERIFY(bandeiras.testFlag(Qt::CustomizeWindowHint));
  QVERIFY(bandeiras.testFlag(Qt::WindowTitleHint));
  for (Qt::WindowType botao :
       {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
        Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
    QVERIFY(!bandeiras.testFlag(botao));

  QVERIFY(!janela->windowIcon().isNull());
  QVERIFY(janela->windowIcon().availableSizes().contains(QSize(32, 32)));

  // Created empty at start; the controls come with the first showing, all
  // of them on screen, and stay the same ones for the rest of the run.
  QVERIFY(janela->findChildren<QWidget*>().isEmpty());
  janela->show();
  QVERIFY(QTest::qWaitForWindowExposed(janela));
  const QList<QWidget*> controles = janela->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  QVERIFY(!controles.isEmpty());
  int visiveis = 0;
  for (QWidget* controle : controles) visiveis += controle->isVisible() ? 1 : 0;
  QVERIFY(visiveis > 0);
  QVERIFY(janela->close());
  QVERIFY(!janela->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(janela);
  QVERIFY(!janela->testAttribute(Qt::WA_DeleteOnClose));
  janela->show();
  QVERIFY(janela->isVisible());
  QCOMPARE(janela->findChildren<QWidget*>(Qt::FindDirectChildrenOnly), controles);
  janela->hide();
}

void TesteJanelasComuns::icone() {
  const QIcon icone = sopralis::IconeSopralis();
  for (int lado : {16, 32, 48, 64, 128, 256}) {
    QVERIFY2(icone.availableSizes().contains(QSize(lado, lado)), qPrintable(QString::number(lado)));
    const QImage imagem = icone.pixmap(QSize(lado, lado), 1.0).toImage();
    QCOMPARE(imagem.size(), QSize(lado, lado));
    // Opaque where the motif is, transparent outside the rounded corners.
    QCOMPARE(imagem.pixelColor(lado / 2, lado / 2).alpha(), 255);
    QCOMPARE(imagem.pixelColor(0, 0).alpha(), 0);
  }
}

int RodaTesteJanelasComuns(int argc, char** argv) {
  TesteJanelasComuns teste;
  return QTest::qExec(&teste, argc, argv);
}

#include "teste_janelas_comuns.moc"
