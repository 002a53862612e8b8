/*
 * Builds the widgets that the pages are made of, each with its object name, font, text and size
 * already set. Most builders come in two forms: the short one makes the control for a layout, and
 * the one with coordinates calls the short one and then places the result. A page usually starts
 * from QuadroDaPagina, lays out the frame it returns and ends with LinhaDosBotoes. Widgets belong
 * to the parent passed in, or to the layout's widget once they are laid out, so callers never
 * delete them. Object names matter beyond this code, since boxes and options are later looked up
 * by them.
 */
#include "ui/montagem.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

#include "ui/icones_botoes.h"

#include "diagrams/fonte_comic.h"

namespace sopralis {

// Each control below takes its face before its text: a text given first
// is laid out in the inherited face, whose font Qt would load only for that.

// The pages ask for a handful of faces hundreds of times; copies of one font
// share the face Qt found for it, so each is looked up once for the run. The
// table is never destroyed: fonts must not outlive the application object.
QFont FontePagina(int pontos, bool negrito) {
  static auto* fontes = new QHash<int, QFont>;
  // Size and weight packed in one integer: 8 points regular gives 16, 8 bold gives 17 and 9
  // regular gives 18, so no two faces share a key.
  const int chave = pontos * 2 + (negrito ? 1 : 0);
  auto it = fontes->find(chave);
  if (it == fontes->end()) {
    QFont fonte = FonteComicPontos(pontos);
    fonte.setBold(negrito);
    // The weight is set before the insert, so the stored font is complete and later calls get the
    // same face. The iterator now points at the new entry, which lets both paths share the return.
    it = fontes->insert(chave, fonte);
  }
  return *it;
}

QFont FonteAplicacao(int pontos) {
  const QFont aplicacao = QApplication::font();
  // Zero or a negative size, such as the default -1, takes the application's own point size, while
  // 10 gives 10 points. The weight is always normal, whatever the application font has.
  return QFont(aplicacao.families(), pontos > 0 ? pontos : aplicacao.pointSize(), QFont::Normal);
}

// Every colour group from the palette, so that a disabled box looks
// disabled and a high-contrast theme keeps its own pairs.
void PintaCaixa(QLineEdit* caixa, CorCaixa cor) {
  // Starting from the box's own palette keeps its other roles, such as the selection colours, as
  // they were.
  QPalette paleta = caixa->palette();
  const QPalette padrao = QApplication::palette();
  // Background and text roles are chosen as a pair, so both conditions must change together.
  // CorCaixa::Menu takes the last branch of each: Window with WindowText.
  const QPalette::ColorRole papel = cor == CorCaixa::Janela  ? QPalette::Base
                                    : cor == CorCaixa::Botao ? QPalette::Button
                                                             : QPalette::Window;
  const QPalette::ColorRole texto = cor == CorCaixa::Janela  ? QPalette::Text
                                    : cor == CorCaixa::Botao ? QPalette::ButtonText
                                                             : QPalette::WindowText;
  for (const auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    // A line edit paints with Base and Text, so the chosen colours are written into those two
    // roles; for Botao, the Button colour lands in Base. They are copied at the time of the call,
    // so a later change of the application palette needs another call.
    paleta.setColor(grupo, QPalette::Base, padrao.color(grupo, papel));
    paleta.setColor(grupo, QPalette::Text, padrao.color(grupo, texto));
  }
  caixa->setPalette(paleta);
}

// Nests page, scroll area, content widget and titled group. It installs the page's layout, so the
// page must not have one yet; the returned group has none, and the caller gives it one.
QGroupBox* QuadroDaPagina(QWidget* pagina, const QString& titulo) {
  auto* fora = new QVBoxLayout(pagina);
  fora->setContentsMargins(0, 0, 0, 0);
  auto* rolagem = new QScrollArea(pagina);
  rolagem->setObjectName(QStringLiteral("RolagemPagina"));
  rolagem->setFrameShape(QFrame::NoFrame);
  rolagem->setWidgetResizable(true);
  // The viewport paints nothing itself; the background seen is the one the content widget fills
  // below.
  rolagem->viewport()->setAutoFillBackground(false);
  fora->addWidget(rolagem);
  auto* conteudo = new QWidget;
  auto* coluna = new QVBoxLayout(conteudo);
  coluna->setContentsMargins(4, 2, 4, 2);
  auto* quadro = Grupo(conteudo, titulo, "QuadroPagina");
  coluna->addWidget(quadro);
  // The content gets its layout and frame before this call, as QScrollArea requires for the widget
  // to show. The scroll area also becomes its owner here; until then it has no parent.
  rolagem->setWidget(conteudo);
  // The page's texts are drawn in the window text colour: the page takes
  // the window colour behind them, which some styles do not give a tab's
  // page (Fusion draws it from the button colour, dark in some
  // high-contrast themes).
  conteudo->setBackgroundRole(QPalette::Window);
  conteudo->setAutoFillBackground(true);
  return quadro;
}

// The stretch at index 0 pushes the buttons to the right. To stand on their left, a widget must be
// inserted at index 0 of the returned row; one appended lands to the right of them.
QBoxLayout* LinhaDosBotoes(QBoxLayout* coluna, QPushButton* voltar, QPushButton* continuar) {
  auto* linha = new QHBoxLayout;
  linha->addStretch(1);
  if (voltar != nullptr) linha->addWidget(voltar);
  if (continuar != nullptr) {
    linha->addSpacing(10);
    linha->addWidget(continuar);
  }
  coluna->addLayout(linha);
  return linha;
}

// The bold font set here is inherited by children that leave their weight unset, which is why the
// builders below set a full font on each control.
QGroupBox* Grupo(QWidget* pai, const QString& titulo, const char* nome) {
  auto* grupo = new QGroupBox(pai);
  if (nome != nullptr) grupo->setObjectName(QString::fromLatin1(nome));
  grupo->setFont(FontePagina(8, true));
  grupo->setTitle(titulo);
  return grupo;
}

// Installs the group's layout, so the group must not have one yet. Adding the picture and the
// button to it also makes them children of the group.
QGroupBox* ComFiguraECopiar(QGroupBox* grupo, QWidget* figura, QPushButton* copiar) {
  auto* coluna = new QVBoxLayout(grupo);
  coluna->setContentsMargins(11, 4, 9, 6);
  coluna->setSpacing(6);
  coluna->addWidget(figura);
  coluna->addWidget(copiar, 0, Qt::AlignLeft);
  coluna->addStretch(0);
  return grupo;
}

QGroupBox* Grupo(QWidget* pai, const QString& titulo, int x, int y, int largura, int altura,
                 const char* nome) {
  auto* grupo = Grupo(pai, titulo, nome);
  grupo->setGeometry(x, y, largura, altura);
  return grupo;
}

QLabel* Rotulo(QWidget* pai, const QString& texto, int pontos) {
  auto* rotulo = new QLabel(pai);
  rotulo->setFont(FontePagina(pontos));
  rotulo->setText(texto);
  // The size comes from the font and the text, so this follows both. A label placed by position
  // does not grow by itself if a longer text is set later.
  rotulo->adjustSize();
  return rotulo;
}

QLabel* Rotulo(QWidget* pai, const QString& texto, int x, int y, int pontos) {
  auto* rotulo = Rotulo(pai, texto, pontos);
  rotulo->move(x, y);
  return rotulo;
}

// Returns the label, not the scroll area around it. The scroll area is the child of the parent and
// carries the label's name plus "Rolagem", so "Aviso" would sit in "AvisoRolagem"; that is the
// widget to place or lay out.
QLabel* RotuloRolavel(QWidget* pai, const char* nome, int altura) {
  auto* rolagem = new QScrollArea(pai);
  rolagem->setObjectName(QString::fromLatin1(nome) + QStringLiteral("Rolagem"));
  rolagem->setFixedHeight(altura);
  rolagem->setFrameShape(QFrame::NoFrame);
  rolagem->setWidgetResizable(true);
  rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* rotulo = new QLabel;
  rotulo->setObjectName(QString::fromLatin1(nome));
  rotulo->setWordWrap(true);
  rotulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  rolagem->setWidget(rotulo);
  // The frame follows the label's own visibility.
  class Segue final : public QObject {
   public:
    explicit Segue(QWidget* moldura) : QObject(moldura), moldura_(moldura) {}
    // The ToParent events follow the label's own show and hide calls. A plain Show event would not
    // come while the frame is hidden, and a plain Hide would also come when the whole page is
    // hidden. Returning false leaves the event to the label.
    bool eventFilter(QObject*, QEvent* evento) override {
      if (evento->type() == QEvent::ShowToParent) moldura_->show();
      if (evento->type() == QEvent::HideToParent) moldura_->hide();
      return false;
    }

   private:
    QWidget* moldura_;
  };
  rotulo->installEventFilter(new Segue(rolagem));
  return rotulo;
}

QLabel* RotuloRolavel(QWidget* pai, const char* nome, int x, int y, int largura, int altura) {
  auto* rotulo = RotuloRolavel(pai, nome, altura);
  // The short form returns only the label, so its frame is found again by name. Two such labels
  // with one name under the same parent would both lead to the first frame.
  QWidget* rolagem = pai->findChild<QWidget*>(QString::fromLatin1(nome) + QStringLiteral("Rolagem"),
                                              Qt::FindDirectChildrenOnly);
  rolagem->setGeometry(x, y, largura, altura);
  return rotulo;
}

// The object name comes from NomeCaixa, the same function CaixaDe uses to find the box. Naming it
// otherwise would make that lookup throw.
QLineEdit* CaixaDoCampo(QWidget* pai, Campo campo, int largura, const QString& texto) {
  auto* caixa = Caixa(pai, NomeCaixa(campo), largura, texto);
  caixa->setToolTip(QString::fromStdString(DadosDe(campo).dica));
  return caixa;
}

QLineEdit* CaixaDoCampo(QWidget* pai, Campo campo, int x, int y, int largura, const QString& texto) {
  auto* caixa = CaixaDoCampo(pai, campo, largura, texto);
  caixa->move(x, y);
  return caixa;
}

QLineEdit* Caixa(QWidget* pai, const char* nome, int largura, const QString& texto) {
  auto* caixa = new QLineEdit(pai);
  caixa->setObjectName(QString::fromLatin1(nome));
  static const auto* fonte = [] {
    auto* arial = new QFont(QStringLiteral("Arial"), 8);
    // Marks the weight as set. Without this the box would inherit the bold of the group it stands
    // in.
    arial->setBold(false);
    return arial;
  }();
  caixa->setFont(*fonte);
  caixa->setText(texto);
  caixa->setFixedSize(largura, 20);
  return caixa;
}

QLineEdit* Caixa(QWidget* pai, const char* nome, int x, int y, int largura, const QString& texto) {
  auto* caixa = Caixa(pai, nome, largura, texto);
  caixa->move(x, y);
  return caixa;
}

QLineEdit* CaixaResultado(QWidget* pai, const char* nome, int largura, CorCaixa cor, const QString& texto) {
  auto* caixa = Caixa(pai, nome, largura, texto);
  caixa->setReadOnly(true);
  // Neither Tab nor a click gives the box focus, so the keyboard moves only among the controls
  // that take input.
  caixa->setFocusPolicy(Qt::NoFocus);
  PintaCaixa(caixa, cor);
  return caixa;
}

QLineEdit* CaixaResultado(QWidget* pai, const char* nome, int x, int y, int largura, CorCaixa cor,
                          const QString& texto) {
  auto* caixa = CaixaResultado(pai, nome, largura, cor, texto);
  caixa->move(x, y);
  return caixa;
}

QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto, QSize tamanho) {
  auto* botao = new QPushButton(pai);
  botao->setObjectName(QString::fromLatin1(nome));
  botao->setFont(FontePagina(8));
  botao->setText(texto);
  // The size is fixed, so a longer caption does not widen the button.
  botao->setFixedSize(tamanho);
  return botao;
}

QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto, int x, int y, int largura,
                   int altura) {
  auto* botao = Botao(pai, nome, texto, QSize(largura, altura));
  botao->move(x, y);
  return botao;
}

// Qt makes radio buttons with the same parent exclusive, so each independent set of options needs
// its own parent.
QRadioButton* Opcao(QWidget* pai, const char* nome, const QString& texto) {
  auto* opcao = new QRadioButton(pai);
  opcao->setObjectName(QString::fromLatin1(nome));
  opcao->setFont(FontePagina(8));
  opcao->setText(texto);
  opcao->adjustSize();
  return opcao;
}

QRadioButton* Opcao(QWidget* pai, const char* nome, const QString& texto, int x, int y, int largura) {
  auto* opcao = Opcao(pai, nome, texto);
  opcao->move(x, y);
  // The default -1 keeps the width fitted to the text; 120 would set 120 pixels and keep the
  // fitted height.
  if (largura > 0) opcao->resize(largura, opcao->height());
  return opcao;
}

QPushButton* BotaoVoltar(QWidget* pai, const char* nome) {
  auto* botao = Botao(pai, nome, QStringLiteral("&Voltar"), QSize(90, 27));
  botao->setIcon(Icone(IconeBotao::SetaEsquerda));
  return botao;
}

