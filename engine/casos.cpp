/*
 * Names a load case from its row in CasosDoPortico, the rule in OpcaoCpi choosing which of the
 * row's two directions is read.
 */
#include "engine/casos.h"

#include <cstddef>
#include <string_view>

namespace sopralis {

namespace {

// A negative `caso` becomes huge in the cast, so at() throws std::out_of_range for it too.
const DefinicaoCaso& Definicao(int caso) { return CasosDoPortico.at(static_cast<std::size_t>(caso)); }

// Case 3 reads Direcao90 under rules 1 to 8, without suffix; under rule 9, Direcao270 plus
// `espelhado`.
std::string Nome(const Projeto& p, int caso, std::string_view espelhado) {
  const DefinicaoCaso& c = Definicao(caso);
  if (!CasosPorDirecao(p)) return "Vento " + std::string(NomeDirecao(c.externos));
  return "Vento " + std::string(NomeDirecao(c.regra9)) + std::string(c.espelhado ? espelhado : "");
}

}  // namespace

bool CasosPorDirecao(const Projeto& p) { return p.OpcaoCpi == 9; }

std::string NomeDoCaso(const Projeto& p, int caso) { return Nome(p, caso, " (pórtico espelhado)"); }

std::string NomeCurtoDoCaso(const Projeto& p, int caso) { return Nome(p, caso, " esp."); }

std::string NomeDoCpiDoCaso(const Projeto& p, int caso) {
  if (CasosPorDirecao(p)) return {};
  return "Cpi" + std::to_string(Definicao(caso).cpi);
}

}  // namespace sopralis
