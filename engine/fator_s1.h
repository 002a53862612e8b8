#pragma once

#include "projeto.h"

namespace sopralis {

// Option 1 flat terrain (S1 = 1.0), 2 embankments and hills (S1 = 0 until
// CalculaS1), 3 deep valleys (S1 = 0.9). Stores OpcaoS1.
void EscolheOpcaoS1(Projeto& p, int opcao);

// S1 from theta, z and d already stored (as typed). Throws on d = 0 with
// theta > 3; S1 is unchanged then.
void CalculaS1(Projeto& p);

}  // namespace sopralis
