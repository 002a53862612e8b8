#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/balanco_aberturas.h"
#include "engine/direcao.h"
#include "engine/zonas_abertura.h"
#include "projeto.h"

namespace sopralis {

// The rules of the Cpi page, numbered as its option buttons.
inline constexpr int NumRegrasCpi = 9;

struct ParCpi {
  double cpi1 = 0;  // shown in the first edit of the rule
  double cpi2 = 0;  // shown in the second edit
};

// Whether any movable opening is entered.
bool TemAberturaMovel(const Projeto& p);

// Rule constants (1, 2 and 7).
ParCpi CpiConstante(int regra);

// Why rule `regra` cannot be formed for these openings, in the words the
// user reads (which openings are missing and which rules still apply); empty
// when it can. Rules 3 to 6 need a fixed opening somewhere, rule 8 one in
// every wall, rule 9 (engine/cpi_direcoes.h) one opening of any kind it
// counts. The movable openings enter none of the rules 1 to 8.
std::string MotivoCpiIndisponivel(const Projeto& p, int regra);

// Rules 3 to 6 and 8 throw ErroRegraCpi with MotivoCpiIndisponivel when
// they cannot be formed: no value stands in for a missing one.

// Rule 3: dominant opening on the windward face. With every fixed opening
// on the dominant face of a pair, the table's end, +0.8.
ParCpi CpiRegraBarlavento(const Projeto& p);
// Rule 4: dominant opening on the leeward face: CpeB_90 and CpeD_0.
ParCpi CpiRegraSotavento(const Projeto& p);
// Rule 5: dominant opening parallel to the wind, outside high suction.
ParCpi CpiRegraSemSuccao(const Projeto& p);
// Rule 6: dominant opening in a zone of high external suction of a face
// parallel to the wind (NBR 6123, 6.2.5 c)), Cpi by the suction table from
// RazoesRegraSuccao.
ParCpi CpiRegraSuccao(const Projeto& p);

// Rule 6's ratio for one wind. The zone of high suction is the strip at the
// windward edge of the two faces parallel to the wind: A1/B1 with the wind
// from gable C (0°), C1/D1 with the wind onto A (90°), and with the wind
// from D (180°) or onto B (270°) the part of A3/B3 that a1 covers or of
// C2/D2 that b1 covers, the openings of the zone taken as spread evenly
// along it as rule 9 takes them. The numerator is the larger of the two
// faces' zones (the first on a tie); the divisor every other fixed opening
// on the faces under external suction, which are all but the windward one.
struct RazaoSuccao {
  Direcao vento = Direcao0;
  std::string_view zona;   // "A1", "B3·a1/(a/2)", "C2·b1/(b − b1)"...
  std::string_view faces;  // the faces under suction: "A, B e D"
  double numerador = 0;    // m²
  double divisor = 0;      // m²
  double r = 0;            // infinite for a zero divisor with openings in the zone
  double cpi = 0;
};
// Cpi1 takes the larger ratio of the two winds along the length (0° and
// 180°, the first on a tie), Cpi2 the larger of the two across (90° and
// 270°). r = 0 gives -0.4, the table's start; a zero divisor with openings
// in the zone, its end, -0.9. Throws ErroRegraCpi as CpiRegraSuccao, and
// ErroDivisaoPorZero when a split is asked of a building without length or
// width.
struct RazoesSuccao {
  RazaoSuccao cpi1, cpi2;
};
RazoesSuccao RazoesRegraSuccao(const Projeto& p);

double CalculaCpiBarlavento(double r);
double CalculaCpiSuccao(double r);

// Where a ratio r falls in one of the two tables of 6.2.5 c): the points it
// lies between, or one point twice at a tabulated r and beyond either end.
struct IntervaloCpi {
  double r1 = 0, cpi1 = 0;
  double r2 = 0, cpi2 = 0;
};
IntervaloCpi IntervaloBarlavento(double r);
IntervaloCpi IntervaloSuccao(double r);

// Rule 3's ratio for one wind: the dominant face of the windward pair (the
// second only when strictly larger) over the other openings.
struct RazaoBarlavento {
  char face = 0;
  double dominante = 0;  // m²
  double divisor = 0;    // m²; 0 gives the table's end
  double r = 0;
  double cpi = 0;
};
// Cpi1 with the wind on A or B, Cpi2 with the wind on C or D. Throws
// ErroRegraCpi as CpiRegraBarlavento.
struct RazoesBarlavento {
  RazaoBarlavento cpi1, cpi2;
};
RazoesBarlavento RazoesRegraBarlavento(const Projeto& p);

// Rule 5's zones: the zone of the largest fixed opening on the walls along
// the wind at 0° (A, B) and at 90° (C, D), the first of equal areas.
struct ZonasSemSuccao {
  const ZonaAbertura* vento0 = nullptr;
  const ZonaAbertura* vento90 = nullptr;
};
ZonasSemSuccao ZonasRegraSemSuccao(const Projeto& p);

// Rule 8 can be formed only when every wall has a fixed opening of positive
// area.
bool PrecondicaoBalanco(const Projeto& p);

// The area of the openings of each zone, in the order of ZonasAbertura: the
// fixed one, or with incluiMoveis the fixed plus the movable one (each sum
// checked finite).
using AreasZonas = std::array<double, NumZonasAbertura>;
AreasZonas AreasDasZonas(const Projeto& p, bool incluiMoveis);

// The Cpi that NBR 6123, 6.2.5 c) gives one wind direction when one face
// holds a dominant opening, the openings `areas` (in the order of
// ZonasAbertura). A face is taken as dominant when its openings are at
// least those of all other faces together (r >= 1): the standard sets no
// threshold, this one is the program's. Windward: the windward table by r;
// leeward: the leeward face's Cpe; parallel to the wind: where the face's
// largest part lies in the zone of high suction, the suction table by that
// part over the other openings on the faces under suction (rule 6), else
// the Cpe of that part (rule 5), the zones laid out for that direction as
// rule 9 lays them.
struct FaceDominante {
  bool dominante = false;
  char face = 0;
  double r = 0;              // the face's openings over all others; infinite when alone
  std::string_view posicao;  // "barlavento", "sotavento", "paralela ao vento"
  double cpi = 0;
};
FaceDominante CpiDaFaceDominante(const Projeto& p, Direcao vento, const AreasZonas& areas);

// Zones of the openings: those of the walls `paredes` numbered along them
// as in `numeros`, number by number and, for each number, wall by wall in
// the order of ZonasAbertura ("AB", "12": A1, B1, A2, B2).
struct SelecaoZonas {
  std::string_view paredes;
  std::string_view numeros;
};
// Their areas, summed in extended precision in that order.
long double SomaZonas(const AreasZonas& areas, SelecaoZonas zonas);

// The groups of a balance, with the names the report gives them
// ("A1 + B1", "(A3 + B3)·a1/(a/2)", ...).
struct GruposDirecao {
  GruposBalanco grupos;
  std::array<std::string_view, MaxGruposBalanco> nomes{};

