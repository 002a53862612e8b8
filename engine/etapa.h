#pragma once

// The calculating actions of the wizard, in the order of its pages: each
// "Continuar", "Confirmar", the two "Calcular" and the choice of the Cpi
// rule. engine/procedimento.h holds what each one reads, refuses and
// writes; this header only names them, for the project record to say how
// far a project has gone.

namespace sopralis {

enum class Etapa : int {
  Confirmar,         // page 1 "Confirmar": the dimensions and the roof
  Aberturas,         // page 1 "Continuar": the opening areas
  VelocidadeBasica,  // page 2 "Continuar": V0
  S1,                // page 3: the terrain option, and "Calcular" on hills
  Classe,            // page 3 "Continuar": the building class
  S2,                // page 4 "Calcular": the category and S2
  S3,                // page 4 "Continuar"
  Cpe,               // page 5 "Continuar": the group, then wall and roof Cpe
  Telhado,           // page 6 "Continuar"
  Candidatos,        // page 7 "Continuar": the candidate Cpi of each rule
  RegraCpi,          // page 8: the rule chosen (and rule 9's check box)
  Combinacoes,       // page 8 "Continuar": Cpi1, Cpi2 and the combinations
  Esforcos,          // page 9 "Continuar": Vk, q and the frame loads
  Resultados,        // page 10 "Continuar"
  Vedacoes,          // after the results: the class-A S2 and q of the cladding
};

inline constexpr int NumEtapas = 15;
inline constexpr Etapa PrimeiraEtapa = Etapa::Confirmar;
inline constexpr Etapa UltimaEtapa = Etapa::Vedacoes;

constexpr int Indice(Etapa etapa) { return static_cast<int>(etapa); }
constexpr Etapa EtapaDeIndice(int indice) { return static_cast<Etapa>(indice); }

}  // namespace sopralis
