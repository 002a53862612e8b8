#include "ui/sopralis_main.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/entradas.h"
#include "engine/erros.h"
#include "engine/procedimento.h"
#include "report/dialogos.h"
#include "report/gera_relatorio.h"
#include "report/relatorios.h"
#include "ui/arquivos_recentes.h"
#include "ui/dados_projeto.h"
#include "ui/dicas_opcoes.h"
#include "ui/erro_na_caixa.h"
#include "ui/formato.h"
#include "ui/geometria_janela.h"
#include "ui/grava_projeto.h"
#include "ui/icones_botoes.h"
#include "ui/le_projeto.h"
#include "ui/origem_caixas.h"
#include "ui/pagina_combinacoes.h"
#include "ui/pagina_cpe_paredes.h"
#include "ui/pagina_cpe_telhado.h"
#include "ui/pagina_cpi.h"
#include "ui/pagina_esforcos.h"
#include "ui/pagina_fator_s1.h"
#include "ui/pagina_fator_s2.h"
#include "ui/pagina_fator_s3.h"
#include "ui/pagina_geometria.h"
#include "ui/pagina_resultados.h"
#include "ui/pagina_vedacoes.h"
#include "ui/pagina_velocidade_basica.h"
#include "ui/paginas_desatualizadas.h"
#include "ui/protecao.h"
#include "ui/saida.h"
#include "ui/teclado_paginas.h"

namespace sopralis {

SopralisMain::SopralisMain(Dialogos& dialogos, QWidget* pai, Montagem montagem)
    : QMainWindow(pai), dialogos_(dialogos), acompanhamento_(projeto_, dialogos), arte_(CriaArteJanela()) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Sopralis"));
  QFont fonte(QStringLiteral("MS Sans Serif"), 8);
  fonte.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial")});
  setFont(fonte);
  // Opens at the size the pages are drawn for; the pages' layouts take a
  // larger window, and scroll in a smaller one.
  resize(TamanhoInicial);
  MontaBarraFerramentas();
  MontaAtalhos();
  MontaPrimeiraPagina();
  PoeDicasDasOpcoes(*this);
  MontaTecladoDasPaginas(this, 1, 1);
  if (montagem == Montagem::Completa) MontaRestantes();
  Centraliza();
}

SopralisMain::~SopralisMain() = default;

void SopralisMain::MontaBarraFerramentas() {
  auto* barra = new QFrame(this);
  barra->setObjectName(QStringLiteral("ToolBar1"));
  barra->setFrameShape(QFrame::StyledPanel);
  barra->setFixedHeight(41);
  // The captions are drawn in the button text colour: the bar takes the
  // button colour behind them, so that any theme keeps them readable.
  barra->setBackgroundRole(QPalette::Button);
  barra->setAutoFillBackground(true);
  auto* fila = new QHBoxLayout(barra);
  fila->setContentsMargins(4, 5, 4, 5);
  fila->setSpacing(2);
  setMenuWidget(barra);

  const auto separador = [&] {
    auto* linha = new QFrame(barra);
    linha->setFrameShape(QFrame::VLine);
    linha->setFrameShadow(QFrame::Sunken);
    fila->addWidget(linha);
  };
  const auto botao = [&](const char* nome, const QString& texto, IconeBotao glifo,
                         void (SopralisMain::*handler)()) {
    auto* b = new QToolButton(barra);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setIcon(Icone(glifo));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setFixedHeight(31);
    b->setAutoRaise(true);
    fila->addWidget(b);
    LigaClique(b, dialogos_, [this, handler] { (this->*handler)(); });
    return b;
  };
  // Alt+letter presses a button: the toolbar's letters (L, G, S, N, A, P)
  // differ from those of the pages' buttons (V, C, F, U, R).
  auto* lerArquivo = botao("SpeedButton33", QStringLiteral("&Ler Arquivo"), IconeBotao::Abrir,
                           &SopralisMain::SpeedButton33Click);
  // Its menu: "Novo" and the recent projects.
  auto* novo = new QAction(QStringLiteral("N&ovo projeto\tCtrl+N"), this);
  novo->setObjectName(QStringLiteral("Novo"));
  connect(novo, &QAction::triggered, this, [this] { Protege(dialogos_, [this] { NovoClick(); }); });
  recentes_ = new ArquivosRecentes(lerArquivo, [this](const QString& arquivo) { AbreRecente(arquivo); }, {novo});
  salvaArquivo_ = botao("SalvaArquivo", QStringLiteral("&Gravar Arquivo"), IconeBotao::Gravar,
                        &SopralisMain::SalvaArquivoClick);
  // From the first page on: what was typed so far can always be kept.
  botao("DadosProjeto", QStringLiteral("&Dados do projeto"), IconeBotao::Dados,
        &SopralisMain::DadosProjetoClick);
  auto* recalcular = botao("Recalcular", QStringLiteral("R&ecalcular"), IconeBotao::Recalcular,
                           &SopralisMain::RecalcularClick);
  recalcular->setToolTip(QStringLiteral("Refaz os cálculos com os dados como estão (F5)"));
  auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
  connect(f5, &QShortcut::activated, recalcular, &QToolButton::click);
  separador();
  botao("SpeedButton30", QStringLiteral("&Sair"), IconeBotao::Fechar, &SopralisMain::SpeedButton30Click);
  separador();
  botao("SpeedButton29", QStringLiteral("&Notações"), IconeBotao::Lista, &SopralisMain::SpeedButton29Click);
  botao("SpeedButton32", QStringLiteral("&Ajuda"), IconeBotao::Ajuda, &SopralisMain::SpeedButton32Click);
  botao("SpeedButton24", QStringLiteral("Sobre o &Programa"), IconeBotao::Informacao,
        &SopralisMain::SpeedButton24Click);
  fila->addStretch();
}

