// The report window's own rules: its layout and hints, the style, font and
// alignment controls with and without a selection, AtualizaBarra (run on
// resize, not on caret moves; guarded by Atualizando), the ruler markers,
// and pasting a picture from the clipboard. Window layer under offscreen.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>

#include "apoio_relatorios.h"
#include "report/editor_relatorio.h"
#include "report/relatorios.h"
#include "support/dialogos_gravados.h"

namespace sopralis {

namespace {

// Looks the button up by object name among the window's descendants. An unknown name gives null,
// which the callers dereference at once, so the name must match exactly.
QToolButton* Botao(TReporte& r, const char* nome) {
  return r.findChild<QToolButton*>(QString::fromLatin1(nome));
}

// Selects characters [inicio, fim) of the editor.
void Seleciona(QTextEdit& editor, int inicio, int fim) {
  QTextCursor c = editor.textCursor();
  c.setPosition(inicio);
  c.setPosition(fim, QTextCursor::KeepAnchor);
  editor.setTextCursor(c);
}

// Reads the format of the character at index posicao, counted from 0. For "abcdef", index 4 puts
// the cursor at 5, behind the "e", and charFormat() reports that "e". The index must name an
// existing character.
QTextCharFormat FormatoEm(QTextEdit& editor, int posicao) {
  QTextCursor c(editor.document());
  c.setPosition(posicao + 1);  // the format of the character before
  return c.charFormat();
}

}  // namespace

// Drives a real TReporte through its buttons, its ruler and its handlers, with recorded dialogs in
// place of modal ones. QtTest calls init and cleanup around each test function and each data row,
// so documents, button states and queued answers do not carry over. Tests that need focus, key
// presses or resize events show the window first; the others work on it hidden.
class JanelaTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void MontadaNaPrimeiraVez();
  void Disposicao();
  void BotoesDaBarra_data();
  void BotoesDaBarra();
  void Menus();
  void FecharComEdicoesPergunta_data();
  void FecharComEdicoesPergunta();
  void EstiloSemSelecaoValeParaOQueSeDigita();
  void EstiloComSelecao();
  void FonteETamanho();
  void NomeDeFonteForaDaListaEIgnorado();
  void AlinhamentoEmGrupo();
  void AtualizaBarraNaoCorreComOCursor();
  void AtualizandoBloqueiaOsControles();
  void MarcadoresDaRegua();
  void RecuosEmTodosOsParagrafosDaSelecao();
  void ColaFiguraDaAreaDeTransferencia();
  void CopiaSelecao();

 private:
  // Declared before reporte_, so it is destroyed after it: the window works with this object and
  // reads answers that the tests queue once the window already exists.
  DialogosGravados dialogos_;
  std::unique_ptr<TReporte> reporte_;
};

void JanelaTest::init() {
  // Drops the answers and recorded questions of the previous test. Assigning in place keeps the
  // object that windows are constructed with, and cleanup has already destroyed the last window by
  // then.
  dialogos_ = DialogosGravados();
  reporte_ = std::make_unique<TReporte>(dialogos_);
  // Builds the controls without showing the window, so that tests can find buttons and the editor
  // straight away. Disposicao relies on the window still being hidden here.
  reporte_->Monta();
}

void JanelaTest::cleanup() { reporte_.reset(); }

// Created empty at start; the first showing builds the window with every
// control on screen, and the composition writing into a window never shown
// builds it too.
void JanelaTest::MontadaNaPrimeiraVez() {
  {
    // A local window is needed because init has already built the one in reporte_. The inner scope
    // destroys it before the second case starts with another unbuilt window.
    TReporte r(dialogos_);
    QVERIFY(r.findChildren<QWidget*>().isEmpty());
    r.show();
    QVERIFY(QTest::qWaitForWindowExposed(&r));
    for (const char* nome : {"Ribbon", "StatusBar1"}) {
      auto* controle = r.findChild<QWidget*>(nome);
      QVERIFY2(controle != nullptr && controle->isVisible(), nome);
    }
    QVERIFY(r.RichEdit1()->isVisible());
    QVERIFY(r.Ruler()->isVisible());
  }
  TReporte r(dialogos_);
  // This window is not shown at any point: the text and the font box checked below can only come
  // from the composing calls having built the controls.
  r.LimpaDocumento();
  r.AdicionaLinha(QStringLiteral("Relatório"));
  QVERIFY(r.RichEdit1()->toPlainText().contains(QStringLiteral("Relatório")));
  QVERIFY(r.findChild<QComboBox*>("FontName") != nullptr);
}

