/*
 * Builds the JSON text of a computed project by appending strings, with no document tree in
 * memory. ProjetoParaJson adds name and value pairs to an Objeto in a fixed order, and the array
 * builders return finished text that is inserted as it stands. Floating-point values pass through
 * NumeroJson and text values through TextoJson, so non-finite numbers and stray bytes cannot break
 * the syntax. The direction coefficients, frame lines, envelope, cladding, gables and bracing are
 * calculated while writing; where such a calculation is caught failing with ErroSopralis, nulls or
 * an empty list take its place and the key stays.
 */
#include "projectfile/json_projeto.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <string>
#include <system_error>
#include <vector>

#include "engine/casos.h"
#include "engine/cpi_direcoes.h"
#include "engine/erros.h"
#include "engine/forca_longitudinal.h"
#include "engine/fontes.h"
#include "engine/porticos.h"
#include "engine/vedacoes.h"
#include "engine/zonas_abertura.h"

namespace sopralis {

namespace {

constexpr std::string_view kSubstituto = "\xEF\xBF\xBD";  // U+FFFD

// Length of the valid UTF-8 sequence at the start of `t`, or 0.
std::size_t SequenciaUtf8(std::string_view t) {
  // The cast matters where char is signed: a byte such as 0xC3 would otherwise be negative and
  // fail the range tests below.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(t[i]); };
  // Reads the first byte without a length check, so `t` must not be empty; the loop in TextoJson
  // guarantees that.
  const unsigned char c = byte(0);
  std::size_t n = 0;
  unsigned char min2 = 0x80, max2 = 0xBF;  // allowed range of the second byte
  if (c < 0x80) return 1;
  // 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only begin an overlong form of
  // an ASCII character, so valid two-byte leads start at 0xC2.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) min2 = 0xA0;  // no overlong forms
    if (c == 0xED) max2 = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    // 0xF0 followed by less than 0x90 would encode a code point below U+10000, which belongs in
    // three bytes.
    if (c == 0xF0) min2 = 0x90;
    if (c == 0xF4) max2 = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  // Must come before byte(1) and the loop, which index up to n - 1; a sequence cut off by the end
  // of the text counts as invalid.
  if (t.size() < n) return 0;
  if (byte(1) < min2 || byte(1) > max2) return 0;
  // Only the second byte has a narrowed range; the third and fourth accept the full 0x80 to 0xBF.
  for (std::size_t i = 2; i < n; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return n;
}

// Accumulates one JSON object, its members in the order of the calls. Names are not checked for
// repetition, so the caller must give each one once. Inteiro("x", 1) followed by Termina() gives
// an opening brace, a line with "x": 1 indented by two blanks, and a closing brace on its own
// line.
class Objeto {
 public:
  Objeto() { json_ = "{"; }

  void Numero(const char* nome, double x) { Campo(nome, NumeroJson(x)); }
  void Inteiro(const char* nome, int x) { Campo(nome, std::to_string(x)); }
  void Texto(const char* nome, const std::string& x) { Campo(nome, TextoJson(x)); }
  // An array of arrays, one line per load case with the members' values inside it; a non-finite
  // value appears as null in its place, so the positions do not shift.
  void Tabela(const char* nome, const TabelaPortico& t) {
    std::string v = "[";
    for (std::size_t caso = 0; caso < t.size(); ++caso) {
      v += caso ? ",\n    [" : "\n    [";
      for (std::size_t membro = 0; membro < t[caso].size(); ++membro) {
        if (membro) v += ", ";
        v += NumeroJson(t[caso][membro]);
      }
      v += "]";
    }
    Campo(nome, v + "\n  ]");
  }
  // The length is part of the type, so the JSON array has N entries whatever they hold; NaN
  // entries become null.
  template <std::size_t N>
  void Numeros(const char* nome, const std::array<double, N>& v) {
    std::string t = "[";
    for (std::size_t i = 0; i < N; ++i) t += (i ? ", " : "") + NumeroJson(v[i]);
    Campo(nome, t + "]");
  }
  void Textos(const char* nome, const std::vector<std::string>& textos) {
    std::string v = "[";
    for (std::size_t i = 0; i < textos.size(); ++i) v += (i ? ",\n    " : "\n    ") + TextoJson(textos[i]);
    // An empty list is written as a plain [] instead of brackets around a blank line.
    Campo(nome, textos.empty() ? "[]" : v + "\n  ]");
  }
  // A nested object, already written, indented by two more blanks.
  void Aninhado(const char* nome, const std::string& objeto) {
    // Indenting after every raw newline cannot alter a string value, because TextoJson writes a
    // line break inside a string as the two characters \n; the raw newlines left are layout only.
    std::string v;
    for (char c : objeto) v += c == '\n' ? std::string("\n  ") : std::string(1, c);
    Campo(nome, v);
  }
  // A value already written as JSON (an array of objects).
  void Bruto(const char* nome, const std::string& valor) { Campo(nome, valor); }
  // Returns a copy with the closing brace and leaves json_ itself open. With no members the result
  // is still a valid empty object.
  std::string Termina() { return json_ + "\n}"; }

 private:
  // The name is escaped here but `valor` is appended untouched, so it must already be valid JSON.
  void Campo(const char* nome, const std::string& valor) {
    // The comma goes before each member except the first, so none is left trailing, which JSON
    // forbids.
    json_ += primeiro_ ? "\n  " : ",\n  ";
    primeiro_ = false;
    json_ += TextoJson(nome) + ": " + valor;
  }

  std::string json_;
  bool primeiro_ = true;
};

// Leaves the object open on purpose of its two users: PorticosJson goes on with the zones and
// loads, EnvoltoriaJson adds the closing brace at once. A new caller must close it too.
std::string CasoJson(const CasoPortico& caso) {
  return "{\"direcao\": " + std::to_string(Graus(caso.direcao)) + ", \"Cpi\": " + NumeroJson(caso.cpi);
}

// One frame line a line of text: its position, its strip and every case
// with the zones the strip crosses for q1 to q4 and the four loads.
std::string PorticosJson(const std::vector<LinhaPortico>& porticos) {
  std::string v = "[";
  for (std::size_t i = 0; i < porticos.size(); ++i) {
    const LinhaPortico& l = porticos[i];
    // The std::string wrapper is needed: the conditional gives a const char*, and two pointers
    // cannot be joined with +.
    v += (i ? ",\n    " : "\n    ") + std::string("{\"x\": ") + NumeroJson(l.x) +
         ", \"largura\": " + NumeroJson(l.largura) + ", \"Casos\": [";
    // The bound is numCasos, not the size of `casos`; entries beyond it are not part of this frame
    // line.
    for (int c = 0; c < l.numCasos; ++c) {
      const CasoPortico& caso = l.casos[static_cast<std::size_t>(c)];
      v += (c ? ", " : "") + CasoJson(caso) + ", \"zonas\": [";
      for (int e = 0; e < NumElementos; ++e) {
        const ZonasDoMembro m = ZonasDe(l, caso, e);
        v += e ? ", [" : "[";
        // Likewise only the first `quantas` zones count; with none, the member keeps its place as
        // an empty array, so the position still tells q1 to q4 apart.
        for (int z = 0; z < m.quantas; ++z) {
          const ZonaNaFaixa& zona = m.zonas[static_cast<std::size_t>(z)];
          v += (z ? ", " : "") + std::string("{\"zona\": ") + TextoJson(zona.zona) +
               ", \"comprimento\": " + NumeroJson(zona.comprimento) + "}";
        }
        v += "]";
      }
      v += "], \"cargas\": [";
      for (int e = 0; e < NumElementos; ++e)
        v += (e ? ", " : "") + NumeroJson(caso.cargas[static_cast<std::size_t>(e)]);
      v += "]}";
    }
    v += "]}";
  }
  return porticos.empty() ? "[]" : v + "\n  ]";
}

// For q1 to q4 the largest pressure and suction with the frame (1 from
// gable C) and the case; null where no load has that sign.
std::string EnvoltoriaJson(const std::vector<LinhaPortico>& porticos, const Envoltoria& env) {
  // `portico` is 1-based with 0 for none: 3 reads porticos[2], and 0 gives null without touching
  // the vector, which may be empty. The envelope must therefore have been calculated from this
  // same vector.
  const auto caso = [&](int portico, int c) {
    return portico == 0
               ? std::string("null")
               : CasoJson(
                     porticos[static_cast<std::size_t>(portico - 1)].casos[static_cast<std::size_t>(c)]) +
                     "}";
  };
  const auto indice = [](int portico) {
    return portico == 0 ? std::string("null") : std::to_string(portico);
  };
  std::string v = "[";
  // One entry per frame member even when there are no frame lines, so a reader can index the array
  // by member.
  for (int e = 0; e < NumElementos; ++e) {
    const ExtremoMembro& m = env[static_cast<std::size_t>(e)];
    v += (e ? ",\n    " : "\n    ") + std::string("{\"pressaoMax\": ") + NumeroJson(m.pressaoMax) +
         ", \"succaoMax\": " + NumeroJson(m.succaoMax) + ", \"porticoPressao\": " + indice(m.porticoPressao) +
         ", \"porticoSuccao\": " + indice(m.porticoSuccao) +
         ", \"casoPressao\": " + caso(m.porticoPressao, m.casoPressao) +
         ", \"casoSuccao\": " + caso(m.porticoSuccao, m.casoSuccao) + "}";
  }
  return v + "\n  ]";
}

// A line load of a purlin, girt or gable column: pressure and suction over
// the spacing.
std::string CargaJson(double pressao, double succao, double espacamento) {
  return "{\"pressao\": " + NumeroJson(CargaLinear(pressao, espacamento)) +
         ", \"succao\": " + NumeroJson(CargaLinear(succao, espacamento)) + "}";
}

// Every zone and strip of the cladding; a zone has the coefficient of each
// wind, a strip its one coefficient, its width and where it lies.
std::string PressoesVedacaoJson(const Projeto& p, const std::vector<PressaoVedacao>& pressoes) {
  std::string v = "[";
  for (std::size_t i = 0; i < pressoes.size(); ++i) {
    const PressaoVedacao& z = pressoes[i];
    const bool cobertura = z.superficie == Superficie::Cobertura;
    v += (i ? ",\n    " : "\n    ") + std::string("{\"zona\": ") + TextoJson(z.zona) +
         ", \"superficie\": " + TextoJson(cobertura ? "cobertura" : "paredes");
    // A strip's single coefficient is held in cpe0 but written as "cpe"; a reader tells the two
    // shapes apart by which keys are present.
    if (z.faixa) {
      v += ", \"cpe\": " + NumeroJson(z.cpe0) + ", \"largura\": " + NumeroJson(z.largura) +
           ", \"posicao\": " + TextoJson(z.posicao);
    } else {
      v += ", \"cpe0\": " + NumeroJson(z.cpe0) + ", \"cpe90\": " + NumeroJson(z.cpe90);
    }
    v += ", \"liquidoMax\": " + NumeroJson(z.liquidoMax) + ", \"liquidoMin\": " + NumeroJson(z.liquidoMin) +
         ", \"pressaoMax\": " + NumeroJson(z.pressaoMax) + ", \"succaoMax\": " + NumeroJson(z.succaoMax);
    const double espacamento = EspacamentoDe(p, z.superficie);
    // Without a positive spacing the line load is left out altogether, not written as null or 0.
    // The key's name depends on the surface, cargaTerca for the roof and cargaLongarina for the
    // walls.
    if (espacamento > 0)
      v += std::string(", \"") + (cobertura ? "cargaTerca" : "cargaLongarina") +
           "\": " + CargaJson(z.pressaoMax, z.succaoMax, espacamento);
    v += "}";
  }
  return pressoes.empty() ? "[]" : v + "\n  ]";
}

// The gable walls in each case, and the line load of a gable column in each
// zone when the columns' spacing is given.
std::string OitoesJson(const Projeto& p, const std::array<OitaoDoCaso, NumCasos>& oitoes) {
  std::string v = "[";
  for (std::size_t i = 0; i < oitoes.size(); ++i) {
    const OitaoDoCaso& o = oitoes[i];
    v += (i ? ",\n    " : "\n    ") + std::string("{\"caso\": ") + TextoJson(NomeDoCaso(p, o.caso)) +
         ", \"Cpi\": " + NumeroJson(o.cpi) + ", \"C1\": " + NumeroJson(o.C1) + ", \"C2\": " + NumeroJson(o.C2) +
         ", \"D1\": " + NumeroJson(o.D1) + ", \"D2\": " + NumeroJson(o.D2);
    const double s = p.espacamentoPilaresOitao;
    // As with the cladding, the load key is absent when no column spacing is given. One spacing
    // serves all four zones.
    if (s > 0)
      v += ", \"cargaPilar\": {\"C1\": " + NumeroJson(CargaLinear(o.C1, s)) +
           ", \"C2\": " + NumeroJson(CargaLinear(o.C2, s)) + ", \"D1\": " + NumeroJson(CargaLinear(o.D1, s)) +
           ", \"D2\": " + NumeroJson(CargaLinear(o.D2, s)) + "}";
    v += "}";
  }
  return v + "\n  ]";
}

// One object per wind direction. The friction and the total are copied from the calculation, not
// summed again here, so they keep its own rounding.
std::string ForcaLongitudinalJson(const std::array<ForcaLongitudinal, 2>& forcas) {
  std::string v = "[";
  for (std::size_t i = 0; i < forcas.size(); ++i) {
    const ForcaLongitudinal& f = forcas[i];
    v += (i ? ",\n    " : "\n    ") + std::string("{\"direcao\": ") + std::to_string(Graus(f.direcao)) +
         ", \"Cf\": " + NumeroJson(f.Cf) + ", \"areaOitao\": " + NumeroJson(f.areaOitao) +
         ", \"oitoes\": " + NumeroJson(f.oitoes) + ", \"comprimentoAtrito\": " + NumeroJson(f.comprimentoAtrito) +
         ", \"atritoCobertura\": " + NumeroJson(f.atritoCobertura) +
         ", \"atritoParedes\": " + NumeroJson(f.atritoParedes) + ", \"atrito\": " + NumeroJson(f.atrito) +
         ", \"total\": " + NumeroJson(f.total) + "}";
  }
  return v + "\n  ]";
}

}  // namespace

std::string NumeroJson(double x) {
  if (!std::isfinite(x)) return "null";
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, x);
  if (r.ec != std::errc{}) throw std::logic_error("NumeroJson: to_chars");
  // to_chars writes no terminating zero, so the end comes from r.ptr.
  return std::string(buf, r.ptr);
}

// Quotes and escapes a text, taken as UTF-8. Valid multi-byte characters are copied as they are,
// and each byte that fits no valid sequence becomes U+FFFD, so the result is valid UTF-8 for any
// input.
std::string TextoJson(const std::string& texto) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string s = "\"";
  std::string_view resto(texto);
  while (!resto.empty()) {
    const unsigned char c = static_cast<unsigned char>(resto.front());
    if (c >= 0x80) {
      const std::size_t n = SequenciaUtf8(resto);
      if (n == 0) {
        s += kSubstituto;
        // Drops one byte only, so a good character right after a bad one survives: the bytes E9 61
        // give U+FFFD and then "a".
        resto.remove_prefix(1);
      } else {
        s += resto.substr(0, n);
        resto.remove_prefix(n);
      }
      continue;
    }
    resto.remove_prefix(1);
    switch (c) {
      case '"':
        s += "\\\"";
        break;
      case '\\':
        s += "\\\\";
        break;
      case '\b':
        s += "\\b";
        break;
      case '\f':
        s += "\\f";
        break;
      case '\n':
        s += "\\n";
        break;
      case '\r':
        s += "\\r";
        break;
      case '\t':
        s += "\\t";
        break;
      default:
        if (c < 0x20) {
          s += "\\u00";
          s += kHex[c >> 4];
          s += kHex[c & 0xF];
        } else {
          s += static_cast<char>(c);
        }
    }
  }
  return s + "\"";
}

