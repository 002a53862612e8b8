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
// Rule 6: dominant opening in a zone of high external suction; with every
// fixed opening on the dominant face, the table's end, -0.9.
ParCpi CpiRegraSuccao(const Projeto& p);

double CalculaCpiBarlavento(double r);
double CalculaCpiSuccao(double r);

// Rule 8 can be formed only when every wall has a fixed opening of positive
// area.
bool PrecondicaoBalanco(const Projeto& p);

// The area of the openings of each zone, in the order of ZonasAbertura: the
// fixed one, or with incluiMoveis the fixed plus the movable one (each sum
// checked finite).
using AreasZonas = std::array<double, NumZonasAbertura>;
AreasZonas AreasDasZonas(const Projeto& p, bool incluiMoveis);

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