void SopralisMain::MontaPrimeiraPagina() {
  abas_ = new QTabWidget(this);
  abas_->setObjectName(QStringLiteral("PageControl1"));
  // Narrow tabs, so that the twelve captions fit the window's width.
  QFont fonteAbas(QStringLiteral("Arial"), 8);
  abas_->tabBar()->setFont(fonteAbas);
  // On the tab bar alone: on the tab widget every control of the twelve pages
  // would go through the style-sheet machinery.
  abas_->tabBar()->setStyleSheet(
      QStringLiteral("QTabBar::tab { padding: 4px 2px; margin-right: 1px; border: 1px solid palette(mid);"
                     " border-bottom: none; border-top-left-radius: 3px; border-top-right-radius: 3px;"
                     " background: palette(button); color: palette(button-text); }"
                     "QTabBar::tab:selected { background: palette(base); color: palette(text); }"));
  setCentralWidget(abas_);
  paginas_.geometria = new PaginaGeometria(Contexto(), abas_);
  paginas_.mostraPagina = [this](int n) { MostraPagina(n); };
  abas_->addTab(paginas_.geometria, QStringLiteral("Geometria"));
  abas_->setCurrentIndex(0);
}

// Pages 2 to 11 join hidden (at start only "Geometria" is reachable), in
// order, behind the first; then the moves between the pages, the tracking
// of what is out of date and the pages' keyboard map.
void SopralisMain::MontaRestantes() {
  if (PaginasMontadas()) return;
  const ContextoPagina contexto = Contexto();
  velocidade_ = new PaginaVelocidadeBasica(contexto, abas_);
  paginas_.fatorS1 = new PaginaFatorS1(contexto, abas_);
  paginas_.fatorS2 = new PaginaFatorS2(contexto, abas_);
  paginas_.fatorS3 = new PaginaFatorS3(contexto, abas_);
  paginas_.cpeParedes = new PaginaCpeParedes(contexto, abas_);
  paginas_.cpeTelhado = new PaginaCpeTelhado(contexto, abas_);
  paginas_.cpi = new PaginaCpi(contexto, abas_);
  paginas_.combinacoes = new PaginaCombinacoes(contexto, abas_);
  paginas_.esforcos = new PaginaEsforcos(contexto, abas_);
  paginas_.resultados = new PaginaResultados(contexto, abas_);
  paginas_.vedacoes = new PaginaVedacoes(contexto, abas_);

  const std::pair<QWidget*, QString> paginas[] = {{velocidade_, QStringLiteral("Velocidade Básica")},
                                                  {paginas_.fatorS1, QStringLiteral("Fator S1")},
                                                  {paginas_.fatorS2, QStringLiteral("Fator S2")},
                                                  {paginas_.fatorS3, QStringLiteral("Fator S3")},
                                                  {paginas_.cpeParedes, QStringLiteral("Cpe - Paredes")},
                                                  {paginas_.cpeTelhado, QStringLiteral("Cpe - Telhado")},
                                                  {paginas_.cpi, QStringLiteral("Cpi")},
                                                  {paginas_.combinacoes, QStringLiteral("Combinações")},
                                                  {paginas_.esforcos, QStringLiteral("Esforços")},
                                                  {paginas_.resultados, QStringLiteral("Resultados")},
                                                  {paginas_.vedacoes, QStringLiteral("Vedações")}};
  for (const auto& [pagina, titulo] : paginas) {
    const int indice = abas_->addTab(pagina, titulo);
    abas_->setTabVisible(indice, false);
  }
  LigaNavegacao();
  AcompanhaPassos();
  PoeDicasDasOpcoes(*this);
  MontaTecladoDasPaginas(this, 2, NumPaginas);
}

