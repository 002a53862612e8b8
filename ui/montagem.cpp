#include "ui/montagem.h"

#include <QApplication>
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
  const int chave = pontos * 2 + (negrito ? 1 : 0);
  auto it = fontes->find(chave);
  if (it == fontes->end()) {
    QFont fonte = FonteComicPontos(pontos);
    fonte.setBold(negrito);
    it = fontes->insert(chave, fonte);
  }
  return *it;
}

QFont FonteAplicacao(int pontos) {
  const QFont aplicacao = QApplication::font();
  return QFont(aplicacao.families(), pontos > 0 ? pontos : aplicacao.pointSize(), QFont::Normal);
}

void PintaCaixa(QLineEdit* caixa, CorCaixa cor) {
  QPalette paleta = caixa->palette();
  const QPalette padrao = QApplication::palette();
  switch (cor) {
    case CorCaixa::Janela:
      paleta.setColor(QPalette::Base, padrao.color(QPalette::Base));
      break;
    case CorCaixa::Botao:
      paleta.setColor(QPalette::Base, padrao.color(QPalette::Button));
      break;
    case CorCaixa::Menu:
      paleta.setColor(QPalette::Base, padrao.color(QPalette::Window));
      break;
  }
  caixa->setPalette(paleta);
}

QGroupBox* Grupo(QWidget* pai, const QString& titulo, int x, int y, int largura, int altura,
                 const char* nome) {
  auto* grupo = new QGroupBox(pai);
  if (nome != nullptr) grupo->setObjectName(QString::fromLatin1(nome));
  grupo->setFont(FontePagina(8, true));
  grupo->setTitle(titulo);
  grupo->setGeometry(x, y, largura, altura);
  return grupo;
}

QLabel* Rotulo(QWidget* pai, const QString& texto, int x, int y, int pontos) {
  auto* rotulo = new QLabel(pai);
  rotulo->setFont(FontePagina(pontos));
  rotulo->setText(texto);
  rotulo->move(x, y);
  rotulo->adjustSize();
  return rotulo;
}

QLabel* RotuloRolavel(QWidget* pai, const char* nome, int x, int y, int largura, int altura) {
  auto* rolagem = new QScrollArea(pai);
  rolagem->setObjectName(QString::fromLatin1(nome) + QStringLiteral("Rolagem"));
  rolagem->setGeometry(x, y, largura, altura);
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

QLineEdit* CaixaDoCampo(QWidget* pai, Campo campo, int x, int y, int largura, const QString& texto) {
  auto* caixa = Caixa(pai, NomeCaixa(campo), x, y, largura, texto);
  caixa->setToolTip(QString::fromStdString(DadosDe(campo).dica));
  return caixa;
}

QLineEdit* Caixa(QWidget* pai, const char* nome, int x, int y, int largura, const QString& texto) {
  auto* caixa = new QLineEdit(pai);
  caixa->setObjectName(QString::fromLatin1(nome));
  static const auto* fonte = [] {
    auto* arial = new QFont(QStringLiteral("Arial"), 8);
    arial->setBold(false);
    return arial;
  }();
  caixa->setFont(*fonte);
  caixa->setText(texto);
  caixa->setGeometry(x, y, largura, 20);
  return caixa;
}

QLineEdit* CaixaResultado(QWidget* pai, const char* nome, int x, int y, int largura, CorCaixa cor,
                          const QString& texto) {
  auto* caixa = Caixa(pai, nome, x, y, largura, texto);
  caixa->setReadOnly(true);
  caixa->setFocusPolicy(Qt::NoFocus);
  PintaCaixa(caixa, cor);
  return caixa;
}

QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto, int x, int y, int largura,
                   int altura) {
  auto* botao = new QPushButton(pai);
  botao->setObjectName(QString::fromLatin1(nome));
  botao->setFont(FontePagina(8));
  botao->setText(texto);
  botao->setGeometry(x, y, largura, altura);
  return botao;
}

QRadioButton* Opcao(QWidget* pai, const char* nome, const QString& texto, int x, int y, int largura) {
  auto* opcao = new QRadioButton(pai);
  opcao->setObjectName(QString::fromLatin1(nome));
  opcao->setFont(FontePagina(8));
  opcao->setText(texto);
  opcao->move(x, y);
  opcao->adjustSize();
  if (largura > 0) opcao->resize(largura, opcao->height());
  return opcao;
}

QPushButton* BotaoVoltar(QWidget* pai, const char* nome, int x, int y) {
  auto* botao = Botao(pai, nome, QStringLiteral("&Voltar"), x, y, 90, 27);
  botao->setIcon(Icone(IconeBotao::SetaEsquerda));
  return botao;
}

QPushButton* BotaoContinuar(QWidget* pai, const char* nome, int x, int y) {
  auto* botao = Botao(pai, nome, QStringLiteral("&Continuar"), x, y, 90, 27);
  botao->setIcon(Icone(IconeBotao::SetaDireita));
  botao->setLayoutDirection(Qt::RightToLeft);  // glyph on the right
  return botao;
}

QPushButton* BotaoCopiar(QWidget* pai, const char* nome, int x, int y) {
  auto* botao = Botao(pai, nome, QStringLiteral("Copiar"), x, y, 75, 23);
  botao->setIcon(Icone(IconeBotao::Gravar));
  botao->setToolTip(QStringLiteral("Copia para área de transferência"));
  return botao;
}

}  // namespace sopralis
