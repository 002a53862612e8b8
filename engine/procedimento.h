#pragma once

// The NBR 6123 procedure as one sequence over Projeto: geometry, V0, S1, S2,
// S3, wall and roof coefficients, Cpi, combinations and loads, in the order
// of the wizard's pages. The window's handlers call the steps one by one,
// each where its button runs it, and show what they form; a batch run calls
// the whole sequence on the records of a project file. Standard library
// only.

#include <string>

#include "engine/cpi.h"
#include "engine/cpi_direcoes.h"
#include "engine/erros.h"
#include "engine/geometria.h"
#include "engine/projeto.h"

namespace sopralis {

// The operations' own messages, shown in a box without stopping the step.
inline constexpr const char* MensagemAMenorQueB =
    "Verifique seus dados (a>=b)\r        a-> maior dimensão\r        b-> menor dimensão";
inline constexpr const char* MensagemErroDimensional = "    Erro Dimensional!\rVerfique altura(h)!";
inline constexpr const char* MensagemAberturasCpi = "Verifique os dados das aberturas!";

// What the steps tell as they go. A window shows the values in its boxes
// at the moment they are formed (so that a failure later in the same step
// leaves the earlier ones shown) and the messages in a box; a batch run
// keeps the messages and ignores the rest.
class Acompanhamento {
 public:
  virtual ~Acompanhamento() = default;
  virtual void Mensagem(const std::string& texto) { (void)texto; }
  // A candidate or chosen pair of rules 3 to 6 (only those).
  virtual void CpiDaRegra(int regra, const ParCpi& valores) { (void)regra, (void)valores; }
  // One direction of the rule-8 balance.
  virtual void CpiEquilibrio(Vento vento, double cpi) { (void)vento, (void)cpi; }
  // No value for rules 3 to 6 (regra 3) or for rule 8 (regra 8): the
  // openings cannot form them, and no earlier value may stand.
  virtual void CpiIndisponivel(int regra) { (void)regra; }
  // The four balances of rule 9, or (motivo not empty) why they cannot be
  // formed.
  virtual void CpiPorDirecao(const CpiDirecoes& direcoes, const std::string& motivo) {
    (void)direcoes, (void)motivo;
  }
};

// What the steps remember besides Projeto, for the later steps to refuse
// on: the refusal of the last external-coefficient step (empty when the
// coefficients belong to the geometry they were computed for) and why the
// last Cpi step formed no Cpi1 and Cpi2 (empty when they belong to the rule
// and openings on record).
struct Recusas {
  std::string coeficientes;
  std::string cpi;
};

// The loading stops where "Confirmar" refused the geometry (a < b); the
// step has already given its own message.
class ErroGeometriaRejeitada : public ErroSopralis {
 public:
  ErroGeometriaRejeitada() : ErroSopralis("a < b: geometria rejeitada") {}
};

// --- The steps, in the order of the pages ---------------------------------

// "Confirmar", on b, a, h and p already stored: the zones, the a >= b check
// and its message (MensagemAMenorQueB, and the fields cleared, or
// MensagemErroDimensional, which lets the confirmation go on).
ResultadoDimensoes EtapaDimensoes(Projeto& p, Acompanhamento& acompanhamento);

// The roof of "Confirmar", in the mode of ModoEntradaTelhado, on beta or h1
// already stored (absolute values): the other of the two.
void EtapaTelhado(Projeto& p);

// Page 5's "Continuar": the fifteen wall coefficients, then the sixteen of
// the roof (the window draws each set as soon as it is formed). A geometry
// outside the tables is refused (ErroForaDaTabela) and remembered, so that
// later steps refuse too; it is forgotten once both sets are formed again.
void EtapaCpeParedes(Projeto& p, Recusas& recusas, char separador);
void EtapaCpeTelhado(Projeto& p, Recusas& recusas, char separador);

// Before the Cpi, the combinations, the loads and the report: throws the
// remembered refusal, if any.
void VerificaCoeficientes(const Recusas& recusas);

// Page 7's "Continuar": the candidates of rules 3 to 6 (when some wall has
// a fixed opening), of rule 8 (when every wall has one; wind 90° first) and
// of rule 9 (the four directions). Stores nothing.
void EtapaCandidatosCpi(const Projeto& p, Acompanhamento& acompanhamento);

// A rule chosen on page 8 (1 to 9): OpcaoCpi, and for rule 8 the balance at
// once, into Cpi2 and Cpi1; when it has no solution the rule's message
// (MensagemAberturasCpi) replaces the arithmetic error. Rule 9 shows its
// four values again.
void EscolheRegraCpi(Projeto& p, int regra, Acompanhamento& acompanhamento);

// The check box of rule 9: CpiIncluiMoveis, and the four values again.
void EscolheMoveisCpi(Projeto& p, bool incluir, Acompanhamento& acompanhamento);

// Page 8's "Continuar", before the page changes: a rule of OpcaoCpi that
// the openings cannot form is refused (ErroRegraCpi, with the reason and the
// rules that still apply) and remembered.
void VerificaRegraCpi(const Projeto& p, Recusas& recusas);

// Then Cpi1, Cpi2 and CpiCaso by the rule of OpcaoCpi; a failure is
// remembered, so that later steps refuse too, and forgotten once the step
// succeeds.
void EtapaDefineCpi(Projeto& p, Recusas& recusas, Acompanhamento& acompanhamento);

// Before the loads and the report: throws the remembered Cpi refusal.
void VerificaCpi(const Recusas& recusas);

// --- The whole sequence -----------------------------------------------------

// The records of a project, in the order of its file (lines 1 to 24), read
// one at a time as the sequence reaches them, so that a failure half-way
// leaves what was done before it.
class OrigemEntradas {
 public:
  virtual ~OrigemEntradas() = default;
  virtual double Decimal() = 0;       // a number that closes its line
  virtual double PrimeiraArea() = 0;  // the first of the two areas of lines 6 to 15
  // An option number; one missing or outside minimo..maximo is refused,
  // as going on would replay with the option of the previous project.
  virtual int Opcao(int minimo, int maximo) = 0;
  // An option that newer files have after the others and older ones lack
  // (line 24): 0 when it is not there.
  virtual int OpcaoSeHouver(int minimo, int maximo) {
    (void)minimo, (void)maximo;
    return 0;
  }
  // The roof height of the roof-height mode, which no project file holds:
  // the window's box, empty in a fresh program (a conversion error).
  virtual double AlturaTelhado();
};

// The number a box shows for x (FormataFixo(x, 18, 2)) read back as the
// operations read it: the value the steps compute with.
double ComoNaCaixa(double x);

// Every step of the wizard, in the order "Ler Arquivo" replays them, on a
// project as a freshly started program holds it or as the window left it:
// an option is chosen (and its operation run) only when it differs from the
// one Projeto holds. Stops at the first failure with its error; a rejected
// geometry is ErroGeometriaRejeitada, and a refused Cpi rule gives its
// reason as a message too. The report is the caller's.
void ExecutaProcedimento(Projeto& p, Recusas& recusas, OrigemEntradas& entradas,
                         Acompanhamento& acompanhamento, char separador);

}  // namespace sopralis
