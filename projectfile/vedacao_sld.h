#pragma once

// The inputs of the cladding and bracing in the .sld file: key lines after
// the numbered ones, like the identification's: espacamentoTercas,
// espacamentoLongarinas, espacamentoPilaresOitao (m) and
// coeficienteAtrito (C'f). Only what differs from "not given" is written,
// so a project without them writes the file as it always was, and an
// older file reads as not given (C'f 0.04). Older versions of the program
// ignore the keys.

#include <string>
#include <string_view>

#include "engine/projeto.h"

namespace sopralis {

struct EntradasVedacao {
  double espacamentoTercas = 0;
  double espacamentoLongarinas = 0;
  double espacamentoPilaresOitao = 0;
  double coeficienteAtrito = 0.04;
  bool operator==(const EntradasVedacao&) const = default;
};

EntradasVedacao EntradasVedacaoDe(const Projeto& p);
void AplicaEntradasVedacao(Projeto& p, const EntradasVedacao& entradas);

// The key lines, each ending with CR LF.
std::string EscreveVedacao(const EntradasVedacao& entradas);

// A key line's key and value: true when the key is one of these. A value
// that is no number, a spacing not above 0 or up to 1000 m, or a C'f that
// is none of 0.01, 0.02 and 0.04 leaves the input not given, the safe side
// for the friction.
bool LeChaveVedacao(EntradasVedacao& entradas, std::string_view chave, std::string_view valor);

}  // namespace sopralis