// Logically const: what it builds was always part of the window.
void SopralisMain::MontaTodasAsPaginas() const { const_cast<SopralisMain*>(this)->MontaRestantes(); }

const PaginasDesatualizadas& SopralisMain::desatualizadas() const {
  MontaTodasAsPaginas();
  return *paginas_.desatualizadas;
}

void SopralisMain::showEvent(QShowEvent* evento) {
  QMainWindow::showEvent(evento);
  // The window system knows the frame only now: a window that would stand
  // out of the screen with it is fitted again.
  if (const QScreen* tela = screen(); tela != nullptr && !isMaximized() && !isFullScreen() &&
                                      (!tela->availableGeometry().contains(frameGeometry().topLeft()) ||
                                       !tela->availableGeometry().contains(geometry().bottomLeft())))
    Centraliza();
  // In the event loop's next turn: the window is on screen by then, and
  // the turn runs what was posted before it reads any input.
  if (!PaginasMontadas()) QTimer::singleShot(0, this, [this] { MontaRestantes(); });
}

void SopralisMain::LigaNavegacao() {
  const auto liga = [this](QAbstractButton* botao, void (SopralisMain::*handler)()) {
    LigaClique(botao, dialogos_, [this, handler] { (this->*handler)(); });
  };
  liga(paginas_.geometria->continuar(), &SopralisMain::SpeedButton1Click);
  liga(velocidade_->voltar(), &SopralisMain::SpeedButton3Click);
  liga(velocidade_->continuar(), &SopralisMain::SpeedButton2Click);
  liga(paginas_.fatorS1->voltar(), &SopralisMain::SpeedButton5Click);
  liga(paginas_.fatorS1->continuar(), &SopralisMain::SpeedButton4Click);
  liga(paginas_.fatorS2->voltar(), &SopralisMain::SpeedButton7Click);
  liga(paginas_.fatorS2->continuar(), &SopralisMain::VaiS3Click);
  liga(paginas_.fatorS3->voltar(), &SopralisMain::SpeedButton9Click);
  liga(paginas_.fatorS3->continuar(), &SopralisMain::SpeedButton8Click);
  liga(paginas_.cpeParedes->voltar(), &SopralisMain::SpeedButton11Click);
  liga(paginas_.cpeParedes->continuar(), &SopralisMain::SpeedButton10Click);
  liga(paginas_.cpeTelhado->voltar(), &SopralisMain::SpeedButton12Click);
  liga(paginas_.cpeTelhado->continuar(), &SopralisMain::SpeedButton13Click);
  liga(paginas_.cpi->voltar(), &SopralisMain::SpeedButton6Click);
  liga(paginas_.cpi->continuar(), &SopralisMain::SpeedButton14Click);
  liga(paginas_.combinacoes->voltar(), &SopralisMain::SpeedButton25Click);
  liga(paginas_.combinacoes->continuar(), &SopralisMain::SpeedButton26Click);
  liga(paginas_.esforcos->voltar(), &SopralisMain::SpeedButton18Click);
  liga(paginas_.esforcos->continuar(), &SopralisMain::SpeedButton21Click);
  liga(paginas_.resultados->voltar(), &SopralisMain::SpeedButton22Click);
  liga(paginas_.resultados->gerarRelatorio(), &SopralisMain::Button4Click);
  liga(paginas_.resultados->dadosProjeto(), &SopralisMain::DadosProjetoClick);
  liga(paginas_.resultados->continuar(), &SopralisMain::ContinuaVedacoesClick);
  liga(paginas_.vedacoes->calcular(), &SopralisMain::ContinuaVedacoesClick);
  liga(paginas_.vedacoes->voltar(), &SopralisMain::VoltaVedacoesClick);
}

