#pragma once

// The coefficient tables of NBR 6123 cover a/b from 1 (the wall table's last
// row, 2 <= a/b <= 4, also serves the longer sheds), h/b up to 6 and roof
// slopes from 0° to 60°. Geometry outside them is refused before any
// coefficient is assigned, so no coefficient of a previous project survives
// under the new geometry.

#include <string_view>

namespace sopralis {

// Throws ErroForaDaTabela when valor lies outside [minimo, maximo]; the
// message names the quantity, its value (written with separador) and the
// limit it breaks, e.g.
//   "Relação h/b = 6,50 fora da tabela de coeficientes (máximo 6).\rVerifique as dimensões."
void VerificaNaTabela(std::string_view grandeza, double valor, double minimo, double maximo,
                      std::string_view unidade, std::string_view conselho, char separador);

// The limits of the wall tables (h/b up to 6, a/b from 1) and of the
// roof tables (h/b up to 6, a/b from 1, slope from 0° to 60°), read from
// the tables themselves (engine/cpe_paredes.cpp, engine/cpe_telhado.cpp),
// for the coefficients and for "Confirmar" alike.
void VerificaParedesNaTabela(double hb, double ab, char separador);
void VerificaTelhadoNaTabela(double hb, double ab, double beta, char separador);

inline constexpr std::string_view ConselhoDimensoes = "Verifique as dimensões.";
inline constexpr std::string_view ConselhoTelhado = "Verifique a inclinação do telhado.";

}  // namespace sopralis
