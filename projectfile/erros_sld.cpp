#include "projectfile/erros_sld.h"

#include <cstdint>
#include <cstdio>

namespace sopralis {

ErroLeituraSld::ErroLeituraSld(int linha, const std::string& detalhe)
    : ErroSopralis(linha > 0 ? "linha " + std::to_string(linha) + ": " + detalhe : detalhe), linha_(linha) {}

ErroLeituraSld ErroLeituraSld::Truncado(int linha, const std::string& texto) { return {texto, linha}; }

namespace {

// One character of a UTF-8 text: its code point and length, or a length of
// 1 and no code point for a byte that begins no valid sequence.
struct Caractere {
  std::uint32_t codigo;
  std::size_t tamanho;
  bool valido;
};

Caractere Decodifica(std::string_view t, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
  const unsigned char c = byte(i);
  if (c < 0x80) return {c, 1, true};
  std::size_t n = 0;
  std::uint32_t codigo = 0, menor = 0;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2, codigo = c & 0x1Fu, menor = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3, codigo = c & 0x0Fu, menor = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4, codigo = c & 0x07u, menor = 0x10000;
  } else {
    return {c, 1, false};
  }
  if (i + n > t.size()) return {c, 1, false};
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0u) != 0x80) return {c, 1, false};
    codigo = (codigo << 6) | (byte(i + k) & 0x3Fu);
  }
  if (codigo < menor || codigo > 0x10FFFF || (codigo >= 0xD800 && codigo <= 0xDFFF)) return {c, 1, false};
  return {codigo, n, true};
}

// What a terminal or a log viewer would act on instead of showing it: the
// C0 and C1 controls, DEL, the line and paragraph separators and the marks
// that turn the direction of the text.
bool EhControle(std::uint32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

std::string Escape(const Caractere& c, unsigned char byte) {
  char texto[16];
  if (!c.valido) {
    std::snprintf(texto, sizeof texto, "\\x%02x", byte);
  } else if (c.codigo == '\n') {
    return "\\n";
  } else if (c.codigo == '\r') {
    return "\\r";
  } else if (c.codigo == '\t') {
    return "\\t";
  } else if (c.codigo < 0x80) {
    std::snprintf(texto, sizeof texto, "\\x%02x", static_cast<unsigned>(c.codigo));
  } else {
    std::snprintf(texto, sizeof texto, "\\u%04x", static_cast<unsigned>(c.codigo));
  }
  return texto;
}

// The text with its control characters (and, in a name, its backslashes
// and quotes) escaped; whether anything had to be.
bool Escapa(std::string_view t, bool comoNome, std::string& saida) {
  bool escapou = false;
  for (std::size_t i = 0; i < t.size();) {
    const Caractere c = Decodifica(t, i);
    if (!c.valido || EhControle(c.codigo)) {
      saida += Escape(c, static_cast<unsigned char>(t[i]));
      escapou = true;
    } else if (comoNome && (t[i] == '\\' || t[i] == '"')) {
      saida += '\\';
      saida += t[i];
    } else {
      saida.append(t, i, c.tamanho);
    }
    i += c.tamanho;
  }
  return escapou;
}

}  // namespace

std::string NomeParaTerminal(std::string_view nome) {
  std::string escapado = "\"";
  if (!Escapa(nome, true, escapado)) return std::string(nome);
  return escapado + '"';
}

std::string MensagemParaTerminal(std::string_view mensagem, std::string_view nome, std::string_view quebra) {
  std::string saida;
  std::size_t i = 0;
  while (i < mensagem.size()) {
    const std::size_t onde = nome.empty() ? std::string_view::npos : mensagem.find(nome, i);
    std::string_view trecho =
        mensagem.substr(i, onde == std::string_view::npos ? std::string_view::npos : onde - i);
    for (std::size_t cr; (cr = trecho.find('\r')) != std::string_view::npos; trecho.remove_prefix(cr + 1)) {
      Escapa(trecho.substr(0, cr), false, saida);
      saida += quebra;
    }
    Escapa(trecho, false, saida);
    if (onde == std::string_view::npos) break;
    saida += NomeParaTerminal(nome);
    i = onde + nome.size();
  }
  return saida;
}

}  // namespace sopralis
