#pragma once

// Which pages still show results of the inputs as they now read. The
// wizard's calculating steps form a chain, in the order loading a file runs
// them; a step is current when it ran after every step before it was
// current and nothing it reads was edited since. Editing a box or option
// makes its step and every later one out of date: the pages that show their
// results get a banner and their "Copiar" buttons are disabled, and the
// report is refused, until the steps run again.

#include <QObject>
#include <QString>
#include <array>
#include <exception>

class QTabWidget;
class QWidget;

namespace sopralis {

enum class Passo {
  Confirmar,         // page 1 "Confirmar"
  Aberturas,         // page 1 "Continuar"
  VelocidadeBasica,  // page 2 "Continuar"
  Classe,            // page 3 "Continuar"
  S2,                // page 4 "Calcular"
  Cpe,               // page 5 "Continuar"
  Candidatos,        // page 7 "Continuar"
  Combinacoes,       // page 8 "Continuar"
  Esforcos,          // page 9 "Continuar"
};
inline constexpr int NumPassos = 9;

class PaginasDesatualizadas : public QObject {
  Q_OBJECT

 public:
  // Watches the inputs of the window's pages (found by name) and puts the
  // banners on the tab widget's pages.
  PaginasDesatualizadas(QWidget* janela, QTabWidget* abas);

  // A step that ran: it is current when it succeeded and the step before it
  // is current; a step that is not, and every one after it, is out of date.
  void Terminou(Passo passo, bool sucesso);

  // Runs a step's body in the window's handler: the guard tells how it
  // ended, by an exception or not.
  class Etapa {
   public:
    Etapa(PaginasDesatualizadas& paginas, Passo passo)
        : paginas_(paginas), passo_(passo), excecoes_(std::uncaught_exceptions()) {}
    ~Etapa() { paginas_.Terminou(passo_, std::uncaught_exceptions() == excecoes_); }
    Etapa(const Etapa&) = delete;
    Etapa& operator=(const Etapa&) = delete;

   private:
    PaginasDesatualizadas& paginas_;
    Passo passo_;
    int excecoes_;
  };
  Etapa Inicia(Passo passo) { return Etapa(*this, passo); }

  bool Atual(Passo passo) const;
  // Page 1..11 shows a result that is out of date.
  bool PaginaDesatualizada(int pagina) const;
  // Throws ErroSopralis, naming the pages, unless the loads are current.
  void VerificaRelatorio() const;

 signals:
  // A box or option changed (typed, chosen, or put there by the loader).
  void Editado();

 private:
  void Editou(Passo primeiro);
  void Atualiza();

  QTabWidget* abas_;
  std::array<bool, NumPassos> rodou_{};
  std::array<bool, NumPassos> produziu_{};  // succeeded at least once
  std::array<bool, NumPassos> atual_{};
};

}  // namespace sopralis
