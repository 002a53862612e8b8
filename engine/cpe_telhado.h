#pragma once

#include <cstddef>

#include "projeto.h"

namespace sopralis {

// The rows of Tabela 5, in the order of the standard's table.
enum LinhaTelhado : std::size_t { EG_0, FH_0, EF_90, GH_90, BeiralE, Oitao, BeiralF, Cumeeira, NumLinhas };

// Where Tabela 5 is read for h/b and beta: the band of h/b and the column
// of beta, or the two columns beta lies between (coluna1 == coluna2 on a
// tabulated slope). For the sources of the coefficients (engine/fontes.h).
struct LeituraTelhado {
  std::size_t faixa = 0;  // 0: h/b <= 1/2, 1: up to 3/2, 2: up to 6
  double hbDe = 0, hbAte = 0;
  std::size_t coluna1 = 0, coluna2 = 0;
  double beta1 = 0, beta2 = 0;
};
LeituraTelhado LeTelhado(double hb, double beta);
// A cell as the calculation reads it: a blank cell ("—") holds the value of
// the zones that govern it.
double ValorTelhado(std::size_t faixa, LinhaTelhado linha, std::size_t coluna);
// Whether the standard leaves that cell blank.
bool TracoTelhado(std::size_t faixa, LinhaTelhado linha, std::size_t coluna);
// The zones that govern a strip's blank cells: "E", "F", "E e F".
const char* ZonasDaFaixaLocal(LinhaTelhado linha);

// The sixteen roof coefficients from b, a, h and beta. A strip Tabela 5 gives
// no local coefficient takes the most negative coefficient, wind at 0° or
// 90°, of the zones it lies in. Throws like
// CalculaCpeParedes (h/b > 6, a/b < 1; the roof has no a/b maximum), and
// ErroForaDaTabela for beta outside 0..60°, before changing any field.
void CalculaCpeTelhado(Projeto& p, char separador = '.');

}  // namespace sopralis