// How the steps ended marks the pages showing results of inputs changed
// since as out of date.
void SopralisMain::AcompanhaPassos() {
  paginas_.desatualizadas = new PaginasDesatualizadas(this, abas_);
  connect(paginas_.desatualizadas, &PaginasDesatualizadas::Editado, this, [this] {
    DefineAlterado(true);
    MarcaRelatorioDesatualizado();
  });
}

ContextoPagina SopralisMain::Contexto() {
  return {projeto_, figuras_, arte_, dialogos_, acompanhamento_, [this](Etapa etapa) { Executa(etapa); }};
}

QWidget& SopralisMain::Controles() {
  MontaTodasAsPaginas();
  return *this;
}

void SopralisMain::ProjetoGravadoOuLido(const QString& arquivo) {
  arquivo_ = arquivo;
  recentes_->Adiciona(arquivo);
  DefineAlterado(false);
}

void SopralisMain::ProjetoRecuperado() {
  recentes_->Remove(arquivo_);
  arquivo_.clear();
  DefineAlterado(true);
}

void SopralisMain::DefineAlterado(bool alterado) {
  alterado_ = alterado;
  AtualizaTitulo();
}

void SopralisMain::AtualizaTitulo() {
  QString titulo = QStringLiteral("Sopralis");
  if (!arquivo_.isEmpty()) titulo += QStringLiteral(" - ") + QFileInfo(arquivo_).fileName();
  if (alterado_) titulo += QStringLiteral(" *");
  setWindowTitle(titulo);
}

void SopralisMain::ComecaProjetoNovo() {
  MontaTodasAsPaginas();
  // The old pages leave the window's children at once, so that nothing
  // finds their controls by name, and go when the event loop next turns.
  delete paginas_.desatualizadas;
  QWidget* antigas = takeCentralWidget();
  antigas->hide();
  antigas->setParent(nullptr);
  antigas->deleteLater();
  paginas_ = PaginasDaJanela{};
  velocidade_ = nullptr;
  projeto_ = Projeto{};
  recusas_ = Recusas{};
  figuras_ = FigurasSobDemanda{};
  MontaPrimeiraPagina();
  MontaTecladoDasPaginas(this, 1, 1);
  MontaRestantes();
  // On a window already on screen a new central widget shows only in the
  // event loop's next turn; the pages are there at once.
  abas_->show();
  arquivo_.clear();
  DefineAlterado(false);
}

// The keyboard shortcuts of the toolbar's buttons and of the report.
void SopralisMain::MontaAtalhos() {
  const auto atalho = [this](const QKeySequence& tecla, void (SopralisMain::*handler)()) {
    auto* a = new QShortcut(tecla, this);
    connect(a, &QShortcut::activated, this,
            [this, handler] { Protege(dialogos_, [&] { (this->*handler)(); }); });
  };
  atalho(QKeySequence(Qt::CTRL | Qt::Key_O), &SopralisMain::SpeedButton33Click);
  atalho(QKeySequence(Qt::CTRL | Qt::Key_S), &SopralisMain::SalvaClick);
  atalho(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &SopralisMain::SalvaArquivoClick);
  atalho(QKeySequence(Qt::CTRL | Qt::Key_N), &SopralisMain::NovoClick);
  atalho(QKeySequence(Qt::CTRL | Qt::Key_P), &SopralisMain::RelatorioClick);
  atalho(QKeySequence(Qt::Key_F1), &SopralisMain::SpeedButton32Click);
}

