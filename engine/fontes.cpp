/*
 * Puts into Portuguese sentences where the factors and coefficients of a computed project come
 * from. FontesDoProjeto forms h/b and a/b, lets LeParedes and LeTelhado say which band, row and
 * columns apply, and turns each reading into one text per field. S1 and S2 are described from
 * values on record, while the Cpi texts start from TextoRegraCpi and add the face or zone, with
 * its ratio formed again from the openings. The project is only read, so it has to be computed
 * beforehand. A Textos object carries the decimal separator down to the helpers.
 */
#include "engine/fontes.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/cpe_paredes.h"
#include "engine/cpe_telhado.h"
#include "engine/cpi.h"
#include "engine/digitos.h"
#include "engine/fator_s1.h"
#include "engine/zonas_abertura.h"

namespace sopralis {

namespace {

// Binds the caller's decimal separator to the number formats, one method per kind of quantity, so
// that precision is settled here and not in each sentence.
class Textos {
 public:
  explicit Textos(char separador) : sep_(separador) {}
  std::string Razao(double v) const { return Formata(v, Grandeza::Coeficiente, sep_); }
  std::string Coef(double v) const { return Formata(v, Grandeza::Coeficiente, sep_); }
  // A cell of the standard's tables, with its one decimal: "-0,9", "+0,7".
  std::string Celula(double v) const { return (v > 0 ? "+" : "") + FormataFixo(v, 18, 1, sep_); }
  std::string Medida(double v) const { return Formata(v, Grandeza::Medida, sep_); }
  std::string Parametro(double v) const { return Formata(v, Grandeza::ParametroS2, sep_); }
  // A bound of a band or a row: "1/2", "3/2", "6".
  static std::string Limite(double v) {
    // Just these two fractions are spelled out. The cast below drops decimals, so other bounds
    // have to be whole numbers.
    if (v == 0.5) return "1/2";
    if (v == 1.5) return "3/2";
    return std::to_string(static_cast<int>(v));
  }
  // Meant for the slopes that head the table's columns: the cast would cut 12.5 to 12, so the
  // project's own slope goes through Medida instead.
  std::string Angulo(double v) const { return std::to_string(static_cast<int>(v)) + "°"; }
  char sep() const { return sep_; }

