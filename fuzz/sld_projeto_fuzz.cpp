// libFuzzer target of the whole loading of a project file, as
// `sopralis-calc --json` does it: the bytes are written to a file of a
// private folder, read back through the guarded whole-file read, split into
// the numbers and the identification lines, replayed through the engine's
// steps and, when the loading completes, written as JSON.
//
// Every outcome must be one the batch tool can print: a failed loading ends
// with the file's message and says what stopped it; every message is UTF-8;
// the JSON is one well-formed object of valid UTF-8 with no number that is
// not finite. Anything that escapes CalculaArquivoSld, a sanitizer's report
// or an abort here is a finding.

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <unistd.h>

#include "projectfile/calcula_sld.h"
#include "projectfile/json_projeto.h"

namespace {

// The checks of this target are not the code under test: uninstrumented,
// they leave the search its time and its coverage to the code that is.
#define SEM_INSTRUMENTOS __attribute__((no_sanitize("address", "undefined", "coverage")))

void Verifica(bool condicao, const char* oque) {
  if (condicao) return;
  std::fprintf(stderr, "fuzz_sld_projeto: %s\n", oque);
  std::abort();
}

// Well-formed UTF-8, checked here on its own rather than with the decoder
// of the code under test: no overlong form, no surrogate, nothing above
// U+10FFFF, no sequence cut short.
SEM_INSTRUMENTOS bool Utf8Valido(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size()) {
    const auto b = static_cast<unsigned char>(t[i]);
    std::size_t n = 0;
    std::uint32_t c = 0;
    if (b < 0x80) {
      ++i;
      continue;
    }
    if (b >= 0xC2 && b <= 0xDF) {
      n = 1;
      c = b & 0x1Fu;
    } else if (b >= 0xE0 && b <= 0xEF) {
      n = 2;
      c = b & 0x0Fu;
    } else if (b >= 0xF0 && b <= 0xF4) {
      n = 3;
      c = b & 0x07u;
    } else {
      return false;
    }
    if (t.size() - i <= n) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      const auto s = static_cast<unsigned char>(t[i + k]);
      if ((s & 0xC0u) != 0x80u) return false;
      c = (c << 6) | (s & 0x3Fu);
    }
    if ((n == 2 && c < 0x800) || (n == 3 && c < 0x10000) || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
      return false;
    i += n + 1;
  }
  return true;
}

// A strict reader of JSON that only says whether the text is one value:
// no NaN, Infinity or other bare words, no control character unescaped in
// a string, no escape JSON does not have.
class ValidaJson {
 public:
  explicit ValidaJson(std::string_view t) : t_(t) {}

  SEM_INSTRUMENTOS bool UmValor() {
    if (!Valor(0)) return false;
    Espacos();
    return i_ == t_.size();
  }

