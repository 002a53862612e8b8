#pragma once

#include <string>

#include "projeto.h"

namespace sopralis {

// MaiorDimensao from b, a and h; sets Classe ("A" up to 20 m, "B" up to
// 50 m, "C" above) and returns it, so the window can select its button.
std::string DefineClasse(Projeto& p);

// n = 1..5 gives "I".."V".
void EscolheCategoria(Projeto& p, int n);
void EscolheClasse(Projeto& p, const std::string& classe);

// The height below which S2 stays constant: 5 m, 10 m in category V.
double AlturaMinimaS2(const std::string& categoria);

// zS2 (the ridge height h + h1), the height S2 is computed with
// (zS2Adotado: zS2, or AlturaMinimaS2 when lower), the table parameters and
// S2. Throws ErroOperacaoInvalida on a negative zS2; nothing changes then.
void CalculaS2(Projeto& p);

}  // namespace sopralis
