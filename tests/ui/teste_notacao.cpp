// The notation window TNota: its 26 lines exactly as they stand in the box,
// read-only but scrollable text, and the modal run that "Fechar" ends.
// Widget layer, QApplication on the offscreen platform.

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include "janelas_testes.h"
#include "ui/notacao.h"

using sopralis::TNota;

// Each slot builds its own TNota, so no test leans on what another left behind. The controls exist
// only once Monta(), show() or exec() has run, so Memo1 and BitBtn1 are touched after one of
// those.
class TesteNotacao : public QObject {
  Q_OBJECT

 private slots:
  void linhas_data();
  void linhas();
  void textoNaoSeEditaMasRola();
  void execBloqueiaAteFechar();
};

void TesteNotacao::linhas_data() {
  QTest::addColumn<int>("linha");
  QTest::addColumn<QString>("texto");
  const QStringList esperadas = {
      "a -> maior dimensão da edificação\t",
      "a1 -> dimensão correspondente a face A1 e B1 da edificação\t",
      "a2 -> dimensão correspondente a face A2 e B2 da edificação\t",
      "b -> menor dimensão da edificação\t",
      "b1 -> dimensão correspondente a face C e D da edificação\t",
      "d -> altura do taludes ou morros para cálculo de S1\t",
      "h -> altura até o beiral da edificação\t",
      "h1 -> altura da cobertura da edificação\t",
      "p -> distância entre pórticos\t",
      "q -> pressão dinâmica do vento\t",
      "q1 -> carga do vento sobre a cobertura\t",
      "q2 -> carga do vento sobre a cobertura\t",
      "q3 -> carga do vento sobre as paredes da edificação\t",
      "q4 -> carga do vento sobre as paredes da edificação\t",
      "z -> altura pressão do vento para cálculo de S1 para taludes ou morros\t",
      "\u00df -> ângulo de inclinação da cobertura\t",
      "\u00d8 -> ângulo de inclinação do taludes ou morros para cálculo de S1\t",
      "",
      "\t",
      "Cpe -> coeficiente de pressão externo\t",
      "Cpi -> coeficiente de pressão interno\t",
      "S1 -> fator topográfico\t",
      "S2 -> fator de rugosidade\t",
      "S3 -> fator estátistico\t",
      "Vk -> velocidade caracteristica do vento para cálculo\t",
      "Vo -> velocidade básica do vento\t",
  };
  // Rows carry the number counted from 1, as in their names; linhas() subtracts 1 for the block,
  // so "linha 26" reads block 25.
  for (int i = 0; i < esperadas.size(); ++i) QTest::addRow("linha %d", i + 1) << i + 1 << esperadas[i];
}

void TesteNotacao::linhas() {
  QFETCH(int, linha);
  QFETCH(QString, texto);
  TNota nota;
  nota.Monta();
  const QTextDocument* documento = nota.Memo1->document();
  QCOMPARE(documento->blockCount(), 26);
  QCOMPARE(documento->findBlockByNumber(linha - 1).text(), texto);
}

void TesteNotacao::textoNaoSeEditaMasRola() {
  TNota nota;
  nota.show();
  QVERIFY(QTest::qWaitForWindowExposed(&nota));
  const QString antes = nota.Memo1->toPlainText();

  nota.Memo1->setFocus();
  QTest::keyClicks(nota.Memo1, "xyz");
  // Three letters against one Backspace and one Delete: accepted edits could not cancel out and
  // leave the text equal by chance.
  QTest::keyClick(nota.Memo1, Qt::Key_Backspace);
  QTest::keyClick(nota.Memo1, Qt::Key_Delete);
  QCOMPARE(nota.Memo1->toPlainText(), antes);

  // The 26 lines do not fit in 286 pixels: the box scrolls down to the last.
  QScrollBar* barra = nota.Memo1->verticalScrollBar();
  QVERIFY(barra->isVisible());
  QVERIFY(barra->maximum() > 0);
  // The point is in viewport coordinates, just inside the top left corner, so this gives the block
  // number, from 0, of the topmost line on view.
  const auto primeiraVisivel = [&] { return nota.Memo1->cursorForPosition(QPoint(4, 4)).blockNumber(); };
  QCOMPARE(primeiraVisivel(), 0);
  barra->setValue(barra->maximum());
  QVERIFY(primeiraVisivel() > 0);
  const QRect ultima = nota.Memo1->cursorRect(QTextCursor(nota.Memo1->document()->lastBlock()));
  QVERIFY(nota.Memo1->viewport()->rect().contains(ultima.center()));
  nota.hide();
}

void TesteNotacao::execBloqueiaAteFechar() {
  TNota nota;
  // The second round shows that the same window can run again after "Fechar" and that its 26 lines
  // are not added twice.
  for (int vez = 1; vez <= 2; ++vez) {
    QWidget* modalDuranteExec = nullptr;
    bool visivelDuranteExec = false;
    // Queued before exec(), which returns only when the window closes; the timer fires inside its
    // event loop. The lambda just records and clicks: a failed QCOMPARE there would leave only the
    // lambda, skip the click and keep exec() running.
    QTimer::singleShot(0, &nota, [&] {
      modalDuranteExec = QApplication::activeModalWidget();
      visivelDuranteExec = nota.isVisible();
      QTest::mouseClick(nota.BitBtn1, Qt::LeftButton);
    });
    QCOMPARE(nota.exec(), int(QDialog::Accepted));
    QCOMPARE(modalDuranteExec, &nota);
    QVERIFY(visivelDuranteExec);
    QVERIFY(!nota.isVisible());
    QCOMPARE(nota.Memo1->document()->blockCount(), 26);
  }
}

// Needs a live QApplication, since the tests create widgets. The result is zero when every test
// passed.
int RodaTesteNotacao(int argc, char** argv) {
  TesteNotacao teste;
  return QTest::qExec(&teste, argc, argv);
}

#include "teste_notacao.moc"
