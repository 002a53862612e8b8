#pragma once

// Inputs that describe no building, or a terrain the topographic factor
// does not cover, are refused where they are typed, before any result is
// formed from them. Each check throws ErroEntrada naming the quantity and
// the range it must lie in; the window adds which box it is and puts the
// focus there. The ranges are the table's (DadosCampo::faixa), and the
// project file's reader refuses a record beyond its maximum with the same
// words and its line.

#include <string>

#include "engine/campos.h"
#include "engine/erros.h"
#include "engine/projeto.h"

namespace sopralis {

// The input a refusal is about: one of the project's fields.
using Entrada = Campo;

class ErroEntrada : public ErroSopralis {
 public:
  ErroEntrada(const std::string& mensagem, Entrada entrada) : ErroSopralis(mensagem), entrada_(entrada) {}
  Entrada entrada() const { return entrada_; }

 private:
  Entrada entrada_;
};

// The refusal of a number outside its field's range, without the final
// period ("Largura b = 1500,00 m: informe um valor maior que zero, até
// 1000 m"), or nothing when it lies in the range. A value beyond the
// maximum is refused whatever its sign. Only for the fields with a range
// (b, a, h, p, V0, φ, z, d and the cladding's spacings).
std::string TextoForaDaFaixa(Campo campo, double valor, char separador);

// The same as a refusal: throws ErroEntrada about the field.
void VerificaFaixa(Campo campo, double valor, char separador);

// b, a, h and p (already stored as absolute values) in their ranges: zero
// is a building without width, length or height, or frames at no
// distance, which gives no load, and beyond 1000 m none is built. Checked
// in the order b, a, h, p; then p is no more than a, and no less than
// a / MaisVaosPorticos, where a >= b (a < b is the confirmation's own
// refusal).
void VerificaDimensoes(const Projeto& p, char separador);

// The most spans between frames along the length: a thousand.
inline constexpr int MaisVaosPorticos = 1000;

// After the roof is derived: the geometry must lie inside the coefficient
// tables, with the very message the coefficient calculation would give.
// The a/b and h/b refusals are about a and h; the slope is about the box
// the user typed it in (beta in the angle mode, h1 in the roof-height mode).
void VerificaGeometriaNasTabelas(const Projeto& p, char separador);

// V0 (stored as its absolute value) above zero and up to 100 m/s.
void VerificaVelocidadeBasica(double V0, char separador);

// Embankments and hills: the slope theta lies between 0° and 90°, the
// height z above the terrain between 0 and 1000 m, the height d of the hill
// between 0 and 3000 m and, where the slope counts (theta > 3°), above zero.
void VerificaTalude(double theta, double z, double d, char separador);

}  // namespace sopralis
