#include "engine/formata_fixo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace sopralis {

namespace {

// The decimal digits of a finite, nonzero |x| as its shortest round-trip
// text gives them: value = 0.d1d2...dn × 10^expoente, d1 != 0.
struct Decimal {
  std::string digitos;
  int expoente = 0;  // number of digits before the decimal point
};

Decimal DigitosDecimais(double x) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
  const std::string texto(buf, res.ptr);  // "d.ddde+XX" or "de+XX"
  const auto posE = texto.find('e');
  Decimal dec;
  for (std::size_t i = 0; i < posE; ++i) {
    if (texto[i] != '.') dec.digitos.push_back(texto[i]);
  }
  int exp10 = 0;
  std::from_chars(texto.data() + posE + (texto[posE + 1] == '+' ? 2 : 1), texto.data() + texto.size(), exp10);
  dec.expoente = exp10 + 1;
  return dec;
}

// Keeps the first `manter` digits, rounding half away from zero on the next
// digit; a carry out of the first digit adds one integer digit.
void Arredonda(Decimal& dec, int manter) {
  if (manter >= static_cast<int>(dec.digitos.size())) return;
  if (manter < 0) {
    dec.digitos.clear();
    return;
  }
  const bool sobe = dec.digitos[static_cast<std::size_t>(manter)] >= '5';
  dec.digitos.resize(static_cast<std::size_t>(manter));
  if (!sobe) return;
  int i = manter - 1;
  while (i >= 0 && dec.digitos[static_cast<std::size_t>(i)] == '9') {
    dec.digitos[static_cast<std::size_t>(i)] = '0';
    --i;
  }
  if (i >= 0) {
    ++dec.digitos[static_cast<std::size_t>(i)];
  } else {
    dec.digitos.insert(dec.digitos.begin(), '1');
    ++dec.expoente;
  }
}

std::string Zero(int D, char separador) {
  std::string texto = "0";
  if (D > 0) {
    texto.push_back(separador);
    texto.append(static_cast<std::size_t>(D), '0');
  }
  return texto;
}

}  // namespace

std::string FormataFixo(double x, int P, int D, char separador) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  P = std::clamp(P, 2, 18);
  D = std::clamp(D, 0, 18);
  if (x == 0) return Zero(D, separador);

  Decimal dec = DigitosDecimais(x);
  Arredonda(dec, std::min(P, dec.expoente + D));
  while (!dec.digitos.empty() && dec.digitos.back() == '0') dec.digitos.pop_back();
  if (dec.digitos.empty()) return Zero(D, separador);  // rounds to zero: never "-0.00"

  std::string texto;
  if (x < 0) texto.push_back('-');

  if (dec.expoente > P) {
    // Short general form: 1.235E4
    texto.push_back(dec.digitos[0]);
    if (dec.digitos.size() > 1) {
      texto.push_back(separador);
      texto.append(dec.digitos, 1);
    }
    texto.push_back('E');
    texto += std::to_string(dec.expoente - 1);
    return texto;
  }

  // Digit at position i counted from the first digit of 0.d1d2...; zeros
  // beyond the stored digits.
  const int n = static_cast<int>(dec.digitos.size());
  auto digito = [&](int i) { return (i >= 0 && i < n) ? dec.digitos[static_cast<std::size_t>(i)] : '0'; };
  if (dec.expoente <= 0) {
    texto.push_back('0');
  } else {
    for (int i = 0; i < dec.expoente; ++i) texto.push_back(digito(i));
  }
  if (D > 0) {
    texto.push_back(separador);
    for (int i = 0; i < D; ++i) texto.push_back(digito(dec.expoente + i));
  }
  return texto;
}

}  // namespace sopralis