 private:
  char sep_;
};

// The first band has no lower bound, so `de` is ignored when `primeira` is true. A later band
// excludes its lower bound and includes its upper one: hb = 1 between 0.5 and 1.5 reads "h/b =
// 1,000 (1/2 < h/b ≤ 3/2)".
std::string FaixaHb(const Textos& t, double hb, double de, double ate, bool primeira) {
  std::string texto = "h/b = " + t.Razao(hb) + " (";
  if (!primeira) texto += Textos::Limite(de) + " < ";
  return texto + "h/b ≤ " + Textos::Limite(ate) + ")";
}

// ---- Tabela 4 -----------------------------------------------------------

struct CampoParedes {
  std::string_view campo;
  ColunaParedes coluna;
  const char* nome;  // the column as the standard heads it
};

// The order matters to FontesDoProjeto, which emits the entries as they stand here. CpeB2_0 must
// directly follow CpeA2_0, since the text of CpeB3_0 is copied from the entry just before it, and
// CpeMedio must stay last, since the strip width is appended to the last wall entry.
constexpr std::array<CampoParedes, 13> CamposParedes = {{
    {"CpeA1_0", ColunaParedes::A1B1_0, "A1 e B1, vento 0°"},
    {"CpeB1_0", ColunaParedes::A1B1_0, "A1 e B1, vento 0°"},
    {"CpeA2_0", ColunaParedes::A2B2_0, "A2 e B2, vento 0°"},
    {"CpeB2_0", ColunaParedes::A2B2_0, "A2 e B2, vento 0°"},
    {"CpeC_0", ColunaParedes::C_0, "C, vento 0°"},
    {"CpeD_0", ColunaParedes::D_0, "D, vento 0°"},
    {"CpeA_90", ColunaParedes::A_90, "A, vento 90°"},
    {"CpeB_90", ColunaParedes::B_90, "B, vento 90°"},
    {"CpeC1_90", ColunaParedes::C1D1_90, "C1 e D1, vento 90°"},
    {"CpeD1_90", ColunaParedes::C1D1_90, "C1 e D1, vento 90°"},
    {"CpeC2_90", ColunaParedes::C2D2_90, "C2 e D2, vento 90°"},
    {"CpeD2_90", ColunaParedes::C2D2_90, "C2 e D2, vento 90°"},
    {"CpeMedio", ColunaParedes::Medio, "Cpe médio"},
}};

// "Tabela 4, coluna A1 e B1, vento 0°: h/b = 0,500 (h/b ≤ 1/2), a/b = 2,500
// (2 ≤ a/b ≤ 4)", or between the rows with their values.
std::string FonteParede(const Textos& t, const CampoParedes& c, double hb, double ab) {
  // The reading gives indexes and bounds together: the bounds are printed, and faixa picks the
  // cells to quote, so the text cannot name one band and quote another.
  const LeituraParedes l = LeParedes(hb, ab);
  std::string texto = "NBR 6123, Tabela 4, coluna " + std::string(c.nome) + ": " +
                      FaixaHb(t, hb, l.hbDe, l.hbAte, l.faixa == 0) + ", a/b = " + t.Razao(ab);
  // On a row, its a/b range is enough. Between rows the coefficient is interpolated, so both
  // neighbouring cells are quoted along with the ratios they belong to.
  switch (l.linha) {
    case 1:
      texto += " (1 ≤ a/b ≤ " + Textos::Limite(l.abFimLinha1) + ")";
      break;
    case 2:
      texto += " (" + Textos::Limite(l.abInicioLinha2) + " ≤ a/b ≤ " + Textos::Limite(l.abFimLinha2) + ")";
      break;
    // A row for a/b > 4 takes its case here, after the second.
    default:
      texto += ", entre a/b = " + Textos::Limite(l.abFimLinha1) + " (" +
               t.Celula(ValorParedes(l.faixa, 1, c.coluna)) +
               ") e a/b = " + Textos::Limite(l.abInicioLinha2) + " (" +
               t.Celula(ValorParedes(l.faixa, 2, c.coluna)) + ")";
      break;
  }
  return texto;
}

// Zones A3/B3 and I/J at 0°: from the zone before them on a square plan to
// -0.2 at a/b = 2 (the notes of Tabelas 4 and 5).
std::string FonteZonaAfastada(const Textos& t, const char* tabela, const char* anterior, double valorAnterior,
                              double ab) {
  std::string texto = "NBR 6123, " + std::string(tabela) + ", nota: a/b = " + t.Razao(ab);
  // Both ends are closed: a/b = 2 already gives -0.2 and a/b = 1 still gives the value of the
  // preceding zone. Only a ratio strictly between them, such as 1.5, is described as interpolated.
  if (ab >= 2) return texto + " (a/b ≥ 2): " + t.Celula(-0.2);
  if (ab <= 1) return texto + ": o de " + anterior + " (" + t.Coef(valorAnterior) + ")";
  return texto + ", entre " + anterior + " em a/b = 1 (" + t.Coef(valorAnterior) + ") e -0,2 em a/b = 2";
}

// ---- Tabela 5 -----------------------------------------------------------

struct CampoTelhado {
  std::string_view campo;
  LinhaTelhado linha;
  const char* nome;
};

constexpr std::array<CampoTelhado, 14> CamposTelhado = {{
    {"CpeE_0", EG_0, "E e G, vento 0°"},
    {"CpeG_0", EG_0, "E e G, vento 0°"},
    {"CpeF_0", FH_0, "F e H, vento 0°"},
    {"CpeH_0", FH_0, "F e H, vento 0°"},
    {"CpeE_90", EF_90, "E e F, vento 90°"},
    {"CpeF_90", EF_90, "E e F, vento 90°"},
    {"CpeI_90", EF_90, "E e F, vento 90° (I como F)"},
    {"CpeG_90", GH_90, "G e H, vento 90°"},
    {"CpeH_90", GH_90, "G e H, vento 90°"},
    {"CpeJ_90", GH_90, "G e H, vento 90° (J como H)"},
    {"CpeFaixaBeiralE", BeiralE, "faixa do beiral junto a E"},
    {"CpeFaixaOitao", Oitao, "faixa junto à empena"},
    {"CpeFaixaBeiralF", BeiralF, "faixa do beiral junto a F"},
    {"CpeFaixaCumeeira", Cumeeira, "faixa da cumeeira"},
}};

// A cell of Tabela 5 as read, with the zone that governs it where the
// standard leaves it blank.
std::string CelulaTelhado(const Textos& t, std::size_t faixa, LinhaTelhado linha, std::size_t coluna) {
  const std::string valor = t.Celula(ValorTelhado(faixa, linha, coluna));
  // ValorTelhado yields a number for a blank cell too; the dash and the governing zone tell the
  // reader why the printed table does not show it.
  if (!TracoTelhado(faixa, linha, coluna)) return valor;
  return "— na tabela, governada pela zona " + std::string(ZonasDaFaixaLocal(linha)) + ": " + valor;
}

// "Tabela 5, E e F, vento 90°: h/b = 0,500 (h/b ≤ 1/2), ß = 12,00°, entre
// 10° (-1,2) e 15° (-1,0)".
std::string FonteTelhado(const Textos& t, const CampoTelhado& c, double hb, double beta) {
  const LeituraTelhado l = LeTelhado(hb, beta);
  std::string texto = "NBR 6123, Tabela 5, " + std::string(c.nome) + ": " +
                      FaixaHb(t, hb, l.hbDe, l.hbAte, l.faixa == 0) + ", ß = " + t.Medida(beta) + "°";
  // Equal columns mean that no interpolation between slopes takes place, so naming the column
  // suffices. The cell is quoted only if the table leaves it blank, because its value then comes
  // from another zone.
  if (l.coluna1 == l.coluna2) {
    texto += " (coluna " + t.Angulo(l.beta1) + ")";
    if (TracoTelhado(l.faixa, c.linha, l.coluna1))
      texto += ": " + CelulaTelhado(t, l.faixa, c.linha, l.coluna1);
    return texto;
  }
  return texto + ", entre " + t.Angulo(l.beta1) + " (" + CelulaTelhado(t, l.faixa, c.linha, l.coluna1) +
         ") e " + t.Angulo(l.beta2) + " (" + CelulaTelhado(t, l.faixa, c.linha, l.coluna2) + ")";
}

// ---- S1, S2, S3 -----------------------------------------------------------

std::string FonteS1(const Textos& t, const Projeto& p) {
  const std::string um = FormataFixo(1.0, 18, 1, t.sep());
  // Options 1 and 3 have a fixed S1. Any other value of OpcaoS1 is described as a slope or hill
  // under item b).
  if (p.OpcaoS1 == 1) return "NBR 6123, 5.2 a): terreno plano ou fracamente acidentado, S1 = " + um;
  if (p.OpcaoS1 == 3)
    return "NBR 6123, 5.2 c): vales profundos, protegidos de ventos de qualquer direção, S1 = " +
           FormataFixo(0.9, 18, 1, t.sep());
  const std::string formula = "S1 = 1 + (" + FormataFixo(2.5, 18, 1, t.sep()) + " − z/d) · ";
  std::string texto = "NBR 6123, 5.2 b): taludes e morros, Ø = " + t.Medida(p.theta) + "°";
  // The tests run in rising order of Ø, each relying on the earlier ones having returned. The
  // degrees in the texts are literals, so a change to one of these constants must be repeated in
  // its sentence. From 3° to 6° and from 17° to 45° only the ends are named, since S1 is
  // interpolated there.
  if (p.theta <= TaludeSemEfeito) return texto + " (Ø ≤ 3°): S1 = " + um;
  if (p.theta < TaludeInicioTangente) return texto + ", entre Ø = 3° (S1 = " + um + ") e Ø = 6°";
  if (p.theta <= TaludeFimTangente) return texto + " (6° ≤ Ø ≤ 17°): " + formula + "tg(Ø − 3°)";
  if (p.theta < TaludeTangenteFixa) return texto + ", entre Ø = 17° e Ø = 45°";
  return texto + " (Ø ≥ 45°): " + formula + FormataFixo(TangenteFixaS1, 18, 2, t.sep());
}

// The parameters arrive as arguments because the project holds two sets, one for Classe and one
// for ClasseVento0. The category and the height zS2Adotado are common to both.
std::string FonteS2(const Textos& t, const Projeto& p, const std::string& classe, double b, double pS2,
                    double Fr) {
  return "NBR 6123, 5.3 e Tabela 1: categoria " + p.Categoria + ", classe " + classe +
         ": b = " + t.Parametro(b) + ", p = " + t.Parametro(pS2) + ", Fr = " + t.Parametro(Fr) +
         " (Fr da classe " + classe + "); z = " + t.Medida(p.zS2Adotado) + " m";
}

// ---- Cpi ------------------------------------------------------------------

std::string Intervalo(const Textos& t, const IntervaloCpi& i, double r) {
  // Equal ends stand for a single point of the table. If that point is r = 6, a ratio of exactly 6
  // is "na tabela", while 8 is "fora da tabela" and takes the value at that end.
  if (i.r1 == i.r2) {
    const std::string ponto = "r = " + t.Razao(i.r1) + " (" + t.Celula(i.cpi1) + ")";
    return (r == i.r1 ? "na tabela: " : "fora da tabela, o seu extremo ") + ponto;
  }
  return "entre r = " + t.Razao(i.r1) + " (" + t.Celula(i.cpi1) + ") e r = " + t.Razao(i.r2) + " (" +
         t.Celula(i.cpi2) + ")";
}

// A zero divisor reaches this text as an infinite ratio, which is worded rather than printed as a
// number.
std::string RazaoTexto(const Textos& t, double r) {
  return std::isinf(r) ? std::string("r sem limite (divisor nulo)") : "r = " + t.Razao(r);
}

// The source of Cpi1 (primeiro) or Cpi2 under the project's rule.
std::string FonteCpi(const Textos& t, const Projeto& p, bool primeiro) {
  // Rules 3 to 6 depend on the openings or on a zone and get a detail after the rule's text; the
  // others return that text as it is.
  const int regra = p.OpcaoCpi;
  std::string texto = TextoRegraCpi(regra, t.sep());
  try {
    switch (regra) {
      case 3: {
        // Formed before texto is extended, so that an exception here leaves the rule's text whole,
        // with no half-written detail.
        const RazoesBarlavento r = RazoesRegraBarlavento(p);
        const RazaoBarlavento& z = primeiro ? r.cpi1 : r.cpi2;
        texto += "; face " + std::string(1, z.face) + ", " + RazaoTexto(t, z.r);
        // An infinite ratio has no pair of table points to lie between, so the interval is left
        // out.
        if (!std::isinf(z.r)) texto += ", " + Intervalo(t, IntervaloBarlavento(z.r), z.r);
        break;
      }
      case 4:
        // Cpi1 goes with the wind at 90° here, whereas in rule 5 it goes with the wind at 0°.
        texto += primeiro ? "; Cpe de B, vento 90°" : "; Cpe de D, vento 0°";
        break;
      case 5: {
        const ZonasSemSuccao z = ZonasRegraSemSuccao(p);
        texto += "; Cpe da zona " + std::string((primeiro ? z.vento0 : z.vento90)->zona) +
                 (primeiro ? ", vento 0°" : ", vento 90°");
        break;
      }
      case 6: {
        const RazoesSuccao r = RazoesRegraSuccao(p);
        const RazaoSuccao& z = primeiro ? r.cpi1 : r.cpi2;
        texto += "; zona " + std::string(z.zona) + ", " + RazaoTexto(t, z.r);
        if (!std::isinf(z.r)) texto += ", " + Intervalo(t, IntervaloSuccao(z.r), z.r);
        break;
      }
      default:
        break;
    }
  } catch (const std::exception&) {
    // The rule was not formed on these openings: its text alone.
  }
  return texto;
}

}  // namespace

// The constant coefficients of rules 1, 2 and 7 are taken from CpiConstante, so the sentences
// follow the values used there. A number outside 1 to 9 gives an empty text.
std::string TextoRegraCpi(int regra, char separador) {
  const Textos t(separador);
  switch (regra) {
    case 1:
      return "Regra 1, NBR 6123, 6.2.5 a): duas faces opostas igualmente permeáveis, as outras impermeáveis: "
             "vento perpendicular a uma face permeável Cpi = " +
             t.Celula(CpiConstante(1).cpi1) +
             ", a uma face impermeável Cpi = " + t.Celula(CpiConstante(1).cpi2);
    case 2:
      return "Regra 2, NBR 6123, 6.2.5 b): quatro faces igualmente permeáveis: Cpi = " +
             t.Celula(CpiConstante(2).cpi1) + " ou " + t.Celula(CpiConstante(2).cpi2);
    case 3:
      return "Regra 3, NBR 6123, 6.2.5 c): abertura dominante na face de barlavento: Cpi pela proporção r "
             "entre "
             "a área das aberturas dessa face e a de todas as outras";
    case 4:
      return "Regra 4, NBR 6123, 6.2.5 c): abertura dominante na face de sotavento: Cpi igual ao Cpe dessa "
             "face";
    case 5:
      return "Regra 5, NBR 6123, 6.2.5 c): abertura dominante em face paralela ao vento, fora de zona de "
             "alta "
             "sucção externa: Cpi igual ao Cpe da zona da abertura";
    case 6:
      return "Regra 6, NBR 6123, 6.2.5 c): abertura dominante em zona de alta sucção externa de face "
             "paralela "
             "ao vento: Cpi pela proporção r entre a área das aberturas na zona e a das demais aberturas das "
             "faces em sucção";
    case 7:
      return "Regra 7, NBR 6123, 6.2.5 d): edificação efetivamente estanque, com janelas fixas de "
             "probabilidade "
             "desprezável de ruptura: Cpi = " +
             t.Celula(CpiConstante(7).cpi1) + " ou " + t.Celula(CpiConstante(7).cpi2);
    case 8:
      return "Regra 8, NBR 6123, Anexo D: balanço das vazões pelas aberturas fixas, vento a 0° e a 90°";
    case 9:
      return "Regra 9, NBR 6123, Anexo D: balanço das vazões pelas aberturas, em cada direção do vento (0°, "
             "90°, "
             "180° e 270°)";
    default:
      return {};
  }
}

// Each campo is a view of a string literal, so the list stays valid after the project is gone. S1,
// S2, S3 and both Cpi entries are present whatever the geometry.
std::vector<Fonte> FontesDoProjeto(const Projeto& p, char separador) {
  const Textos t(separador);
  std::vector<Fonte> fontes;
  fontes.push_back({"S1", FonteS1(t, p)});
  fontes.push_back({"S2", FonteS2(t, p, p.Classe, p.bS2, p.pS2, p.FrS2)});
  // One S2 entry serves both wind directions when the classes coincide.
  if (p.ClasseVento0 != p.Classe)
    fontes.push_back({"S2Vento0", FonteS2(t, p, p.ClasseVento0, p.bS2Vento0, p.pS2Vento0, p.FrS2Vento0)});
  fontes.push_back({"S3", "NBR 6123, 5.4 e Tabela 3: grupo " + p.Grupo});
  // The tables are read only for a building within them.
  if (p.b > 0 && p.a >= p.b) {
    // With b = 12, a = 30 and h = 6, hb is 0.5 and ab is 2.5: first band, second row, and -0.2 for
    // the zones that depend on a/b at 0°.
    const double hb = p.h / p.b;
    const double ab = p.a / p.b;
    if (hb <= 6) {
      for (const CampoParedes& c : CamposParedes) {
        fontes.push_back({c.campo, FonteParede(t, c, hb, ab)});
        // The interpolation of A3 starts from the square plan, hence row 1 of the table and not
        // p.CpeA2_0, which may come from another row.
        if (c.campo == "CpeA2_0")
          fontes.push_back(
              {"CpeA3_0",
               FonteZonaAfastada(t, "Tabela 4", "A2 e B2",
                                 ValorParedes(LeParedes(hb, ab).faixa, 1, ColunaParedes::A2B2_0), ab)});
        // A3 and B3 share one text. The last entry is now CpeB2_0, so the one before it is
        // CpeA3_0.
        if (c.campo == "CpeB2_0") fontes.push_back({"CpeB3_0", fontes[fontes.size() - 2].texto});
      }
      // The last entry is CpeMedio at this point; this must run before the roof entries are added.
      fontes.back().texto +=
          "; nas faixas de largura min(" + FormataFixo(0.2, 18, 1, separador) +
          " b; h) = " + t.Medida(LarguraFaixaCpeMedio(p)) +
          " m junto às arestas de barlavento das paredes paralelas ao vento (A e B a 0°, C e D "
          "a 90°)";
      if (p.beta >= 0 && p.beta <= 60) {
        for (const CampoTelhado& c : CamposTelhado) {
          fontes.push_back({c.campo, FonteTelhado(t, c, hb, p.beta)});
          // The stored CpeF_0 can serve as the starting value because the roof reading depends on
          // h/b and the slope, not on a/b.
          if (c.campo == "CpeF_0")
            fontes.push_back({"CpeI_0", FonteZonaAfastada(t, "Tabela 5", "F e H", p.CpeF_0, ab)});
          if (c.campo == "CpeH_0")
            fontes.push_back({"CpeJ_0", FonteZonaAfastada(t, "Tabela 5", "F e H", p.CpeH_0, ab)});
        }
      }
    }
  }
  fontes.push_back({"Cpi1", FonteCpi(t, p, true)});
  fontes.push_back({"Cpi2", FonteCpi(t, p, false)});
  return fontes;
}

// Builds the whole list on every call and returns the first match, so a caller that needs several
// fields does better to keep one list from FontesDoProjeto.
std::string FonteDe(const Projeto& p, std::string_view campo, char separador) {
  for (const Fonte& f : FontesDoProjeto(p, separador))
    if (f.campo == campo) return f.texto;
  return {};
}

}  // namespace sopralis