// The program ends with this window, the report window too: the project is
// asked about first, then the report's edits, each as its own window asks.
// "Cancelar" to either keeps both windows as they were.
void SopralisMain::closeEvent(QCloseEvent* evento) {
  bool pode = false;
  Protege(dialogos_, [&] {
    pode = PodeDeixarOProjeto(*this, this, QStringLiteral("sair")) &&
           (reporte_ == nullptr || !reporte_->isVisible() || reporte_->PodeFechar());
  });
  if (pode) {
    if (configuracoes_ != nullptr) GuardaGeometria(*this, *configuracoes_);
    if (reporte_ != nullptr) reporte_->hide();
    evento->accept();
  } else {
    evento->ignore();
  }
}

void SopralisMain::Centraliza() {
  if (const QScreen* tela = screen() != nullptr ? screen() : QGuiApplication::primaryScreen()) {
    const QRect area = tela->availableGeometry();
    // On a small or much enlarged screen the window is made to fit below
    // its title bar; its pages scroll. The thin side borders may touch the
    // screen's edges.
    const int titulo = geometry().top() - frameGeometry().top();
    const int base = frameGeometry().bottom() - geometry().bottom();
    resize(size().boundedTo(area.size() - QSize(0, titulo + base)));
    const QSize moldura = size() + (frameGeometry().size() - geometry().size());
    move(area.left() + std::max(0, (area.width() - moldura.width()) / 2),
         area.top() + std::max(0, (area.height() - moldura.height()) / 2));
  }
}

void SopralisMain::LembraGeometria(QSettings* configuracoes) {
  configuracoes_ = configuracoes;
  if (configuracoes_ == nullptr || !RestauraGeometria(*this, *configuracoes_)) Centraliza();
}

// A report on screen that no longer matches the project says so until it is
// composed again.
void SopralisMain::MarcaRelatorioDesatualizado() {
  if (reporte_ != nullptr) reporte_->MostraDesatualizado(true);
}

void SopralisMain::DefineJanelas(QWidget* sobre, QWidget* nota, QWidget* ajuda, TReporte* reporte) {
  sobre_ = sobre;
  nota_ = nota;
  ajuda_ = ajuda;
  reporte_ = reporte;
}

// --- Moving between pages -------------------------------------------------

void SopralisMain::MostraPagina(int n) {
  MontaTodasAsPaginas();
  if (n < 1 || n > NumPaginas) return;
  abas_->setTabVisible(n - 1, true);
  abas_->setCurrentIndex(n - 1);
}

void SopralisMain::TornaCorrente(int n) {
  MontaTodasAsPaginas();
  if (n < 1 || n > NumPaginas || !abas_->isTabVisible(n - 1)) return;
  abas_->setCurrentIndex(n - 1);
}

void SopralisMain::MostraPaginasAte(int ultima) {
  MontaTodasAsPaginas();
  abas_->setCurrentIndex(0);
  for (int n = 2; n <= NumPaginas; ++n) abas_->setTabVisible(n - 1, n <= ultima);
  const int etapas = EtapasAtePagina(ultima);
  projeto_.EtapaAlcancada = etapas > 0 ? EtapaDeIndice(etapas - 1) : PrimeiraEtapa;
}

bool SopralisMain::PaginaVisivel(int n) const {
  MontaTodasAsPaginas();
  return n >= 1 && n <= NumPaginas && abas_->isTabVisible(n - 1);
}

int SopralisMain::PaginaCorrente() const { return abas_->currentIndex() + 1; }

// --- Running the steps -----------------------------------------------------------

