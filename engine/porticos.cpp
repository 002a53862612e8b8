/*
 * Turns the project's lengths, coefficients, Cpi and q into the line loads of each frame, then
 * summarises them. CalculaPorticos does the calculation: it places the frames, gives each a strip
 * of the length, splits the strip by zone and fills one LinhaPortico per frame. The envelope, the
 * grouping, the governing frames and the frame names read only that vector, so they reflect the
 * project as it stood when the vector was formed. The case list is built once for all frames, so a
 * case index means the same direction and Cpi in each of them.
 */
#include "engine/porticos.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/casos.h"
#include "engine/digitos.h"
#include "engine/formata_fixo.h"
#include "engine/verificacao.h"

namespace sopralis {

namespace {

// The zones of one member along the length, from the windward gable, with
// the Cpe of each at 0° (NBR 6123, Tabelas 4 and 5).
struct ZonaAoLongo {
  const char* zona;
  double Projeto::*cpe;
};
using ZonasAoLongo = std::array<ZonaAoLongo, MaxZonasFaixa>;

// Rows follow the member index (q1 to q4) and columns follow the stretches of limites in
// CalculaPorticos. Column z must stay the zone between limites[z] and limites[z + 1], or loads and
// zone names pair with the wrong lengths.
constexpr std::array<ZonasAoLongo, NumElementos> kZonasVento0 = {{
    {{{"E", &Projeto::CpeE_0}, {"F", &Projeto::CpeF_0}, {"I", &Projeto::CpeI_0}}},
    {{{"G", &Projeto::CpeG_0}, {"H", &Projeto::CpeH_0}, {"J", &Projeto::CpeJ_0}}},
    {{{"A1", &Projeto::CpeA1_0}, {"A2", &Projeto::CpeA2_0}, {"A3", &Projeto::CpeA3_0}}},
    {{{"B1", &Projeto::CpeB1_0}, {"B2", &Projeto::CpeB2_0}, {"B3", &Projeto::CpeB3_0}}},
}};

// The wind across: the windward slope and wall take the coefficients of E
// and A, the leeward ones those of G and B; at 270° the two sides trade.
constexpr std::array<ZonaAoLongo, NumElementos> kZonasVento90 = {{
    {"E", &Projeto::CpeE_90},
    {"G", &Projeto::CpeG_90},
    {"A", &Projeto::CpeA_90},
    {"B", &Projeto::CpeB_90},
}};
// Indexed by the member being loaded, it gives the member whose 90° row is used instead. At 270°
// wall A (q3) reads the row of B, since it is then the leeward wall.
constexpr std::array<int, NumElementos> kEspelho270 = {AguaDireita, AguaEsquerda, ParedeDireita,
                                                       ParedeEsquerda};

// A case before it meets a frame: CalculaPorticos copies these three values into the CasoPortico
// of each frame and adds the loads.
struct CasoDaRegra {
  Direcao direcao;
  double cpi;
  int cpiDaPagina;
};

// Only the first `quantos` entries are filled; the rest keep their zero values and must not be
// read as cases.
std::array<CasoDaRegra, MaxCasosPortico> CasosDaRegra(const Projeto& p, int& quantos) {
  std::array<CasoDaRegra, MaxCasosPortico> casos{};
  quantos = 0;
  if (CasosPorDirecao(p)) {
    // CpiCaso holds the balances of 0°, 180°, 90° and 270°, in the order of
    // the cases' directions.
    for (int c = 0; c < NumCasos; ++c)
      casos[static_cast<std::size_t>(quantos++)] = {CasosDoPortico[static_cast<std::size_t>(c)].regra9,
                                                    p.CpiCaso[static_cast<std::size_t>(c)], 0};
    return casos;
  }
  for (Direcao d : {Direcao0, Direcao180, Direcao90, Direcao270}) {
    // Cpi1 and Cpi2 alternate within a direction, so the eight cases run 0° Cpi1, 0° Cpi2, 180°
    // Cpi1 and so on.
    casos[static_cast<std::size_t>(quantos++)] = {d, p.Cpi1, 1};
    casos[static_cast<std::size_t>(quantos++)] = {d, p.Cpi2, 2};
  }
  return casos;
}

// The part of [inicio, fim] inside [de, ate].
double Sobreposicao(double inicio, double fim, double de, double ate) {
  // Intervals that do not meet give a negative difference, which the outer max turns into 0: [0,
  // 2.5] against [10, 15] is 2.5 - 10 = -7.5, so 0.
  return std::max(0.0, std::min(fim, ate) - std::max(inicio, de));
}

}  // namespace

std::vector<LinhaPortico> CalculaPorticos(const Projeto& p) {
  std::vector<LinhaPortico> porticos;
  // Written as a negated comparison so that NaN is turned away along with zero and negative
  // values, before the division by p.
  if (!(p.a > 0) || !(p.p > 0)) return porticos;
  // The positions, the last at x = a; a remainder below a millionth of a
  // is the rounding of a length that is a multiple of p.
  const int vaos = static_cast<int>(std::floor(p.a / p.p + 1e-9));
  // With a = 50 and p = 6, vaos is 8 and the frames at 0 to 48 leave 2 m, so one more stands at
  // 50: 10 frames. With a = 30 and p = 5 nothing is left over and there are 7.
  const bool sobra = p.a - std::min(vaos * p.p, p.a) > 1e-9 * p.a;
  const std::size_t numPorticos = static_cast<std::size_t>(vaos) + 1 + (sobra ? 1 : 0);
  // The cap at a puts the extra frame on the far gable: i = 9 with p = 6 gives 54, cut to 50.
  const auto posicao = [&](std::size_t i) { return std::min(static_cast<double>(i) * p.p, p.a); };
  const double meio = p.a / 2;
  // a1 is capped at half the length so the limits never decrease. When a1 reaches a / 2 the middle
  // zone has no length, and the three overlaps still add up to the strip.
  const std::array<double, MaxZonasFaixa + 1> limites = {0, std::min(p.a1, meio), meio, p.a};

  int numCasos = 0;
  const std::array<CasoDaRegra, MaxCasosPortico> casos = CasosDaRegra(p, numCasos);
  porticos.resize(numPorticos);
  for (std::size_t i = 0; i < numPorticos; ++i) {
    LinhaPortico& linha = porticos[i];
    const double x = posicao(i);
    // Strips meet halfway between frames and the gable frames have no outer half, so the widths
    // add up to a. With a = 50 and p = 6, the frame at 48 carries 45 to 49 and the last one 49 to
    // 50.
    const double inicio = i == 0 ? x : (posicao(i - 1) + x) / 2;
    const double fim = i + 1 == numPorticos ? x : (x + posicao(i + 1)) / 2;
    linha.x = x;
    linha.largura = fim - inicio;
    linha.numCasos = numCasos;
    // The length of the strip in each zone along the ridge, from gable C
    // (0°) and from gable D (180°); the same for every member.
    auto& comprimentos = linha.comprimentos;
    for (int z = 0; z < MaxZonasFaixa; ++z) {
      const double de = limites[static_cast<std::size_t>(z)];
      const double ate = limites[static_cast<std::size_t>(z + 1)];
      comprimentos[0][static_cast<std::size_t>(z)] = Sobreposicao(inicio, fim, de, ate);
      // Seen from gable D the strip is mirrored, its ends trading places: with a = 30, the strip 0
      // to 2.5 becomes 27.5 to 30 and falls in the last zone.
      comprimentos[1][static_cast<std::size_t>(z)] = Sobreposicao(p.a - fim, p.a - inicio, de, ate);
    }
    for (int c = 0; c < numCasos; ++c) {
      const CasoDaRegra& regra = casos[static_cast<std::size_t>(c)];
      CasoPortico& caso = linha.casos[static_cast<std::size_t>(c)];
      caso.direcao = regra.direcao;
      caso.cpi = regra.cpi;
      caso.cpiDaPagina = regra.cpiDaPagina;
      const bool aoLongo = AoLongoDaCumeeira(regra.direcao);
      const double q = aoLongo ? p.qVento0 : p.q;
      for (int e = 0; e < NumElementos; ++e) {
        double soma = 0;
        if (aoLongo) {
          const auto& comprimento = comprimentos[regra.direcao == Direcao0 ? 0 : 1];
          for (int z = 0; z < MaxZonasFaixa; ++z)
            soma +=
                (p.*kZonasVento0[static_cast<std::size_t>(e)][static_cast<std::size_t>(z)].cpe - regra.cpi) *
                comprimento[static_cast<std::size_t>(z)];
        } else {
          const int origem = regra.direcao == Direcao90 ? e : kEspelho270[static_cast<std::size_t>(e)];
          // Across the ridge one coefficient covers the whole strip, so its full width stands in
          // for the sum over zones.
          soma = (p.*kZonasVento90[static_cast<std::size_t>(origem)].cpe - regra.cpi) * linha.largura;
        }
        // The sign comes from Cpe - Cpi, positive being pressure. With q = 0.5, Cpe = -0.8, Cpi =
        // 0.2 and a 5 m strip, the sum is -5 and the load -2.5.
        caso.cargas[static_cast<std::size_t>(e)] = verificacao::Finito(q * soma);
      }
    }
  }
  return porticos;
}

// Zones the strip does not touch are skipped and the others packed to the front, so a position in
// the result is not a zone number; read only the first `quantas`. `membro` indexes the tables
// unchecked and must lie within 0 to NumElementos - 1.
ZonasDoMembro ZonasDe(const LinhaPortico& linha, const CasoPortico& caso, int membro) {
  ZonasDoMembro zonas;
  const std::size_t e = static_cast<std::size_t>(membro);
  if (AoLongoDaCumeeira(caso.direcao)) {
    const auto& comprimento = linha.comprimentos[caso.direcao == Direcao0 ? 0 : 1];
    for (std::size_t z = 0; z < MaxZonasFaixa; ++z)
      if (comprimento[z] > 0)
        zonas.zonas[static_cast<std::size_t>(zonas.quantas++)] = {kZonasVento0[e][z].zona, comprimento[z]};
  } else if (linha.largura > 0) {
    // Must choose the same row as CalculaPorticos, or the zone named would not be the one whose
    // coefficient formed the load.
    const int origem = caso.direcao == Direcao90 ? membro : kEspelho270[e];
    zonas.zonas[0] = {kZonasVento90[static_cast<std::size_t>(origem)].zona, linha.largura};
    zonas.quantas = 1;
  }
  return zonas;
}

Envoltoria CalculaEnvoltoria(const std::vector<LinhaPortico>& porticos) {
  Envoltoria envoltoria{};
  for (std::size_t i = 0; i < porticos.size(); ++i) {
    const LinhaPortico& linha = porticos[i];
    for (int c = 0; c < linha.numCasos; ++c) {
      for (int e = 0; e < NumElementos; ++e) {
        ExtremoMembro& m = envoltoria[static_cast<std::size_t>(e)];
        const double carga = linha.casos[static_cast<std::size_t>(c)].cargas[static_cast<std::size_t>(e)];
        // The first frame and case reaching the extreme keep it.
        if (carga > 0 && carga > m.pressaoMax) {
          m.pressaoMax = carga;
          // The frame is stored from 1 so that 0 can mean none, while the case stays an index from
          // 0. A case of 0 therefore means something only when the frame is not 0.
          m.porticoPressao = static_cast<int>(i) + 1;
          m.casoPressao = c;
        }
        if (carga < 0 && carga < m.succaoMax) {
          m.succaoMax = carga;
          m.porticoSuccao = static_cast<int>(i) + 1;
          m.casoSuccao = c;
        }
      }
    }
  }
  return envoltoria;
}

namespace {

// Cases are matched by position without comparing direction or Cpi, which relies on both frames
// sharing one case list.
bool MesmasCargas(const LinhaPortico& a, const LinhaPortico& b) {
  if (a.numCasos != b.numCasos) return false;
  for (std::size_t c = 0; c < static_cast<std::size_t>(a.numCasos); ++c)
    for (std::size_t e = 0; e < NumElementos; ++e)
      if (std::fabs(a.casos[c].cargas[e] - b.casos[c].cargas[e]) > ToleranciaCargas) return false;
  return true;
}

double MaiorCarga(const CasoPortico& caso) {
  double maior = 0;
  for (double carga : caso.cargas) maior = std::max(maior, std::fabs(carga));
  return maior;
}

}  // namespace

// Each frame is compared with the first of its run, not with its neighbour, so small differences
// cannot add up along a run. Runs are inclusive and leave no frame out: if only frames 1 to 3
// match, five frames give {0, 0}, {1, 3}, {4, 4}.
std::vector<GrupoPorticos> AgrupaPorticos(const std::vector<LinhaPortico>& porticos) {
  std::vector<GrupoPorticos> grupos;
  for (std::size_t i = 0; i < porticos.size();) {
    std::size_t fim = i;
    while (fim + 1 < porticos.size() && MesmasCargas(porticos[i], porticos[fim + 1])) ++fim;
    grupos.push_back({static_cast<int>(i), static_cast<int>(fim)});
    i = fim + 1;
  }
  return grupos;
}

// The number of cases is taken from the first frame, and the others must have as many.
std::vector<int> PorticosGovernantes(const std::vector<LinhaPortico>& porticos) {
  if (porticos.empty()) return {};
  std::vector<int> governantes(static_cast<std::size_t>(porticos.front().numCasos), 0);
  for (std::size_t c = 0; c < governantes.size(); ++c) {
    double maior = MaiorCarga(porticos.front().casos[c]);
    // A later frame takes over only with a load larger beyond the
    // tolerance: equal loads keep the frame nearest gable C.
    for (std::size_t i = 1; i < porticos.size(); ++i) {
      const double carga = MaiorCarga(porticos[i].casos[c]);
      if (carga > maior + ToleranciaCargas) {
        maior = carga;
        governantes[c] = static_cast<int>(i);
      }
    }
  }
  return governantes;
}

std::string NomeDoCasoPortico(const CasoPortico& caso, char separador) {
  const std::string cpi = caso.cpiDaPagina == 0 ? "Cpi" : "Cpi" + std::to_string(caso.cpiDaPagina);
  return "Vento " + std::string(NomeDirecao(caso.direcao)) + ", " + cpi + " = " +
         Formata(caso.cpi, Grandeza::Coeficiente, separador);
}

// `indice` counts from 0 and the name from 1. An index outside the vector, negative ones included,
// makes at() throw std::out_of_range.
std::string NomeDoPortico(const std::vector<LinhaPortico>& porticos, int indice, char separador) {
  return "pórtico " + std::to_string(indice + 1) +
         " (x = " + Formata(porticos.at(static_cast<std::size_t>(indice)).x, Grandeza::Medida, separador) + " m)";
}

}  // namespace sopralis
