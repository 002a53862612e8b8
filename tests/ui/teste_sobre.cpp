// The about box TSobreSL: its text line by line, its parts, and the modal run
// that the default button "Ok" ends. Widget layer, offscreen QApplication.

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include "engine/versao.h"
#include "janelas_testes.h"
#include "ui/sobre.h"

using sopralis::TSobreSL;

class TesteSobre : public QObject {
  Q_OBJECT

 private slots:
  void linhas_data();
  void linhas();
  void partes();
  void okPadraoFechaOExec();
};

void TesteSobre::linhas_data() {
  QTest::addColumn<int>("linha");
  QTest::addColumn<QString>("texto");
  const QStringList esperadas = {
      QStringLiteral("Versão ") + sopralis::VersaoSopralis(),
      "",
      "Programa para cálculo de esforço",
      "devido ao vento de edificações",
      "com planta retangular e telhado a ",
      "duas águas, segundo NBR 6123/1988",
      "Projeto Sopralis — software livre",
      "",
      "Equipe do Projeto Sopralis",
      "",
      "Distribuição livre, sem garantia",
      "Para engenheiros de estruturas",
  };
  for (int i = 0; i < esperadas.size(); ++i) QTest::addRow("linha %d", i + 1) << i + 1 << esperadas[i];
}

void TesteSobre::linhas() {
  QFETCH(int, linha);
  QFETCH(QString, texto);
  TSobreSL sobre;
  sobre.Monta();
  const QTextDocument* documento = sobre.Memo1->document();
  // Guards the blank rows: a missing block also reads as empty text, so without the count a
  // shorter document could pass them.
  QCOMPARE(documento->blockCount(), 12);
  const QTextBlock bloco = documento->findBlockByNumber(linha - 1);
  QCOMPARE(bloco.text(), texto);
  // Alignment belongs to each paragraph, so every row checks its own, blank lines included. The
  // mask drops any vertical flags before comparing.
  QCOMPARE(bloco.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

void TesteSobre::partes() {
  TSobreSL sobre;
  sobre.show();
  QVERIFY(QTest::qWaitForWindowExposed(&sobre));
  QCOMPARE(sobre.objectName(), QString("sobre"));
  QCOMPARE(sobre.windowTitle(), QString("Sobre"));
  // Modal already with a plain show(), not just during exec().
  QVERIFY(sobre.isModal());

  QVERIFY(sobre.Panel1->frameShape() == QFrame::Panel);
  QVERIFY(sobre.Panel1->frameShadow() != QFrame::Plain);
  // The casts give the braced list a single element type, which the loop needs to deduce it. Each
  // part must be a direct child of the panel, not merely lie over it.
  for (QWidget* dentro : {static_cast<QWidget*>(sobre.ProgramIcon), static_cast<QWidget*>(sobre.ProductName),
                          static_cast<QWidget*>(sobre.Logo), static_cast<QWidget*>(sobre.Memo1)})
    QCOMPARE(dentro->parentWidget(), sobre.Panel1);
  QVERIFY(!sobre.Panel1->geometry().contains(sobre.OKButton->geometry()));

  QCOMPARE(sobre.ProgramIcon->size(), QSize(35, 33));
  // Scaling makes the icon fill the 35 by 33 label whatever the size of its pixmap.
  QVERIFY(sobre.ProgramIcon->hasScaledContents());
  QVERIFY(!sobre.ProgramIcon->pixmap().isNull());
  QCOMPARE(sobre.ProductName->text(), QString("SOPRALIS"));
  QVERIFY(sobre.ProductName->font().bold());
  QVERIFY(sobre.ProductName->font().italic());
  QCOMPARE(sobre.Logo->size(), QSize(90, 95));
  // Measured in logical pixels: a pixmap of 180 by 190 with a device pixel ratio of 2 also counts
  // as 90 by 95.
  QCOMPARE(sobre.Logo->pixmap().deviceIndependentSize(), QSizeF(90, 95));

  QVERIFY(sobre.Memo1->isReadOnly());
  QCOMPARE(sobre.Memo1->frameShape(), QFrame::NoFrame);
  const QColor fundo = sobre.Memo1->palette().color(QPalette::Base);
  // A light grey rather than an exact colour: 192, 192, 192 passes, while white fails because its
  // value of 255 is not below 240.
  QVERIFY(qAbs(fundo.red() - fundo.blue()) < 24 && fundo.value() < 240 && fundo.value() > 150);
  // Every line shows whole in the box, none cut at the right or the bottom.
  const QSizeF texto = sobre.Memo1->document()->size();
  QVERIFY(texto.height() <= sobre.Memo1->viewport()->height());
  // The ideal width is what the longest line really takes up; the document's own width can simply
  // follow the box and would prove nothing.
  QVERIFY(sobre.Memo1->document()->idealWidth() <= sobre.Memo1->viewport()->width());
  sobre.hide();
}

void TesteSobre::okPadraoFechaOExec() {
  TSobreSL sobre;
  // OKButton is read before any exec() here, so the controls have to be built first.
  sobre.Monta();
  QVERIFY(sobre.OKButton->isDefault());
  QCOMPARE(sobre.OKButton->text(), QString("Ok"));
  QWidget* modalDuranteExec = nullptr;
  // Enter presses the default button.
  QTimer::singleShot(0, &sobre, [&] {
    modalDuranteExec = QApplication::activeModalWidget();
    // The key goes to the dialog, not to the button, so it is QDialog's own handling of Enter that
    // finds and clicks the default button.
    QTest::keyClick(&sobre, Qt::Key_Return);
  });
  QCOMPARE(sobre.exec(), int(QDialog::Accepted));
  QCOMPARE(modalDuranteExec, &sobre);
  QVERIFY(!sobre.isVisible());

  // A second run of the same window, this time ended by the mouse; it also shows that the box can
  // be opened again after closing.
  QTimer::singleShot(0, &sobre, [&] { QTest::mouseClick(sobre.OKButton, Qt::LeftButton); });
  QCOMPARE(sobre.exec(), int(QDialog::Accepted));
  QVERIFY(!sobre.isVisible());
}

// Widgets are created inside, so the QApplication must already exist; a result other than zero
// means a failure.
int RodaTesteSobre(int argc, char** argv) {
  TesteSobre teste;
  return QTest::qExec(&teste, argc, argv);
}

#include "teste_sobre.moc"
