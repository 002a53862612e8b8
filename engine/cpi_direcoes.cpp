#include "engine/cpi_direcoes.h"

#include <algorithm>

#include "engine/cpi.h"
#include "engine/erros.h"
#include "engine/esforcos.h"
#include "engine/formata_fixo.h"
#include "engine/verificacao.h"

namespace sopralis {

namespace {

using L = long double;

// The area of each zone entered: fixed, plus movable when asked.
struct Zonas {
  double A1, A2, A3, B1, B2, B3, C1, C2, D1, D2;
};

Zonas AreasDasZonas(const Projeto& p, bool incluiMoveis) {
  if (!incluiMoveis) {
    return {p.abertA1_F, p.abertA2_F, p.abertA3_F, p.abertB1_F, p.abertB2_F,
            p.abertB3_F, p.abertC1_F, p.abertC2_F, p.abertD1_F, p.abertD2_F};
  }
  const auto soma = [](double f, double m) { return verificacao::Finito(f + m); };
  return {soma(p.abertA1_F, p.abertA1_M), soma(p.abertA2_F, p.abertA2_M), soma(p.abertA3_F, p.abertA3_M),
          soma(p.abertB1_F, p.abertB1_M), soma(p.abertB2_F, p.abertB2_M), soma(p.abertB3_F, p.abertB3_M),
          soma(p.abertC1_F, p.abertC1_M), soma(p.abertC2_F, p.abertC2_M), soma(p.abertD1_F, p.abertD1_M),
          soma(p.abertD2_F, p.abertD2_M)};
}

constexpr OpcoesBalanco kOpcoesRegra9{.omiteGruposVazios = true, .termoNuloNoCoeficiente = true};

bool TemArea(const GruposBalanco& g) {
  for (std::size_t i = 0; i < g.n; ++i) {
    if (g.grupos[i].area > 0) return true;
  }
  return false;
}

// The direction of each load case under rule 9.
constexpr std::array<int, NumCasos> kDirecaoDoCaso = {Direcao0, Direcao180, Direcao90, Direcao270};

struct Extremo {
  double valor = 0;  // kN/m, >= 0
  int caso = 0;
};

struct Extremos {
  Extremo pressao, succao;
};

// The largest pressure and suction on members `primeiro` and `primeiro + 1`
// over the four cases.
Extremos ExtremosDoPar(const TabelaPortico& cargas, int primeiro) {
  Extremos e;
  for (int c = 0; c < NumCasos; ++c) {
    for (int m = primeiro; m < primeiro + 2; ++m) {
      const double v = cargas[c][m];
      if (v > e.pressao.valor) e.pressao = {v, c};
      if (-v > e.succao.valor) e.succao = {-v, c};
    }
  }
  return e;
}

bool Excede(double regra9, double escolhida) {
  const double diferenca = regra9 - escolhida;
  return diferenca > MargemRelativaVerificacao * escolhida && diferenca > MargemAbsolutaVerificacao;
}

}  // namespace

std::string_view NomeDirecao(int direcao) {
  static constexpr std::array<std::string_view, NumDirecoes> nomes = {"0°", "90°", "180°", "270°"};
  return nomes.at(static_cast<std::size_t>(direcao));
}

bool TemAberturaMovel(const Projeto& p) {
  for (double m : {p.abertA1_M, p.abertA2_M, p.abertA3_M, p.abertB1_M, p.abertB2_M, p.abertB3_M, p.abertC1_M,
                   p.abertC2_M, p.abertD1_M, p.abertD2_M}) {
    if (m > 0) return true;
  }
  return false;
}

GruposDirecao GruposDaDirecao(const Projeto& p, int direcao, bool incluiMoveis) {
  const Zonas z = AreasDasZonas(p, incluiMoveis);
  GruposDirecao g;
  std::size_t i = 0;
  const auto grupo = [&](std::string_view nome, L area, double cpe) {
    g.nomes[i++] = nome;
    g.grupos.Adiciona(area, cpe);
  };
  switch (direcao) {
    case Direcao0:
      // The groups of rule 8: the zones of wall B take the coefficients of
      // the matching zones of wall A.
      grupo("A1 + B1", L(z.A1) + z.B1, p.CpeA1_0);
      grupo("A2 + B2", L(z.A2) + z.B2, p.CpeA2_0);
      grupo("A3 + B3", L(z.A3) + z.B3, p.CpeA3_0);
      grupo("C", L(z.C1) + z.C2, p.CpeC_0);
      grupo("D", L(z.D1) + z.D2, p.CpeD_0);
      break;
    case Direcao180: {
      const double meio = p.a / 2;
      const L distante = L(z.A3) + z.B3;
      grupo("A1 + B1 + A2 + B2", L(z.A1) + z.B1 + z.A2 + z.B2, p.CpeA3_0);
      grupo("(A3 + B3)·a1/(a/2)", distante * verificacao::Divide(p.a1, meio), p.CpeA1_0);
      grupo("(A3 + B3)·a2/(a/2)", distante * verificacao::Divide(p.a2, meio), p.CpeA2_0);
      grupo("D", L(z.D1) + z.D2, p.CpeC_0);
      grupo("C", L(z.C1) + z.C2, p.CpeD_0);
      break;
    }
    case Direcao90:
      // The groups of rule 8: D1 and D2 take the coefficients of C1 and C2.
      grupo("A", L(z.A1) + z.A2 + z.A3, p.CpeA_90);
      grupo("B", L(z.B1) + z.B2 + z.B3, p.CpeB_90);
      grupo("C1 + D1", L(z.C1) + z.D1, p.CpeC1_90);
      grupo("C2 + D2", L(z.C2) + z.D2, p.CpeC2_90);
      break;
    case Direcao270: {
      const double largura2 = p.b - p.b1;  // zone C2, next to B
      const L zona2 = L(z.C2) + z.D2;
      grupo("B", L(z.B1) + z.B2 + z.B3, p.CpeA_90);
      grupo("A", L(z.A1) + z.A2 + z.A3, p.CpeB_90);
      grupo("(C2 + D2)·b1/(b − b1)", zona2 * verificacao::Divide(p.b1, largura2), p.CpeC1_90);
      grupo("C1 + D1 + (C2 + D2)·(b − 2·b1)/(b − b1)",
            L(z.C1) + z.D1 + zona2 * verificacao::Divide(p.b - 2 * p.b1, largura2), p.CpeC2_90);
      break;
    }
    default:
      throw std::invalid_argument("GruposDaDirecao: direção fora de 0..3");
  }
  return g;
}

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
  return {d.cpi[Direcao0], d.cpi[Direcao180], d.cpi[Direcao90], d.cpi[Direcao270]};
}

