#pragma once

#include <string>

#include "projeto.h"

namespace sopralis {

// The class of a frontal surface by its largest horizontal or vertical
// dimension (NBR 6123, 5.3.2): "A" up to 20 m, "B" up to 50 m, "C" above.
std::string ClasseDaDimensao(double maiorDimensao);

// The classes of the two frontal surfaces, h + h1 high: MaiorDimensao and
// Classe of the long wall (the largest of a and h + h1), the building's,
// which it returns so the window can select its button; MaiorDimensaoVento0
// and ClasseVento0 of the gable (the largest of b and h + h1).
std::string DefineClasse(Projeto& p);

// n = 1..5 gives "I".."V".
void EscolheCategoria(Projeto& p, int n);
void EscolheClasse(Projeto& p, const std::string& classe);

// The height below which S2 stays constant: 5 m, 10 m in category V.
double AlturaMinimaS2(const std::string& categoria);

// zS2 (the ridge height h + h1), the height S2 is computed with
// (zS2Adotado: zS2, or AlturaMinimaS2 when lower), and for each of the two
// classes its table parameters and S2 (bS2, pS2, FrS2, S2 with Classe; the
// ...Vento0 ones with ClasseVento0). Throws ErroOperacaoInvalida on a
// negative zS2; nothing changes then.
void CalculaS2(Projeto& p);

// S2 of class `classe` at the category and height on record (Categoria,
// zS2Adotado), as CalculaS2 forms it. Throws std::invalid_argument on an
// unknown category or class.
double S2DaClasse(const Projeto& p, const std::string& classe);

}  // namespace sopralis
