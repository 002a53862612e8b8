#pragma once

// The main window: the toolbar, the eleven wizard pages and the moves
// between them. It owns the project record and every picture for the whole
// run; the pages hold the controls and the operations on them.

#include <QMainWindow>
#include <QSize>
#include <string>

#include "engine/geometria.h"
#include "engine/procedimento.h"
#include "engine/projeto.h"
#include "ui/acompanhamento_janela.h"
#include "ui/figuras_janela.h"
#include "ui/janela_projeto.h"
#include "ui/pagina.h"

class QSettings;
class QTabWidget;
class QToolButton;

namespace sopralis {

class ArquivosRecentes;
class Dialogos;
class TReporte;
class PaginaGeometria;
class PaginaVelocidadeBasica;
class PaginaFatorS1;
class PaginaFatorS2;
class PaginaFatorS3;
class PaginaCpeParedes;
class PaginaCpeTelhado;
class PaginaCpi;
class PaginaCombinacoes;
class PaginaEsforcos;
class PaginaResultados;
class PaginasDesatualizadas;

class SopralisMain : public QMainWindow, public JanelaProjeto {
  Q_OBJECT

 public:
  static constexpr int NumPaginas = 12;
  // The size the window opens at, its client area.
  static constexpr QSize TamanhoInicial{800, 594};

  // How much of the window the constructor builds. Completa: every page.
  // PaginasAoMostrar: the toolbar and "Geometria", the only page reachable
  // at start; pages 2 to 11 are built in the event loop's first turn after
  // the window is first shown, or before anything asks for them, whichever
  // comes first. Either way the window looks and works the same.
  enum class Montagem { Completa, PaginasAoMostrar };

  explicit SopralisMain(Dialogos& dialogos, QWidget* pai = nullptr, Montagem montagem = Montagem::Completa);
  ~SopralisMain() override;

  const Projeto& projeto() const override { return projeto_; }
  // The project loader stores the values it reads as it reads them.
  Projeto& projetoParaCarga() override { return projeto_; }
  const Figuras& figuras() { return figuras_(); }
  ArquivosRecentes& arquivosRecentes() const { return *recentes_; }
  Dialogos& dialogos() const override { return dialogos_; }
  QWidget& Controles() override;

  // The window's size, position and maximised state are kept in
  // `configuracoes` (owned by the caller) when it closes, and restored now;
  // without them it opens centred at its starting size.
  void LembraGeometria(QSettings* configuracoes);

  // The secondary windows opened from the toolbar, and the report window
  // (all owned by the caller).
  void DefineJanelas(QWidget* sobre, QWidget* nota, QWidget* ajuda, TReporte* reporte = nullptr);

  // Pages are numbered 1..11. Showing a page makes its tab visible and then
  // makes it current; a visible tab is hidden again only by a loading that
  // stops on an earlier page, and by "Novo".
  void MostraPagina(int n);
  void TornaCorrente(int n);
  // Page 1 current and the tabs up to page n visible, the later ones hidden
  // (the start of a loading): the steps up to that page are reached.
  void MostraPaginasAte(int n);
  void MostraTodasAsPaginas() { MostraPaginasAte(NumPaginas); }
  bool PaginaVisivel(int n) const;
  int PaginaCorrente() const;

  // Runs steps de..ate of the engine's table with the boxes as typed; a
  // refusal of an input names its box.
  void Executa(Etapa de, Etapa ate);
  void Executa(Etapa etapa) { Executa(etapa, etapa); }
  void ReproduzProjeto(OrigemEntradas& origem, int paginaAlcancada) override;
  void SelecionaOpcao(Campo campo, int n) override;

  // The controls' operations, each as its own button would.
  ResultadoDimensoes ConfirmaGeometria();    // "Confirmar"; Rejeitada when a < b
  void SelecionaModoTelhado(int modo);       // 1 by angle, 2 by roof height
  void SelecionaOpcaoS1(int opcao);          // 1..3
  void CalculaS1();                          // "Calcular" of page 3
  void SelecionaCategoria(int n);            // 1..5
  void CalculaS2();                          // "Calcular" of page 4
  void SelecionaGrupo(int n);                // 1..5
  void SelecionaCpi(int regra);              // 1..9
  void DefineIncluiMoveisCpi(bool incluir);  // the check box of rule 9
  // The selected option of each group (0 when none), for the project file.
  int ModoTelhadoSelecionado() const;
  int OpcaoS1Selecionada() const;
  int CategoriaSelecionada() const;
  int GrupoSelecionado() const;
  int CpiSelecionada() const;
  bool IncluiMoveisCpi() const;

  // The project's file, once saved or loaded (empty before), and whether a
  // box or option changed since then; the title names the file.
  QString ArquivoDoProjeto() const override { return arquivo_; }
  bool ProjetoAlterado() const override { return alterado_; }
  void ProjetoGravadoOuLido(const QString& arquivo) override;
  // A recovery copy just loaded: a project with changes and no file.
  void ProjetoRecuperado();
  // An empty project, as the program starts: the pages built anew, every
  // box and option at its start, no file, no identification.
  void ComecaProjetoNovo();

