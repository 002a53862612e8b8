#pragma once

#include <array>

#include "projeto.h"

namespace sopralis {

enum class ResultadoDimensoes {
  Aceita,
  ErroDimensional,  // a2 <= 0: warned about, the confirmation goes on
  Rejeitada         // a < b: the geometry fields were cleared, stop here
};

// Steps 2 to 7 of "Confirmar", on b, a, h, p already stored (absolute
// values) by the caller: a1, a2, the a >= b check, b1 and faixaBorda.
ResultadoDimensoes ConfirmaDimensoes(Projeto& p);

// The zone widths ConfirmaDimensoes computes, as the memo states them: b1
// the lesser of its two terms, a1 the greater of its two but no more than
// LimiteA1. A term is a formula on one dimension of the shed, kept apart
// around the letter of that dimension so that the memo writes it with the
// letter ("2 * h") and again with the value ("2 * 6.00").
struct TermoZona {
  const char* antes;
  const char* letra;
  double Projeto::*dimensao;
  const char* depois;
};
inline constexpr TermoZona DuasAlturas{"2 * ", "h", &Projeto::h, ""};
inline constexpr std::array<TermoZona, 2> TermosB1{{DuasAlturas, {"", "b", &Projeto::b, "/2"}}};
inline constexpr std::array<TermoZona, 2> TermosA1{
    {{"", "b", &Projeto::b, "/3"}, {"", "a", &Projeto::a, "/4"}}};
inline constexpr TermoZona LimiteA1 = DuasAlturas;

// Sets b, b1, a, a1, a2, h, h1, beta and p to 0 (faixaBorda and openings stay).
void LimpaGeometria(Projeto& p);

// Angle mode: h1 from beta (already stored as |angulo|).
void CalculaTelhadoPorAngulo(Projeto& p);

// Roof-height mode: beta from h1 (already stored as |alturaT|). Throws
// ErroDivisaoPorZero when b = 0, ErroOperacaoInvalida when b = h1 = 0.
void CalculaTelhadoPorAltura(Projeto& p);

}  // namespace sopralis
