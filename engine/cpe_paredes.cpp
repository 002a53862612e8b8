#include "engine/cpe_paredes.h"

#include <array>
#include <limits>

#include "engine/fora_da_tabela.h"
#include "engine/verificacao.h"
#include "engine/zona_afastada.h"

namespace sopralis {

namespace {

// One row of the wall table: the coefficients of both wind directions.
struct LinhaParedes {
  double A1B1_0;
  double A2B2_0;
  double C_0;
  double D_0;
  double A_90;
  double B_90;
  double C1D1_90;
  double C2D2_90;
  double medio;
};

struct FaixaParedes {
  double hbMaximo;   // band holds h/b up to this value (lower bound: the previous band's)
  LinhaParedes ab1;  // first row: a/b from the table's minimum to abLinha1
  LinhaParedes ab2;  // second row: a/b from abLinha2 to the table's maximum
};

struct TabelaCpeParedes {
  double hbMinimo;
  double abMinimo;
  double abLinha1;  // the first row holds up to here
  double abLinha2;  // the second row holds from here
  double abMaximo;
  std::array<FaixaParedes, 3> faixas;
};

// NBR 6123, Tabela 4: external pressure coefficients of the walls of
// rectangular buildings, by h/b band and a/b row: h/b from 0 to 6, rows
// 1 <= a/b <= 1.5 and 2 <= a/b <= 4. The table stops at a/b = 4 and its
// second row is constant, so a longer shed takes that row: abMaximo is the
// last ratio the table names, not a limit of the calculation.
constexpr TabelaCpeParedes TabelaParedes = {
    0,
    1,
    1.5,
    2,
    4,
    {{
        {0.5,
         {-0.8, -0.5, +0.7, -0.4, +0.7, -0.4, -0.8, -0.4, -0.9},
         {-0.8, -0.4, +0.7, -0.3, +0.7, -0.5, -0.9, -0.5, -1.0}},
        {1.5,
         {-0.9, -0.5, +0.7, -0.5, +0.7, -0.5, -0.9, -0.5, -1.1},
         {-0.9, -0.4, +0.7, -0.3, +0.7, -0.6, -0.9, -0.5, -1.1}},
        {6.0,
         {-1.0, -0.6, +0.8, -0.6, +0.8, -0.6, -1.0, -0.6, -1.2},
         {-1.0, -0.5, +0.8, -0.3, +0.8, -0.6, -1.0, -0.6, -1.2}},
    }},
};

double Interpola(double v1, double v2, double t) { return v1 + (v2 - v1) * t; }

LinhaParedes LinhaPorPlanta(const FaixaParedes& faixa, double ab) {
  if (ab <= TabelaParedes.abLinha1) return faixa.ab1;
  if (ab >= TabelaParedes.abLinha2) return faixa.ab2;
  // Between the rows: the straight line between them, taken at their ends.
  const double t = (ab - TabelaParedes.abLinha1) / (TabelaParedes.abLinha2 - TabelaParedes.abLinha1);
  const LinhaParedes& l1 = faixa.ab1;
  const LinhaParedes& l2 = faixa.ab2;
  return {Interpola(l1.A1B1_0, l2.A1B1_0, t),   Interpola(l1.A2B2_0, l2.A2B2_0, t),
          Interpola(l1.C_0, l2.C_0, t),         Interpola(l1.D_0, l2.D_0, t),
          Interpola(l1.A_90, l2.A_90, t),       Interpola(l1.B_90, l2.B_90, t),
          Interpola(l1.C1D1_90, l2.C1D1_90, t), Interpola(l1.C2D2_90, l2.C2D2_90, t),
          Interpola(l1.medio, l2.medio, t)};
}

// The first band whose upper bound holds h/b (band I for h/b <= 0.5, II up
// to 1.5, III up to 6).
const FaixaParedes& FaixaPorAltura(double hb) {
  for (const auto& faixa : TabelaParedes.faixas) {
    if (hb <= faixa.hbMaximo) return faixa;
  }
  return TabelaParedes.faixas.back();
}

}  // namespace

LeituraParedes LeParedes(double hb, double ab) {
  LeituraParedes l;
  const auto& faixas = TabelaParedes.faixas;
  while (l.faixa + 1 < faixas.size() && hb > faixas[l.faixa].hbMaximo) ++l.faixa;
  l.hbDe = l.faixa == 0 ? TabelaParedes.hbMinimo : faixas[l.faixa - 1].hbMaximo;
  l.hbAte = faixas[l.faixa].hbMaximo;
  l.abFimLinha1 = TabelaParedes.abLinha1;
  l.abInicioLinha2 = TabelaParedes.abLinha2;
  l.abFimLinha2 = TabelaParedes.abMaximo;
  l.linha = ab <= TabelaParedes.abLinha1 ? 1 : ab >= TabelaParedes.abLinha2 ? 2 : 0;
  return l;
}

double ValorParedes(std::size_t faixa, int linha, ColunaParedes coluna) {
  const FaixaParedes& f = TabelaParedes.faixas.at(faixa);
  const LinhaParedes& l = linha == 1 ? f.ab1 : f.ab2;
  switch (coluna) {
    case ColunaParedes::A1B1_0:
      return l.A1B1_0;
    case ColunaParedes::A2B2_0:
      return l.A2B2_0;
    case ColunaParedes::C_0:
      return l.C_0;
    case ColunaParedes::D_0:
      return l.D_0;
    case ColunaParedes::A_90:
      return l.A_90;
    case ColunaParedes::B_90:
      return l.B_90;
    case ColunaParedes::C1D1_90:
      return l.C1D1_90;
    case ColunaParedes::C2D2_90:
      return l.C2D2_90;
    case ColunaParedes::Medio:
      return l.medio;
  }
  return l.medio;
}

void VerificaParedesNaTabela(double hb, double ab, char separador) {
  VerificaNaTabela("Relação h/b", hb, TabelaParedes.hbMinimo, TabelaParedes.faixas.back().hbMaximo, "",
                   ConselhoDimensoes, separador);
  VerificaNaTabela("Relação a/b", ab, TabelaParedes.abMinimo, std::numeric_limits<double>::infinity(), "",
                   ConselhoDimensoes, separador);
}

void CalculaCpeParedes(Projeto& p, char separador) {
  const double hb = verificacao::Divide(p.h, p.b);
  const double ab = verificacao::Divide(p.a, p.b);
  VerificaParedesNaTabela(hb, ab, separador);

  const FaixaParedes& faixa = FaixaPorAltura(hb);
  const LinhaParedes l = LinhaPorPlanta(faixa, ab);

  p.CpeA1_0 = p.CpeB1_0 = l.A1B1_0;
  p.CpeA2_0 = p.CpeB2_0 = l.A2B2_0;
  p.CpeC_0 = l.C_0;
  p.CpeD_0 = l.D_0;
  p.CpeA_90 = l.A_90;
  p.CpeB_90 = l.B_90;
  p.CpeC1_90 = p.CpeD1_90 = l.C1D1_90;
  p.CpeC2_90 = p.CpeD2_90 = l.C2D2_90;
  p.CpeMedio = l.medio;

  // Zones A3 and B3, by the note of Tabela 4: from the A2/B2 value of the
  // square plan (row 1 of the table) to -0.2 at a/b = 2. Between a/b = 1.5
  // and 2 that is not the A2/B2 just interpolated between the rows.
  p.CpeA3_0 = p.CpeB3_0 = CoeficienteZonaAfastada(faixa.ab1.A2B2_0, ab);
}

}  // namespace sopralis
