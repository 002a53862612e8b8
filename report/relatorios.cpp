#include "report/relatorios.h"

#include <QFont>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "diagrams/icone_sob_demanda.h"
#include "report/aviso_desatualizado.h"
#include "report/conversores.h"
#include "report/dialogos.h"
#include "report/documento_relatorio.h"
#include "report/editor_relatorio.h"
#include "report/glifos_barra.h"
#include "report/impressao.h"
#include "report/tabelas_aninhadas.h"

namespace sopralis {

namespace {

// The hourglass for as long as the object lives, on every path out.
class CursorEspera {
 public:
  CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~CursorEspera() { QApplication::restoreOverrideCursor(); }
  CursorEspera(const CursorEspera&) = delete;
  CursorEspera& operator=(const CursorEspera&) = delete;
};

// Sets a flag for as long as the object lives, on every path out.
class Marca {
 public:
  explicit Marca(bool& flag) : flag_(flag) { flag_ = true; }
  ~Marca() { flag_ = false; }
  Marca(const Marca&) = delete;
  Marca& operator=(const Marca&) = delete;

 private:
  bool& flag_;
};

QFont FonteInicial() { return FonteInicialRelatorio(); }

// Size in whole points of a character format, the document's default font
// filling in what the format leaves unset (13 px at 96 dpi read as 10 pt).
int TamanhoPontos(const QTextCharFormat& formato, const QFont& padrao) {
  if (formato.hasProperty(QTextFormat::FontPointSize)) return qRound(formato.fontPointSize());
  if (formato.hasProperty(QTextFormat::FontPixelSize))
    return qRound(formato.intProperty(QTextFormat::FontPixelSize) * regua::PontosPorPixel);
  if (padrao.pointSizeF() > 0) return qRound(padrao.pointSizeF());
  return qRound(padrao.pixelSize() * regua::PontosPorPixel);
}

QString NomeFonte(const QTextCharFormat& formato, const QFont& padrao) {
  const QStringList familias = formato.fontFamilies().toStringList();
  return familias.isEmpty() ? padrao.family() : familias.first();
}

constexpr int AlturaBarra = 32;
constexpr int LadoBotao = 25;
constexpr int TopoBotao = 5;

}  // namespace

TReporte::TReporte(Dialogos& dialogos, QWidget* pai)
    : QMainWindow(pai), dialogos_(dialogos) {
  setObjectName(QStringLiteral("Reporte"));
  setWindowTitle(QStringLiteral("Relatório"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  // The window's own font (menus, boxes, status bar); the editor keeps Arial.
  QFont fonteJanela(QStringLiteral("MS Sans Serif"), 8);
  fonteJanela.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial")});
  setFont(fonteJanela);
  move(200, 116);
  resize(596, 550);
}

void TReporte::setVisible(bool visivel) {
  // Before Qt shows the children, so that the new ones show with the window.
  if (visivel) Monta();
  QMainWindow::setVisible(visivel);
}

void TReporte::MontaConst() const { const_cast<TReporte*>(this)->Monta(); }

void TReporte::Monta() {
  if (montada_) return;
  montada_ = true;
  auto* centro = new QWidget(this);
  auto* coluna = new QVBoxLayout(centro);
  coluna->setContentsMargins(0, 0, 0, 0);
  coluna->setSpacing(0);
  setCentralWidget(centro);

  editor_ = new EditorRelatorio(centro);
  // The report's own document from the start: the composed report and
  // whatever is pasted into it open nothing they name either.
  editor_->setDocument(new DocumentoRelatorio(editor_));
  // setDocument gives the document the viewport's width, and from then on
  // every line the composition adds is laid out at once (ten times slower).
  // With the 0 × 0 page of the editor's own document it is laid out when
  // the window first shows.
  editor_->document()->setPageSize(QSizeF(0, 0));
  ConfiguraDocumento(*editor_->document());
  editor_->setFont(FonteInicial());

  CriaAcoesArquivo();
  CriaAcoesEdicao();
  CriaBarra();
  CriaRegua();
  coluna->addWidget(barra_);
  coluna->addWidget(regua_);
  aviso_ = FaixaDesatualizada(QStringLiteral("Relatório desatualizado: um dado do projeto foi alterado depois "
                                             "que ele foi gerado.\nUse \"Gerar Relatório\" de novo."),
                              centro);
  aviso_->setVisible(desatualizado_);
  coluna->addWidget(aviso_);
  coluna->addWidget(editor_, 1);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("StatusBar1"));
  // The status shows file names: as rich text, a name such as
  // "<img src=&#47;dev&#47;zero>.html" would be loaded as a picture.
  status_->setTextFormat(Qt::PlainText);
  statusBar()->setFixedHeight(25);
  statusBar()->setSizeGripEnabled(false);
  statusBar()->addWidget(status_, 1);

  FormCreate();
}

TReporte::~TReporte() = default;

void TReporte::MostraDesatualizado(bool desatualizado) {
  desatualizado_ = desatualizado;
  if (aviso_ != nullptr) aviso_->setVisible(desatualizado);
}

QPrinter& TReporte::Impressora() {
  if (!impressora_) {
    impressora_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    PreparaImpressora(*impressora_);
  }
  return *impressora_;
}

void TReporte::CriaAcoesArquivo() {
  QMenu* arquivos = menuBar()->addMenu(QStringLiteral("&Arquivos"));
  arquivos->setObjectName(QStringLiteral("Arquivos"));
  arquivos->addAction(QStringLiteral("Abrir"), this, &TReporte::SpeedButton1Click)->setObjectName("Abrir");
  arquivos->addAction(QStringLiteral("Salvar como..."), this, &TReporte::SpeedButton2Click)
      ->setObjectName("SalvarComo");
  arquivos->addSeparator();
  arquivos->addAction(QStringLiteral("Configura página"), this, &TReporte::pageDialog1Click)
      ->setObjectName("ConfiguraPagina");
  arquivos->addAction(QStringLiteral("Imprime"), this, &TReporte::SpeedButton3Click)
      ->setObjectName("Imprime");
  arquivos->addAction(QStringLiteral("Visualizar impressão"), this, &TReporte::VisualizaImpressaoClick)
      ->setObjectName("VisualizarImpressao");
  arquivos->addSeparator();
  arquivos->addAction(QStringLiteral("Sair"), this, &TReporte::SpeedButton6Click)->setObjectName("Sair");
}

void TReporte::CriaAcoesEdicao() {
  QMenu* editar = menuBar()->addMenu(QStringLiteral("Editar"));
  editar->setObjectName(QStringLiteral("Editar"));
  editar->addAction(QStringLiteral("Copiar"), this, &TReporte::SpeedButton5Click)->setObjectName("Copiar");
  editar->addAction(QStringLiteral("Colar"), this, &TReporte::SpeedButton4Click)->setObjectName("Colar");
  editar->addSeparator();
  // "Fonte" has no action of its own: the toolbar sets the font. It is shown
  // disabled so that it does not look like a command that fails.
  QAction* fonte = editar->addAction(QStringLiteral("Fonte"));
  fonte->setObjectName("Fonte");
  fonte->setEnabled(false);
}

void TReporte::CriaBarra() {
  barra_ = new QWidget(centralWidget());
  barra_->setObjectName(QStringLiteral("Ribbon"));
  barra_->setFixedHeight(AlturaBarra);

  auto botao = [this](const char* nome, int x, Glifo glifo, const QString& dica, bool alterna,
                      void (TReporte::*acao)()) {
    auto* b = new QToolButton(barra_);
    b->setObjectName(QString::fromLatin1(nome));
    b->setGeometry(x, TopoBotao, LadoBotao, LadoBotao);
    b->setIcon(IconeSobDemanda([glifo] { return GlifoBarra(glifo); }));
    b->setAutoRaise(true);
    b->setCheckable(alterna);
    // The hint's part after "|" is its long form.
    b->setProperty("hint", dica);
    b->setToolTip(dica.section(QLatin1Char('|'), 0, 0));
    connect(b, &QToolButton::clicked, this, acao);
    return b;
  };

  botao("OpenButton", 8, Glifo::Abrir, QStringLiteral("Open|"), false, &TReporte::SpeedButton1Click);
  botao("SaveButton", 33, Glifo::Salvar, QStringLiteral("Save|"), false, &TReporte::SpeedButton2Click);
  botao("PrintButton", 66, Glifo::Imprimir, QStringLiteral("Print|"), false, &TReporte::SpeedButton3Click);
  botao("SpeedButton8", 91, Glifo::ConfiguraPagina, QStringLiteral("page Dialog"), false,
        &TReporte::pageDialog1Click);
  botao("UndoButton", 118, Glifo::Desfazer, QStringLiteral("Undo|"), false, &TReporte::UndoButtonClick);
  botao("CopyButton", 146, Glifo::Copiar, QStringLiteral("Copy|"), false, &TReporte::SpeedButton5Click);
  botao("PasteButton", 172, Glifo::Colar, QStringLiteral("Paste|"), false, &TReporte::SpeedButton4Click);

  fontName_ = new QComboBox(barra_);
  fontName_->setObjectName(QStringLiteral("FontName"));
  fontName_->setEditable(true);
  fontName_->setInsertPolicy(QComboBox::NoInsert);
  fontName_->setGeometry(203, TopoBotao, 131, LadoBotao - 2);
  connect(fontName_, &QComboBox::activated, this, &TReporte::FontNameChange);

  spinEdit1_ = new QSpinBox(barra_);
  spinEdit1_->setObjectName(QStringLiteral("SpinEdit1"));
  spinEdit1_->setRange(1, 1638);
  spinEdit1_->setValue(10);
  spinEdit1_->setKeyboardTracking(false);
  spinEdit1_->setGeometry(335, TopoBotao, 46, LadoBotao - 2);
  connect(spinEdit1_, &QSpinBox::valueChanged, this, &TReporte::FontSizeChange);

  boldButton_ =
      botao("BoldButton", 386, Glifo::Negrito, QStringLiteral("Bold"), true, &TReporte::BoldButtonClick);
  italicButton_ = botao("ItalicButton", 412, Glifo::Italico, QStringLiteral("Italic"), true,
                        &TReporte::ItalicButtonClick);
  underlineButton_ = botao("UnderlineButton", 438, Glifo::Sublinhado, QStringLiteral("Underline"), true,
                           &TReporte::UnderlineButtonClick);
  leftAlign_ = botao("LeftAlign", 470, Glifo::AlinhaEsquerda, QStringLiteral("Align Left"), true,
                     &TReporte::LeftAlignClick);
  centerAlign_ = botao("CenterAlign", 496, Glifo::Centraliza, QStringLiteral("Center"), true,
                       &TReporte::CenterAlignClick);
  rightAlign_ = botao("RightAlign", 522, Glifo::AlinhaDireita, QStringLiteral("Align Right"), true,
                      &TReporte::RightAlignClick);
  auto* previa = new QToolButton(barra_);
  previa->setObjectName(QStringLiteral("PreviewButton"));
  previa->setGeometry(556, TopoBotao, LadoBotao, LadoBotao);
  previa->setIcon(GlifoPrevia());
  previa->setAutoRaise(true);
  previa->setToolTip(QStringLiteral("Visualizar impressão"));
  connect(previa, &QToolButton::clicked, this, &TReporte::VisualizaImpressaoClick);
  leftAlign_->setProperty("valorAlinhamento", 0);
  rightAlign_->setProperty("valorAlinhamento", 1);
  centerAlign_->setProperty("valorAlinhamento", 2);
}

void TReporte::CriaRegua() {
  regua_ = new Regua(centralWidget());
  for (MarcadorRegua* m : {regua_->FirstInd(), regua_->LeftInd(), regua_->RightInd()}) {
    connect(m, &MarcadorRegua::Pressionado, this, [this, m](int x) { RulerItemMouseDown(m, x); });
    connect(m, &MarcadorRegua::Movido, this, [this, m](int x) { RulerItemMouseMove(m, x); });
  }
  connect(regua_->FirstInd(), &MarcadorRegua::Solto, this, &TReporte::FirstIndMouseUp);
  connect(regua_->LeftInd(), &MarcadorRegua::Solto, this, &TReporte::LeftIndMouseUp);
  connect(regua_->RightInd(), &MarcadorRegua::Solto, this, &TReporte::RightIndMouseUp);
}

void TReporte::ConfiguraDocumento(QTextDocument& documento) const { ConfiguraDocumentoRelatorio(documento); }

void TReporte::FormCreate() {
  ListaFontes();
  AjustaAreaTexto();
  AtualizaBarra();
  Marca atualizando(atualizando_);
  const QFont padrao = editor_->document()->defaultFont();
  fontName_->setCurrentIndex(fontName_->findText(padrao.family()));
  fontName_->setEditText(padrao.family());
  spinEdit1_->setValue(TamanhoPontos(QTextCharFormat(), padrao));
}

void TReporte::ListaFontes() {
  Monta();
  QStringList familias = QFontDatabase::families();
  familias.removeDuplicates();
  familias.sort(Qt::CaseInsensitive);
  const QSignalBlocker bloqueio(fontName_);
  fontName_->clear();
  fontName_->addItems(familias);
}

// ---- composition --------------------------------------------------------

void TReporte::LimpaDocumento() {
  Monta();
  paragrafos_.Inicia(*editor_->document());
  editor_->setCurrentCharFormat(QTextCharFormat());
}

void TReporte::AdicionaLinha(const QString& texto) {
  Monta();
  editor_->setTextCursor(paragrafos_.Linha(*editor_->document(), texto));
}

void TReporte::ColaFigura() {
  Monta();
  editor_->setTextCursor(paragrafos_.LugarDaFigura(*editor_->document()));
  editor_->paste();
}

void TReporte::Repinta() {
  Monta();
  // The report as composed is the project's: closing it loses nothing yet.
  editor_->document()->setModified(false);
  editor_->document()->setUndoRedoEnabled(true);
  editor_->moveCursor(QTextCursor::Start);
  editor_->viewport()->update();
  editor_->update();
}

QTextEdit* TReporte::RichEdit1() const {
  MontaConst();
  return editor_;
}

Regua* TReporte::Ruler() const {
  MontaConst();
  return regua_;
}

QString TReporte::TextoStatus() const {
  MontaConst();
  return status_->text();
}

void TReporte::DefineStatus(const QString& texto) {
  Monta();
  status_->setText(texto);
  status_->repaint();  // shown before a long load or save starts
}

// ---- toolbar and ruler from the editor -----------------------------------

void TReporte::AtualizaBarra() {
  Monta();
  Marca atualizando(atualizando_);
  const QTextCursor cursor = editor_->textCursor();
  regua_->PosicionaMarcadores(RecuosSelecao());

  const QTextCharFormat formato = editor_->currentCharFormat();
  const QFont padrao = editor_->document()->defaultFont();
  boldButton_->setChecked(formato.hasProperty(QTextFormat::FontWeight) ? formato.fontWeight() >= QFont::Bold
                                                                       : padrao.bold());
  italicButton_->setChecked(formato.hasProperty(QTextFormat::FontItalic) ? formato.fontItalic()
                                                                         : padrao.italic());
  underlineButton_->setChecked(formato.hasProperty(QTextFormat::FontUnderline) ? formato.fontUnderline()
                                                                               : padrao.underline());
  spinEdit1_->setValue(TamanhoPontos(formato, padrao));
  const QString nome = NomeFonte(formato, padrao);
  fontName_->setCurrentIndex(fontName_->findText(nome));
  fontName_->setEditText(nome);

  QTextCursor inicio = cursor;
  inicio.setPosition(cursor.selectionStart());
  // Left and right as on the page, whatever the writing direction.
  const Qt::Alignment alinhamento = inicio.blockFormat().alignment() &
                                    (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify);
  leftAlign_->setChecked(alinhamento == Qt::AlignLeft);
  rightAlign_->setChecked(alinhamento == Qt::AlignRight);
  centerAlign_->setChecked(alinhamento == Qt::AlignHCenter);
}

void TReporte::AjustaAreaTexto() {
  Monta();
  editor_->DefineCalha(regua::Calha);
}

void TReporte::FormResize() {
  // Resized before the first showing: nothing is built yet to follow.
  if (!montada_) return;
  AjustaAreaTexto();
  AtualizaBarra();
}

void TReporte::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  FormResize();
}

// ---- formatting -----------------------------------------------------------

void TReporte::MudaAtributos(const QTextCharFormat& mudanca) {
  // With a selection this changes the selected characters; with none, the
  // format that text typed at the caret takes.
  editor_->mergeCurrentCharFormat(mudanca);
}

void TReporte::FontNameChange() {
  Monta();
  if (atualizando_) return;
  const int i = fontName_->currentIndex();
  // Text typed into the box that is no entry of the list is ignored.
  if (i < 0 || fontName_->currentText() != fontName_->itemText(i)) return;
  QTextCharFormat mudanca;
  mudanca.setFontFamilies(QStringList{fontName_->itemText(i)});
  MudaAtributos(mudanca);
}

void TReporte::FontSizeChange() {
  Monta();
  if (atualizando_) return;
  QTextCharFormat mudanca;
  mudanca.setFontPointSize(spinEdit1_->value());
  MudaAtributos(mudanca);
}

void TReporte::BoldButtonClick() {
  Monta();
  if (atualizando_) return;
  QTextCharFormat mudanca;
  mudanca.setFontWeight(boldButton_->isChecked() ? QFont::Bold : QFont::Normal);
  MudaAtributos(mudanca);
}

void TReporte::ItalicButtonClick() {
  Monta();
  if (atualizando_) return;
  QTextCharFormat mudanca;
  mudanca.setFontItalic(italicButton_->isChecked());
  MudaAtributos(mudanca);
}

void TReporte::UnderlineButtonClick() {
  Monta();
  if (atualizando_) return;
  QTextCharFormat mudanca;
  mudanca.setFontUnderline(underlineButton_->isChecked());
  MudaAtributos(mudanca);
}

void TReporte::DefineAlinhamento(QToolButton* botao, Qt::Alignment alinhamento) {
  Monta();
  if (atualizando_) return;
  // At most one of the group is down; all may be up.
  if (botao->isChecked()) {
    for (QToolButton* outro : {leftAlign_, centerAlign_, rightAlign_})
      if (outro != botao) outro->setChecked(false);
  }
  editor_->setAlignment(alinhamento);
}

void TReporte::LeftAlignClick() { DefineAlinhamento(leftAlign_, Qt::AlignLeft); }
void TReporte::CenterAlignClick() { DefineAlinhamento(centerAlign_, Qt::AlignHCenter); }
void TReporte::RightAlignClick() { DefineAlinhamento(rightAlign_, Qt::AlignRight); }

RecuosParagrafo TReporte::RecuosSelecao() const {
  MontaConst();
  QTextCursor cursor = editor_->textCursor();
  cursor.setPosition(cursor.selectionStart());
  return RecuosDoBloco(cursor.blockFormat());
}

namespace {

// Applies a change of indents to every paragraph the selection touches, as
// one step of undo.
void MudaRecuos(QTextEdit& editor, const std::function<void(RecuosParagrafo&)>& muda) {
  const QTextCursor selecao = editor.textCursor();
  QTextDocument* documento = editor.document();
  const QTextBlock ultimo = documento->findBlock(selecao.selectionEnd());
  QTextCursor cursor(documento);
  cursor.beginEditBlock();
  for (QTextBlock bloco = documento->findBlock(selecao.selectionStart()); bloco.isValid();
       bloco = bloco.next()) {
    QTextBlockFormat formato = bloco.blockFormat();
    RecuosParagrafo recuos = RecuosDoBloco(formato);
    muda(recuos);
    AplicaRecuos(recuos, formato);
    cursor.setPosition(bloco.position());
    cursor.setBlockFormat(formato);
    if (bloco == ultimo) break;
  }
  cursor.endEditBlock();
}

}  // namespace

void TReporte::DefineRecuosSelecao(const RecuosParagrafo& recuos) {
  Monta();
  MudaRecuos(*editor_, [&recuos](RecuosParagrafo& r) { r = recuos; });
}

void TReporte::RulerItemMouseDown(QWidget* marcador, int x) {
  deslocArrasto_ = marcador->width() / 2;
  marcador->move(marcador->x() + x - deslocArrasto_, marcador->y());
  arrastando_ = true;
}

void TReporte::RulerItemMouseMove(QWidget* marcador, int x) {
  if (arrastando_) marcador->move(marcador->x() + x - deslocArrasto_, marcador->y());
}

void TReporte::FirstIndMouseUp() {
  Monta();
  arrastando_ = false;
  const double primeira = regua::PrimeiraDoMarcador(regua_->FirstInd()->x(), deslocArrasto_);
  MudaRecuos(*editor_, [primeira](RecuosParagrafo& r) { r.primeira = primeira; });
  LeftIndMouseUp();
}

void TReporte::LeftIndMouseUp() {
  Monta();
  arrastando_ = false;
  const double primeira = RecuosSelecao().primeira;
  const double esquerda = regua::EsquerdaDoMarcador(regua_->LeftInd()->x(), deslocArrasto_, primeira);
  MudaRecuos(*editor_, [esquerda](RecuosParagrafo& r) { r.esquerda = esquerda; });
  AtualizaBarra();
}

void TReporte::RightIndMouseUp() {
  Monta();
  arrastando_ = false;
  const double direita = regua::DireitaDoMarcador(regua_->RightInd()->x(), deslocArrasto_, regua_->width());
  MudaRecuos(*editor_, [direita](RecuosParagrafo& r) { r.direita = direita; });
  AtualizaBarra();
}

// ---- edit ---------------------------------------------------------------------

void TReporte::UndoButtonClick() {
  Monta();
  editor_->undo();
}
void TReporte::SpeedButton5Click() {
  Monta();
  editor_->copy();
}
void TReporte::SpeedButton4Click() {
  Monta();
  editor_->paste();
}
void TReporte::SpeedButton6Click() { close(); }

// ---- files --------------------------------------------------------------------

QString MensagemImagensDeFora(const QStringList& nomes) {
  constexpr int Listados = 10;
  QString texto = QStringLiteral(
      "O relatório cita imagens de fora dele, que não foram abertas: um relatório guarda as suas "
      "próprias imagens. No lugar de cada uma ficou um quadro com o nome dela:");
  for (qsizetype i = 0; i < nomes.size() && i < Listados; ++i) {
    QString nome = nomes[i];
    for (QChar& c : nome)
      if (!c.isPrint()) c = QChar(0xFFFD);
    if (nome.size() > 120) nome = nome.left(58) + QStringLiteral("…") + nome.right(58);
    texto += QLatin1Char('\r') + nome;
  }
  if (nomes.size() > Listados) texto += QStringLiteral("\re mais %1.").arg(nomes.size() - Listados);
  return texto;
}

QString MensagemTabelasAchatadas() {
  return QStringLiteral(
             "O relatório tem tabelas dentro de tabelas em mais de %1 níveis. As que passavam desse "
             "nível ficaram como texto corrido, sem as suas imagens.")
      .arg(ProfundidadeMaximaTabelas);
}

namespace {

// The converter of the chosen file type; a type the dialog could not name
// falls back on the file's extension, then on rich text.
const Conversor& Escolhido(const std::vector<const Conversor*>& lista, const EscolhaArquivo& escolha) {
  if (escolha.filtro >= 0 && escolha.filtro < static_cast<int>(lista.size())) return *lista[escolha.filtro];
  const QString sufixo = QFileInfo(escolha.nome).suffix().toLower();
  for (const Conversor* c : lista)
    if (c->extensoes.contains(sufixo)) return *c;
  return *lista.front();
}

// Saving: a known extension typed with the name chooses the format, so a
// file named .txt never holds RTF; the chosen file type chooses only for a
// name without a known extension, and a name without any extension gets
// that type's own.
const Conversor& EscolhidoParaSalvar(const std::vector<const Conversor*>& lista, EscolhaArquivo& escolha) {
  const QString sufixo = QFileInfo(escolha.nome).suffix().toLower();
  for (const Conversor* c : lista)
    if (c->extensoes.contains(sufixo)) return *c;
  const bool tipoValido = escolha.filtro >= 0 && escolha.filtro < static_cast<int>(lista.size());
  const Conversor& conversor = tipoValido ? *lista[escolha.filtro] : *lista.front();
  if (sufixo.isEmpty() && !conversor.extensoes.isEmpty())
    escolha.nome += QLatin1Char('.') + conversor.extensoes.first();
  return conversor;
}

}  // namespace

void TReporte::TrocaDocumento(QTextDocument* novo) {
  Monta();
  QPointer<QTextDocument> antigo = editor_->document();
  novo->setParent(editor_);
  editor_->setDocument(novo);
  // The editor's first document belongs to the editor's own machinery,
  // which drops it; the ones read from files are ours.
  if (antigo && antigo != novo && antigo->parent() == editor_) delete antigo.data();
}

void TReporte::SpeedButton1Click() {
  Monta();
  const auto lista = ConversoresImportacao();
  const EscolhaArquivo escolha =
      dialogos_.Abrir(this, QStringLiteral("Abrir"), Filtros(lista), QStringLiteral("rtf"));
  if (escolha.cancelado()) return;
  const Conversor& conversor = Escolhido(lista, escolha);
  const bool richText = EhRichText(conversor.nome);
  DefineStatus(QStringLiteral("Carregando Arquivo..."));

  QString erro;
  QStringList deFora;
  bool achatadas = false;
  {
    CursorEspera espera;
    auto novo = std::make_unique<DocumentoRelatorio>();
    ConfiguraDocumento(*novo);
    try {
      conversor.importa(LeArquivo(escolha.nome), *novo);
      deFora = novo->ImagensDeFora();
      achatadas = novo->TabelasAchatadas();
      TrocaDocumento(novo.release());
    } catch (const std::exception& e) {
      erro = QString::fromUtf8(e.what());
    }
  }
  // The message comes after the cursor is back; the editor keeps its text.
  if (!erro.isEmpty()) {
    dialogos_.Mensagem(erro);
  } else if (richText) {
    DefineStatus(QStringLiteral("Done"));
    setWindowTitle(escolha.nome);
  } else {
    DefineStatus(QStringLiteral("Importação de arquivo sucedida: ") + escolha.nome);
  }
  // Once for the whole file, however many pictures and layouts.
  if (!deFora.isEmpty()) dialogos_.Mensagem(MensagemImagensDeFora(deFora));
  if (achatadas) dialogos_.Mensagem(MensagemTabelasAchatadas());
  if (!richText) editor_->setFocus();
}

void TReporte::SpeedButton2Click() { SalvaRelatorio(); }

bool TReporte::SalvaRelatorio() {
  Monta();
  const auto lista = ConversoresExportacao();
  EscolhaArquivo escolha =
      dialogos_.Salvar(this, QStringLiteral("Salvar como"), Filtros(lista), QStringLiteral("rtf"));
  if (escolha.cancelado()) return false;
  const Conversor& conversor = EscolhidoParaSalvar(lista, escolha);
  if (!ConfirmaSubstituir(dialogos_, escolha.nome)) return false;
  DefineStatus(QStringLiteral("Exportando arquivo..."));

  QString erro;
  {
    CursorEspera espera;
    try {
      const QPageLayout pagina = Impressora().pageLayout();
      GravaArquivo(escolha.nome,
                   [&](QIODevice& destino) { conversor.exporta(*editor_->document(), pagina, destino); });
    } catch (const std::exception& e) {
      erro = QString::fromUtf8(e.what());
    }
  }
  if (!erro.isEmpty()) {
    dialogos_.Mensagem(erro);
    return false;
  }
  editor_->document()->setModified(false);
  if (EhRichText(conversor.nome)) {
    DefineStatus(QStringLiteral("Arquivo Exportado"));
  } else {
    DefineStatus(QStringLiteral("Exportação de Arquivo concluída: ") + escolha.nome);
  }
  return true;
}

// Edits made to the report since it was composed, opened or saved are asked
// about before the window goes: it keeps no copy of them.
bool TReporte::PodeFechar() {
  if (!montada_ || !editor_->document()->isModified()) return true;
  switch (dialogos_.PerguntaSalvar(
      QStringLiteral("O relatório foi alterado e as alterações não foram salvas.\r"
                     "Deseja salvá-lo antes de fechar?"))) {
    case RespostaSalvar::Salvar:
      return SalvaRelatorio();
    case RespostaSalvar::Descartar:
      return true;
    case RespostaSalvar::Cancelar:
      break;
  }
  return false;
}

void TReporte::closeEvent(QCloseEvent* evento) {
  if (PodeFechar())
    QMainWindow::closeEvent(evento);
  else
    evento->ignore();
}

// ---- printing -------------------------------------------------------------------

void TReporte::SpeedButton3Click() {
  Monta();
  Impressora().setDocName(QString::fromUtf8(TituloTrabalhoImpressao));
  // The printer, the pages and the copies are the user's to choose.
  if (!dialogos_.EscolheImpressao(this, Impressora(), PaginasImpressas(*editor_->document(), Impressora())))
    return;
  bool impresso = false;
  {
    CursorEspera espera;
    impresso = ImprimeDocumento(*editor_->document(), Impressora());
  }
  if (!impresso) dialogos_.Mensagem(QStringLiteral("Não foi possível iniciar a impressão do relatório."));
}

void TReporte::VisualizaImpressaoClick() {
  Monta();
  // The pages as "Imprime" would print them, on the printer's paper and
  // margins; printing from the preview prints them.
  auto* previa = new QPrintPreviewDialog(&Impressora(), this);
  previa->setObjectName(QStringLiteral("VisualizacaoImpressao"));
  previa->setWindowTitle(QStringLiteral("Visualizar impressão"));
  previa->setAttribute(Qt::WA_DeleteOnClose);
  previa->resize(760, 700);
  connect(previa, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* impressora) {
    impressora->setDocName(QString::fromUtf8(TituloTrabalhoImpressao));
    ImprimeDocumento(*editor_->document(), *impressora);
  });
  dialogos_.MostraModal(previa);
}

bool TReporte::ExecutaConfiguracaoPagina(QPrinter& impressora) {
  QPageSetupDialog dialogo(&impressora, this);
  dialogo.setWindowTitle(QStringLiteral("Configura página"));
  dialogo.adjustSize();
  if (const QScreen* tela = screen()) {
    const QRect area = tela->availableGeometry();
    dialogo.move(area.x() + (area.width() - dialogo.width()) / 2, area.y() + area.height() / 3);
  }
  return dialogo.exec() == QDialog::Accepted;
}

void TReporte::pageDialog1Click() {
  // On acceptance the dialog has written the paper, orientation and margins
  // into the printer, where the next print and the next opening find them.
  ExecutaConfiguracaoPagina(Impressora());
}

}  // namespace sopralis