  void Adiciona(std::string_view nome, long double area, double cpe) {
    nomes[grupos.n] = nome;
    grupos.Adiciona(area, cpe);
  }
};

// Rule 8's groups of one wind direction, formed on these areas; rule 9
// takes the same ones at 0° and 90° (the groups of every direction are
// listed in engine/cpi_direcoes.h).
GruposDirecao GruposDoBalanco(const Projeto& p, Direcao vento, const AreasZonas& areas);

// Rule 8: the flow balance over the fixed openings for one wind direction
// (engine/balanco_aberturas.h). Throws ErroRegraCpi when the rule cannot be
// formed, ErroOperacaoInvalida when a group's coefficient equals a trial
// value (the sign term is 0/0), and ErroSopralis(MensagemSemBalanco) when
// the balance lies out of reach.
double CalculaCpiBalanco(const Projeto& p, Direcao vento);
ResultadoBalanco IteraBalanco(const Projeto& p, Direcao vento);

// Rule 8 for both wind directions, the wind-90° value (Cpi2) first and then
// the wind-0° one (Cpi1), as the page shows them. `formado`, when given,
// hears each value as soon as it is formed, so that when the second balance
// fails the first one has been told. Throws as CalculaCpiBalanco.
using AoFormarCpi = std::function<void(Direcao vento, double cpi)>;
ParCpi CalculaParBalanco(const Projeto& p, const AoFormarCpi& formado = {});

// The pair (Cpi1, Cpi2) of rule 1..8; rule 8 computes the wind-90° value
// first. Throws ErroRegraCpi when the rule cannot be formed.
ParCpi CalculaCpi(const Projeto& p, int regra);

}  // namespace sopralis