 private:
  SEM_INSTRUMENTOS void Espacos() {
    while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\n' || t_[i_] == '\r' || t_[i_] == '\t')) ++i_;
  }
  SEM_INSTRUMENTOS bool Le(char c) {
    Espacos();
    if (i_ < t_.size() && t_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  SEM_INSTRUMENTOS bool Palavra(std::string_view p) {
    if (t_.substr(i_, p.size()) != p) return false;
    i_ += p.size();
    return true;
  }
  SEM_INSTRUMENTOS bool Digitos() {
    const std::size_t inicio = i_;
    while (i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9') ++i_;
    return i_ > inicio;
  }
  SEM_INSTRUMENTOS bool Numero() {
    const std::size_t inicio = i_;
    if (t_[i_] == '-') ++i_;
    if (i_ < t_.size() && t_[i_] == '0') {
      ++i_;
    } else if (!Digitos()) {
      return false;
    }
    if (i_ < t_.size() && t_[i_] == '.') {
      ++i_;
      if (!Digitos()) return false;
    }
    if (i_ < t_.size() && (t_[i_] == 'e' || t_[i_] == 'E')) {
      ++i_;
      if (i_ < t_.size() && (t_[i_] == '+' || t_[i_] == '-')) ++i_;
      if (!Digitos()) return false;
    }
    // A JSON number that a double cannot hold would be read back as infinity.
    return std::isfinite(std::strtod(std::string(t_.substr(inicio, i_ - inicio)).c_str(), nullptr));
  }
  SEM_INSTRUMENTOS bool Texto() {
    ++i_;  // the opening quote
    const std::size_t inicio = i_;
    while (i_ < t_.size() && t_[i_] != '"') {
      const auto c = static_cast<unsigned char>(t_[i_]);
      if (c < 0x20) return false;
      if (c == '\\') {
        if (++i_ == t_.size()) return false;
        const char e = t_[i_];
        if (e == 'u') {
          for (int k = 0; k < 4; ++k)
            if (++i_ == t_.size() || !std::isxdigit(static_cast<unsigned char>(t_[i_]))) return false;
        } else if (std::strchr("\"\\/bfnrt", e) == nullptr || e == '\0') {
          return false;
        }
      }
      ++i_;
    }
    if (i_ == t_.size()) return false;
    const bool utf8 = Utf8Valido(t_.substr(inicio, i_ - inicio));
    ++i_;
    return utf8;
  }
  SEM_INSTRUMENTOS bool Valor(int profundidade) {
    if (profundidade > 64) return false;
    Espacos();
    if (i_ == t_.size()) return false;
    const char c = t_[i_];
    if (c == '{') {
      ++i_;
      if (Le('}')) return true;
      do {
        Espacos();
        if (i_ == t_.size() || t_[i_] != '"' || !Texto() || !Le(':') || !Valor(profundidade + 1))
          return false;
      } while (Le(','));
      return Le('}');
    }
    if (c == '[') {
      ++i_;
      if (Le(']')) return true;
      do {
        if (!Valor(profundidade + 1)) return false;
      } while (Le(','));
      return Le(']');
    }
    if (c == '"') return Texto();
    if (c == '-' || (c >= '0' && c <= '9')) return Numero();
    return Palavra("null") || Palavra("true") || Palavra("false");
  }

  std::string_view t_;
  std::size_t i_ = 0;
};

std::string pastaPrivada;
std::string arquivo;

void RemovePasta() {
  std::remove(arquivo.c_str());
  ::rmdir(pastaPrivada.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A folder of this process alone (mode 0700), so that no other process
  // reads, replaces or links the file between its writing and its reading.
  // In memory when the system has a tmpfs: a file written and truncated
  // on every run costs a disk's file system more than the run itself.
  const char* base = std::getenv("TMPDIR");
  std::string pasta = base && *base ? base : "/tmp";
  if (!(base && *base) && ::access("/dev/shm", W_OK) == 0) pasta = "/dev/shm";
  std::string modelo = pasta + "/sopralis-fuzz-sld-XXXXXX";
  Verifica(::mkdtemp(modelo.data()) != nullptr, "mkdtemp");
  pastaPrivada = modelo;
  arquivo = modelo + "/projeto.sld";
  std::atexit(RemovePasta);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  std::FILE* f = std::fopen(arquivo.c_str(), "wb");
  Verifica(f != nullptr, "fopen");
  Verifica(std::fwrite(dados, 1, tamanho, f) == tamanho && std::fclose(f) == 0, "fwrite");

  // Both decimal separators of the refusal messages, taken by the length.
  const char separador = tamanho % 2 ? ',' : '.';
  const sopralis::CalculoSld calculo = sopralis::CalculaArquivoSld(arquivo, separador);
  for (const std::string& m : calculo.mensagens) Verifica(Utf8Valido(m), "message not UTF-8");
  Verifica(Utf8Valido(calculo.causa), "cause not UTF-8");
  if (!calculo.concluido) {
    Verifica(!calculo.causa.empty(), "failure without a cause");
    Verifica(!calculo.mensagens.empty() &&
                 calculo.mensagens.back().rfind("Erro na leitura do arquivo " + arquivo, 0) == 0,
             "failure without the file's message");
    return 0;
  }
  const std::string json = sopralis::ProjetoParaJson(calculo.projeto, arquivo, calculo.mensagens);
  Verifica(ValidaJson(json).UmValor(), "JSON not well-formed");
  Verifica(json.front() == '{' && json.back() == '}', "JSON not one object");
  return 0;
}