void DefineCpi(Projeto& p, int regra) {
  if (regra == 9) {
    const std::string motivo = MotivoCpiIndisponivel(p, 9);
    if (!motivo.empty()) throw ErroRegraCpi(motivo);
    const CpiDirecoes d = CalculaCpiDirecoes(p, p.CpiIncluiMoveis);
    if (!d.formado) throw ErroRegraCpi(MotivoCpiIndisponivel(p, 9));
    p.Cpi1 = d.cpi[Direcao0];
    p.Cpi2 = d.cpi[Direcao90];
    p.CpiCaso = CasosDaRegra9(d);
    return;
  }
  const ParCpi par = CalculaCpi(p, regra);
  p.Cpi1 = par.cpi1;
  p.Cpi2 = par.cpi2;
  p.CpiCaso = {par.cpi1, par.cpi2, par.cpi1, par.cpi2};
}

namespace {

std::vector<std::string> Verifica(const Projeto& p, char separador) {
  std::vector<std::string> achados;
  const TabelaPortico escolhida = CargasComCpi(p, p.CpiCaso);
  const auto N = [&](double v) { return FormataFixo(v, 6, 2, separador); };

  const auto compara = [&](const CpiDirecoes& d, bool incluiMoveis) {
    if (!d.formado) return;
    const TabelaPortico regra9 = CargasComCpi(p, CasosDaRegra9(d));
    const std::string qual =
        incluiMoveis ? "regra 9 com as aberturas móveis abertas, vento " : "regra 9, vento ";
    struct Membro {
      int primeiro;
      const char* sujeito;
    };
    for (const Membro& m :
         {Membro{AguaEsquerda, "a cobertura recebe "}, Membro{ParedeEsquerda, "as paredes recebem "}}) {
      const Extremos e9 = ExtremosDoPar(regra9, m.primeiro);
      const Extremos ec = ExtremosDoPar(escolhida, m.primeiro);
      const auto achado = [&](const Extremo& r9, const Extremo& rc, const char* tipo) {
        if (!Excede(r9.valor, rc.valor)) return;
        achados.push_back("Atenção: com o balanço por direção (" + qual +
                          std::string(NomeDirecao(kDirecaoDoCaso[static_cast<std::size_t>(r9.caso)])) + ") " +
                          m.sujeito + N(r9.valor) + " kN/m de " + tipo +
                          "; com a regra escolhida, no máximo " + N(rc.valor) + " kN/m.");
      };
      achado(e9.pressao, ec.pressao, "pressão");
      achado(e9.succao, ec.succao, "sucção");
    }
  };

  const bool moveis = TemAberturaMovel(p);
  const CpiDirecoes fixas = CalculaCpiDirecoes(p, false);
  if (!fixas.formado && !moveis) {
    achados.push_back(
        "A verificação do Cpi pelo balanço por direção (regra 9) não foi feita: não há nenhuma abertura "
        "informada.");
    return achados;
  }
  compara(fixas, false);
  if (moveis) compara(CalculaCpiDirecoes(p, true), true);
  return achados;
}

}  // namespace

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