QPushButton* BotaoVoltar(QWidget* pai, const char* nome, int x, int y) {
  auto* botao = BotaoVoltar(pai, nome);
  botao->move(x, y);
  return botao;
}

QPushButton* BotaoContinuar(QWidget* pai, const char* nome) {
  auto* botao = Botao(pai, nome, QStringLiteral("&Continuar"), QSize(90, 27));
  botao->setIcon(Icone(IconeBotao::SetaDireita));
  botao->setLayoutDirection(Qt::RightToLeft);  // glyph on the right
  return botao;
}

QPushButton* BotaoContinuar(QWidget* pai, const char* nome, int x, int y) {
  auto* botao = BotaoContinuar(pai, nome);
  botao->move(x, y);
  return botao;
}

// The caption has no mnemonic, so several of these can stand on one page without competing for a
// shortcut.
QPushButton* BotaoCopiar(QWidget* pai, const char* nome) {
  auto* botao = Botao(pai, nome, QStringLiteral("Copiar"), QSize(75, 23));
  botao->setIcon(Icone(IconeBotao::Gravar));
  botao->setToolTip(QStringLiteral("Copia para área de transferência"));
  return botao;
}

QPushButton* BotaoCopiar(QWidget* pai, const char* nome, int x, int y) {
  auto* botao = BotaoCopiar(pai, nome);
  botao->move(x, y);
  return botao;
}

}  // namespace sopralis
