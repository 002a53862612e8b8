#include "projectfile/escrita_sld.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "engine/campos.h"
#include "engine/erros.h"
#include "engine/leitura_numero.h"
#include "engine/procedimento.h"
#include "projectfile/leitura_sld.h"

namespace sopralis {

namespace {

constexpr const char* kFimDeLinha = "\r\n";
constexpr int kN6 = 6;
constexpr int kN8 = 8;

// Adds one to a string of decimal digits.
void Incrementa(std::string& digitos) {
  for (auto it = digitos.rbegin(); it != digitos.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digitos.insert(digitos.begin(), '1');
}

// |x| with `casas` decimals, from the shortest decimal text that reads back
// as x, so that a box reading 2.675 is written 2.68 and not from the binary
// value just below it.
std::string ComCasas(double x, int casas) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
  if (r.ec != std::errc{}) throw std::logic_error("FormataCampo: to_chars");
  const std::string_view texto(buf, static_cast<std::size_t>(r.ptr - buf));
  const auto e = texto.find('e');
  std::string mantissa;
  for (char c : texto.substr(0, e)) {
    if (c != '.') mantissa += c;
  }
  const int expoente = std::atoi(std::string(texto.substr(e + 1)).c_str());

  // The value is 0.d1d2d3... x 10^(expoente + 1); its units of the last
  // decimal are the first `n` digits, and the digit after them decides the
  // rounding.
  const long n = static_cast<long>(expoente) + 1 + casas;
  const std::size_t largura = static_cast<std::size_t>(casas) + 1;
  std::string unidades;
  char arredonda = '0';
  if (n >= 0) {
    for (long i = 0; i < n; ++i) {
      unidades += i < static_cast<long>(mantissa.size()) ? mantissa[static_cast<std::size_t>(i)] : '0';
    }
    if (n < static_cast<long>(mantissa.size())) arredonda = mantissa[static_cast<std::size_t>(n)];
  }
  if (arredonda >= '5') Incrementa(unidades);
  while (unidades.size() < largura) unidades.insert(unidades.begin(), '0');
  while (unidades.size() > largura && unidades.front() == '0') unidades.erase(unidades.begin());
  unidades.insert(unidades.end() - casas, '.');
  return unidades;
}

double LeCaixa(const std::string& texto, char separador) {
  const double v = LeNumero(texto, separador);
  if (!std::isfinite(v)) throw ErroConversao(texto, separador);
  return v;
}

}  // namespace

int CasasDaCaixa(const std::string& texto, char separador) {
  return std::clamp(DecimaisDoTexto(texto, separador), 2, CasasMaximas);
}

std::string FormataCampo(double x, int largura, int casas) {
  if (!std::isfinite(x)) throw std::invalid_argument("FormataCampo: valor não finito");
  std::string t = ComCasas(x, std::clamp(casas, 1, CasasMaximas));
  if (x < 0 && t.find_first_not_of("0.") != std::string::npos) t.insert(t.begin(), '-');
  if (static_cast<int>(t.size()) < largura) t.insert(0, static_cast<std::size_t>(largura) - t.size(), ' ');
  return t;
}

std::string EscreveSld(const EntradasSld& e, char separador) {
  std::string arquivo;
  const auto linha = [&](const std::string& conteudo) {
    arquivo += conteudo;
    arquivo += kFimDeLinha;
  };
  const auto campo = [&](const std::string& texto, Campo c, int largura) {
    const bool vazia = texto.find_first_not_of(" \t") == std::string::npos;
    const std::string caixa = vazia && DadosDe(DadosDe(c).etapa).pagina >= e.paginaAlcancada ? "0" : texto;
    return FormataCampo(LeCaixa(caixa, separador), largura, CasasDaCaixa(caixa, separador));
  };
  const auto n6 = [&](const std::string& caixa, Campo c) { return campo(caixa, c, kN6); };

  linha(n6(e.largura, Campo::b));
  linha(n6(e.compri, Campo::a));
  linha(n6(e.altura, Campo::h));
  linha(n6(e.angulo, Campo::beta));
  linha(n6(e.d_portico, Campo::p));
  for (int zona = 0; zona < NumZonasAbertura; ++zona) {
    const std::string fixa = campo(e.abertF[static_cast<std::size_t>(zona)], CampoFixa(zona), kN8);
    const std::string movel = campo(e.abertM[static_cast<std::size_t>(zona)], CampoMovel(zona), kN8);
    // An area too long for its eight columns would run into the first one;
    // a blank keeps the two numbers apart for the reader.
    linha(movel.front() == ' ' ? fixa + movel : fixa + ' ' + movel);
  }
  linha(n6(e.Vbasica, Campo::V0));
  linha(std::to_string(e.opcaoS1));
  const bool morro = e.opcaoS1 == 2;
  const std::string zero = FormataCampo(0, kN6);
  linha(morro ? n6(e.anguloTM, Campo::theta) : zero);
  linha(morro ? n6(e.alturaVTM, Campo::z) : zero);
  linha(morro ? n6(e.compriTM, Campo::d) : zero);
  linha(std::to_string(e.categoria));
  linha(std::to_string(e.grupo));
  linha(std::to_string(e.opcaoCpi));
  // Always written, and the last numbered line: readers before the ninth
  // rule stop at line 23.
  linha(e.incluiMoveisCpi ? "1" : "0");
  return arquivo;
}

}  // namespace sopralis