// The source of every coefficient and factor (engine/fontes.h), keyed by the
// field's name, numbers with a point.
std::string FontesParaJson(const Projeto& p) {
  Objeto o;
  // Texto needs a terminated string; the temporary lives until the call ends, and by then Campo
  // has copied the name.
  for (const Fonte& f : FontesDoProjeto(p, '.')) o.Texto(std::string(f.campo).c_str(), f.texto);
  return o.Termina();
}

// Unlike EscreveIdentificacao, this writes empty fields too, as "", so the set of keys does not
// depend on what was filled in.
std::string IdentificacaoParaJson(const Identificacao& id) {
  Objeto o;
  for (const CampoIdentificacao& c : CamposIdentificacao) o.Texto(c.chave, id.*c.campo);
  return o.Termina();
}

std::string ProjetoParaJson(const Projeto& p, const std::string& arquivo,
                            const std::vector<std::string>& mensagens) {
  Objeto o;
  o.Texto("arquivo", arquivo);
// The key is the spelling of the Projeto field, so renaming a field also renames the key its
// readers look for.
#define SOPRALIS_NUMERO(campo) o.Numero(#campo, p.campo)
  SOPRALIS_NUMERO(b);
  SOPRALIS_NUMERO(a);
  SOPRALIS_NUMERO(h);
  SOPRALIS_NUMERO(p);
  SOPRALIS_NUMERO(beta);
  SOPRALIS_NUMERO(h1);
  SOPRALIS_NUMERO(b1);
  SOPRALIS_NUMERO(a1);
  SOPRALIS_NUMERO(a2);
  SOPRALIS_NUMERO(faixaBorda);
  // Any mode other than PorAltura is written as "angulo".
  o.Texto("ModoEntradaTelhado", p.ModoEntradaTelhado == ModoTelhado::PorAltura ? "altura" : "angulo");
  // The opening areas, each under the name of its field (and box).
  for (const ZonaAbertura& zona : ZonasAbertura) o.Numero(zona.caixaFixa, p.*zona.fixa);
  for (const ZonaAbertura& zona : ZonasAbertura) o.Numero(zona.caixaMovel, p.*zona.movel);
  SOPRALIS_NUMERO(V0);
  o.Inteiro("OpcaoS1", p.OpcaoS1);
  SOPRALIS_NUMERO(theta);
  SOPRALIS_NUMERO(z);
  SOPRALIS_NUMERO(d);
  SOPRALIS_NUMERO(S1);
  SOPRALIS_NUMERO(S1em6);
  SOPRALIS_NUMERO(S1em17);
  SOPRALIS_NUMERO(S1em45);
  o.Texto("Categoria", p.Categoria);
  o.Texto("Classe", p.Classe);
  SOPRALIS_NUMERO(MaiorDimensao);
  SOPRALIS_NUMERO(zS2);
  SOPRALIS_NUMERO(zS2Adotado);
  SOPRALIS_NUMERO(bS2);
  SOPRALIS_NUMERO(pS2);
  SOPRALIS_NUMERO(FrS2);
  SOPRALIS_NUMERO(S2);
  // The wind along the ridge (0° and 180°), the gable's class.
  o.Texto("ClasseVento0", p.ClasseVento0);
  SOPRALIS_NUMERO(MaiorDimensaoVento0);
  SOPRALIS_NUMERO(bS2Vento0);
  SOPRALIS_NUMERO(pS2Vento0);
  SOPRALIS_NUMERO(FrS2Vento0);
  SOPRALIS_NUMERO(S2Vento0);
  o.Texto("Grupo", p.Grupo);
  SOPRALIS_NUMERO(S3);
  SOPRALIS_NUMERO(CpeA1_0);
  SOPRALIS_NUMERO(CpeA2_0);
  SOPRALIS_NUMERO(CpeA3_0);
  SOPRALIS_NUMERO(CpeB1_0);
  SOPRALIS_NUMERO(CpeB2_0);
  SOPRALIS_NUMERO(CpeB3_0);
  SOPRALIS_NUMERO(CpeC_0);
  SOPRALIS_NUMERO(CpeD_0);
  SOPRALIS_NUMERO(CpeA_90);
  SOPRALIS_NUMERO(CpeB_90);
  SOPRALIS_NUMERO(CpeC1_90);
  SOPRALIS_NUMERO(CpeC2_90);
  SOPRALIS_NUMERO(CpeD1_90);
  SOPRALIS_NUMERO(CpeD2_90);
  SOPRALIS_NUMERO(CpeMedio);
  SOPRALIS_NUMERO(CpeE_0);
  SOPRALIS_NUMERO(CpeF_0);
  SOPRALIS_NUMERO(CpeG_0);
  SOPRALIS_NUMERO(CpeH_0);
  SOPRALIS_NUMERO(CpeI_0);
  SOPRALIS_NUMERO(CpeJ_0);
  SOPRALIS_NUMERO(CpeE_90);
  SOPRALIS_NUMERO(CpeF_90);
  SOPRALIS_NUMERO(CpeG_90);
  SOPRALIS_NUMERO(CpeH_90);
  SOPRALIS_NUMERO(CpeI_90);
  SOPRALIS_NUMERO(CpeJ_90);
  SOPRALIS_NUMERO(CpeFaixaBeiralE);
  SOPRALIS_NUMERO(CpeFaixaBeiralF);
  SOPRALIS_NUMERO(CpeFaixaOitao);
  SOPRALIS_NUMERO(CpeFaixaCumeeira);
  o.Inteiro("OpcaoCpi", p.OpcaoCpi);
  SOPRALIS_NUMERO(Cpi1);
  SOPRALIS_NUMERO(Cpi2);
  o.Numeros("CpiCaso", p.CpiCaso);
  // Written as the number 1 or 0, not as a JSON boolean.
  o.Inteiro("CpiIncluiMoveis", p.CpiIncluiMoveis ? 1 : 0);
  // Rule 9 and the check of the chosen rule, whatever rule is checked;
  // null where rule 9 cannot be formed.
  std::array<double, NumDirecoes> direcoes;
  // NaN is the starting value because NumeroJson turns it into null: if the rule is not formed, or
  // the calculation throws before the assignment, every direction reads null.
  direcoes.fill(std::numeric_limits<double>::quiet_NaN());
  try {
    const CpiDirecoes d = CalculaCpiDirecoes(p, p.CpiIncluiMoveis);
    if (d.formado) direcoes = d.cpi;
  } catch (const ErroSopralis&) {
    // A geometry the directions' splits cannot be formed on: null, as when
    // there is no opening.
  }
  const std::vector<std::string> verificacao = VerificacaoCpi(p, '.');
  o.Numeros("CpiDirecoes", direcoes);
  o.Textos("VerificacaoCpi", verificacao);
  o.Tabela("CoefComb", p.CoefComb);
  SOPRALIS_NUMERO(Vk);
  SOPRALIS_NUMERO(q);
  SOPRALIS_NUMERO(VkVento0);
  SOPRALIS_NUMERO(qVento0);
  o.Tabela("EsforcoPortico", p.EsforcoPortico);
  // Every frame line; a project whose loads cannot be formed has none.
  std::vector<LinhaPortico> porticos;
  try {
    porticos = CalculaPorticos(p);
  } catch (const ErroSopralis&) {
    // The assignment above takes place only after a successful return, so the vector is still
    // empty here; clearing states that explicitly.
    porticos.clear();
  }
  o.Bruto("Porticos", PorticosJson(porticos));
  // Uses the vector just written, so a frame number n in the envelope is entry n - 1 of
  // "Porticos".
  o.Bruto("Envoltoria", EnvoltoriaJson(porticos, CalculaEnvoltoria(porticos)));
  // The cladding, the gables and the bracing; huge inputs that overflow
  // leave the lists empty, as the frame lines.
  SOPRALIS_NUMERO(espacamentoTercas);
  SOPRALIS_NUMERO(espacamentoLongarinas);
  SOPRALIS_NUMERO(espacamentoPilaresOitao);
  SOPRALIS_NUMERO(coeficienteAtrito);
  SOPRALIS_NUMERO(S2Vedacao);
  SOPRALIS_NUMERO(qVedacao);
  try {
    // The argument is evaluated before Bruto runs, so an exception leaves no half-written member
    // and the handler can write the key once. The three lists have separate try blocks, so one
    // failing does not empty the others.
    o.Bruto("PressoesVedacao", PressoesVedacaoJson(p, PressoesVedacao(p)));
  } catch (const ErroSopralis&) {
    o.Bruto("PressoesVedacao", "[]");
  }
  try {
    o.Bruto("Oitoes", OitoesJson(p, Oitoes(p)));
  } catch (const ErroSopralis&) {
    o.Bruto("Oitoes", "[]");
  }
  try {
    o.Bruto("ForcaLongitudinal", ForcaLongitudinalJson(ForcasLongitudinais(p)));
  } catch (const ErroSopralis&) {
    o.Bruto("ForcaLongitudinal", "[]");
  }
#undef SOPRALIS_NUMERO
  o.Aninhado("Fontes", FontesParaJson(p));
  o.Aninhado("Identificacao", IdentificacaoParaJson(p.identificacao));
  o.Textos("mensagens", mensagens);
  return o.Termina();
}

}  // namespace sopralis
