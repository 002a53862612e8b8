#pragma once

#include <QByteArrayView>

namespace sopralis::rtf {

// Uma unidade léxica do RTF.
struct Token {
  enum class Tipo {
    Fim,
    AbreGrupo,
    FechaGrupo,
    Palavra,  // palavra de controle: \nome ou \nomeN
    Simbolo,  // símbolo de controle: \~ \* \{ ...
    Hex,      // \'hh
    Texto,    // bytes de texto sem controle
    Binario,  // dados de \binN
  };
  Tipo tipo = Tipo::Fim;
  QByteArrayView nome;  // Palavra
  bool temParametro = false;
  int parametro = 0;
  char simbolo = 0;        // Simbolo
  unsigned char byte = 0;  // Hex
  QByteArrayView dados;    // Texto, Binario
  bool truncado = false;   // Binario: \binN pedia mais bytes do que havia
};

// Quebra os dados em tokens, uma passada, sem alocar. Trata \binN por conta
// própria: os N bytes seguintes saem num único token Binario, e um N além do
// fim dos dados consome o resto e marca o token como truncado.
class LexicoRtf {
 public:
  explicit LexicoRtf(QByteArrayView dados) : dados_(dados) {}
  Token Proximo();

 private:
  Token PalavraDeControle();

  QByteArrayView dados_;
  qsizetype pos_ = 0;
};

}  // namespace sopralis::rtf
