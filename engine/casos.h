#pragma once

// The load cases of the frame, in the order of Caso: for each, the wind
// whose external coefficients it takes, the Cpi of the page it takes under
// the rules 1 to 8, and the direction whose balance gives its Cpi under
// rule 9; and the names the program gives it. Every reader of the cases
// goes through CasosDoPortico: a case more is a row more.

#include <array>
#include <string>

#include "engine/cpi_direcoes.h"
#include "engine/projeto.h"

namespace sopralis {

struct DefinicaoCaso {
  Direcao externos;  // Direcao0 or Direcao90
  int cpi;           // 1: Cpi1, 2: Cpi2
  Direcao regra9;
  bool espelhado;  // under rule 9 the wind blows on the mirrored frame
};

inline constexpr std::array<DefinicaoCaso, NumCasos> CasosDoPortico = {{
    {Direcao0, 1, Direcao0, false},    // Vento0Cpi1
    {Direcao0, 2, Direcao180, false},  // Vento0Cpi2
    {Direcao90, 1, Direcao90, false},  // Vento90Cpi1
    {Direcao90, 2, Direcao270, true},  // Vento90Cpi2
}};

// Whether each load case is a wind direction of its own, its Cpi that
// direction's balance (rule 9 of the Cpi).
bool CasosPorDirecao(const Projeto& p);

// The name of load case `caso` (0 to NumCasos - 1) in the report, the
// results table and the frame captions: the wind it is taken with. Under
// rules 1 to 8 "Vento 0°" or "Vento 90°", the two cases of a wind told apart
// by their Cpi (NomeDoCpiDoCaso, or its value beside the name); under rule 9
// "Vento 0°", "Vento 180°", "Vento 90°" and "Vento 270° (pórtico espelhado)".
std::string NomeDoCaso(const Projeto& p, int caso);

// The same in at most 15 columns, for plain text: "Vento 270° esp.".
std::string NomeCurtoDoCaso(const Projeto& p, int caso);

// "Cpi1" or "Cpi2", the Cpi of the page the case takes under rules 1 to 8;
// empty under rule 9, where the wind alone names the case.
std::string NomeDoCpiDoCaso(const Projeto& p, int caso);

}  // namespace sopralis
