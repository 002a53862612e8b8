/*
 * Splits RTF bytes into tokens whose text and data are views into the input, so the input must
 * outlive them. Proximo handles braces and plain text itself and hands over to PalavraDeControle
 * at a backslash; both advance the shared pos_, which never moves back. Broken input raises no
 * error but yields a shorter or different token, and Fim comes once the bytes run out.
 */
#include "report/rtf/rtf_lexico.h"

#include <cstddef>
#include <cstdint>
#include <limits>

namespace sopralis::rtf {
namespace {

// Classes dos bytes numa tabela: o laço do texto, que percorre quase todos os
// bytes de um arquivo, faz um acesso por byte em vez de cinco comparações.
enum Classe : unsigned char { kComum = 0, kLetra = 1, kDigito = 2, kFimDeTexto = 4 };

struct Classes {
  unsigned char de[256];
};

constexpr Classes MontaClasses() {
  // Bytes not set below stay kComum, so those from 0x80 up run on as text.
  Classes t{};
  for (int c = 'a'; c <= 'z'; ++c) t.de[c] = kLetra;
  for (int c = 'A'; c <= 'Z'; ++c) t.de[c] = kLetra;
  for (int c = '0'; c <= '9'; ++c) t.de[c] = kDigito;
  for (char c : {'{', '}', '\\', '\r', '\n'}) t.de[static_cast<unsigned char>(c)] = kFimDeTexto;
  return t;
}
constexpr Classes kClasses = MontaClasses();

// char may be signed: without the cast, byte 0xE9 would give index -23.
unsigned char ClasseDe(char c) { return kClasses.de[static_cast<unsigned char>(c)]; }
bool Letra(char c) { return ClasseDe(c) == kLetra; }
bool Digito(char c) { return ClasseDe(c) == kDigito; }

int ValorHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Token LexicoRtf::Proximo() {
  Token t;
  const qsizetype n = dados_.size();
  while (pos_ < n) {
    const char c = dados_[pos_];
    if (c == '\r' || c == '\n') {  // quebras de linha cruas não são texto
      ++pos_;
      continue;
    }
    if (c == '{') {
      ++pos_;
      t.tipo = Token::Tipo::AbreGrupo;
      return t;
    }
    if (c == '}') {
      ++pos_;
      t.tipo = Token::Tipo::FechaGrupo;
      return t;
    }
    if (c == '\\') return PalavraDeControle();
    const qsizetype inicio = pos_;
    // c is none of the five stop bytes here, so the run holds at least one byte and the call moves
    // forward.
    const char* p = dados_.data() + pos_;
    const char* const fim = dados_.data() + n;
    while (p != fim && ClasseDe(*p) != kFimDeTexto) ++p;
    pos_ = p - dados_.data();
    t.tipo = Token::Tipo::Texto;
    t.dados = dados_.sliced(inicio, pos_ - inicio);
    return t;
  }
  return t;
}

Token LexicoRtf::PalavraDeControle() {
  Token t;
  const qsizetype n = dados_.size();
  ++pos_;  // a barra
  if (pos_ >= n) return t;
  const char c = dados_[pos_];
  if (c == '\r' || c == '\n') {  // barra seguida de quebra de linha vale \par
    ++pos_;
    t.tipo = Token::Tipo::Palavra;
    t.nome = "par";
    return t;
  }
  if (c == '\'') {
    ++pos_;
    // For \'e9, alto is 14 and baixo 9, giving 14 * 16 + 9 = 233. In \'4z the 4 is consumed and
    // the z is left to be read as text.
    const int alto = pos_ < n ? ValorHex(dados_[pos_]) : -1;
    if (alto >= 0) ++pos_;
    const int baixo = alto >= 0 && pos_ < n ? ValorHex(dados_[pos_]) : -1;
    if (baixo < 0) {  // \' malformado: o leitor descarta o símbolo e o dígito que houver
      t.tipo = Token::Tipo::Simbolo;
      t.simbolo = '\'';
      return t;
    }
    ++pos_;
    t.tipo = Token::Tipo::Hex;
    t.byte = static_cast<unsigned char>(alto * 16 + baixo);
    return t;
  }
  if (!Letra(c)) {
    ++pos_;
    t.tipo = Token::Tipo::Simbolo;
    t.simbolo = c;
    return t;
  }
  const qsizetype inicio = pos_;
  {
    const char* p = dados_.data() + pos_;
    const char* const fim = dados_.data() + n;
    while (p != fim && Letra(*p)) ++p;
    pos_ = p - dados_.data();
  }
  t.tipo = Token::Tipo::Palavra;
  t.nome = dados_.sliced(inicio, pos_ - inicio);
  bool negativo = false;
  // A hyphen is a sign only before a digit; in \b-x it stays in the input as text.
  if (pos_ < n && dados_[pos_] == '-' && pos_ + 1 < n && Digito(dados_[pos_ + 1])) {
    negativo = true;
    ++pos_;
  }
  if (pos_ < n && Digito(dados_[pos_])) {
    constexpr std::int64_t kMaximo = std::numeric_limits<int>::max();
    std::int64_t valor = 0;
    while (pos_ < n && Digito(dados_[pos_])) {
      // Adding stops once valor passes kMaximo, so 64 bits cannot overflow, yet the remaining
      // digits are still consumed: 99999999999 ends as 2147483647.
      if (valor <= kMaximo) valor = valor * 10 + (dados_[pos_] - '0');
      ++pos_;
    }
    if (valor > kMaximo) valor = kMaximo;
    t.temParametro = true;
    t.parametro = static_cast<int>(negativo ? -valor : valor);
  }
  if (pos_ < n && dados_[pos_] == ' ') ++pos_;  // o espaço delimitador pertence à palavra
  // \bin with no number, zero or a negative one stays a Palavra without data. Only one space was
  // skipped above, so a second one is already the first data byte.
  if (t.nome == "bin" && t.temParametro && t.parametro > 0) {
    const qsizetype restante = n - pos_;
    const qsizetype pedido = t.parametro;
    t.tipo = Token::Tipo::Binario;
    t.truncado = pedido > restante;
    const qsizetype tamanho = t.truncado ? restante : pedido;
    t.dados = dados_.sliced(pos_, tamanho);
    pos_ += tamanho;
  }
  return t;
}

}  // namespace sopralis::rtf
