#include "engine/fator_s3.h"

#include <array>
#include <stdexcept>
#include <string>

namespace sopralis {

namespace {

// NBR 6123, Tabela 3: statistical factor by group of use 1..5.
constexpr std::array<double, 5> TabelaS3 = {1.10, 1.00, 0.95, 0.88, 0.83};

}  // namespace

void EscolheGrupo(Projeto& p, int n) {
  if (n < 1 || n > 5) throw std::invalid_argument("EscolheGrupo: grupo fora de 1..5");
  p.Grupo = std::to_string(n);
  p.S3 = TabelaS3[static_cast<std::size_t>(n - 1)];
}

}  // namespace sopralis
