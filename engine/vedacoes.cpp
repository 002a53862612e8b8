#include "engine/vedacoes.h"

#include <algorithm>
#include <cstddef>

#include "engine/casos.h"
#include "engine/cpi_caso.h"
#include "engine/esforcos.h"
#include "engine/fator_s2.h"
#include "engine/verificacao.h"

namespace sopralis {

namespace {

// The internal coefficients a surface meets with the external ones of wind
// `externos`: those of the load cases taken with that wind. Under rules 1
// to 8 that is Cpi1 and Cpi2; under rule 9 the balances of the wind and of
// the opposite one, whose zones are the same ones mirrored.
std::vector<double> CpisDoVento(const Projeto& p, Direcao externos) {
  std::vector<double> cpis;
  for (int c = 0; c < NumCasos; ++c)
    if (CasosDoPortico[static_cast<std::size_t>(c)].externos == externos)
      cpis.push_back(CpiDoCaso(p, static_cast<Caso>(c)));
  return cpis;
}

struct Extremos {
  double max;
  double min;
};

// The largest and smallest Cpe - Cpi of the pairs (coefficient, internal
// coefficients of its wind).
Extremos Liquidos(std::initializer_list<std::pair<double, const std::vector<double>*>> pares) {
  bool primeiro = true;
  Extremos e{0, 0};
  for (const auto& [cpe, cpis] : pares) {
    for (double cpi : *cpis) {
      const double liquido = cpe - cpi;
      e.max = primeiro ? liquido : std::max(e.max, liquido);
      e.min = primeiro ? liquido : std::min(e.min, liquido);
      primeiro = false;
    }
  }
  return e;
}

PressaoVedacao Forma(const Projeto& p, const char* zona, Superficie superficie, bool faixa, double cpe0,
                     double cpe90, Extremos e, double largura = 0, const char* posicao = "") {
  return {zona,
          superficie,
          faixa,
          cpe0,
          cpe90,
          e.max,
          e.min,
          verificacao::Finito(e.max * p.qVedacao),
          verificacao::Finito(e.min * p.qVedacao),
          largura,
          posicao};
}

struct ZonaComDoisVentos {
  const char* zona;
  Superficie superficie;
  double Projeto::*cpe0;
  double Projeto::*cpe90;
};

// Every zone with its coefficient at 0° and at 90°: the roof's by Tabela 5,
// the long walls' zones at 0° with the whole face at 90°, the gables' whole
// face at 0° with their zones at 90°.
constexpr std::array<ZonaComDoisVentos, 16> ZonasDoisVentos = {{
    {"E", Superficie::Cobertura, &Projeto::CpeE_0, &Projeto::CpeE_90},
    {"F", Superficie::Cobertura, &Projeto::CpeF_0, &Projeto::CpeF_90},
    {"G", Superficie::Cobertura, &Projeto::CpeG_0, &Projeto::CpeG_90},
    {"H", Superficie::Cobertura, &Projeto::CpeH_0, &Projeto::CpeH_90},
    {"I", Superficie::Cobertura, &Projeto::CpeI_0, &Projeto::CpeI_90},
    {"J", Superficie::Cobertura, &Projeto::CpeJ_0, &Projeto::CpeJ_90},
    {"A1", Superficie::Paredes, &Projeto::CpeA1_0, &Projeto::CpeA_90},
    {"A2", Superficie::Paredes, &Projeto::CpeA2_0, &Projeto::CpeA_90},
    {"A3", Superficie::Paredes, &Projeto::CpeA3_0, &Projeto::CpeA_90},
    {"B1", Superficie::Paredes, &Projeto::CpeB1_0, &Projeto::CpeB_90},
    {"B2", Superficie::Paredes, &Projeto::CpeB2_0, &Projeto::CpeB_90},
    {"B3", Superficie::Paredes, &Projeto::CpeB3_0, &Projeto::CpeB_90},
    {"C1", Superficie::Paredes, &Projeto::CpeC_0, &Projeto::CpeC1_90},
    {"C2", Superficie::Paredes, &Projeto::CpeC_0, &Projeto::CpeC2_90},
    {"D1", Superficie::Paredes, &Projeto::CpeD_0, &Projeto::CpeD1_90},
    {"D2", Superficie::Paredes, &Projeto::CpeD_0, &Projeto::CpeD2_90},
}};

struct FaixaDaCobertura {
  const char* zona;
  double Projeto::*cpe;
  const char* posicao;
};

// The local strips of Tabela 5, faixaBorda wide. Where the table gives a
// strip no coefficient its zone's is on record already
// (engine/cpe_telhado.cpp).
constexpr std::array<FaixaDaCobertura, 4> FaixasDaCobertura = {{
    {"Faixa de beiral E", &Projeto::CpeFaixaBeiralE,
     "ao longo dos beirais, no comprimento da zona E, junto a cada oitão"},
    {"Faixa de beiral F", &Projeto::CpeFaixaBeiralF, "ao longo dos beirais, no comprimento da zona F"},
    {"Faixa de oitão", &Projeto::CpeFaixaOitao, "ao longo da borda de cada oitão, do beiral à cumeeira"},
    {"Faixa de cumeeira", &Projeto::CpeFaixaCumeeira,
     "ao longo da cumeeira, no comprimento das zonas E e F, junto a cada oitão"},
}};

}  // namespace

void CalculaVedacoes(Projeto& p) {
  const double S2 = S2DaClasse(p, "A");
  const double Vk = verificacao::Finito(p.V0 * p.S1 * S2 * p.S3);
  const double q = verificacao::Finito(Vk * Vk * CoeficientePressaoDinamica * 0.001);
  p.S2Vedacao = S2;
  p.qVedacao = q;
}

double LarguraCpeMedio(const Projeto& p) { return std::min(0.2 * p.b, p.h); }

double EspacamentoDe(const Projeto& p, Superficie superficie) {
  return superficie == Superficie::Cobertura ? p.espacamentoTercas : p.espacamentoLongarinas;
}

std::vector<PressaoVedacao> PressoesVedacao(const Projeto& p) {
  const std::vector<double> cpi0 = CpisDoVento(p, Direcao0);
  const std::vector<double> cpi90 = CpisDoVento(p, Direcao90);
  std::vector<double> todos = cpi0;
  todos.insert(todos.end(), cpi90.begin(), cpi90.end());

  std::vector<PressaoVedacao> pressoes;
  const auto zona = [&](const ZonaComDoisVentos& z) {
    const double c0 = p.*z.cpe0;
    const double c90 = p.*z.cpe90;
    pressoes.push_back(
        Forma(p, z.zona, z.superficie, false, c0, c90, Liquidos({{c0, &cpi0}, {c90, &cpi90}})));
  };
  for (std::size_t i = 0; i < 6; ++i) zona(ZonasDoisVentos[i]);
  // A roof strip's coefficient holds for every wind: it meets every Cpi.
  for (const FaixaDaCobertura& f : FaixasDaCobertura) {
    const double c = p.*f.cpe;
    pressoes.push_back(Forma(p, f.zona, Superficie::Cobertura, true, c, c, Liquidos({{c, &todos}}),
                             p.faixaBorda, f.posicao));
  }
  for (std::size_t i = 6; i < ZonasDoisVentos.size(); ++i) zona(ZonasDoisVentos[i]);
  // The Cpe médio strip of each wind, with that wind's internal coefficients.
  const double medio = p.CpeMedio;
  const double largura = LarguraCpeMedio(p);
  pressoes.push_back(Forma(p, "Cpe médio 0°", Superficie::Paredes, true, medio, medio,
                           Liquidos({{medio, &cpi0}}), largura,
                           "nas paredes A e B, junto à aresta de barlavento (face C a 0°, D a 180°)"));
  pressoes.push_back(Forma(p, "Cpe médio 90°", Superficie::Paredes, true, medio, medio,
                           Liquidos({{medio, &cpi90}}), largura,
                           "nas paredes C e D, junto à aresta de barlavento (face A a 90°, B a 270°)"));
  return pressoes;
}

std::array<OitaoDoCaso, NumCasos> Oitoes(const Projeto& p) {
  std::array<OitaoDoCaso, NumCasos> oitoes{};
  for (int c = 0; c < NumCasos; ++c) {
    const double cpi = CpiDoCaso(p, static_cast<Caso>(c));
    const bool aoLongo = CasosDoPortico[static_cast<std::size_t>(c)].externos == Direcao0;
    const auto liquido = [&](double cpe) { return verificacao::Finito((cpe - cpi) * p.qVedacao); };
    OitaoDoCaso& o = oitoes[static_cast<std::size_t>(c)];
    o.caso = c;
    o.cpi = cpi;
    o.C1 = liquido(aoLongo ? p.CpeC_0 : p.CpeC1_90);
    o.C2 = liquido(aoLongo ? p.CpeC_0 : p.CpeC2_90);
    o.D1 = liquido(aoLongo ? p.CpeD_0 : p.CpeD1_90);
    o.D2 = liquido(aoLongo ? p.CpeD_0 : p.CpeD2_90);
  }
  return oitoes;
}

}  // namespace sopralis
