#include "engine/cpe_telhado.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

#include "engine/fora_da_tabela.h"
#include "engine/verificacao.h"
#include "engine/zona_afastada.h"

namespace sopralis {

namespace {

using Linha = LinhaTelhado;

constexpr std::size_t MaxColunas = 9;

// A band tabulated at fewer angles than MaxColunas leaves the rest of its
// arrays empty: its columns end where the angles stop increasing.
struct FaixaTelhado {
  double hbMaximo;  // band holds h/b up to this value, above the previous band's
  std::array<double, MaxColunas> angulos;
  std::array<std::array<double, MaxColunas>, NumLinhas> valores;
};

struct TabelaCpeTelhado {
  double hbMinimo;
  double abMinimo;  // the table has no a/b maximum
  std::array<FaixaTelhado, 3> faixas;
};

// A cell the standard's table leaves blank ("—"): the strip has no local
// coefficient of its own at that slope.
constexpr double Traco = std::numeric_limits<double>::quiet_NaN();

// NBR 6123, Tabela 5: external pressure coefficients of two-pitch roofs of
// rectangular buildings, by h/b band and roof slope (degrees), for h/b from
// 0 to 6 and slopes from 0° to 60°. Band III is tabulated at 40° and 50°
// where the lower bands have 45°.
constexpr TabelaCpeTelhado TabelaTelhado = {
    0,
    1,
    {{
        {0.5,
         {0, 5, 10, 15, 20, 30, 45, 60},
         {{
             {-0.8, -0.8, -0.8, -0.8, -0.7, -0.7, -0.7, -0.7},        // E and G (0°)
             {-0.4, -0.4, -0.6, -0.6, -0.6, -0.6, -0.6, -0.6},        // F and H (0°)
             {-0.8, -0.9, -1.2, -1.0, -0.4, 0, +0.3, +0.7},           // E and F (90°)
             {-0.4, -0.4, -0.4, -0.4, -0.4, -0.4, -0.5, -0.6},        // G and H (90°)
             {-2.0, -1.4, -1.4, -1.4, -1.0, -0.8, Traco, Traco},      // eave strip E
             {-2.0, -1.2, -1.4, -1.2, Traco, Traco, Traco, Traco},    // gable-end strip
             {-2.0, -1.2, Traco, Traco, Traco, Traco, Traco, Traco},  // eave strip F
             {Traco, -1.0, -1.2, -1.2, -1.2, -1.1, -1.1, -1.1},       // ridge strip
         }}},
        {1.5,
         {0, 5, 10, 15, 20, 30, 45, 60},
         {{
             {-1.0, -0.9, -0.8, -0.8, -0.8, -0.8, -0.8, -0.8},
             {-0.6, -0.6, -0.6, -0.6, -0.6, -0.8, -0.8, -0.8},
             {-0.8, -0.9, -1.1, -1.0, -0.7, -0.2, +0.2, +0.6},
             {-0.6, -0.6, -0.6, -0.6, -0.5, -0.5, -0.5, -0.5},
             {-2.0, -2.0, -2.0, -1.8, -1.5, -1.0, Traco, Traco},
             {-2.0, -2.0, -2.0, -1.5, -1.5, Traco, Traco, Traco},
             {-2.0, -1.5, -1.5, -1.5, -1.5, Traco, Traco, Traco},
             {Traco, -1.0, -1.2, -1.2, -1.0, -1.0, Traco, Traco},
         }}},
        {6.0,
         {0, 5, 10, 15, 20, 30, 40, 50, 60},
         {{
             {-0.9, -0.8, -0.8, -0.8, -0.8, -0.8, -0.8, -0.8, -0.8},
             {-0.7, -0.8, -0.8, -0.8, -0.8, -0.7, -0.7, -0.7, -0.7},
             {-0.8, -0.8, -0.8, -0.8, -0.8, -1.0, -0.2, +0.2, +0.5},
             {-0.6, -0.6, -0.6, -0.6, -0.6, -0.5, -0.5, -0.5, -0.5},
             {-2.0, -2.0, -2.0, -1.8, -1.5, -1.5, -1.0, Traco, Traco},
             {-2.0, -2.0, -2.0, -1.8, -1.5, Traco, Traco, Traco, Traco},
             {-2.0, -1.5, -1.5, -1.5, -1.5, Traco, Traco, Traco, Traco},
             {Traco, -1.0, -1.2, -1.2, -1.2, Traco, Traco, Traco, Traco},
         }}},
    }},
};

constexpr std::size_t Colunas(const FaixaTelhado& faixa) {
  std::size_t n = 1;
  while (n < MaxColunas && faixa.angulos[n] > faixa.angulos[n - 1]) ++n;
  return n;
}

constexpr bool EhTraco(double v) { return v != v; }

// The zones a local strip lies in, by their rows of the table: the eave strip
// of E and the gable-end strip lie in zone E, the eave strip of F in zone F,
// the ridge strip along both E and F.
struct ZonasDaFaixa {
  Linha faixa;
  std::array<Linha, 3> zonas;
  std::size_t numZonas;
};

constexpr std::array<ZonasDaFaixa, 4> ZonasDasFaixas = {{
    {BeiralE, {EG_0, EF_90}, 2},
    {Oitao, {EG_0, EF_90}, 2},
    {BeiralF, {FH_0, EF_90}, 2},
    {Cumeeira, {EG_0, FH_0, EF_90}, 3},
}};

// Where the table gives a strip no local coefficient, the zone the strip lies
// in governs it: the cell takes the most negative coefficient of those zones,
// wind at 0° or at 90°, at the cell's own slope. Between two columns the strip
// is then interpolated as any other row, so it is never less severe than its
// zones at any slope.
constexpr TabelaCpeTelhado PreencheTracos(TabelaCpeTelhado tabela) {
  for (FaixaTelhado& faixa : tabela.faixas) {
    for (std::size_t j = 0; j < Colunas(faixa); ++j) {
      for (const ZonasDaFaixa& f : ZonasDasFaixas) {
        double& celula = faixa.valores[f.faixa][j];
        if (!EhTraco(celula)) continue;
        celula = faixa.valores[f.zonas[0]][j];
        for (std::size_t z = 1; z < f.numZonas; ++z) celula = std::min(celula, faixa.valores[f.zonas[z]][j]);
      }
    }
  }
  return tabela;
}

constexpr bool SemTracos(const TabelaCpeTelhado& tabela) {
  for (const FaixaTelhado& faixa : tabela.faixas) {
    for (const auto& linha : faixa.valores) {
      for (double v : linha) {
        if (EhTraco(v)) return false;
      }
    }
  }
  return true;
}

// The table as the calculation reads it.
constexpr TabelaCpeTelhado Coeficientes = PreencheTracos(TabelaTelhado);
static_assert(SemTracos(Coeficientes), "only the strips of the roof table may be left blank");

// The slopes every band is tabulated for.
constexpr double BetaMinimo() {
  double minimo = TabelaTelhado.faixas.front().angulos.front();
  for (const auto& faixa : TabelaTelhado.faixas) minimo = std::max(minimo, faixa.angulos.front());
  return minimo;
}

constexpr double BetaMaximo() {
  double maximo = TabelaTelhado.faixas.front().angulos[Colunas(TabelaTelhado.faixas.front()) - 1];
  for (const auto& faixa : TabelaTelhado.faixas) maximo = std::min(maximo, faixa.angulos[Colunas(faixa) - 1]);
  return maximo;
}

// The band's coefficients at beta: a tabulated column, or the straight line
// between the two neighbouring columns. beta lies within 0..60°.
std::array<double, NumLinhas> ColunaPorInclinacao(const FaixaTelhado& faixa, double beta) {
  std::array<double, NumLinhas> coluna{};
  std::size_t j = 0;
  const std::size_t colunas = Colunas(faixa);
  while (j + 1 < colunas && faixa.angulos[j + 1] <= beta) ++j;
  if (faixa.angulos[j] == beta) {
    for (std::size_t l = 0; l < NumLinhas; ++l) coluna[l] = faixa.valores[l][j];
    return coluna;
  }
  const double b1 = faixa.angulos[j];
  const double b2 = faixa.angulos[j + 1];
  for (std::size_t l = 0; l < NumLinhas; ++l) {
    const double v1 = faixa.valores[l][j];
    const double v2 = faixa.valores[l][j + 1];
    coluna[l] = v1 + (v2 - v1) * (beta - b1) / (b2 - b1);
  }
  return coluna;
}

// The first band whose upper bound holds h/b (band I for h/b <= 0.5, II up
// to 1.5, III up to 6).
const FaixaTelhado& FaixaPorAltura(double hb) {
  for (const auto& faixa : Coeficientes.faixas) {
    if (hb <= faixa.hbMaximo) return faixa;
  }
  return Coeficientes.faixas.back();
}

}  // namespace

LeituraTelhado LeTelhado(double hb, double beta) {
  LeituraTelhado l;
  const auto& faixas = Coeficientes.faixas;
  while (l.faixa + 1 < faixas.size() && hb > faixas[l.faixa].hbMaximo) ++l.faixa;
  l.hbDe = l.faixa == 0 ? Coeficientes.hbMinimo : faixas[l.faixa - 1].hbMaximo;
  l.hbAte = faixas[l.faixa].hbMaximo;
  const FaixaTelhado& f = faixas[l.faixa];
  const std::size_t colunas = Colunas(f);
  std::size_t j = 0;
  while (j + 1 < colunas && f.angulos[j + 1] <= beta) ++j;
  l.coluna1 = j;
  l.coluna2 = f.angulos[j] == beta || j + 1 >= colunas ? j : j + 1;
  l.beta1 = f.angulos[l.coluna1];
  l.beta2 = f.angulos[l.coluna2];
  return l;
}

double ValorTelhado(std::size_t faixa, LinhaTelhado linha, std::size_t coluna) {
  return Coeficientes.faixas.at(faixa).valores.at(linha).at(coluna);
}

bool TracoTelhado(std::size_t faixa, LinhaTelhado linha, std::size_t coluna) {
  return EhTraco(TabelaTelhado.faixas.at(faixa).valores.at(linha).at(coluna));
}

const char* ZonasDaFaixaLocal(LinhaTelhado linha) {
  switch (linha) {
    case BeiralE:
    case Oitao:
      return "E";
    case BeiralF:
      return "F";
    case Cumeeira:
      return "E e F";
    default:
      return "";
  }
}

void VerificaTelhadoNaTabela(double hb, double ab, double beta, char separador) {
  VerificaNaTabela("Relação h/b", hb, TabelaTelhado.hbMinimo, TabelaTelhado.faixas.back().hbMaximo, "",
                   ConselhoDimensoes, separador);
  VerificaNaTabela("Relação a/b", ab, TabelaTelhado.abMinimo, std::numeric_limits<double>::infinity(), "",
                   ConselhoDimensoes, separador);
  VerificaNaTabela("Inclinação do telhado ß", beta, BetaMinimo(), BetaMaximo(), "°", ConselhoTelhado,
                   separador);
}

void CalculaCpeTelhado(Projeto& p, char separador) {
  const double hb = verificacao::Divide(p.h, p.b);
  const double ab = verificacao::Divide(p.a, p.b);
  VerificaTelhadoNaTabela(hb, ab, p.beta, separador);

  const FaixaTelhado& faixa = FaixaPorAltura(hb);
  const auto c = ColunaPorInclinacao(faixa, p.beta);

  p.CpeE_0 = p.CpeG_0 = c[EG_0];
  p.CpeF_0 = p.CpeH_0 = c[FH_0];
  p.CpeE_90 = p.CpeF_90 = c[EF_90];
  p.CpeG_90 = p.CpeH_90 = c[GH_90];
  p.CpeFaixaBeiralE = c[BeiralE];
  p.CpeFaixaOitao = c[Oitao];
  p.CpeFaixaBeiralF = c[BeiralF];
  p.CpeFaixaCumeeira = c[Cumeeira];

  // Zones I and J repeat F and H at 90°.
  p.CpeI_90 = p.CpeF_90;
  p.CpeJ_90 = p.CpeH_90;

  // Zones I and J at 0°.
  p.CpeI_0 = CoeficienteZonaAfastada(p.CpeF_0, ab);
  p.CpeJ_0 = CoeficienteZonaAfastada(p.CpeH_0, ab);
}

}  // namespace sopralis
