#include "engine/entradas.h"

#include <cmath>

#include "engine/fora_da_tabela.h"
#include "engine/formata_fixo.h"
#include "engine/verificacao.h"

namespace sopralis {

namespace {

std::string Valor(double x, char separador) { return FormataFixo(x, 18, 2, separador); }

// A number with its unit: "12,50 m", "95,00°".
std::string ComUnidade(const std::string& numero, const std::string& unidade) {
  if (unidade.empty()) return numero;
  return unidade == "°" ? numero + unidade : numero + " " + unidade;
}

// How the refusals name each number that has a range, and what they ask for.
struct Grandeza {
  Campo campo;
  const char* nome;    // "Largura b"
  const char* pedido;  // "um valor", "um ângulo"
};

constexpr Grandeza kGrandezas[] = {
    {Campo::b, "Largura b", "um valor"},
    {Campo::a, "Comprimento a", "um valor"},
    {Campo::h, "Altura h", "um valor"},
    {Campo::p, "Distância entre pórticos p", "um valor"},
    {Campo::V0, "Velocidade básica Vo", "um valor"},
    {Campo::theta, "Inclinação do talude ou morro φ", "um ângulo"},
    {Campo::z, "Altura z", "a altura sobre o terreno,"},
    {Campo::d, "Altura do talude ou morro d", "um valor"},
    {Campo::EspacamentoTercas, "Espaçamento das terças", "um valor"},
    {Campo::EspacamentoLongarinas, "Espaçamento das longarinas", "um valor"},
    {Campo::EspacamentoPilaresOitao, "Espaçamento dos pilares de oitão", "um valor"},
};

const Grandeza& GrandezaDe(Campo campo) {
  for (const Grandeza& g : kGrandezas)
    if (g.campo == campo) return g;
  return kGrandezas[0];  // every field with a range is listed above
}

// "Largura b = 1500,00 m: informe um valor maior que zero, até 1000 m", or
// nothing when the value is in range.
std::string ForaDaFaixa(Campo campo, double valor, char separador) {
  const DadosCampo& dados = DadosDe(campo);
  const FaixaDeValores& faixa = dados.faixa;
  const bool acima = !(std::fabs(valor) <= faixa.maximo);
  const bool abaixo = faixa.minimoAceito ? !(valor >= faixa.minimo) : !(valor > faixa.minimo);
  if (!acima && !abaixo) return {};
  const Grandeza& g = GrandezaDe(campo);
  const std::string limite = ComUnidade(FormataFixo(faixa.maximo, 18, 0, separador), dados.unidade);
  std::string texto = std::string(g.nome) + " = ";
  if (!faixa.minimoAceito) {
    // Zero itself is refused: a building without width, frames at no
    // distance. Its refusal says only that, as it always did.
    if (!acima) return texto + Valor(valor, separador) + ": informe " + g.pedido + " maior que zero";
    return texto + ComUnidade(Valor(valor, separador), dados.unidade) + ": informe " + g.pedido +
           " maior que zero, até " + limite;
  }
  const std::string minimo = FormataFixo(faixa.minimo, 18, 0, separador);
  return texto + ComUnidade(Valor(valor, separador), dados.unidade) + ": informe " + g.pedido + " de " +
         (dados.unidade == "°" ? minimo + dados.unidade : minimo) + " a " + limite;
}

}  // namespace

std::string TextoForaDaFaixa(Campo campo, double valor, char separador) {
  return ForaDaFaixa(campo, valor, separador);
}

void VerificaFaixa(Campo campo, double valor, char separador) {
  const std::string texto = ForaDaFaixa(campo, valor, separador);
  if (!texto.empty()) throw ErroEntrada(texto + ".", campo);
}

void VerificaDimensoes(const Projeto& p, char separador) {
  VerificaFaixa(Entrada::b, p.b, separador);
  VerificaFaixa(Entrada::a, p.a, separador);
  VerificaFaixa(Entrada::h, p.h, separador);
  VerificaFaixa(Entrada::p, p.p, separador);
  // The frames stand along the length. A geometry with a < b is the
  // confirmation's own refusal, with its own message, and is not measured
  // against a here.
  if (p.a >= p.b && p.p > p.a)
    throw ErroEntrada("Distância entre pórticos p = " + ComUnidade(Valor(p.p, separador), "m") +
                          ": informe um valor maior que zero, até o comprimento a = " +
                          ComUnidade(Valor(p.a, separador), "m") + ".",
                      Entrada::p);
  // Every frame line is computed, tabled and drawn: a spacing that puts
  // more than a thousand spans along the length is no building (1 mm in a
  // 400 m shed gave 400 101 frames, 18 s of work and 640 MB of JSON).
  if (p.a >= p.b && p.p * MaisVaosPorticos < p.a)
    throw ErroEntrada("Distância entre pórticos p = " + ComUnidade(Valor(p.p, separador), "m") +
                          ": informe um valor de pelo menos a / " + std::to_string(MaisVaosPorticos) + " = " +
                          ComUnidade(Valor(p.a / MaisVaosPorticos, separador), "m") + ", no máximo " +
                          std::to_string(MaisVaosPorticos) + " vãos entre pórticos.",
                      Entrada::p);
}

void VerificaGeometriaNasTabelas(const Projeto& p, char separador) {
  const double hb = verificacao::Divide(p.h, p.b);
  const double ab = verificacao::Divide(p.a, p.b);
  try {
    VerificaParedesNaTabela(hb, ab, separador);
  } catch (const ErroForaDaTabela& recusa) {
    // h/b is checked first: while it is in the table the refusal is a/b's.
    throw ErroEntrada(recusa.what(), hb > 6 ? Entrada::h : Entrada::a);
  }
  try {
    VerificaTelhadoNaTabela(hb, ab, p.beta, separador);
  } catch (const ErroForaDaTabela& recusa) {
    throw ErroEntrada(recusa.what(),
                      p.ModoEntradaTelhado == ModoTelhado::PorAltura ? Entrada::h1 : Entrada::beta);
  }
}

void VerificaVelocidadeBasica(double V0, char separador) { VerificaFaixa(Entrada::V0, V0, separador); }

void VerificaTalude(double theta, double z, double d, char separador) {
  VerificaFaixa(Entrada::theta, theta, separador);
  VerificaFaixa(Entrada::z, z, separador);
  VerificaFaixa(Entrada::d, d, separador);
  if (theta > 3 && !(d > 0))
    throw ErroEntrada("Altura do talude ou morro d = " + Valor(d, separador) +
                          " m: com φ acima de 3°, informe um valor maior que zero.",
                      Entrada::d);
}

}  // namespace sopralis
