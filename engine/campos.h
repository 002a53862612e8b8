#pragma once

// The inputs of a project, one table: every box and option group the user
// fills, with the name of its control, the label and unit the page shows,
// where the value comes from, the decimals a replayed file writes it with,
// the step that reads it and its place in the project file. The pages
// build their controls from it, the out-of-date banners and the error
// messages name the inputs from it, and the project file's records follow
// its order.

#include <array>
#include <limits>
#include <string>

#include "engine/etapa.h"
#include "engine/zonas_abertura.h"

namespace sopralis {

// In the order of the project file's records; the ones from h1 on are in
// no numbered record (the cladding's are key lines of the file).
enum class Campo : int {
  b,
  a,
  h,
  beta,
  p,
  // The fixed and the movable area of each opening zone, in the order of
  // ZonasAbertura: CampoFixa(zona), CampoMovel(zona).
  PrimeiraAbertura,
  V0 = PrimeiraAbertura + 2 * NumZonasAbertura,
  OpcaoS1,
  theta,
  z,
  d,
  Categoria,
  Grupo,
  RegraCpi,
  MoveisCpi,
  h1,
  ModoTelhado,
  // The cladding and bracing: the spacings (an empty box: not given) and
  // C'f (1: 0.01, 2: 0.02, 3: 0.04).
  EspacamentoTercas,
  EspacamentoLongarinas,
  EspacamentoPilaresOitao,
  CoeficienteAtrito,
};

inline constexpr int NumCampos = static_cast<int>(Campo::CoeficienteAtrito) + 1;

// The values of C'f in the order of its buttons (NBR 6123, 6.4).
inline constexpr std::array<double, 3> CoeficientesAtrito = {0.01, 0.02, 0.04};

constexpr int Indice(Campo campo) { return static_cast<int>(campo); }
constexpr Campo CampoFixa(int zona) { return static_cast<Campo>(Indice(Campo::PrimeiraAbertura) + 2 * zona); }
constexpr Campo CampoMovel(int zona) {
  return static_cast<Campo>(Indice(Campo::PrimeiraAbertura) + 2 * zona + 1);
}

// The fixed area of a zone: the first of the two numbers of its file line.
constexpr bool EhAreaFixa(Campo campo) {
  const int i = Indice(campo) - Indice(Campo::PrimeiraAbertura);
  return i >= 0 && i < 2 * NumZonasAbertura && i % 2 == 0;
}

enum class TipoCampo {
  Decimal,  // a box holding a number
  Opcao,    // a group of option buttons, numbered from `minimo`
  Marca,    // a check box, 0 or 1
};

inline constexpr int MaxBotoes = 9;

// The values a number of the project may take, the same where it is typed
// and in the project file: above `minimo` (from it, when `minimoAceito`) up
// to `maximo`. The maxima are beyond any building, so that nothing computed
// from an accepted value overflows. A number without a maximum of its own
// has none here: the roof (ß, h1), whose slope the coefficient tables bound,
// and the opening areas, which enter the calculation only as proportions.
struct FaixaDeValores {
  double minimo = 0;
  bool minimoAceito = true;
  double maximo = std::numeric_limits<double>::infinity();
};

struct DadosCampo {
  Campo campo;
  TipoCampo tipo;
  // The box's objectName; for an option group, its buttons in order.
  std::array<const char*, MaxBotoes> controles;
  std::string rotulo;   // "b", "A1 Fixa", "Vo"
  std::string unidade;  // "m", "m²", "m/s", "°"; empty for options
  std::string pagina;   // the caption of the page it is typed on
  // The control's tooltip: the symbol, what it is, its unit and the item
  // or table of NBR 6123 it feeds.
  std::string dica;
  int decimais;         // a value from a project file is written into its box with these
  Etapa etapa;          // the step that reads it first
  bool noArquivo;       // a record of the project file
  bool opcional;        // a record that older files lack (read as 0)
  int minimo, maximo;   // options: the numbers a file may hold
  // Numbers: the values accepted (engine/entradas.h checks them).
  FaixaDeValores faixa;
};

// Every input, indexed by Campo.
const std::array<DadosCampo, NumCampos>& Campos();
inline const DadosCampo& DadosDe(Campo campo) { return Campos()[static_cast<std::size_t>(Indice(campo))]; }

// The box's name ("largura") or, for options, the name of button n (1..).
inline const char* NomeCaixa(Campo campo) { return DadosDe(campo).controles[0]; }
const char* NomeBotao(Campo campo, int n);

// The tooltip of button n (1..) of an option group: what it chooses and
// where in NBR 6123; for a check box, the field's own.
std::string DicaDoBotao(Campo campo, int n);

// As the user reads it, with its page: "b (Geometria)", "A1 Fixa
// (Geometria)", "Vo (Velocidade Básica)".
std::string NomeParaUsuario(Campo campo);

// A refusal of the input `campo`: `mensagem`, then the line "Campo: " with
// its name as NomeParaUsuario gives it.
std::string RecusaDoCampo(const std::string& mensagem, Campo campo);

}  // namespace sopralis
