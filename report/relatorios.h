#pragma once

// TReporte, the report window: a small word processor that shows the
// calculation report, edits, saves, exports and prints it. One instance
// lives for the whole run; GeraRelatorio writes the report into it. The
// window is created empty at start: its editor, toolbar, ruler and menus
// are built the first time it is shown or used (Monta()).

#include <QMainWindow>
#include <QPrinter>
#include <memory>

#include "report/documento_relatorio.h"
#include "report/regua.h"

class QComboBox;
class QLabel;
class QSpinBox;
class QTextCharFormat;
class QTextDocument;
class QTextEdit;
class QToolButton;

namespace sopralis {

class Dialogos;
class EditorRelatorio;

// What "Abrir" says, once, when the file named pictures from outside it:
// that they were not opened, and which (the first ten, long names
// shortened, control characters shown).
QString MensagemImagensDeFora(const QStringList& nomes);
// What "Abrir" says, once, when tables nested too deep became text.
QString MensagemTabelasAchatadas();

class TReporte : public QMainWindow {
  Q_OBJECT
 public:
  explicit TReporte(Dialogos& dialogos, QWidget* pai = nullptr);
  ~TReporte() override;

  // Builds the editor and the rest of the window once. Every use of them
  // below calls it first.
  void Monta();
  void setVisible(bool visivel) override;

  // The banner over the text: the project changed after the report was
  // composed. Composing it again takes the banner away.
  void MostraDesatualizado(bool desatualizado);
  bool Desatualizado() const { return desatualizado_; }

  // What the composition of the report uses, in this order.
  void LimpaDocumento();
  void AdicionaLinha(const QString& texto);
  void ColaFigura();  // pastes the clipboard at the insertion point
  void Repinta();

  QTextEdit* RichEdit1() const;
  Regua* Ruler() const;
  QString TextoStatus() const;
  // The printer of the window, with the page settings of the run. Made when
  // first needed: Qt's printing back end is loaded with it.
  QPrinter& Impressora();

  // True when the window may go: no edits since the report was composed,
  // opened or saved, or the user's answer to Salvar / Descartar / Cancelar
  // lets it ("Salvar" once the file is written). Closing the window asks it,
  // and so does the main window before the program ends.
  bool PodeFechar();

  bool Atualizando() const { return atualizando_; }
  bool Arrastando() const { return arrastando_; }

  // The indents (points) of the paragraph where the selection starts, and
  // for every paragraph the selection touches.
  RecuosParagrafo RecuosSelecao() const;
  void DefineRecuosSelecao(const RecuosParagrafo& recuos);

 public slots:
  void SpeedButton1Click();  // open or import
  void SpeedButton2Click();  // save or export
  void SpeedButton3Click();  // print
  void VisualizaImpressaoClick();  // print preview
  void pageDialog1Click();   // page setup
  void UndoButtonClick();
  void SpeedButton5Click();  // copy
  void SpeedButton4Click();  // paste
  void SpeedButton6Click();  // close
  void FontNameChange();
  void FontSizeChange();
  void BoldButtonClick();
  void ItalicButtonClick();
  void UnderlineButtonClick();
  void LeftAlignClick();
  void CenterAlignClick();
  void RightAlignClick();

  void RulerItemMouseDown(QWidget* marcador, int x);
  void RulerItemMouseMove(QWidget* marcador, int x);
  void FirstIndMouseUp();
  void LeftIndMouseUp();
  void RightIndMouseUp();

  void ListaFontes();
  void AtualizaBarra();
  void AjustaAreaTexto();
  void FormResize();

 protected:
  // Shows the page-setup dialog on the printer; true when accepted. Tests
  // answer it without a dialog.
  virtual bool ExecutaConfiguracaoPagina(QPrinter& impressora);

  void resizeEvent(QResizeEvent* e) override;
  // With edits not saved: Salvar / Descartar / Cancelar (PodeFechar).
  void closeEvent(QCloseEvent* evento) override;

 private:
  // The save or export dialog, the question before replacing a file, the
  // writing; true when the file was written.
  bool SalvaRelatorio();
  void FormCreate();
  // Monta() for the const accessors: building is not a change of state.
  void MontaConst() const;
  void CriaAcoesArquivo();
  void CriaAcoesEdicao();
  void CriaBarra();
  void CriaRegua();
  void ConfiguraDocumento(QTextDocument& documento) const;
  void MudaAtributos(const QTextCharFormat& mudanca);
  void DefineAlinhamento(QToolButton* botao, Qt::Alignment alinhamento);
  void DefineStatus(const QString& texto);
  void TrocaDocumento(QTextDocument* novo);

  Dialogos& dialogos_;
  std::unique_ptr<QPrinter> impressora_;
  EditorRelatorio* editor_ = nullptr;
  Regua* regua_ = nullptr;
  QLabel* status_ = nullptr;
  QWidget* barra_ = nullptr;
  QComboBox* fontName_ = nullptr;
  QSpinBox* spinEdit1_ = nullptr;
  QToolButton* boldButton_ = nullptr;
  QToolButton* italicButton_ = nullptr;
  QToolButton* underlineButton_ = nullptr;
  QToolButton* leftAlign_ = nullptr;
  QToolButton* centerAlign_ = nullptr;
  QToolButton* rightAlign_ = nullptr;

  QLabel* aviso_ = nullptr;
  bool desatualizado_ = false;
  bool montada_ = false;
  bool atualizando_ = false;
  bool arrastando_ = false;
  int deslocArrasto_ = 0;
  // The paragraphs of the report being composed.
  ParagrafosRelatorio paragrafos_;
};

}  // namespace sopralis