namespace {

// A refused input names the box it was typed in.
void NaCaixaDaEntrada(QWidget& janela, const std::function<void()>& executa) {
  try {
    executa();
  } catch (const ErroEntrada& recusa) {
    RecusaNaCaixa(recusa, CaixaDe(janela, recusa.entrada()), recusa.entrada());
  }
}

}  // namespace

void SopralisMain::Executa(Etapa de, Etapa ate) {
  MontaTodasAsPaginas();
  OrigemCaixas caixas(*this);
  NaCaixaDaEntrada(*this, [&] { ExecutaEtapas(projeto_, recusas_, caixas, acompanhamento_, de, ate); });
}

void SopralisMain::ReproduzProjeto(OrigemEntradas& origem, int paginaAlcancada) {
  // A complete project replays every step, the cladding's page too, and
  // opens its report from the results page, where it is generated.
  const bool completo = paginaAlcancada >= UltimaPagina;
  const int ultima = completo ? NumPaginas : std::clamp(paginaAlcancada, 1, NumPaginas);
  MostraPaginasAte(ultima);
  NaCaixaDaEntrada(*this, [&] { ReproduzEtapas(projeto_, recusas_, origem, acompanhamento_, ultima); });
  if (!completo) {
    TornaCorrente(ultima);
    return;
  }
  TornaCorrente(DestinoDaEtapa(Etapa::Resultados));
  Button4Click();
}

void SopralisMain::SelecionaOpcao(Campo campo, int n) {
  switch (campo) {
    case Campo::ModoTelhado:
      SelecionaModoTelhado(n);
      break;
    case Campo::OpcaoS1:
      SelecionaOpcaoS1(n);
      break;
    case Campo::Categoria:
      SelecionaCategoria(n);
      break;
    case Campo::Grupo:
      SelecionaGrupo(n);
      break;
    case Campo::RegraCpi:
      SelecionaCpi(n);
      break;
    case Campo::MoveisCpi:
      DefineIncluiMoveisCpi(n == 1);
      break;
    case Campo::CoeficienteAtrito:
      MontaTodasAsPaginas();
      paginas_.vedacoes->SelecionaAtrito(n);
      break;
    default:
      throw std::logic_error("o campo " + DadosDe(campo).rotulo + " não é uma opção");
  }
}

ResultadoDimensoes SopralisMain::ConfirmaGeometria() {
  try {
    Executa(Etapa::Confirmar);
  } catch (const ErroGeometriaRejeitada&) {
    return ResultadoDimensoes::Rejeitada;
  }
  Projeto confirmado = projeto_;
  return ConfirmaDimensoes(confirmado);
}
void SopralisMain::SelecionaModoTelhado(int modo) { paginas_.geometria->SelecionaModoTelhado(modo); }
void SopralisMain::SelecionaOpcaoS1(int opcao) {
  MontaTodasAsPaginas();
  paginas_.fatorS1->SelecionaOpcaoS1(opcao);
}
void SopralisMain::CalculaS1() {
  MontaTodasAsPaginas();
  paginas_.fatorS1->Button1Click();
}
void SopralisMain::SelecionaCategoria(int n) {
  MontaTodasAsPaginas();
  paginas_.fatorS2->SelecionaCategoria(n);
}
void SopralisMain::CalculaS2() {
  MontaTodasAsPaginas();
  paginas_.fatorS2->Button2Click();
}
void SopralisMain::SelecionaGrupo(int n) {
  MontaTodasAsPaginas();
  paginas_.fatorS3->SelecionaGrupo(n);
}
void SopralisMain::SelecionaCpi(int regra) {
  MontaTodasAsPaginas();
  paginas_.cpi->SelecionaCpi(regra);
}
int SopralisMain::ModoTelhadoSelecionado() const { return paginas_.geometria->ModoTelhadoSelecionado(); }
int SopralisMain::OpcaoS1Selecionada() const {
  MontaTodasAsPaginas();
  return paginas_.fatorS1->OpcaoS1Selecionada();
}
int SopralisMain::CategoriaSelecionada() const {
  MontaTodasAsPaginas();
  return paginas_.fatorS2->CategoriaSelecionada();
}
int SopralisMain::GrupoSelecionado() const {
  MontaTodasAsPaginas();
  return paginas_.fatorS3->GrupoSelecionado();
}
int SopralisMain::CpiSelecionada() const {
  MontaTodasAsPaginas();
  return paginas_.cpi->CpiSelecionada();
}
void SopralisMain::DefineIncluiMoveisCpi(bool incluir) {
  MontaTodasAsPaginas();
  paginas_.cpi->DefineIncluiMoveis(incluir);
}
bool SopralisMain::IncluiMoveisCpi() const {
  MontaTodasAsPaginas();
  return paginas_.cpi->IncluiMoveis();
}

