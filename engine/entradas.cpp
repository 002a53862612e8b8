#include "engine/entradas.h"

#include "engine/fora_da_tabela.h"
#include "engine/formata_fixo.h"
#include "engine/verificacao.h"

namespace sopralis {

namespace {

std::string Valor(double x, char separador) { return FormataFixo(x, 18, 2, separador); }

void MaiorQueZero(double valor, const char* nome, Entrada entrada, char separador) {
  if (valor > 0) return;
  throw ErroEntrada(
      std::string(nome) + " = " + Valor(valor, separador) + ": informe um valor maior que zero.", entrada);
}

}  // namespace

void VerificaDimensoes(const Projeto& p, char separador) {
  MaiorQueZero(p.b, "Largura b", Entrada::b, separador);
  MaiorQueZero(p.a, "Comprimento a", Entrada::a, separador);
  MaiorQueZero(p.h, "Altura h", Entrada::h, separador);
  MaiorQueZero(p.p, "Distância entre pórticos p", Entrada::p, separador);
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

void VerificaVelocidadeBasica(double V0, char separador) {
  MaiorQueZero(V0, "Velocidade básica Vo", Entrada::V0, separador);
}

void VerificaTalude(double theta, double z, double d, char separador) {
  if (!(theta >= 0 && theta <= 90))
    throw ErroEntrada(
        "Inclinação do talude ou morro φ = " + Valor(theta, separador) + "°: informe um ângulo de 0° a 90°.",
        Entrada::theta);
  if (!(z >= 0))
    throw ErroEntrada(
        "Altura z = " + Valor(z, separador) + " m: informe a altura sobre o terreno, de zero para cima.",
        Entrada::z);
  if (theta > 3 && !(d > 0))
    throw ErroEntrada("Altura do talude ou morro d = " + Valor(d, separador) +
                          " m: com φ acima de 3°, informe um valor maior que zero.",
                      Entrada::d);
}

}  // namespace sopralis
