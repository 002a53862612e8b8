#pragma once

// The NBR 6123 procedure as one table of steps over Projeto: geometry, V0,
// S1, S2, S3, wall and roof coefficients, Cpi, combinations and loads, in
// the order of the wizard's pages. Each row is one action of the user that
// computes, with its page, what it refuses and what it writes; what it
// reads is in the table of inputs (engine/campos.h). The window runs one
// row per button, the range up to the last step reached for "Recalcular"
// and the whole table for "Ler Arquivo"; a batch run the whole table on
// the records of a project file. Standard library only.

#include <array>
#include <string>
#include <vector>

#include "engine/campos.h"
#include "engine/cpi.h"
#include "engine/cpi_direcoes.h"
#include "engine/erros.h"
#include "engine/etapa.h"
#include "engine/geometria.h"
#include "engine/projeto.h"

namespace sopralis {

// The operations' own messages, shown in a box without stopping the step.
inline constexpr const char* MensagemAMenorQueB =
    "Verifique seus dados (a>=b)\r        a-> maior dimensão\r        b-> menor dimensão";
inline constexpr const char* MensagemErroDimensional = "    Erro Dimensional!\rVerfique altura(h)!";
inline constexpr const char* MensagemAberturasCpi = "Verifique os dados das aberturas!";

// The results the pages show, each told as soon as it is formed, so that a
// failure later in the same step leaves the earlier ones shown.
enum class Resultado {
  Dimensoes,    // a1, a2, b1
  Telhado,      // the roof quantity not typed (beta or h1)
  S1,           // S1 of embankments and hills
  Classe,       // the class and the largest dimension
  S2,           // S2
  S3,           // S3, shown as the group page opens
  CpeParedes,   // the fifteen wall coefficients
  CpeTelhado,   // the sixteen roof coefficients
  Combinacoes,  // Cpi1, Cpi2 and the combined coefficients
  Esforcos,     // Vk, q and the frame loads
  Verificacao,  // the check of the chosen Cpi rule against rule 9
  Vedacoes,     // S2Vedacao and qVedacao: the cladding, gables and bracing
};

// What the steps tell as they go. A window shows the values on its pages
// and the messages in a box, and marks the pages out of date; a batch run
// keeps the messages and ignores the rest.
class Acompanhamento {
 public:
  virtual ~Acompanhamento() = default;
  virtual void Mensagem(const std::string& texto) { (void)texto; }
  // A step begins, and ends with success or with the failure it throws.
  virtual void Iniciou(Etapa etapa) { (void)etapa; }
  virtual void Terminou(Etapa etapa, bool sucesso) { (void)etapa, (void)sucesso; }
  // The step leads on to page 1..11, at the point where its button shows it.
  virtual void MostraPagina(int pagina) { (void)pagina; }
  virtual void Formou(Resultado resultado) { (void)resultado; }
  // "Confirmar" refused a < b and cleared the geometry.
  virtual void GeometriaRejeitada() {}
  // A candidate or chosen pair of rules 3 to 6 (only those).
  virtual void CpiDaRegra(int regra, const ParCpi& valores) { (void)regra, (void)valores; }
  // One direction of the rule-8 balance.
  virtual void CpiBalanco(Direcao vento, double cpi) { (void)vento, (void)cpi; }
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

// "Confirmar" refused the geometry (a < b); the step has already given its
// own message.
class ErroGeometriaRejeitada : public ErroSopralis {
 public:
  ErroGeometriaRejeitada() : ErroSopralis("a < b: geometria rejeitada") {}
};

// --- Where the inputs come from ---------------------------------------------

// The inputs of the steps, asked for by field as each step reaches them:
// the window's boxes as typed, or a project file's records.
class OrigemEntradas {
 public:
  virtual ~OrigemEntradas() = default;
  // The number a step computes with (its absolute value is the step's).
  virtual double Decimal(Campo campo) = 0;
  // The option chosen, within the field's range (a check box: 0 or 1).
  virtual int Opcao(Campo campo) = 0;
  // A field the step does not use this time (S1's three lengths on flat
  // terrain): a file still holds its record.
  virtual void Dispensa(Campo campo) { (void)campo; }
  // A number that may be left out (an empty box): 0 then.
  virtual double Opcional(Campo campo) { return Decimal(campo); }
  // The decimal separator of the numbers in the messages.
  virtual char Separador() const { return '.'; }
  // After a replay that stopped on an earlier page: the inputs the steps
  // did not reach, put where the user finds them (a file's later records
  // into their boxes and options).
  virtual void Restantes() {}
};

// The number a box shows for x (FormataFixo(x, 18, casas), two decimals
// at least) read back as the operations read it: the value the steps
// compute with.
double ComoNaCaixa(double x, int casas = 2);

// A number of a project file and the decimals it was written with, so that
// its box shows it as written: 3.125 stays 3,125, not 3,13. Files of
// earlier versions hold two.
struct NumeroLido {
  NumeroLido(double v = 0, int c = 2) : valor(v), casas(c) {}
  double valor;
  int casas;
};

// Records read one after another in the order of Campo, as a project file
// holds them: asking for a field reads every record up to its own, so that
// a failure half-way leaves what was read before it. A field in no record
// (h1, the roof mode) is the derived class's to give.
class OrigemRegistros : public OrigemEntradas {
 public:
  double Decimal(Campo campo) final;
  int Opcao(Campo campo) final;
  void Dispensa(Campo campo) final;
  // Every record left, each as its step would ask for it; S1's lengths only
  // with the hill option, as the steps use them.
  void Restantes() final;