// --- "Voltar" and "Continuar": each "Continuar" is its row of the table ---------

void SopralisMain::SpeedButton1Click() { Executa(Etapa::Aberturas); }
void SopralisMain::SpeedButton3Click() { TornaCorrente(1); }
void SopralisMain::SpeedButton2Click() { Executa(Etapa::VelocidadeBasica); }
void SopralisMain::SpeedButton5Click() { TornaCorrente(2); }
void SopralisMain::SpeedButton4Click() { Executa(Etapa::Classe); }
void SopralisMain::SpeedButton7Click() { TornaCorrente(3); }

// The click, not the step, puts the starting S3 into the S3 box, whatever
// the group: a run of the table leaves the box with the group's S3.
void SopralisMain::VaiS3Click() {
  Executa(Etapa::S3);
  paginas_.fatorS3->MostraS3Inicial();
}

void SopralisMain::SpeedButton9Click() { TornaCorrente(4); }
void SopralisMain::SpeedButton8Click() { Executa(Etapa::Cpe); }
void SopralisMain::SpeedButton11Click() { TornaCorrente(5); }
void SopralisMain::SpeedButton10Click() { Executa(Etapa::Telhado); }
void SopralisMain::SpeedButton12Click() { TornaCorrente(6); }
void SopralisMain::SpeedButton13Click() { Executa(Etapa::Candidatos); }
void SopralisMain::SpeedButton6Click() { TornaCorrente(7); }

// A rule that the openings cannot form keeps the user on the page with the
// reason; until this page's "Continuar" succeeds, the later pages refuse
// with the same words, as after a refusal of the geometry.
void SopralisMain::SpeedButton14Click() { Executa(Etapa::Combinacoes); }
void SopralisMain::SpeedButton25Click() { TornaCorrente(8); }
void SopralisMain::SpeedButton26Click() { Executa(Etapa::Esforcos); }
void SopralisMain::SpeedButton18Click() { TornaCorrente(9); }
void SopralisMain::SpeedButton21Click() { Executa(Etapa::Resultados); }

// "Continuar" on the results page and "Calcular" on the cladding's page:
// the same step, with the spacings and C'f as they stand.
void SopralisMain::ContinuaVedacoesClick() { Executa(Etapa::Vedacoes); }

void SopralisMain::VoltaVedacoesClick() { TornaCorrente(DestinoDaEtapa(Etapa::Resultados)); }
void SopralisMain::SpeedButton22Click() { TornaCorrente(10); }
void SopralisMain::Button4Click() {
  MontaTodasAsPaginas();
  VerificaRecusas(recusas_);
  paginas_.desatualizadas->VerificaRelatorio();
  GeraRelatorio();
}

// --- Toolbar ------------------------------------------------------------------

// A loading replaces the whole project, and one that fails half-way leaves
// a mix of the two: changes not saved are asked about first.
void SopralisMain::SpeedButton33Click() {
  MontaTodasAsPaginas();
  if (PodeDeixarOProjeto(*this, this, QStringLiteral("ler outro projeto"))) LeProjeto();
}
void SopralisMain::SalvaArquivoClick() {
  MontaTodasAsPaginas();
  GravaProjeto();
}
void SopralisMain::SalvaClick() {
  MontaTodasAsPaginas();
  SalvaProjeto(*this, this);
}
void SopralisMain::NovoClick() {
  if (PodeDeixarOProjeto(*this, this, QStringLiteral("começar um novo projeto"))) ComecaProjetoNovo();
}
// As "Ler Arquivo" with the file chosen. One that is gone leaves the list
// and says so without a question: reading it fails before anything of the
// project is touched.
void SopralisMain::AbreRecente(const QString& arquivo) {
  Protege(dialogos_, [&] {
    MontaTodasAsPaginas();
    if (!QFileInfo::exists(arquivo)) {
      recentes_->Remove(arquivo);
      LeProjetoDeArquivo(*this, arquivo);
      return;
    }
    if (PodeDeixarOProjeto(*this, this, QStringLiteral("ler outro projeto")))
      LeProjetoDeArquivo(*this, arquivo);
  });
}