void JanelaTest::Disposicao() {
  TReporte& r = *reporte_;
  QCOMPARE(r.objectName(), QStringLiteral("Reporte"));
  QCOMPARE(r.windowTitle(), QStringLiteral("Relatório"));
  // Size, position and flags are checked before show(), so they are the window's own settings and
  // not something the platform arranged on display.
  QCOMPARE(r.size(), QSize(596, 550));
  QCOMPARE(r.pos(), QPoint(200, 116));
  QVERIFY(r.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  QVERIFY(!r.isVisible());
  r.show();
  QVERIFY(QTest::qWaitForWindowExposed(&r));
  QCOMPARE(r.findChild<QWidget*>("Ribbon")->height(), 32);
  QCOMPARE(r.Ruler()->height(), 26);
  QCOMPARE(r.statusBar()->height(), 25);
  QCOMPARE(r.TextoStatus(), QString());
  // From top to bottom: toolbar, ruler, editor, status bar.
  QVERIFY(r.findChild<QWidget*>("Ribbon")->geometry().bottom() < r.Ruler()->geometry().top());
  QVERIFY(r.Ruler()->geometry().bottom() < r.RichEdit1()->geometry().top());
  // The editor: Arial 13 px, a 6-px gutter on both sides.
  QCOMPARE(r.RichEdit1()->objectName(), QStringLiteral("RichEdit1"));
  QCOMPARE(r.RichEdit1()->document()->defaultFont().family(), QStringLiteral("Arial"));
  QCOMPARE(r.RichEdit1()->document()->defaultFont().pixelSize(), 13);
  // Calha() belongs to EditorRelatorio, while RichEdit1() hands out a QTextEdit. The static_cast
  // has no runtime check, so the window must really create its editor as that class.
  QCOMPARE(static_cast<EditorRelatorio*>(r.RichEdit1())->Calha(), QMargins(6, 0, 6, 0));
  // FormCreate: the font list sorted, the default font shown at 10 pt.
  auto* fontes = r.findChild<QComboBox*>("FontName");
  QVERIFY(fontes->isEditable());
  QVERIFY(fontes->count() > 0);
  QStringList lista;
  for (int i = 0; i < fontes->count(); ++i) lista << fontes->itemText(i);
  QStringList ordenada = lista;
  // Sorts a copy and compares it with the list as shown. The comparison ignores case, so a font
  // name in lower case is expected among its capitalised neighbours and not after them.
  ordenada.sort(Qt::CaseInsensitive);
  QCOMPARE(lista, ordenada);
  QCOMPARE(fontes->currentText(), QStringLiteral("Arial"));
  QCOMPARE(fontes->geometry().x(), 203);
  QCOMPARE(fontes->width(), 131);
  auto* tamanho = r.findChild<QSpinBox*>("SpinEdit1");
  // The editor's 13 px are 13 * 72 / 96 = 9.75 pt at 96 dpi, which the whole-number box shows as
  // 10.
  QCOMPARE(tamanho->value(), 10);
  QCOMPARE(tamanho->geometry().x(), 335);
  QCOMPARE(tamanho->width(), 46);
  // A QSpinBox stops at 99 unless told otherwise and would clamp a larger size, so the range has
  // to be widened explicitly.
  QVERIFY(tamanho->maximum() >= 1000);
}

// One row per toolbar button, with the row name equal to the object name. "dica" is the full hint
// and "toolTip" the part before its "|": "Open|" shows "Open", while "page Dialog" has no bar and
// stays whole. "alterna" marks the style and alignment buttons, which stay down when clicked.
void JanelaTest::BotoesDaBarra_data() {
  QTest::addColumn<QString>("nome");
  QTest::addColumn<int>("x");
  QTest::addColumn<QString>("dica");
  QTest::addColumn<QString>("toolTip");
  QTest::addColumn<bool>("alterna");
  QTest::newRow("OpenButton") << "OpenButton" << 8 << "Open|"
                              << "Open" << false;
  QTest::newRow("SaveButton") << "SaveButton" << 33 << "Save|"
                              << "Save" << false;
  QTest::newRow("PrintButton") << "PrintButton" << 66 << "Print|"
                               << "Print" << false;
  QTest::newRow("SpeedButton8") << "SpeedButton8" << 91 << "page Dialog"
                                << "page Dialog" << false;
  QTest::newRow("UndoButton") << "UndoButton" << 118 << "Undo|"
                              << "Undo" << false;
  QTest::newRow("CopyButton") << "CopyButton" << 146 << "Copy|"
                              << "Copy" << false;
  QTest::newRow("PasteButton") << "PasteButton" << 172 << "Paste|"
                               << "Paste" << false;
  QTest::newRow("BoldButton") << "BoldButton" << 386 << "Bold"
                              << "Bold" << true;
  QTest::newRow("ItalicButton") << "ItalicButton" << 412 << "Italic"
                                << "Italic" << true;
  QTest::newRow("UnderlineButton") << "UnderlineButton" << 438 << "Underline"
                                   << "Underline" << true;
  QTest::newRow("LeftAlign") << "LeftAlign" << 470 << "Align Left"
                             << "Align Left" << true;
  QTest::newRow("CenterAlign") << "CenterAlign" << 496 << "Center"
                               << "Center" << true;
  QTest::newRow("RightAlign") << "RightAlign" << 522 << "Align Right"
                              << "Align Right" << true;
}

void JanelaTest::BotoesDaBarra() {
  QFETCH(QString, nome);
  QFETCH(int, x);
  QFETCH(QString, dica);
  QFETCH(QString, toolTip);
  QFETCH(bool, alterna);
  auto* b = reporte_->findChild<QToolButton*>(nome);
  QVERIFY(b);
  // Only x varies between the rows; y and the 25 by 25 size are the same for each button. Open at
  // 8 ends where Save begins, 8 + 25 = 33.
  QCOMPARE(b->geometry(), QRect(x, 5, 25, 25));
  QCOMPARE(b->property("hint").toString(), dica);
  QCOMPARE(b->toolTip(), toolTip);
  QCOMPARE(b->isCheckable(), alterna);
  QVERIFY(!b->icon().isNull());
}

void JanelaTest::Menus() {
  const QList<QAction*> menus = reporte_->menuBar()->actions();
  QCOMPARE(menus.size(), 2);
  QCOMPARE(menus[0]->text(), QStringLiteral("&Arquivos"));
  QCOMPARE(menus[1]->text(), QStringLiteral("Editar"));
  // Flattens a menu into its captions, with "-" for a separator, so that one comparison covers the
  // order, the grouping and the wording.
  auto textos = [](QMenu* m) {
    QStringList t;
    for (QAction* a : m->actions()) t << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return t;
  };
  // The parentheses around QStringList{...} are required: the preprocessor does not treat braces
  // as grouping, and the commas would split the list into extra QCOMPARE arguments.
  QCOMPARE(textos(menus[0]->menu()),
           (QStringList{"Abrir", "Salvar como...", "-", "Configura página", "Imprime", "Visualizar impressão", "-",
                "Sair"}));
  QCOMPARE(textos(menus[1]->menu()), (QStringList{"Copiar", "Colar", "-", "Fonte"}));
  // "Sair" closes the window, which ends its modal display.
  reporte_->show();
  QVERIFY(QTest::qWaitForWindowExposed(reporte_.get()));
  // Edits not saved are asked about first.
  dialogos_.respostasSalvarAntes << RespostaSalvar::Descartar;
  // The last action is "Sair", as the list compared above establishes. An entry added after it
  // would make this line trigger the wrong command.
  menus[0]->menu()->actions().last()->trigger();
  QVERIFY(!reporte_->isVisible());
}

// A report edited since it was composed is not closed without a question;
// as composed, or once saved, it closes at once.
void JanelaTest::FecharComEdicoesPergunta_data() {
  // A plain int and not the enum, so that -1 can stand for a report nobody typed into; the test
  // casts values from 0 up back to RespostaSalvar.
  QTest::addColumn<int>("resposta");     // RespostaSalvar; -1: not edited
  QTest::addColumn<bool>("gravado");     // the save dialog gives a file
  QTest::addColumn<bool>("fecha");
  QTest::newRow("as composed: no question") << -1 << false << true;
  QTest::newRow("Cancelar keeps the window") << int(RespostaSalvar::Cancelar) << false << false;
  QTest::newRow("Descartar closes") << int(RespostaSalvar::Descartar) << false << true;
  // No file choice is queued for this row, and an empty queue acts as a cancelled save dialog. The
  // save does not happen, so the close is given up as well.
  QTest::newRow("Salvar, dialog cancelled: stays") << int(RespostaSalvar::Salvar) << false << false;
  QTest::newRow("Salvar, file written: closes") << int(RespostaSalvar::Salvar) << true << true;
}

void JanelaTest::FecharComEdicoesPergunta() {
  QFETCH(int, resposta);
  QFETCH(bool, gravado);
  QFETCH(bool, fecha);
  // A new folder for each row, removed with its contents at the end, so a file left by one row
  // cannot satisfy the existence check of another.
  QTemporaryDir pasta;
  reporte_->LimpaDocumento();
  reporte_->AdicionaLinha(QStringLiteral("Memória de cálculo"));
  // Composition ends here. The text written so far does not count as an edit, which the first row
  // proves by closing without a question.
  reporte_->Repinta();
  reporte_->show();
  QVERIFY(QTest::qWaitForWindowExposed(reporte_.get()));
  if (resposta >= 0) {
    // Real key events, so the text reaches the document the way a user's typing does and marks the
    // report as edited.
    QTest::keyClicks(reporte_->RichEdit1(), QStringLiteral("nota do engenheiro"));
    dialogos_.respostasSalvarAntes << static_cast<RespostaSalvar>(resposta);
  }
  // Answers the file dialog that follows "Salvar". It is queued before the click because the whole
  // exchange runs inside SpeedButton6Click.
  if (gravado) dialogos_.respostasSalvar << EscolhaArquivo{pasta.filePath(QStringLiteral("memoria.rtf")), 0};
  reporte_->SpeedButton6Click();
  // One question for an edited report and none otherwise. Counting them also catches a window that
  // closes correctly but asks twice.
  QCOMPARE(dialogos_.perguntas.size(), resposta >= 0 ? 1 : 0);
  QCOMPARE(reporte_->isVisible(), !fecha);
  QCOMPARE(QFileInfo::exists(pasta.filePath(QStringLiteral("memoria.rtf"))), gravado);
  // Saved, the edits are safe: closing asks no more.
  if (gravado) {
    reporte_->show();
    // The same window is closed a second time with no new typing and no further answer queued. The
    // count staying at 1 shows that saving cleared the edited state.
    reporte_->SpeedButton6Click();
    QCOMPARE(dialogos_.perguntas.size(), 1);
    QVERIFY(!reporte_->isVisible());
  }
}

// With a bare caret a style button changes the format for the next typed characters, not the text
// already there. Indices after the typing: "abc" is 0 to 2, "def" 3 to 5 and "g" 6.
void JanelaTest::EstiloSemSelecaoValeParaOQueSeDigita() {
  QTextEdit& editor = *reporte_->RichEdit1();
  reporte_->show();
  QVERIFY(QTest::qWaitForWindowExposed(reporte_.get()));
  editor.setFocus();
  QTest::keyClicks(&editor, QStringLiteral("abc"));
  Botao(*reporte_, "BoldButton")->click();
  QVERIFY(Botao(*reporte_, "BoldButton")->isChecked());
  QTest::keyClicks(&editor, QStringLiteral("def"));
  QCOMPARE(editor.toPlainText(), QStringLiteral("abcdef"));
  // Compares with "below bold" because plain text need not carry an explicit weight; the styled
  // text is compared with the exact value.
  QVERIFY(FormatoEm(editor, 1).fontWeight() < QFont::Bold);
  QCOMPARE(FormatoEm(editor, 4).fontWeight(), int(QFont::Bold));
  // Up again: what follows is no longer bold, the bold text stays bold.
  Botao(*reporte_, "BoldButton")->click();
  QTest::keyClicks(&editor, QStringLiteral("g"));
  QVERIFY(FormatoEm(editor, 6).fontWeight() < QFont::Bold);
  QCOMPARE(FormatoEm(editor, 4).fontWeight(), int(QFont::Bold));
}

void JanelaTest::EstiloComSelecao() {
  QTextEdit& editor = *reporte_->RichEdit1();
  editor.setHtml(QStringLiteral("<b><u>abc</u></b>def"));
  Seleciona(editor, 0, 3);
  // Needed before the clicks: selecting text does not refresh the toolbar. With Underline still
  // up, the click below would press it down and apply underline instead of removing it.
  reporte_->AtualizaBarra();
  QVERIFY(Botao(*reporte_, "BoldButton")->isChecked());
  QVERIFY(Botao(*reporte_, "UnderlineButton")->isChecked());
  QVERIFY(!Botao(*reporte_, "ItalicButton")->isChecked());
  // Underline removed, italic added: bold, the third style, stays.
  Botao(*reporte_, "UnderlineButton")->click();
  Botao(*reporte_, "ItalicButton")->click();
  // Checks each selected character by itself, since a cursor's format describes one character and
  // would hide a style applied to part of the range.
  for (int i = 0; i < 3; ++i) {
    const QTextCharFormat f = FormatoEm(editor, i);
    QVERIFY(!f.fontUnderline());
    QVERIFY(f.fontItalic());
    QCOMPARE(f.fontWeight(), int(QFont::Bold));
  }
  // The unselected text is untouched.
  QVERIFY(!FormatoEm(editor, 4).fontItalic());
  QVERIFY(FormatoEm(editor, 4).fontWeight() < QFont::Bold);
}

void JanelaTest::FonteETamanho() {
  QTextEdit& editor = *reporte_->RichEdit1();
  editor.setPlainText(QStringLiteral("abcdef"));
  // Selects "cd". Index 2 is then inside, while 0 ("a") and 4 ("e") lie outside on either side and
  // show that the change stops at both ends.
  Seleciona(editor, 2, 4);
  auto* fontes = reporte_->findChild<QComboBox*>("FontName");
  // The test needs Liberation Serif installed; without it findText returns -1 and the next check
  // stops the test before an invalid index is used.
  const int indice = fontes->findText(QStringLiteral("Liberation Serif"));
  QVERIFY(indice >= 0);
  fontes->setCurrentIndex(indice);
  // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so the
  // test emits it. The spin box below needs no such help, as setValue emits valueChanged itself.
  emit fontes->activated(indice);
  reporte_->findChild<QSpinBox*>("SpinEdit1")->setValue(18);
  QCOMPARE(FormatoEm(editor, 2).fontFamilies().toStringList(), QStringList{"Liberation Serif"});
  QCOMPARE(FormatoEm(editor, 3).fontPointSize(), 18.0);
  // Asks whether the property exists at all, because reading a family or size would not tell text
  // left alone from text explicitly given the default.
  QVERIFY(!FormatoEm(editor, 0).hasProperty(QTextFormat::FontFamilies));
  QVERIFY(!FormatoEm(editor, 4).hasProperty(QTextFormat::FontPointSize));
  // AtualizaBarra reads them back.
  Seleciona(editor, 2, 4);
  reporte_->AtualizaBarra();
  QCOMPARE(fontes->currentText(), QStringLiteral("Liberation Serif"));
  QCOMPARE(reporte_->findChild<QSpinBox*>("SpinEdit1")->value(), 18);
}

void JanelaTest::NomeDeFonteForaDaListaEIgnorado() {
  QTextEdit& editor = *reporte_->RichEdit1();
  editor.setPlainText(QStringLiteral("abc"));
  // The selection matters: with a bare caret, a wrongly applied font would change only the typing
  // format and would not show in the HTML compared below.
  Seleciona(editor, 0, 3);
  const QString antes = editor.document()->toHtml();
  auto* fontes = reporte_->findChild<QComboBox*>("FontName");
  fontes->setEditText(QStringLiteral("Fonte Que Nao Existe"));
  // Called directly because setEditText changes the text without an activated signal.
  reporte_->FontNameChange();
  QCOMPARE(editor.document()->toHtml(), antes);
}

void JanelaTest::AlinhamentoEmGrupo() {
  QTextEdit& editor = *reporte_->RichEdit1();
  editor.setPlainText(QStringLiteral("um\ndois\ntres"));
  // The end, position 4, is inside "dois", which starts at 3 after "um" and its paragraph break.
  // "tres" starts at 8 and stays out, so it must keep its left alignment.
  Seleciona(editor, 0, 4);  // the first two paragraphs
  auto* esquerda = Botao(*reporte_, "LeftAlign");
  auto* centro = Botao(*reporte_, "CenterAlign");
  auto* direita = Botao(*reporte_, "RightAlign");
  // Masks out the vertical flags. A paragraph with no alignment set reports AlignLeft, which is
  // why block 2 can be compared without having been touched.
  auto alinhamento = [&](int bloco) {
    return editor.document()->findBlockByNumber(bloco).blockFormat().alignment() & Qt::AlignHorizontal_Mask;
  };
  centro->click();
  QVERIFY(centro->isChecked() && !esquerda->isChecked() && !direita->isChecked());
  QCOMPARE(alinhamento(0), Qt::AlignHCenter);
  QCOMPARE(alinhamento(1), Qt::AlignHCenter);
  QCOMPARE(alinhamento(2), Qt::AlignLeft);
  direita->click();
  QVERIFY(direita->isChecked() && !centro->isChecked());
  QCOMPARE(alinhamento(0), Qt::AlignRight);
  // A click that puts the button up still sets its alignment; all are up.
  direita->click();
  QVERIFY(!direita->isChecked() && !centro->isChecked() && !esquerda->isChecked());
  QCOMPARE(alinhamento(1), Qt::AlignRight);
  esquerda->click();
  QCOMPARE(alinhamento(0), Qt::AlignLeft);
  // AtualizaBarra shows the paragraph's alignment.
  Seleciona(editor, 6, 6);
  editor.setAlignment(Qt::AlignHCenter);
  reporte_->AtualizaBarra();
  QVERIFY(centro->isChecked() && !esquerda->isChecked() && !direita->isChecked());
}

void JanelaTest::AtualizaBarraNaoCorreComOCursor() {
  QTextEdit& editor = *reporte_->RichEdit1();
  editor.setHtml(QStringLiteral("<p>normal</p><p><b>negrito</b></p>"));
  editor.moveCursor(QTextCursor::Start);
  reporte_->show();
  QVERIFY(QTest::qWaitForWindowExposed(reporte_.get()));
  auto* negrito = Botao(*reporte_, "BoldButton");
  QVERIFY(!negrito->isChecked());
  editor.setFocus();
  QTest::keyClick(&editor, Qt::Key_Down);
  // End leaves the caret behind a bold character, so the current format is certainly bold while
  // the button is still up. That difference is what shows the toolbar does not follow the caret.
  QTest::keyClick(&editor, Qt::Key_End);
  QVERIFY(editor.textCursor().block().blockNumber() == 1);
  QVERIFY(editor.currentCharFormat().fontWeight() >= QFont::Bold);
  QVERIFY(!negrito->isChecked());
  // The size must differ from the initial 596 by 550, or no resize event would be sent. The check
  // after it polls while events are processed, as the event may arrive later.
  reporte_->resize(640, 560);
  QTRY_VERIFY(negrito->isChecked());
}

void JanelaTest::AtualizandoBloqueiaOsControles() {
  QTextEdit& editor = *reporte_->RichEdit1();
  editor.setHtml(QStringLiteral("<p><span style=\"font-size:20pt\">grande</span> <b>forte</b></p>"));
  // A caret inside "grande", which is 20 pt. A fresh window shows 10 in SpinEdit1, so copying 20
  // into it is a real change and does emit valueChanged.
  Seleciona(editor, 3, 3);
  const QString antes = editor.document()->toHtml();
  // Copying 20 pt into SpinEdit1 fires its change, which must do nothing.
  reporte_->AtualizaBarra();
  QCOMPARE(reporte_->findChild<QSpinBox*>("SpinEdit1")->value(), 20);
  QCOMPARE(editor.document()->toHtml(), antes);
  // The guard must be down again on return; if it stayed up, the controls would go on ignoring the
  // user.
  QVERIFY(!reporte_->Atualizando());
}

void JanelaTest::MarcadoresDaRegua() {
  TReporte& r = *reporte_;
  QTextEdit& editor = *r.RichEdit1();
  r.show();
  QVERIFY(QTest::qWaitForWindowExposed(&r));
  editor.setPlainText(QStringLiteral("Um parágrafo com recuo."));
  // RecuosParagrafo holds first line, other lines relative to the first, and right, in points. 18
  // pt are 24 px, and markers start at x = 2, which gives the 26 expected below for both left-hand
  // markers.
  r.DefineRecuosSelecao({18, 0, 0});
  r.AtualizaBarra();
  MarcadorRegua* primeira = r.Ruler()->FirstInd();
  MarcadorRegua* esquerda = r.Ruler()->LeftInd();
  MarcadorRegua* direita = r.Ruler()->RightInd();
  QCOMPARE(primeira->x(), 26);
  QCOMPARE(esquerda->x(), 26);
  QCOMPARE(direita->x(), r.Ruler()->width() - 6 - 8);

  // Press and release in the marker's middle: nothing moves.
  QTest::mousePress(primeira, Qt::LeftButton, {}, QPoint(5, 4));
  QVERIFY(r.Arrastando());
  QTest::mouseRelease(primeira, Qt::LeftButton, {}, QPoint(5, 4));
  QVERIFY(!r.Arrastando());
  QCOMPARE(r.RecuosSelecao(), (RecuosParagrafo{18, 0, 0}));

  // FirstInd dragged 12 px right: first line 27 pt, the other lines stay put.
  r.RulerItemMouseDown(primeira, 5);
  // The second argument is the mouse x inside the marker. Gripped at 5 and now at 17, the marker
  // moves 12 px, from 26 to 38.
  r.RulerItemMouseMove(primeira, 17);
  QCOMPARE(primeira->x(), 38);
  r.FirstIndMouseUp();
  // 38 is 36 px from the zero position 2, or 27 pt. The other lines keep their absolute 18 pt, and
  // being stored relative to the first line they become 18 - 27 = -9.
  QCOMPARE(r.RecuosSelecao(), (RecuosParagrafo{27, -9, 0}));
  QCOMPARE(primeira->x(), 38);  // AtualizaBarra put it back where it was dropped
  QCOMPARE(esquerda->x(), 26);

  // A move without a press does nothing.
  r.RulerItemMouseMove(esquerda, 40);
  QCOMPARE(esquerda->x(), 26);

  // LeftInd dragged to 50: the other lines at 36 pt.
  r.RulerItemMouseDown(esquerda, 5);
  // From 26 by 29 - 5 = 24 px to 50, which is 48 px or 36 pt from zero. Relative to the first line
  // at 27 this is stored as 9.
  r.RulerItemMouseMove(esquerda, 29);
  r.LeftIndMouseUp();
  QCOMPARE(r.RecuosSelecao(), (RecuosParagrafo{27, 9, 0}));

  // RightInd dragged 48 px left: right indent 36 pt.
  const int inicioDireita = direita->x();
  r.RulerItemMouseDown(direita, 4);
  r.RulerItemMouseMove(direita, 4 - 48);
  r.RightIndMouseUp();
  QCOMPARE(r.RecuosSelecao().direita, 36.0);
  QCOMPARE(direita->x(), inicioDireita - 48);
  // The document holds them as margins in 96-dpi pixels.
  const QTextBlockFormat bloco = editor.document()->firstBlock().blockFormat();
  // The left margin carries the other lines, (27 + 9) * 96 / 72 = 48, and the text indent takes
  // the first line back by 9 pt, -12 px.
  QCOMPARE(bloco.leftMargin(), 48.0);
  QCOMPARE(bloco.textIndent(), -12.0);
  QCOMPARE(bloco.rightMargin(), 48.0);
}

void JanelaTest::RecuosEmTodosOsParagrafosDaSelecao() {
  TReporte& r = *reporte_;
  QTextEdit& editor = *r.RichEdit1();
  editor.setPlainText(QStringLiteral("um\ndois\ntres"));
  Seleciona(editor, 0, 2);
  // Gives "um" alone a right indent of 30, so the two paragraphs selected next differ in a value
  // that the drag does not touch.
  r.DefineRecuosSelecao({0, 0, 30});
  Seleciona(editor, 1, 5);  // touches "um" and "dois"
  r.AtualizaBarra();
  r.RulerItemMouseDown(r.Ruler()->FirstInd(), 5);
  // 24 px to the right are 18 pt. The first line moves and the other lines stay at 0, hence the
  // -18 expected below.
  r.RulerItemMouseMove(r.Ruler()->FirstInd(), 5 + 24);
  r.FirstIndMouseUp();
  auto recuos = [&](int bloco) {
    return RecuosDoBloco(editor.document()->findBlockByNumber(bloco).blockFormat());
  };
  // The right indents stay at 30 and 0: dropping a marker writes its own change into each
  // paragraph and does not spread the first paragraph's other values over the selection.
  QCOMPARE(recuos(0), (RecuosParagrafo{18, -18, 30}));
  QCOMPARE(recuos(1), (RecuosParagrafo{18, -18, 0}));
  QCOMPARE(recuos(2), (RecuosParagrafo{0, 0, 0}));
}

void JanelaTest::ColaFiguraDaAreaDeTransferencia() {
  QTextEdit& editor = *reporte_->RichEdit1();
  editor.setPlainText(QStringLiteral("antes depois"));
  // The caret stands between "antes " and "depois", so the expected text also proves that the
  // picture goes in at the caret.
  Seleciona(editor, 6, 6);
  const QImage figura = teste::FiguraDeTeste(40, 30, Qt::blue);
  QApplication::clipboard()->setImage(figura);
  reporte_->SpeedButton4Click();
  const QList<QImage> imagens = teste::Imagens(*editor.document());
  QCOMPARE(imagens.size(), 1);
  QVERIFY(teste::MesmaImagem(imagens.first(), figura));
  // The helper writes a picture as "[figura]", and the single entry shows that pasting did not
  // split the paragraph.
  QCOMPARE(teste::Paragrafos(*editor.document()), QStringList{"antes [figura]depois"});
  // Plain text on the clipboard still pastes as text.
  QApplication::clipboard()->setText(QStringLiteral("texto"));
  reporte_->SpeedButton4Click();
  // The caret was left just behind the picture, so the second paste lands between it and "depois".
  QCOMPARE(teste::Paragrafos(*editor.document()), QStringList{"antes [figura]textodepois"});
}

void JanelaTest::CopiaSelecao() {
  QTextEdit& editor = *reporte_->RichEdit1();
  editor.setPlainText(QStringLiteral("Cpe médio = -1.00"));
  // Positions count UTF-16 units, so the accented letter is one and "Cpe médio" ends at 9.
  Seleciona(editor, 0, 9);
  reporte_->SpeedButton5Click();
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Cpe médio"));
}

}  // namespace sopralis

// Outside the namespace because the runner declares it globally. The result is the number of
// failed tests, which the runner adds up.
int ExecutaJanelaTest(int argc, char** argv) {
  sopralis::JanelaTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "janela_test.moc"
