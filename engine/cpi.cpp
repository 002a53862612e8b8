#include "engine/cpi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/balanco_aberturas.h"
#include "engine/verificacao.h"

namespace sopralis {

namespace {

struct TotaisFaces {
  double A, B, C, D;
};

TotaisFaces Totais(const Projeto& p) {
  const auto total = [&p](char parede) {
    double soma = 0;
    for (const ZonaAbertura& z : ZonasAbertura)
      if (z.parede == parede) soma += p.*z.fixa;
    return verificacao::Finito(soma);
  };
  return {total('A'), total('B'), total('C'), total('D')};
}

bool ParedeComAberturaFixa(const Projeto& p, char parede) {
  for (const ZonaAbertura& z : ZonasAbertura)
    if (z.parede == parede && p.*z.fixa > 0) return true;
  return false;
}

// Rule 3: the dominant face of a pair (the second only when strictly
// larger) over the openings of the three other faces. With every fixed
// opening on the dominant face the ratio grows without bound: the table's
// last value.
template <typename Tabela>
RazaoBarlavento PelaRazao(char nome1, double face1, char nome2, double face2, double outras, Tabela tabela,
                          double fimDaTabela) {
  const bool segunda = face2 > face1;
  RazaoBarlavento r;
  r.face = segunda ? nome2 : nome1;
  r.dominante = segunda ? face2 : face1;
  r.divisor = (segunda ? face1 : face2) + outras;
  if (!(r.divisor > 0)) {
    r.r = std::numeric_limits<double>::infinity();
    r.cpi = fimDaTabela;
    return r;
  }
  r.r = r.dominante / r.divisor;
  r.cpi = tabela(r.r);
  return r;
}

struct Ponto {
  double r;
  double cpi;
};

// Straight line between the table points; the division by the width of each
// interval is done as a multiplication by its inverse.
template <std::size_t N>
double InterpolaPontos(const std::array<Ponto, N>& pontos, const std::array<double, N - 1>& inversos,
                       double r) {
  if (std::isnan(r)) throw ErroOperacaoInvalida();
  if (r <= pontos.front().r) return pontos.front().cpi;
  if (r >= pontos.back().r) return pontos.back().cpi;
  for (std::size_t i = 0; i + 1 < N; ++i) {
    const Ponto& p0 = pontos[i];
    const Ponto& p1 = pontos[i + 1];
    if (r == p0.r) return p0.cpi;
    if (r < p1.r) return ((r - p0.r) * p1.cpi - (r - p1.r) * p0.cpi) * inversos[i];
  }
  return pontos.back().cpi;
}

// NBR 6123, 6.2.5 c): dominant opening on the windward face, by the ratio of
// its area to that of all other openings.
constexpr std::array<Ponto, 5> TabelaBarlavento = {{{1, +0.1}, {1.5, +0.3}, {2, +0.5}, {3, +0.6}, {6, +0.8}}};
constexpr std::array<double, 4> InversosBarlavento = {2, 2, 1, 1.0 / 3};

// Dominant opening in a zone of high external suction.
constexpr std::array<Ponto, 6> TabelaSuccao = {
    {{0.25, -0.4}, {0.5, -0.5}, {0.75, -0.6}, {1, -0.7}, {1.5, -0.8}, {3, -0.9}}};
constexpr std::array<double, 5> InversosSuccao = {4, 4, 4, 2, 2.0 / 3};

// Rule 8's groups, each the zones it sums, by number along the walls.
struct GrupoDeZonas {
  std::string_view nome;
  SelecaoZonas zonas;
  double Projeto::*cpe;
};

// At 0° the zones of wall B take the coefficients of the matching zones of
// wall A; at 90° D1 and D2 take those of C1 and C2.
constexpr std::array<GrupoDeZonas, 5> GruposVento0 = {{{"A1 + B1", {"AB", "1"}, &Projeto::CpeA1_0},
                                                       {"A2 + B2", {"AB", "2"}, &Projeto::CpeA2_0},
                                                       {"A3 + B3", {"AB", "3"}, &Projeto::CpeA3_0},
                                                       {"C", {"C", "12"}, &Projeto::CpeC_0},
                                                       {"D", {"D", "12"}, &Projeto::CpeD_0}}};
constexpr std::array<GrupoDeZonas, 4> GruposVento90 = {{{"A", {"A", "123"}, &Projeto::CpeA_90},
                                                        {"B", {"B", "123"}, &Projeto::CpeB_90},
                                                        {"C1 + D1", {"CD", "1"}, &Projeto::CpeC1_90},
                                                        {"C2 + D2", {"CD", "2"}, &Projeto::CpeC2_90}}};

bool TemAberturaFixa(const Projeto& p) {
  const TotaisFaces t = Totais(p);
  return t.A + t.B + t.C + t.D > 0;
}

void ExigeRegra(const Projeto& p, int regra) {
  const std::string motivo = MotivoCpiIndisponivel(p, regra);
  if (!motivo.empty()) throw ErroRegraCpi(motivo);
}

}  // namespace

ParCpi CpiConstante(int regra) {
  switch (regra) {
    case 1:
      return {+0.2, -0.3};
    case 2:
      return {-0.3, 0.0};
    case 7:
      return {-0.2, 0.0};
    default:
      throw std::invalid_argument("CpiConstante: a regra não é 1, 2 ou 7");
  }
}

double CalculaCpiBarlavento(double r) { return InterpolaPontos(TabelaBarlavento, InversosBarlavento, r); }

namespace {

template <std::size_t N>
IntervaloCpi Intervalo(const std::array<Ponto, N>& pontos, double r) {
  const auto um = [](const Ponto& p) { return IntervaloCpi{p.r, p.cpi, p.r, p.cpi}; };
  if (!(r > pontos.front().r)) return um(pontos.front());
  for (std::size_t i = 0; i + 1 < N; ++i) {
    if (r == pontos[i].r) return um(pontos[i]);
    if (r < pontos[i + 1].r) return {pontos[i].r, pontos[i].cpi, pontos[i + 1].r, pontos[i + 1].cpi};
  }
  return um(pontos.back());
}

}  // namespace

IntervaloCpi IntervaloBarlavento(double r) { return Intervalo(TabelaBarlavento, r); }
IntervaloCpi IntervaloSuccao(double r) { return Intervalo(TabelaSuccao, r); }

double CalculaCpiSuccao(double r) { return InterpolaPontos(TabelaSuccao, InversosSuccao, r); }

RazoesBarlavento RazoesRegraBarlavento(const Projeto& p) {
  ExigeRegra(p, 3);
  const TotaisFaces t = Totais(p);
  const double fim = TabelaBarlavento.back().cpi;
  return {PelaRazao('A', t.A, 'B', t.B, t.C + t.D, CalculaCpiBarlavento, fim),
          PelaRazao('C', t.C, 'D', t.D, t.A + t.B, CalculaCpiBarlavento, fim)};
}

ParCpi CpiRegraBarlavento(const Projeto& p) {
  const RazoesBarlavento r = RazoesRegraBarlavento(p);
  return {r.cpi1.cpi, r.cpi2.cpi};
}

// The building is symmetric: whichever face of a pair holds the opening, it
// is leeward when the wind blows on the other one, B at 90° and D at 0°.
ParCpi CpiRegraSotavento(const Projeto& p) {
  ExigeRegra(p, 4);
  return {p.CpeB_90, p.CpeD_0};
}

ZonasSemSuccao ZonasRegraSemSuccao(const Projeto& p) {
  ExigeRegra(p, 5);
  // The zone of the largest fixed opening on the walls along the wind. The
  // first of equal largest areas wins: a later zone replaces the kept one
  // only when strictly larger.
  const auto maior = [&p](std::string_view paredes) {
    const ZonaAbertura* escolhida = nullptr;
    for (const ZonaAbertura& z : ZonasAbertura) {
      if (paredes.find(z.parede) == std::string_view::npos) continue;
      if (escolhida == nullptr || p.*z.fixa > p.*escolhida->fixa) escolhida = &z;
    }
    return escolhida;
  };
  // Walls A and B lie along the wind at 0°, C and D along the wind at 90°.
  return {maior("AB"), maior("CD")};
}

ParCpi CpiRegraSemSuccao(const Projeto& p) {
  const ZonasSemSuccao z = ZonasRegraSemSuccao(p);
  return {p.*z.vento0->cpeParalelo, p.*z.vento90->cpeParalelo};
}

namespace {

// The zone of high external suction of one wind (NBR 6123, 6.2.5 c)): its
// windward face, the zones of the two parallel faces that hold it (indices
// into ZonasAbertura) and the part of each it covers.
struct FaixaSuccao {
  Direcao vento;
  char barlavento;
  std::array<std::size_t, 2> zonas;
  std::array<const char*, 2> nomes;
  std::string_view faces;  // those under suction
};

constexpr std::array<FaixaSuccao, NumDirecoes> FaixasSuccao = {{
    {Direcao0, 'C', {0, 3}, {"A1", "B1"}, "A, B e D"},
    {Direcao90, 'A', {6, 8}, {"C1", "D1"}, "B, C e D"},
    {Direcao180, 'D', {2, 5}, {"A3·a1/(a/2)", "B3·a1/(a/2)"}, "A, B e C"},
    {Direcao270, 'B', {7, 9}, {"C2·b1/(b − b1)", "D2·b1/(b − b1)"}, "A, C e D"},
}};

// The part of its zone the strip covers: the whole of A1/B1 and C1/D1; of
// A3/B3 the length a1 out of a/2, of C2/D2 the width b1 out of b − b1,
// never more than the zone.
double ParteDaZona(const Projeto& p, Direcao vento) {
  if (vento == Direcao180) return std::min(1.0, verificacao::Divide(p.a1, p.a / 2));
  if (vento == Direcao270) return std::min(1.0, verificacao::Divide(p.b1, p.b - p.b1));
  return 1;
}

// The ratio of 6.2.5 c) for a zone of high suction: `parte` of the zone
// over every opening off the windward face but that part; summed zone by
// zone, so that a zone holding every such opening leaves exactly 0.
double RazaoDeSuccao(const AreasZonas& areas, char barlavento, std::size_t zona, double parte,
                     double& numerador, double& divisor) {
  numerador = areas[zona] * parte;
  long double soma = 0;
  for (std::size_t i = 0; i < ZonasAbertura.size(); ++i) {
    if (ZonasAbertura[i].parede == barlavento) continue;
    soma += i == zona ? areas[i] * (1 - parte) : areas[i];
  }
  divisor = verificacao::Finito(static_cast<double>(soma));
  if (divisor > 0) return numerador / divisor;
  return numerador > 0 ? std::numeric_limits<double>::infinity() : 0;
}

RazaoSuccao RazaoDaFaixa(const Projeto& p, const FaixaSuccao& faixa, const AreasZonas& areas) {
  RazaoSuccao r;
  r.vento = faixa.vento;
  r.faces = faixa.faces;
  const double a0 = areas[faixa.zonas[0]];
  const double a1 = areas[faixa.zonas[1]];
  // No split is asked where the zones have no opening.
  const double parte = a0 > 0 || a1 > 0 ? ParteDaZona(p, faixa.vento) : 1;
  const std::size_t escolhida = a1 * parte > a0 * parte ? 1 : 0;
  r.zona = faixa.nomes[escolhida];
  r.r = RazaoDeSuccao(areas, faixa.barlavento, faixa.zonas[escolhida], parte, r.numerador, r.divisor);
  r.cpi = CalculaCpiSuccao(r.r);
  return r;
}

// A face's openings over all the others'.
double RazaoDaFace(const AreasZonas& areas, char face) {
  long double daFace = 0;
  long double outras = 0;
  for (std::size_t i = 0; i < ZonasAbertura.size(); ++i)
    (ZonasAbertura[i].parede == face ? daFace : outras) += areas[i];
  if (outras > 0) return static_cast<double>(daFace / outras);
  return daFace > 0 ? std::numeric_limits<double>::infinity() : 0;
}

// One part of a face parallel to the wind: the openings in it and its Cpe.
struct Parte {
  double area;
  double cpe;
};

}  // namespace

RazoesSuccao RazoesRegraSuccao(const Projeto& p) {
  ExigeRegra(p, 6);
  const auto maior = [&p](const FaixaSuccao& primeira, const FaixaSuccao& segunda) {
    const AreasZonas areas = AreasDasZonas(p, false);
    RazaoSuccao r1 = RazaoDaFaixa(p, primeira, areas);
    RazaoSuccao r2 = RazaoDaFaixa(p, segunda, areas);
    return r2.r > r1.r ? r2 : r1;
  };
  return {maior(FaixasSuccao[Direcao0], FaixasSuccao[Direcao180]),
          maior(FaixasSuccao[Direcao90], FaixasSuccao[Direcao270])};
}

ParCpi CpiRegraSuccao(const Projeto& p) {
  const RazoesSuccao r = RazoesRegraSuccao(p);
  return {r.cpi1.cpi, r.cpi2.cpi};
}

FaceDominante CpiDaFaceDominante(const Projeto& p, Direcao vento, const AreasZonas& areas) {
  const FaixaSuccao& faixa = FaixasSuccao[static_cast<std::size_t>(vento)];
  const bool aoLongo = vento == Direcao0 || vento == Direcao180;
  // Windward, leeward, then the two faces along the wind.
  const char barlavento = faixa.barlavento;
  const char sotavento = vento == Direcao0 ? 'D' : vento == Direcao180 ? 'C' : vento == Direcao90 ? 'B' : 'A';
  const std::string_view paralelas = aoLongo ? "AB" : "CD";
  FaceDominante d;
  for (const char face : {barlavento, sotavento, paralelas[0], paralelas[1]}) {
    const double r = RazaoDaFace(areas, face);
    if (r >= 1) {
      d.dominante = true;
      d.face = face;
      d.r = r;
      break;
    }
  }
  if (!d.dominante) return d;
  if (d.face == barlavento) {
    d.posicao = "barlavento";
    d.cpi = CalculaCpiBarlavento(d.r);
    return d;
  }
  if (d.face == sotavento) {
    // The building is symmetric: the leeward face takes the coefficient of
    // D at 0° and of B at 90°, whichever wall it is.
    d.posicao = "sotavento";
    d.cpi = aoLongo ? p.CpeD_0 : p.CpeB_90;
    return d;
  }
  d.posicao = "paralela ao vento";
  // The parts of the face from the windward edge, the first the zone of
  // high suction, with the Cpe each takes in this direction.
  const std::size_t zona = faixa.zonas[d.face == paralelas[0] ? 0 : 1];
  const auto area = [&](std::size_t i) { return areas[i]; };
  const auto cpe = [&](std::size_t i) { return p.*ZonasAbertura[i].cpeParalelo; };
  const double parte = ParteDaZona(p, vento);
  std::array<Parte, 3> partes{};
  std::size_t n = 0;
  switch (vento) {
    case Direcao0:
    case Direcao90:
      // A1, A2, A3 (or B.., C1, C2, D..) in their own order.
      for (std::size_t i = zona; i < ZonasAbertura.size() && ZonasAbertura[i].parede == d.face; ++i)
        partes[n++] = {area(i), cpe(i)};
      break;
    case Direcao180:
      // From gable D: a1 of zone 3, the rest of zone 3, zones 1 and 2.
      partes[n++] = {area(zona) * parte, cpe(zona - 2)};
      partes[n++] = {area(zona) * (1 - parte), cpe(zona - 1)};
      partes[n++] = {area(zona - 2) + area(zona - 1), cpe(zona)};
      break;
    case Direcao270:
      // From wall B: b1 of zone 2, then zone 1 and the rest of zone 2.
      partes[n++] = {area(zona) * parte, cpe(zona - 1)};
      partes[n++] = {area(zona - 1) + area(zona) * (1 - parte), cpe(zona)};
      break;
  }
  std::size_t maior = 0;
  for (std::size_t i = 1; i < n; ++i)
    if (partes[i].area > partes[maior].area) maior = i;
  if (maior == 0) {
    double numerador = 0;
    double divisor = 0;
    d.cpi = CalculaCpiSuccao(RazaoDeSuccao(areas, barlavento, zona, parte, numerador, divisor));
  } else {
    d.cpi = partes[maior].cpe;
  }
  return d;
}

bool PrecondicaoBalanco(const Projeto& p) {
  for (const char parede : Paredes)
    if (!ParedeComAberturaFixa(p, parede)) return false;
  return true;
}

AreasZonas AreasDasZonas(const Projeto& p, bool incluiMoveis) {
  AreasZonas areas{};
  for (std::size_t i = 0; i < ZonasAbertura.size(); ++i) {
    const ZonaAbertura& z = ZonasAbertura[i];
    areas[i] = incluiMoveis ? verificacao::Finito(p.*z.fixa + p.*z.movel) : p.*z.fixa;
  }
  return areas;
}

long double SomaZonas(const AreasZonas& areas, SelecaoZonas zonas) {
  long double soma = 0;
  for (const char numero : zonas.numeros) {
    for (std::size_t i = 0; i < ZonasAbertura.size(); ++i) {
      const ZonaAbertura& z = ZonasAbertura[i];
      // The zone's name is its wall and its number along it.
      if (z.zona[1] == numero && zonas.paredes.find(z.parede) != std::string_view::npos) soma += areas[i];
    }
  }
  return soma;
}

GruposDirecao GruposDoBalanco(const Projeto& p, Direcao vento, const AreasZonas& areas) {
  GruposDirecao g;
  const auto forma = [&](const auto& grupos) {
    for (const GrupoDeZonas& grupo : grupos)
      g.Adiciona(grupo.nome, SomaZonas(areas, grupo.zonas), p.*grupo.cpe);
  };
  if (vento == Direcao0)
    forma(GruposVento0);
  else
    forma(GruposVento90);
  return g;
}

ResultadoBalanco IteraBalanco(const Projeto& p, Direcao vento) {
  return ResolveBalanco(GruposDoBalanco(p, vento, AreasDasZonas(p, false)).grupos, OpcoesBalanco{});
}

double CalculaCpiBalanco(const Projeto& p, Direcao vento) {
  ExigeRegra(p, 8);
  return IteraBalanco(p, vento).x;
}

ParCpi CalculaParBalanco(const Projeto& p, const AoFormarCpi& formado) {
  ExigeRegra(p, 8);
  ParCpi par;
  for (const Direcao vento : {Direcao90, Direcao0}) {
    const double cpi = IteraBalanco(p, vento).x;
    (vento == Direcao90 ? par.cpi2 : par.cpi1) = cpi;
    if (formado) formado(vento, cpi);
  }
  return par;
}

std::string MotivoCpiIndisponivel(const Projeto& p, int regra) {
  const bool algumaFixa = TemAberturaFixa(p);
  const char* const semFixas = "Sem aberturas fixas valem as regras 1, 2 e 7.";
  const std::string moveis = "As aberturas móveis não entram nas regras 1 a 8.\r";
  if (regra >= 3 && regra <= 6 && !algumaFixa) {
    return "A regra " + std::to_string(regra) +
           " do Cpi pede uma abertura dominante, e não há abertura fixa em nenhuma parede.\r" + moveis +
           semFixas;
  }
  if (regra == 8 && !PrecondicaoBalanco(p)) {
    std::vector<char> faltam;
    for (const char parede : Paredes)
      if (!ParedeComAberturaFixa(p, parede)) faltam.push_back(parede);
    std::string paredes = faltam.size() == 1 ? "na parede " : "nas paredes ";
    for (std::size_t i = 0; i < faltam.size(); ++i) {
      if (i > 0) paredes += i + 1 == faltam.size() ? " e " : ", ";
      paredes += faltam[i];
    }
    return "A regra 8 do Cpi (balanço das aberturas) pede ao menos uma abertura fixa em cada parede; não há "
           "abertura fixa " +
           paredes + ".\r" + moveis + (algumaFixa ? "Valem as regras 1 a 7." : semFixas);
  }
  if (regra == 9) {
    const bool moveis = TemAberturaMovel(p);
    if (algumaFixa || (p.CpiIncluiMoveis && moveis)) return {};
    std::string motivo =
        "A regra 9 do Cpi (balanço das aberturas em cada direção do vento) pede ao menos uma abertura, e não "
        "há ";
    motivo += p.CpiIncluiMoveis ? "nenhuma abertura informada." : "abertura fixa informada.";
    if (!p.CpiIncluiMoveis && moveis) {
      motivo +=
          "\rAs aberturas móveis só entram nela com \"Incluir as aberturas móveis (consideradas abertas)\" "
          "marcado.";
    }
    return motivo + "\rUma edificação sem aberturas é a da regra 7 (efetivamente estanque).";
  }
  return {};
}

ParCpi CalculaCpi(const Projeto& p, int regra) {
  switch (regra) {
    case 1:
    case 2:
    case 7:
      return CpiConstante(regra);
    case 3:
      return CpiRegraBarlavento(p);
    case 4:
      return CpiRegraSotavento(p);
    case 5:
      return CpiRegraSemSuccao(p);
    case 6:
      return CpiRegraSuccao(p);
    case 8:
      return CalculaParBalanco(p);
    default:
      throw std::invalid_argument("CalculaCpi: regra fora de 1..8 (a regra 9 é DefineCpi)");
  }
}

}  // namespace sopralis