// Ctrl+P: the report, from the results page where it is generated, once
// that page is reached.
void SopralisMain::RelatorioClick() {
  if (PaginaVisivel(UltimaPagina)) {
    TornaCorrente(UltimaPagina);
    Button4Click();
  }
}
void SopralisMain::SpeedButton30Click() { close(); }
// "Recalcular" (F5): the steps again from the boxes and options as they
// read, as far as the project has gone, and back to the page the user was
// on. A step that fails stops it on its page (the page of the box at fault,
// when a box is); a geometry refused for a < b on the first page.
void SopralisMain::RecalcularClick() {
  MontaTodasAsPaginas();
  const int pagina = PaginaCorrente();
  try {
    Executa(PrimeiraEtapa, projeto_.EtapaAlcancada);
  } catch (const ErroGeometriaRejeitada&) {
    TornaCorrente(1);
    paginas_.geometria->FocaComprimento();
    return;
  } catch (const ErroNaCaixa& erro) {
    if (erro.caixa() != nullptr)
      for (int n = 1; n <= NumPaginas; ++n)
        if (abas_->widget(n - 1)->isAncestorOf(erro.caixa())) TornaCorrente(n);
    throw;
  }
  TornaCorrente(pagina);
}

void SopralisMain::DadosProjetoClick() {
  // One dialog at a time, created when asked for and gone when closed.
  if (auto* aberto = findChild<TDadosProjeto*>()) {
    aberto->raise();
    aberto->activateWindow();
    return;
  }
  auto* dialogo = new TDadosProjeto(projeto_.identificacao, this);
  dialogo->setAttribute(Qt::WA_DeleteOnClose);
  // The identification is saved with the project: a change counts on exit.
  connect(dialogo, &QDialog::accepted, this, [this, antes = projeto_.identificacao] {
    if (!(projeto_.identificacao == antes)) {
      DefineAlterado(true);
      MarcaRelatorioDesatualizado();
    }
  });
  dialogos_.MostraModal(dialogo);
}

void SopralisMain::SpeedButton29Click() {
  if (nota_ != nullptr) dialogos_.MostraModal(nota_);
}

void SopralisMain::SpeedButton32Click() {
  if (ajuda_ == nullptr) return;
  ajuda_->show();
  ajuda_->raise();
  ajuda_->activateWindow();
}

void SopralisMain::SpeedButton24Click() {
  if (sobre_ != nullptr) dialogos_.MostraModal(sobre_);
}

// --- Hooks --------------------------------------------------------------------

// The project loader reads a .sld file and replays the wizard through the
// public operations above; the writer saves the boxes and options of pages
// 1 to 5 and 8.
void SopralisMain::LeProjeto() {
  MontaTodasAsPaginas();
  sopralis::LeProjeto(*this, this);
}

void SopralisMain::GravaProjeto() {
  MontaTodasAsPaginas();
  sopralis::GravaProjeto(*this, this);
}

// Composes the report into the report window and shows it beside the main
// window: the pages stay at hand, and the project can be saved. The report
// takes the first of the four building views, whichever is on show.
void SopralisMain::GeraRelatorio() {
  MontaTodasAsPaginas();
  if (reporte_ == nullptr) return;
  sopralis::GeraRelatorio(projeto_, FigurasDoRelatorio(arte_.galpao(0), figuras_()), *reporte_, dialogos_,
                          SeparadorDecimal());
}

}  // namespace sopralis
