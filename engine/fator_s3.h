#pragma once

#include "projeto.h"

namespace sopralis {

// n = 1..5: Grupo and S3 (1.10, 1.00, 0.95, 0.88, 0.83).
void EscolheGrupo(Projeto& p, int n);

}  // namespace sopralis
