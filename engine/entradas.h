#pragma once

// Inputs that describe no building, or a terrain the topographic factor
// does not cover, are refused where they are typed, before any result is
// formed from them. Each check throws ErroEntrada naming the quantity; the
// window adds which box it is and puts the focus there.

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

// b, a, h and p (already stored as absolute values) must not be zero: a
// building without width, length or height, or frames at no distance,
// gives no load. Checked in the order b, a, h, p.
void VerificaDimensoes(const Projeto& p, char separador);

// After the roof is derived: the geometry must lie inside the coefficient
// tables, with the very message the coefficient calculation would give.
// The a/b and h/b refusals are about a and h; the slope is about the box
// the user typed it in (beta in the angle mode, h1 in the roof-height mode).
void VerificaGeometriaNasTabelas(const Projeto& p, char separador);

// V0 (stored as its absolute value) must not be zero.
void VerificaVelocidadeBasica(double V0, char separador);

// Embankments and hills: the slope theta lies between 0° and 90°, the
// height z above the terrain is not negative and, where the slope counts
// (theta > 3°), the height d of the hill is greater than zero.
void VerificaTalude(double theta, double z, double d, char separador);

}  // namespace sopralis
