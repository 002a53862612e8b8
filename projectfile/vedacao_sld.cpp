/*
 * Moves the cladding inputs between the project, their own structure and "key=value" text lines.
 * One table ties each key to its field on both sides, and copying, writing and reading all loop
 * over it, so they cover the same fields. A default-constructed structure supplies the "not given"
 * values: writing skips them, and reading falls back to them when a value is unacceptable.
 */
#include "projectfile/vedacao_sld.h"

#include <array>
#include <cmath>
#include <optional>

#include "engine/formata_fixo.h"
#include "engine/leitura_numero.h"

namespace sopralis {

namespace {

// The member pointers let one loop reach the same input in either structure.
struct ChaveVedacao {
  const char* chave;
  double EntradasVedacao::*campo;
  double Projeto::*noProjeto;
  int decimais;
};

constexpr std::array<ChaveVedacao, 4> Chaves = {{
    {"espacamentoTercas", &EntradasVedacao::espacamentoTercas, &Projeto::espacamentoTercas, 3},
    {"espacamentoLongarinas", &EntradasVedacao::espacamentoLongarinas, &Projeto::espacamentoLongarinas, 3},
    {"espacamentoPilaresOitao", &EntradasVedacao::espacamentoPilaresOitao, &Projeto::espacamentoPilaresOitao,
     3},
    {"coeficienteAtrito", &EntradasVedacao::coeficienteAtrito, &Projeto::coeficienteAtrito, 2},
}};

// The three values of C'f in NBR 6123, 6.4.
constexpr std::array<double, 3> CoeficientesAtrito = {0.01, 0.02, 0.04};

constexpr double kMaiorEspacamento = 1000;  // m, as the dimensions of the shed

// Unreadable, infinite and NaN values all come back as nullopt, so callers test only for presence.
std::optional<double> Numero(std::string_view valor) {
  try {
    const double x = LeNumero(valor, '.');
    if (std::isfinite(x)) return x;
  } catch (const std::exception&) {
    // No number: the input stays not given.
  }
  return std::nullopt;
}

}  // namespace

EntradasVedacao EntradasVedacaoDe(const Projeto& p) {
  EntradasVedacao e;
  for (const ChaveVedacao& c : Chaves) e.*c.campo = p.*c.noProjeto;
  return e;
}

void AplicaEntradasVedacao(Projeto& p, const EntradasVedacao& entradas) {
  for (const ChaveVedacao& c : Chaves) p.*c.noProjeto = entradas.*c.campo;
}

std::string EscreveVedacao(const EntradasVedacao& entradas) {
  const EntradasVedacao naoDado;
  std::string linhas;
  for (const ChaveVedacao& c : Chaves) {
    const double valor = entradas.*c.campo;
    // The exact comparison is meant: only a field still holding its default is left out.
    if (valor == naoDado.*c.campo) continue;
    linhas += c.chave;
    linhas += '=';
    linhas += FormataFixo(valor, 18, c.decimais, '.');
    linhas += "\r\n";
  }
  return linhas;
}

// The result tells whether the key is known, not whether its value was accepted. A repeated key
// overwrites the earlier one, even when the later value is refused and resets the field.
bool LeChaveVedacao(EntradasVedacao& entradas, std::string_view chave, std::string_view valor) {
  for (const ChaveVedacao& c : Chaves) {
    if (chave != c.chave) continue;
    const EntradasVedacao naoDado;
    const std::optional<double> x = Numero(valor);
    double lido = naoDado.*c.campo;
    if (c.campo == &EntradasVedacao::coeficienteAtrito) {
      // The listed constant is stored, not the number read: 0.0200000001 becomes 0.02, while 0.03
      // matches none and stays not given.
      for (double cf : CoeficientesAtrito)
        if (x && std::fabs(*x - cf) < 1e-9) lido = cf;
    } else if (x && *x > 0 && *x <= kMaiorEspacamento) {
      lido = *x;
    }
    entradas.*c.campo = lido;
    return true;
  }
  return false;
}

}  // namespace sopralis
