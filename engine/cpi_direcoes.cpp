/*
 * Solves one internal pressure coefficient per wind direction and stores the chosen rule's values
 * in the project, then warns when other assumptions would load the frames more. Opening areas are
 * gathered into groups by direction, the flow balance turns the groups into four values, and these
 * are spread over the load cases by each case's wind. The check recalculates the frames with such
 * alternative values and compares the envelopes of roof and walls with those of the project as it
 * stands. It reads the rule number and the values per case from the project, so DefineCpi must
 * have run for that same rule first.
 */
#include "engine/cpi_direcoes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/casos.h"
#include "engine/cpi.h"
#include "engine/digitos.h"
#include "engine/erros.h"
#include "engine/esforcos.h"
#include "engine/formata_fixo.h"
#include "engine/porticos.h"
#include "engine/verificacao.h"
#include "engine/zonas_abertura.h"

namespace sopralis {

namespace {

// Rule 9 accepts walls without openings, so groups of zero area do reach the solver, which rule 8
// rules out beforehand by its precondition.
constexpr OpcoesBalanco kOpcoesRegra9{.omiteGruposVazios = true, .termoNuloNoCoeficiente = true};

bool TemArea(const GruposBalanco& g) {
  for (std::size_t i = 0; i < g.n; ++i) {
    if (g.grupos[i].area > 0) return true;
  }
  return false;
}

// The value starts at 0 and is replaced only by a strictly larger one, so at 0 the direction is
// just the default and means nothing.
struct Extremo {
  double valor = 0;  // kN/m, >= 0
  Direcao direcao = Direcao0;
};

// Suction is kept as a positive magnitude, so both extremes can go through the same comparison.
struct Extremos {
  Extremo pressao, succao;
};

// The largest pressure and suction on members `primeiro` and `primeiro + 1`
// over every frame line and case (CalculaEnvoltoria), with the wind that
// gives them.
Extremos ExtremosDoPar(const std::vector<LinhaPortico>& porticos, int primeiro) {
  const Envoltoria envoltoria = CalculaEnvoltoria(porticos);
  // The envelope numbers frame lines from 1 and cases from 0, hence the single subtraction.
  const auto direcao = [&](int portico, int caso) {
    return porticos[static_cast<std::size_t>(portico - 1)].casos[static_cast<std::size_t>(caso)].direcao;
  };
  Extremos e;
  for (int m = primeiro; m < primeiro + 2; ++m) {
    const ExtremoMembro& x = envoltoria[static_cast<std::size_t>(m)];
    if (x.pressaoMax > e.pressao.valor) e.pressao = {x.pressaoMax, direcao(x.porticoPressao, x.casoPressao)};
    // Suction comes out of the envelope as a negative number: -3.2 is stored as 3.2, while a
    // positive one never passes the test.
    if (-x.succaoMax > e.succao.valor) e.succao = {-x.succaoMax, direcao(x.porticoSuccao, x.casoSuccao)};
  }
  return e;
}

// The frame lines with each case's Cpi by the direction of its wind, the
// cases of rule 9 (CasosDaRegra9).
std::vector<LinhaPortico> PorticosPorDirecao(const Projeto& p, const std::array<double, NumCasos>& cpi) {
  // A copy takes the trial coefficients, leaving the caller's project on its chosen rule. The
  // values need not come from a balance: the dominant-face check passes its own.
  Projeto q = p;
  q.OpcaoCpi = 9;
  q.CpiCaso = cpi;
  return CalculaPorticos(q);
}

// Both margins must be exceeded. With a chosen load of 0 the relative margin vanishes and the
// absolute one alone decides, so tiny differences on small loads raise no warning.
bool Excede(double regra9, double escolhida) {
  const double diferenca = regra9 - escolhida;
  return diferenca > MargemRelativaVerificacao * escolhida && diferenca > MargemAbsolutaVerificacao;
}

}  // namespace

std::string_view NomeDirecao(int direcao) {
  static constexpr std::array<std::string_view, NumDirecoes> nomes = {"0°", "90°", "180°", "270°"};
  // at() throws std::out_of_range outside 0..3; a negative number becomes a huge index and throws
  // too.
  return nomes.at(static_cast<std::size_t>(direcao));
}

bool TemAberturaMovel(const Projeto& p) {
  for (const ZonaAbertura& z : ZonasAbertura)
    if (p.*z.movel > 0) return true;
  return false;
}

// Directions 180° and 270° reuse the coefficients tabulated for 0° and 90° with the building
// turned round: at 180° gable D is windward and takes C's value. Each zone must enter with its
// whole area, because CalculaCpiDirecoes reads a direction without area as a building without
// openings.
GruposDirecao GruposDaDirecao(const Projeto& p, int direcao, bool incluiMoveis) {
  const AreasZonas z = AreasDasZonas(p, incluiMoveis);
  GruposDirecao g;
  switch (direcao) {
    case Direcao0:
      return GruposDoBalanco(p, Direcao0, z);
    case Direcao180: {
      const double meio = p.a / 2;
      const long double distante = SomaZonas(z, {"AB", "3"});
      g.Adiciona("A1 + B1 + A2 + B2", SomaZonas(z, {"AB", "12"}), p.CpeA3_0);
      // The strip next to the windward edge now lies inside A3 and B3, so their area is split by
      // length. With a = 20, a1 = 4 and a2 = 6, 15 m² gives 6 m² here and 9 m² to the next group;
      // the shares add up to 1 only when a1 + a2 = a/2.
      g.Adiciona("(A3 + B3)·a1/(a/2)", distante * verificacao::Divide(p.a1, meio), p.CpeA1_0);
      g.Adiciona("(A3 + B3)·a2/(a/2)", distante * verificacao::Divide(p.a2, meio), p.CpeA2_0);
      g.Adiciona("D", SomaZonas(z, {"D", "12"}), p.CpeC_0);
      g.Adiciona("C", SomaZonas(z, {"C", "12"}), p.CpeD_0);
      break;
    }
    case Direcao90:
      return GruposDoBalanco(p, Direcao90, z);
    case Direcao270: {
      const double largura2 = p.b - p.b1;  // zone C2, next to B
      const long double zona2 = SomaZonas(z, {"CD", "2"});
      g.Adiciona("B", SomaZonas(z, {"B", "123"}), p.CpeA_90);
      g.Adiciona("A", SomaZonas(z, {"A", "123"}), p.CpeB_90);
      // The two shares of C2 + D2 add up to 1: with b = 10 and b1 = 4 they are 4/6 here and 2/6 in
      // the next group.
      g.Adiciona("(C2 + D2)·b1/(b − b1)", zona2 * verificacao::Divide(p.b1, largura2), p.CpeC1_90);
      g.Adiciona("C1 + D1 + (C2 + D2)·(b − 2·b1)/(b − b1)",
                 SomaZonas(z, {"CD", "1"}) + zona2 * verificacao::Divide(p.b - 2 * p.b1, largura2),
                 p.CpeC2_90);
      break;
    }
    default:
      throw std::invalid_argument("GruposDaDirecao: direção fora de 0..3");
  }
  return g;
}

// All groups are built before any balance is solved. Without openings the return comes at 0°,
// before the splits of 180° and 270° are asked for, and `formado` stays false; callers must test
// it before reading the values.
CpiDirecoes CalculaCpiDirecoes(const Projeto& p, bool incluiMoveis) {
  CpiDirecoes r;
  std::array<GruposBalanco, NumDirecoes> grupos;
  for (int d = 0; d < NumDirecoes; ++d) {
    grupos[static_cast<std::size_t>(d)] = GruposDaDirecao(p, d, incluiMoveis).grupos;
    // Every direction's groups hold every zone: one without area means no
    // opening at all.
    if (!TemArea(grupos[static_cast<std::size_t>(d)])) return r;
  }
  for (int d = 0; d < NumDirecoes; ++d) {
    r.cpi[static_cast<std::size_t>(d)] = ResolveBalanco(grupos[static_cast<std::size_t>(d)], kOpcoesRegra9).x;
  }
  r.formado = true;
  return r;
}

std::array<double, NumCasos> CasosDaRegra9(const CpiDirecoes& d) {
  std::array<double, NumCasos> cpi{};
  for (std::size_t caso = 0; caso < cpi.size(); ++caso) cpi[caso] = d.cpi[CasosDoPortico[caso].regra9];
  return cpi;
}

// Everything that can fail is computed before the first assignment, so a throw leaves the project
// as it was. OpcaoCpi is not written here.
void DefineCpi(Projeto& p, int regra) {
  if (regra == 9) {
    const std::string motivo = MotivoCpiIndisponivel(p, 9);
    if (!motivo.empty()) throw ErroRegraCpi(motivo);
    const CpiDirecoes d = CalculaCpiDirecoes(p, p.CpiIncluiMoveis);
    if (!d.formado) throw ErroRegraCpi(MotivoCpiIndisponivel(p, 9));
    // These two hold only the 0° and 90° values; those of 180° and 270° are found only in CpiCaso.
    p.Cpi1 = d.cpi[Direcao0];
    p.Cpi2 = d.cpi[Direcao90];
    p.CpiCaso = CasosDaRegra9(d);
    return;
  }
  const ParCpi par = CalculaCpi(p, regra);
  p.Cpi1 = par.cpi1;
  p.Cpi2 = par.cpi2;
  for (std::size_t caso = 0; caso < p.CpiCaso.size(); ++caso)
    p.CpiCaso[caso] = CasosDoPortico[caso].cpi == 1 ? par.cpi1 : par.cpi2;
}

namespace {

// Under rule 9 with movable openings, the state each balance takes them in.
std::string EstadoDasMoveis(bool moveis, bool abertas) {
  // Without movable openings the open and closed states coincide, so the sentence names neither.
  if (!moveis) return {};
  return abertas ? " com as aberturas móveis abertas" : " com as aberturas móveis fechadas";
}

std::vector<std::string> Verifica(const Projeto& p, char separador) {
  std::vector<std::string> achados;
  const bool moveis = TemAberturaMovel(p);
  const bool regra9 = CasosPorDirecao(p);
  const std::string escolhida = "com a regra escolhida (regra " + std::to_string(p.OpcaoCpi) +
                                (regra9 ? EstadoDasMoveis(moveis, p.CpiIncluiMoveis) : std::string()) +
                                "), no máximo ";
  const std::vector<LinhaPortico> daEscolhida = CalculaPorticos(p);
  const auto N = [&](double v) { return Formata(v, Grandeza::Carga, separador); };
  const auto C = [&](double v) { return Formata(v, Grandeza::Coeficiente, separador); };

  // Each member pair's envelope over every frame line against the chosen
  // rule's; `lado` names the other side, by the wind of its extreme.
  const auto compara = [&](const std::vector<LinhaPortico>& outra, const auto& lado) {
    struct Membro {
      int primeiro;
      const char* sujeito;
    };
    for (const Membro& m :
         {Membro{AguaEsquerda, " a cobertura recebe "}, Membro{ParedeEsquerda, " as paredes recebem "}}) {
      const Extremos eo = ExtremosDoPar(outra, m.primeiro);
      const Extremos ec = ExtremosDoPar(daEscolhida, m.primeiro);
      const auto achado = [&](const Extremo& ro, const Extremo& rc, const char* tipo) {
        // Only a larger load is reported; an alternative that gives less than the chosen rule
        // stays silent.
        if (!Excede(ro.valor, rc.valor)) return;
        achados.push_back("Atenção: " + lado(ro.direcao) + m.sujeito + N(ro.valor) + " kN/m de " + tipo +
                          "; " + escolhida + N(rc.valor) + " kN/m.");
      };
      achado(eo.pressao, ec.pressao, "pressão");
      achado(eo.succao, ec.succao, "sucção");
    }
  };

  const auto comparaRegra9 = [&](const CpiDirecoes& d, bool abertas) {
    if (!d.formado) return;
    const std::string estado = EstadoDasMoveis(moveis, abertas);
    compara(PorticosPorDirecao(p, CasosDaRegra9(d)), [&](Direcao vento) {
      return "com o balanço por direção (regra 9" + estado + ", vento " + std::string(NomeDirecao(vento)) +
             ")";
    });
  };

  // Under rule 9, each direction where one face is dominant against the
  // value of NBR 6123, 6.2.5 c); the other directions keep the chosen Cpi
  // and so add nothing.
  const auto comparaFaceDominante = [&](bool abertas) {
    const AreasZonas areas = AreasDasZonas(p, abertas);
    std::array<FaceDominante, NumDirecoes> faces{};
    // Starting from the chosen values means that only cases whose wind has a dominant face change.
    std::array<double, NumCasos> cpi = p.CpiCaso;
    bool alguma = false;
    for (std::size_t caso = 0; caso < cpi.size(); ++caso) {
      const Direcao vento = CasosDoPortico[caso].regra9;
      faces[static_cast<std::size_t>(vento)] = CpiDaFaceDominante(p, vento, areas);
      if (!faces[static_cast<std::size_t>(vento)].dominante) continue;
      cpi[caso] = faces[static_cast<std::size_t>(vento)].cpi;
      alguma = true;
    }
    if (!alguma) return;
    const std::string estado = EstadoDasMoveis(moveis, abertas);
    compara(PorticosPorDirecao(p, cpi), [&](Direcao vento) {
      // A load above the chosen maximum can only come from a changed case, so the face looked up
      // here is a dominant one.
      const FaceDominante& f = faces[static_cast<std::size_t>(vento)];
      const std::string r = std::isinf(f.r) ? std::string("só ela com aberturas") : "r = " + C(f.r);
      return "pela NBR 6123, 6.2.5 c)" + estado + " (vento " + std::string(NomeDirecao(vento)) + ", face " +
             std::string(1, f.face) + " dominante, " + std::string(f.posicao) + ", " + r +
             ": Cpi = " + C(f.cpi) + ")";
    });
  };

  const CpiDirecoes fixas = CalculaCpiDirecoes(p, false);
  if (!fixas.formado && !moveis) {
    achados.push_back(
        "A verificação do Cpi pelo balanço por direção (regra 9) não foi feita: não há nenhuma abertura "
        "informada.");
    return achados;
  }
  // With movable openings only, the fixed areas form no balance and this call adds nothing; the
  // next one then does the comparison.
  comparaRegra9(fixas, false);
  if (moveis) comparaRegra9(CalculaCpiDirecoes(p, true), true);
  // The dominant-face check replaces single entries of CpiCaso, which is laid out by wind
  // direction only under rule 9.
  if (regra9) {
    comparaFaceDominante(false);
    if (moveis) comparaFaceDominante(true);
  }
  return achados;
}

}  // namespace

// Findings gathered before a failure are dropped and the reason alone is returned. Exceptions
// other than ErroSopralis still reach the caller.
std::vector<std::string> VerificacaoCpi(const Projeto& p, char separador) {
  try {
    return Verifica(p, separador);
  } catch (const ErroSopralis& erro) {
    // Advice, never a failure of the page or the report that shows it.
    std::string texto = erro.what();
    for (char& c : texto)
      if (c == '\r') c = ' ';
    return {"A verificação do Cpi pelo balanço por direção (regra 9) não foi feita: " + texto};
  }
}

}  // namespace sopralis
