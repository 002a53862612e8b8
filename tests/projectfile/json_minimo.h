/*
 * Recursive descent over a string_view: Le starts at the first byte, Valor picks a branch from the
 * next non-blank character and calls itself for members and elements, and the result is a tree of
 * ValorJson. The steps share the text t_ and the cursor pos_, which a successful step leaves just
 * past what it consumed. The first mismatch throws through Falha, so a partial tree is never
 * returned.
 */
#pragma once

// A small strict JSON reader for the tests: enough to parse back what
// ProjetoParaJson writes and to fail on anything that is not JSON.

#include <charconv>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sopralis::teste {

// Only the member that matches tipo is filled; the others keep their defaults. A null is the
// default value itself.
struct ValorJson {
  enum class Tipo { Nulo, Booleano, Numero, Texto, Lista, Objeto } tipo = Tipo::Nulo;
  bool booleano = false;
  double numero = 0;
  std::string texto;
  std::vector<ValorJson> lista;
  std::map<std::string, ValorJson> objeto;
  // The map sorts its keys, so the written order has to be kept apart.
  std::vector<std::string> ordem;  // keys in the order written

  // Unlike the operator of std::map this never inserts: a missing key, or a value that is no
  // object, throws instead of reading as 0.
  const ValorJson& operator[](const std::string& chave) const {
    const auto it = objeto.find(chave);
    if (it == objeto.end()) throw std::out_of_range("no key " + chave);
    return it->second;
  }
  const ValorJson& operator[](std::size_t i) const { return lista.at(i); }
};

class LeitorJson {
 public:
  static ValorJson Le(std::string_view texto) {
    LeitorJson l(texto);
    ValorJson v = l.Valor();
    l.Brancos();
    // Blanks may follow the value, nothing else: "1 2" fails at position 2.
    if (l.pos_ != l.t_.size()) l.Falha("text after the value");
    return v;
  }

 private:
  explicit LeitorJson(std::string_view t) : t_(t) {}

  [[noreturn]] void Falha(const std::string& o_que) const {
    throw std::runtime_error("JSON: " + o_que + " at " + std::to_string(pos_));
  }
  void Brancos() {
    while (pos_ < t_.size() &&
           (t_[pos_] == ' ' || t_[pos_] == '\n' || t_[pos_] == '\r' || t_[pos_] == '\t')) {
      ++pos_;
    }
  }
  // Consumes blanks but not the character returned. As it throws at the end of the text, callers
  // may index t_[pos_] right after it.
  char Olha() {
    Brancos();
    if (pos_ >= t_.size()) Falha("unexpected end");
    return t_[pos_];
  }
  void Espera(char c) {
    if (Olha() != c) Falha(std::string("expected ") + c);
    ++pos_;
  }
  bool Palavra(std::string_view w) {
    // substr shortens itself near the end of the text, so a cut word just compares unequal and
    // pos_ stays for the next try.
    if (t_.substr(pos_, w.size()) != w) return false;
    pos_ += w.size();
    return true;
  }

  ValorJson Valor() {
    ValorJson v;
    const char c = Olha();
    if (c == '{') {
      v.tipo = ValorJson::Tipo::Objeto;
      ++pos_;
      // The empty object is settled before the loop, which demands a key on each turn; a comma
      // before the closing brace is therefore refused.
      if (Olha() == '}') return ++pos_, v;
      for (;;) {
        if (Olha() != '"') Falha("expected a key");
        std::string chave = Texto();
        Espera(':');
        if (!v.objeto.emplace(chave, Valor()).second) Falha("repeated key " + chave);
        v.ordem.push_back(chave);
        if (Olha() == ',') {
          ++pos_;
          continue;
        }
        Espera('}');
        return v;
      }
    }
    if (c == '[') {
      v.tipo = ValorJson::Tipo::Lista;
      ++pos_;
      if (Olha() == ']') return ++pos_, v;
      for (;;) {
        v.lista.push_back(Valor());
        if (Olha() == ',') {
          ++pos_;
          continue;
        }
        Espera(']');
        return v;
      }
    }
    if (c == '"') {
      v.tipo = ValorJson::Tipo::Texto;
      v.texto = Texto();
      return v;
    }
    if (Palavra("null")) return v;
    if (Palavra("true") || Palavra("false")) {
      v.tipo = ValorJson::Tipo::Booleano;
      // pos_ is just past the word: "true" ends in "ue" and "false" in "se", so the last letter
      // but one decides.
      v.booleano = t_[pos_ - 1] == 'e' && t_[pos_ - 2] == 'u';
      return v;
    }
    v.tipo = ValorJson::Tipo::Numero;
    v.numero = Numero();
    return v;
  }

