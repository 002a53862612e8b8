#include "projectfile/erros_sld.h"

#include <cstdint>
#include <cstdio>

#include "projectfile/utf8.h"

namespace sopralis {

ErroLeituraSld::ErroLeituraSld(int linha, const std::string& detalhe)
    : ErroSopralis(linha > 0 ? "linha " + std::to_string(linha) + ": " + detalhe : detalhe), linha_(linha) {}

ErroLeituraSld ErroLeituraSld::Truncado(int linha, const std::string& texto) { return {texto, linha}; }

namespace {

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
    const Caractere c = DecodificaUtf8(t, i);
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
