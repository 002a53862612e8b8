#pragma once

// The record of the open project: every input the user typed or chose and
// every result of the NBR 6123 procedure. One instance lives for the whole
// run, owned by the main window; a project is entered over the previous one.

#include <array>
#include <string>

#include "engine/etapa.h"
#include "engine/identificacao.h"

namespace sopralis {

// Load cases, in storage order (case-major tables below).
enum Caso : int { Vento0Cpi1 = 0, Vento0Cpi2 = 1, Vento90Cpi1 = 2, Vento90Cpi2 = 3 };

// Portal-frame members, seen with wall A on the left (q1, q2, q3, q4).
enum Elemento : int { AguaEsquerda = 0, AguaDireita = 1, ParedeEsquerda = 2, ParedeDireita = 3 };

inline constexpr int NumCasos = 4;
inline constexpr int NumElementos = 4;

using TabelaPortico = std::array<std::array<double, NumElementos>, NumCasos>;

// Which of the two roof quantities the user types on the Geometria page.
enum class ModoTelhado { PorAngulo, PorAltura };

struct Projeto {
  // Geometry (m, degrees)
  double b = 0;
  double a = 0;
  double h = 0;
  double p = 0;
  double beta = 0;
  double h1 = 0;
  double b1 = 0;
  double a1 = 0;
  double a2 = 0;
  double faixaBorda = 0;
  ModoTelhado ModoEntradaTelhado = ModoTelhado::PorAngulo;

  // Opening areas (m²): fixed ...
  double abertA1_F = 0, abertA2_F = 0, abertA3_F = 0;
  double abertB1_F = 0, abertB2_F = 0, abertB3_F = 0;
  double abertC1_F = 0, abertC2_F = 0;
  double abertD1_F = 0, abertD2_F = 0;
  // ... and movable (printed in the report only)
  double abertA1_M = 0, abertA2_M = 0, abertA3_M = 0;
  double abertB1_M = 0, abertB2_M = 0, abertB3_M = 0;
  double abertC1_M = 0, abertC2_M = 0;
  double abertD1_M = 0, abertD2_M = 0;

  // Basic speed and topographic factor
  double V0 = 0;
  int OpcaoS1 = 1;  // 1 flat terrain, 2 embankments and hills, 3 deep valleys
  double theta = 0;
  double z = 0;
  double d = 0;
  double S1 = 1.0;
  double S1em6 = 0, S1em17 = 0, S1em45 = 0;  // working values of the interpolations

  // Roughness factor. The class is that of the frontal surface the wind
  // meets (NBR 6123, 5.3.2): Classe, MaiorDimensao, the parameters and S2
  // are those of the wind across (90° and 270°, on the long wall a x
  // (h + h1)), the building's class; the ...Vento0 ones those of the wind
  // along the ridge (0° and 180°, on the gable b x (h + h1)).
  std::string Categoria = "III";
  std::string Classe = "A";
  double MaiorDimensao = 0;
  double zS2 = 0;         // the ridge height h + h1
  double zS2Adotado = 0;  // the height S2 is computed with (at least 5 m, 10 m in category V)
  double bS2 = 0;
  double pS2 = 0;
  double FrS2 = 0;
  double S2 = 0;
  std::string ClasseVento0 = "A";
  double MaiorDimensaoVento0 = 0;
  double bS2Vento0 = 0;
  double pS2Vento0 = 0;
  double FrS2Vento0 = 0;
  double S2Vento0 = 0;

  // Statistical factor
  std::string Grupo = "2";
  double S3 = 1.0;

  // Wall external pressure coefficients
  double CpeA1_0 = 0, CpeA2_0 = 0, CpeA3_0 = 0;
  double CpeB1_0 = 0, CpeB2_0 = 0, CpeB3_0 = 0;
  double CpeC_0 = 0, CpeD_0 = 0;
  double CpeA_90 = 0, CpeB_90 = 0;
  double CpeC1_90 = 0, CpeC2_90 = 0, CpeD1_90 = 0, CpeD2_90 = 0;
  double CpeMedio = 0;

  // Roof external pressure coefficients
  double CpeE_0 = 0, CpeF_0 = 0, CpeG_0 = 0, CpeH_0 = 0, CpeI_0 = 0, CpeJ_0 = 0;
  double CpeE_90 = 0, CpeF_90 = 0, CpeG_90 = 0, CpeH_90 = 0, CpeI_90 = 0, CpeJ_90 = 0;
  double CpeFaixaBeiralE = 0;
  double CpeFaixaBeiralF = 0;
  double CpeFaixaOitao = 0;
  double CpeFaixaCumeeira = 0;

  // Internal pressure coefficients
  int OpcaoCpi = 1;  // 1 to 9
  double Cpi1 = 0;
  double Cpi2 = 0;
  // The internal coefficient of each load case, in the order of Caso: rules
  // 1 to 8 give (Cpi1, Cpi2, Cpi1, Cpi2), rule 9 the balances of 0°, 180°,
  // 90° and 270°.
  std::array<double, NumCasos> CpiCaso{};
  bool CpiIncluiMoveis = false;  // rule 9 takes the movable openings as open

  // Combinations, characteristic speed, dynamic pressure, frame loads
  TabelaPortico CoefComb{};
  double Vk = 0;                   // wind across (the cases of 90° and 270°)
  double q = 0;                    // kN/m², wind across
  double VkVento0 = 0;             // wind along (the cases of 0° and 180°)
  double qVento0 = 0;              // kN/m², wind along
  TabelaPortico EsforcoPortico{};  // kN/m

  // Cladding, secondary members and bracing. The spacings (m) of the
  // purlins, the girts and the gable columns are optional: 0 when not
  // given. C'f, the friction coefficient of NBR 6123, 6.4: 0.01 for smooth
  // surfaces, 0.02 for corrugations across the wind, 0.04 for ribs across
  // the wind, the safe side when the sheeting is not known.
  double espacamentoTercas = 0;
  double espacamentoLongarinas = 0;
  double espacamentoPilaresOitao = 0;
  double coeficienteAtrito = 0.04;
  // Cladding and its fixings take the S2 of class A at zS2Adotado (NBR
  // 6123, 5.3.2), and the q formed with it (kN/m²).
  double S2Vedacao = 0;
  double qVedacao = 0;

  // Identification of the memo (obra, cliente, responsável ...)
  Identificacao identificacao;

  // How far the wizard has gone: the last step whose page has been shown.
  // "Recalcular" runs the steps up to it.
  Etapa EtapaAlcancada = Etapa::Confirmar;
};

}  // namespace sopralis