  PaginaGeometria* paginaGeometria() const { return paginas_.geometria; }
  PaginaCpi* paginaCpi() const {
    MontaTodasAsPaginas();
    return paginas_.cpi;
  }
  const PaginasDesatualizadas& desatualizadas() const;

  // Builds pages 2 to 11 if they are not built yet. The operations above
  // call it; code that looks the pages' controls up by name calls it first.
  void MontaTodasAsPaginas() const;
  bool PaginasMontadas() const { return paginas_.desatualizadas != nullptr; }

 public slots:
  // "Voltar" and "Continuar" of the pages, in page order, and "Gerar
  // Relatório". The page's own buttons ("Confirmar", "Calcular", the
  // options, "Copiar") are slots of the pages.
  void SpeedButton1Click();   // 1 "Continuar"
  void SpeedButton3Click();   // 2 "Voltar"
  void SpeedButton2Click();   // 2 "Continuar"
  void SpeedButton5Click();   // 3 "Voltar"
  void SpeedButton4Click();   // 3 "Continuar"
  void SpeedButton7Click();   // 4 "Voltar"
  void VaiS3Click();          // 4 "Continuar"
  void SpeedButton9Click();   // 5 "Voltar"
  void SpeedButton8Click();   // 5 "Continuar"
  void SpeedButton11Click();  // 6 "Voltar"
  void SpeedButton10Click();  // 6 "Continuar"
  void SpeedButton12Click();  // 7 "Voltar"
  void SpeedButton13Click();  // 7 "Continuar"
  void SpeedButton6Click();   // 8 "Voltar"
  void SpeedButton14Click();  // 8 "Continuar"
  void SpeedButton25Click();  // 9 "Voltar"
  void SpeedButton26Click();  // 9 "Continuar"
  void SpeedButton18Click();  // 10 "Voltar"
  void SpeedButton21Click();  // 10 "Continuar"
  void SpeedButton22Click();  // 11 "Voltar"
  void Button4Click();        // 11 "Gerar Relatório"
  void ContinuaVedacoesClick();  // 11 "Continuar", 12 "Calcular"
  void VoltaVedacoesClick();     // 12 "Voltar"

  // Toolbar.
  void SpeedButton33Click();  // "Ler Arquivo" (Ctrl+O)
  void SalvaArquivoClick();   // "Gravar Arquivo": the save dialog (Ctrl+Shift+S)
  void SalvaClick();          // Ctrl+S: the project's own file, or the dialog
  void NovoClick();           // "Novo" (Ctrl+N)
  void RelatorioClick();      // Ctrl+P: "Gerar Relatório" once its page is reached
  void AbreRecente(const QString& arquivo);  // an entry of the menu on "Ler Arquivo"
  void SpeedButton30Click();  // "Sair"
  void SpeedButton29Click();  // "Notações"
  void SpeedButton32Click();  // "Ajuda"
  void SpeedButton24Click();  // "Sobre o Programa"
  void DadosProjetoClick();   // "Dados do projeto" (also on page 11)
  void RecalcularClick();     // "Recalcular" (F5)

 protected:
  // "Sair" and the close box: asks before anything typed is lost, in the
  // project and in the report window.
  void closeEvent(QCloseEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

  // Hooks of the project file and the report.
  virtual void LeProjeto();
  virtual void GravaProjeto();
  virtual void GeraRelatorio();

 private:
  void MontaBarraFerramentas();
  void MontaAtalhos();
  void MontaPrimeiraPagina();
  void MontaRestantes();
  void LigaNavegacao();
  void AcompanhaPassos();
  void Centraliza();
  void MarcaRelatorioDesatualizado();
  void DefineAlterado(bool alterado);
  // "Sopralis", " - " and the file's name, and " *" while changes are not
  // saved.
  void AtualizaTitulo();
  ContextoPagina Contexto();

  Dialogos& dialogos_;
  Projeto projeto_;
  AcompanhamentoJanela acompanhamento_;
  // The pages, as the observer of the steps holds them.
  PaginasDaJanela& paginas_ = acompanhamento_.paginas;
  FigurasSobDemanda figuras_;
  ArteJanela arte_;

  QTabWidget* abas_ = nullptr;
  QToolButton* salvaArquivo_ = nullptr;
  ArquivosRecentes* recentes_ = nullptr;
  PaginaVelocidadeBasica* velocidade_ = nullptr;

  QWidget* sobre_ = nullptr;
  QWidget* nota_ = nullptr;
  QWidget* ajuda_ = nullptr;
  TReporte* reporte_ = nullptr;
  // What the engine's steps refuse on: stale external coefficients, a Cpi
  // rule that could not be formed.
  Recusas recusas_;
  QString arquivo_;
  bool alterado_ = false;
  QSettings* configuracoes_ = nullptr;
};

// The window's unit name.
using TForm1 = SopralisMain;

}  // namespace sopralis