  // Walks the JSON grammar first, since from_chars alone would take "5." or "007". After a leading
  // 0 no digit is consumed: "007" gives 0 and the caller fails on the rest.
  double Numero() {
    const std::size_t inicio = pos_;
    const auto digitos = [&] {
      const std::size_t antes = pos_;
      while (pos_ < t_.size() && t_[pos_] >= '0' && t_[pos_] <= '9') ++pos_;
      if (pos_ == antes) Falha("expected a digit");
    };
    if (t_[pos_] == '-') ++pos_;
    if (pos_ < t_.size() && t_[pos_] == '0') {
      ++pos_;
    } else {
      digitos();
    }
    if (pos_ < t_.size() && t_[pos_] == '.') ++pos_, digitos();
    if (pos_ < t_.size() && (t_[pos_] == 'e' || t_[pos_] == 'E')) {
      ++pos_;
      if (pos_ < t_.size() && (t_[pos_] == '+' || t_[pos_] == '-')) ++pos_;
      digitos();
    }
    double x = 0;
    const auto r = std::from_chars(t_.data() + inicio, t_.data() + pos_, x);
    if (r.ec != std::errc{} || r.ptr != t_.data() + pos_) Falha("bad number");
    return x;
  }

  // Three lengths are enough, as four hex digits reach at most 0xFFFF. U+00E9 gives 0xC3 0xA9.
  void Utf8(unsigned cp, std::string& s) {
    if (cp < 0x80) {
      s += static_cast<char>(cp);
    } else if (cp < 0x800) {
      s += static_cast<char>(0xC0 | (cp >> 6));
      s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      s += static_cast<char>(0xE0 | (cp >> 12));
      s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  std::string Texto() {
    Espera('"');
    std::string s;
    for (;;) {
      if (pos_ >= t_.size()) Falha("unterminated string");
      // Unsigned, or UTF-8 bytes from 0x80 up could be negative and fall under the control
      // character test.
      const unsigned char c = static_cast<unsigned char>(t_[pos_++]);
      if (c == '"') return s;
      if (c < 0x20) Falha("raw control character in a string");
      if (c != '\\') {
        s += static_cast<char>(c);
        continue;
      }
      if (pos_ >= t_.size()) Falha("unterminated escape");
      switch (const char e = t_[pos_++]) {
        case '"':
          s += '"';
          break;
        case '\\':
          s += '\\';
          break;
        case '/':
          s += '/';
          break;
        case 'b':
          s += '\b';
          break;
        case 'f':
          s += '\f';
          break;
        case 'n':
          s += '\n';
          break;
        case 'r':
          s += '\r';
          break;
        case 't':
          s += '\t';
          break;
        case 'u': {
          unsigned cp = 0;
          if (pos_ + 4 > t_.size()) Falha("short \\u escape");
          const auto r = std::from_chars(t_.data() + pos_, t_.data() + pos_ + 4, cp, 16);
          // from_chars stops at the first character that is no hex digit, so "00g1" ends after two
          // and is refused.
          if (r.ptr != t_.data() + pos_ + 4) Falha("bad \\u escape");
          pos_ += 4;
          Utf8(cp, s);
          break;
        }
        default:
          Falha(std::string("bad escape \\") + e);
      }
    }
  }

  // Not owned: the text must live until Le returns. The result holds copies.
  std::string_view t_;
  std::size_t pos_ = 0;
};

}  // namespace sopralis::teste
