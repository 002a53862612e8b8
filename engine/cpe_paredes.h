#pragma once

#include <cstddef>

#include "projeto.h"

namespace sopralis {

// The columns of Tabela 4, in the order of the standard's table.
enum class ColunaParedes { A1B1_0, A2B2_0, C_0, D_0, A_90, B_90, C1D1_90, C2D2_90, Medio };

// Where Tabela 4 is read for h/b and a/b: the band of h/b and the row of
// a/b, or the two rows a/b lies between. For the sources of the
// coefficients (engine/fontes.h); the calculation reads the same table.
struct LeituraParedes {
  std::size_t faixa = 0;  // 0: h/b <= 1/2, 1: up to 3/2, 2: up to 6
  double hbDe = 0, hbAte = 0;
  // 1 or 2, the row a/b lies in; 0 between row 1's end and row 2's start.
  // A row for a/b > 4 would be row 3, after the second.
  int linha = 1;
  double abFimLinha1 = 0, abInicioLinha2 = 0, abFimLinha2 = 0;
};
LeituraParedes LeParedes(double hb, double ab);
// The value of a column in a row (1 or 2) of a band, as tabulated.
double ValorParedes(std::size_t faixa, int linha, ColunaParedes coluna);

// The width of the strips along the windward edges of the faces parallel to
// the wind, where Tabela 4's Cpe médio applies: the lesser of 0.2 b and h.
inline double LarguraFaixaCpeMedio(const Projeto& p) { return 0.2 * p.b < p.h ? 0.2 * p.b : p.h; }

// The fifteen wall coefficients from b, a and h. Throws ErroDivisaoPorZero
// (b = 0), ErroOperacaoInvalida (b = h = 0) or ErroForaDaTabela (h/b > 6
// or a/b < 1) before changing any field. Beyond a/b = 4, where the table
// stops, its row 2 <= a/b <= 4 holds. The separator is the one
// the refusal message writes its numbers with.
void CalculaCpeParedes(Projeto& p, char separador = '.');

}  // namespace sopralis