 protected:
  // The next record: a number (the last of its line or not), or an option
  // in minimo..maximo (`opcional`: one older files lack, 0 when absent).
  virtual NumeroLido LeDecimal(bool fimDaLinha) = 0;
  virtual int LeOpcao(int minimo, int maximo, bool opcional) = 0;
  // A number just read, before any later record is.
  virtual void Leu(Campo campo, const NumeroLido& valor) { (void)campo, (void)valor; }
  // An option read, when the step asks for it: what the step gets.
  virtual int Escolheu(Campo campo, int lido) {
    (void)campo;
    return lido;
  }
  // What the step computes with, from the record read.
  virtual double Valor(Campo campo, const NumeroLido& lido) {
    (void)campo;
    return ComoNaCaixa(lido.valor, lido.casas);
  }
  // A field that no record holds. By default the cladding's inputs are not
  // given, and any other is a conversion error: the roof height of the
  // roof-height mode is in no file, and its box is empty in a freshly
  // started program.
  virtual double ForaDosRegistros(Campo campo);

 private:
  void LeAte(Campo campo, bool usa);
  int proximo_ = 0;
  std::array<NumeroLido, NumCampos> lidos_{};
};

// --- The table of steps ---------------------------------------------------------

// What a step refuses on before it computes.
enum Recusa : int {
  RecusaNenhuma = 0,
  RecusaCoeficientes = 1,  // the external coefficients were refused for the geometry
  RecusaRegraCpi = 2,      // the rule chosen cannot be formed with these openings
  RecusaCpi = 4,           // the last Cpi step formed no Cpi1 and Cpi2
};

struct ContextoEtapa;

struct DadosEtapa {
  Etapa etapa;
  const char* acao;    // the user's action: "Confirmar", "Continuar", "Calcular"
  int pagina;          // the page of its control (1..11)
  int paginaSeguinte;  // the page it leads to (0: none)
  bool mostraAntes;    // the next page shows once the refusals passed, before the work
  int recusas;         // Recusa bits
  // The pages showing its results (0: none); a step with none of its own
  // is not followed for out-of-date pages, and its inputs count for the
  // next step that is.
  std::array<int, 2> paginasDeResultados;
  bool acompanhada;
  const char* escreve;  // what it writes into Projeto, for the reader
  void (*executa)(ContextoEtapa&);
};

const std::array<DadosEtapa, NumEtapas>& Etapas();
inline const DadosEtapa& DadosDe(Etapa etapa) { return Etapas()[static_cast<std::size_t>(Indice(etapa))]; }

// The inputs a step reads, in the order of the table of inputs.
std::vector<Campo> CamposDaEtapa(Etapa etapa);

// The page a step works on or leads to: "Recalcular" runs it once that page
// has been reached.
int DestinoDaEtapa(Etapa etapa);

// The page of the results: a project that reached it is complete, and its
// replay runs every step, the cladding's after the results too.
inline constexpr int UltimaPagina = 11;

// Runs the steps de..ate in order; stops at the first failure with its
// error (a rejected geometry is ErroGeometriaRejeitada). An option is
// chosen, and its operation run, only when it differs from the one
// Projeto holds. Each page shown raises Projeto::EtapaAlcancada.
void ExecutaEtapas(Projeto& p, Recusas& recusas, OrigemEntradas& origem, Acompanhamento& acompanhamento,
                   Etapa de, Etapa ate);

// Every step, as "Ler Arquivo" and the batch run replay a project: a
// refused Cpi rule gives its reason as a message too, as the Cpi page's
// "Continuar" shows it. The report is the caller's.
//
// A project saved before its last page replays up to `paginaAlcancada`: the
// steps that led to that page run, the page's own calculations ("Confirmar"
// on page 1, "Calcular" on pages 3 and 4, the Cpi rule on page 8) wait for
// the user, and the later inputs are only put in place (Restantes).
void ReproduzEtapas(Projeto& p, Recusas& recusas, OrigemEntradas& origem, Acompanhamento& acompanhamento,
                    int paginaAlcancada = UltimaPagina);

// How many steps of the table, from the first, a project that reached page
// 1..10 has run: those whose next page is reached, and those of earlier
// pages that lead to no page; every step from the results page on.
int EtapasAtePagina(int pagina);

// Before the report: throws the refusal that stopped the coefficients or
// the Cpi, if one stands.
void VerificaRecusas(const Recusas& recusas);

// --- Operations of single controls --------------------------------------------

// A rule chosen on page 8 (1 to 9): OpcaoCpi, and for rule 8 the balance at
// once, into Cpi2 and Cpi1; when it has no solution the rule's message
// (MensagemAberturasCpi) replaces the arithmetic error. Rule 9 shows its
// four values again.
void EscolheRegraCpi(Projeto& p, int regra, Acompanhamento& acompanhamento);

// The check box of rule 9: CpiIncluiMoveis, and the four values again.
void EscolheMoveisCpi(Projeto& p, bool incluir, Acompanhamento& acompanhamento);

}  // namespace sopralis
