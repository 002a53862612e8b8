#include "report/conferencia.h"

#include <charconv>
#include <cmath>
#include <string>

namespace sopralis {

double ValorImpresso(double valor, Grandeza grandeza, char separador, int extra) {
  std::string texto = Formata(valor, grandeza, separador, extra);
  for (char& c : texto)
    if (c == separador) c = '.';
  double lido = valor;  // a text out of the fixed form (INF, 1E20) stands for the value
  std::from_chars(texto.data(), texto.data() + texto.size(), lido);
  return lido;
}

QStringList FatoresConferidos(const std::vector<Fator>& fatores, const Conta& conta, double resultado,
                              Grandeza grandezaResultado, char separador) {
  const double impresso = ValorImpresso(resultado, grandezaResultado, separador);
  // One unit of the last digit, and a hair more for the binary arithmetic.
  const double unidade =
      std::pow(10.0, -Decimais(grandezaResultado)) * (1 + 1e-9) + 1e-12 * std::fabs(impresso);
  constexpr int MaisDecimais = 4;
  // Values that do not give the result at any number of decimals (a result
  // bounded afterwards, or not formed from them) keep their kind's decimals.
  int extra = 0;
  for (int tentativa = 0; tentativa <= MaisDecimais; ++tentativa) {
    std::vector<double> valores;
    for (const Fator& f : fatores)
      valores.push_back(ValorImpresso(f.valor, f.grandeza, separador, f.exato ? 0 : tentativa));
    const double conferido = conta(valores);
    if (!std::isfinite(conferido) || std::fabs(conferido - impresso) <= unidade) {
      extra = tentativa;
      break;
    }
  }
  QStringList textos;
  for (const Fator& f : fatores)
    textos << QString::fromStdString(Formata(f.valor, f.grandeza, separador, f.exato ? 0 : extra));
  return textos;
}

}  // namespace sopralis
