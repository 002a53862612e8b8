#include "engine/leitura_numero.h"

#include <charconv>
#include <string>
#include <system_error>

#include "engine/erros.h"

namespace sopralis {

namespace {

bool EhBranco(char c) { return c == ' ' || c == '\t'; }
bool EhDigito(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double LeNumero(std::string_view texto, char separador) {
  const auto falha = [&] { return ErroConversao(std::string(texto), separador); };

  std::string_view s = texto;
  while (!s.empty() && EhBranco(s.front())) s.remove_prefix(1);
  while (!s.empty() && EhBranco(s.back())) s.remove_suffix(1);

  // [sign] digits [sep digits] [(e|E) [sign] digits], with at least one
  // digit in the mantissa. Rebuilt with '.' so the conversion does not depend
  // on the locale.
  std::string normal;
  normal.reserve(s.size());
  std::size_t i = 0;
  bool negativo = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negativo = s[i] == '-';
    ++i;
  }
  if (negativo) normal.push_back('-');

  int digitosMantissa = 0;
  int digitosInteirosSignificativos = 0;  // integer digits after leading zeros
  bool temSeparador = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (EhDigito(c)) {
      ++digitosMantissa;
      if (!temSeparador && (digitosInteirosSignificativos > 0 || c != '0')) ++digitosInteirosSignificativos;
      normal.push_back(c);
    } else if (c == separador && !temSeparador) {
      temSeparador = true;
      normal.push_back('.');
    } else {
      break;
    }
  }
  if (digitosMantissa == 0) throw falha();

  long long expoente = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    normal.push_back('e');
    ++i;
    bool expNegativo = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
      expNegativo = s[i] == '-';
      if (expNegativo) normal.push_back('-');
      ++i;
    }
    int digitosExpoente = 0;
    for (; i < s.size() && EhDigito(s[i]); ++i) {
      ++digitosExpoente;
      normal.push_back(s[i]);
      if (expoente < 1'000'000) expoente = expoente * 10 + (s[i] - '0');
    }
    if (digitosExpoente == 0) throw falha();
    if (expNegativo) expoente = -expoente;
  }
  if (i != s.size()) throw falha();

  double valor = 0;
  const auto res = std::from_chars(normal.data(), normal.data() + normal.size(), valor);
  if (res.ec == std::errc::result_out_of_range) {
    // Too large for a double is not a number the program can use; too small
    // is read as zero.
    if (digitosInteirosSignificativos + expoente > 0) throw falha();
    return negativo ? -0.0 : 0.0;
  }
  if (res.ec != std::errc() || res.ptr != normal.data() + normal.size()) throw falha();
  return valor;
}

int DecimaisDoTexto(std::string_view texto, char separador) {
  const std::size_t e = texto.find_first_of("eE");
  const std::string_view mantissa = texto.substr(0, e);
  const std::size_t sep = mantissa.find(separador);
  long casas = 0;
  if (sep != std::string_view::npos)
    for (std::size_t i = sep + 1; i < mantissa.size() && EhDigito(mantissa[i]); ++i) ++casas;
  if (e != std::string_view::npos) {
    std::string_view expoente = texto.substr(e + 1);
    bool negativo = false;
    if (!expoente.empty() && (expoente.front() == '+' || expoente.front() == '-')) {
      negativo = expoente.front() == '-';
      expoente.remove_prefix(1);
    }
    long valor = 0;
    for (char c : expoente) {
      if (!EhDigito(c)) break;
      // Beyond any decimals a double holds; only the sign of the sum counts.
      if (valor < 100000) valor = valor * 10 + (c - '0');
    }
    casas += negativo ? valor : -valor;
  }
  return casas < 0 ? 0 : casas > 100000 ? 100000 : static_cast<int>(casas);
}

}  // namespace sopralis
