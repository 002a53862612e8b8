#include "projectfile/identificacao_sld.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

#include "engine/procedimento.h"
#include "projectfile/utf8.h"

namespace sopralis {

namespace {

constexpr const char* kFimDeLinha = "\r\n";

bool EhLetra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool EhCaractereDeChave(char c) { return EhLetra(c) || (c >= '0' && c <= '9') || c == '_'; }

// The lines of a text, without their ends (CR LF, LF or a lone CR).
template <typename F>
void PorLinha(std::string_view texto, F&& f) {
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    std::size_t fim = inicio;
    while (fim < texto.size() && texto[fim] != '\r' && texto[fim] != '\n') ++fim;
    std::size_t proxima = fim;
    if (proxima < texto.size()) {
      if (texto[proxima] == '\r' && proxima + 1 < texto.size() && texto[proxima + 1] == '\n') ++proxima;
      ++proxima;
    }
    if (!f(texto.substr(inicio, fim - inicio), inicio)) return;
    inicio = proxima;
  }
}

bool EhLinhaDeChave(std::string_view linha) {
  const std::size_t igual = linha.find('=');
  if (igual == 0 || igual == std::string_view::npos) return false;
  if (!EhLetra(linha[0])) return false;
  for (std::size_t i = 0; i < igual; ++i)
    if (!EhCaractereDeChave(linha[i])) return false;
  return true;
}

}  // namespace

std::string EscapaValor(const std::string& valor) {
  std::string t;
  for (std::size_t i = 0; i < valor.size(); ++i) {
    const char c = valor[i];
    if (c == '\\') {
      t += "\\\\";
    } else if (c == '\r' || c == '\n') {
      // CR LF, LF and a lone CR are one line break each.
      if (c == '\r' && i + 1 < valor.size() && valor[i + 1] == '\n') ++i;
      t += "\\n";
    } else {
      t += c;
    }
  }
  return t;
}

std::string DesescapaValor(const std::string& valor) {
  std::string t;
  for (std::size_t i = 0; i < valor.size(); ++i) {
    if (valor[i] == '\\' && i + 1 < valor.size() && (valor[i + 1] == '\\' || valor[i + 1] == 'n')) {
      t += valor[i + 1] == 'n' ? '\n' : '\\';
      ++i;
    } else {
      t += valor[i];
    }
  }
  return t;
}

std::string EscreveIdentificacao(const Identificacao& identificacao) {
  std::string linhas;
  for (const CampoIdentificacao& c : CamposIdentificacao) {
    const std::string& valor = identificacao.*c.campo;
    if (valor.empty()) continue;
    linhas += c.chave;
    linhas += '=';
    linhas += EscapaValor(valor);
    linhas += kFimDeLinha;
  }
  return linhas;
}

std::string EscrevePaginaAlcancada(int pagina) {
  if (pagina >= UltimaPagina) return {};
  return std::string(ChavePaginaAlcancada) + "=" + std::to_string(pagina) + kFimDeLinha;
}

bool EhLinhaDeChave(const std::string& linha) { return EhLinhaDeChave(std::string_view(linha)); }

ConteudoSld SeparaIdentificacao(const std::string& conteudo) {
  ConteudoSld resultado;
  std::size_t inicioDasChaves = conteudo.size();
  PorLinha(conteudo, [&](std::string_view linha, std::size_t inicio) {
    // Blanks before a key are no part of it, as before a number.
    const std::size_t primeiro = linha.find_first_not_of(" \t");
    if (primeiro != std::string_view::npos && EhLinhaDeChave(linha.substr(primeiro))) {
      inicioDasChaves = inicio;
      return false;
    }
    return true;
  });
  // The reader of the records takes the whole text: it stops after its last
  // record, and a key line where a record belongs ("b=12" on line 1, the
  // identification of a file cut short) is a text that is no number there,
  // not the end of the numbers.
  resultado.numeros = conteudo;
  PorLinha(std::string_view(conteudo).substr(inicioDasChaves), [&](std::string_view linha, std::size_t) {
    const std::size_t primeiro = linha.find_first_not_of(" \t");
    if (primeiro == std::string_view::npos) return true;
    linha.remove_prefix(primeiro);
    if (!EhLinhaDeChave(linha)) return true;
    const std::size_t igual = linha.find('=');
    const std::string_view chave = linha.substr(0, igual);
    if (chave == ChavePaginaAlcancada) {
      const std::string_view valor = linha.substr(igual + 1);
      int pagina = 0;
      const auto r = std::from_chars(valor.data(), valor.data() + valor.size(), pagina);
      const bool valida = r.ec == std::errc{} && r.ptr == valor.data() + valor.size() && pagina >= 1 &&
                          pagina <= UltimaPagina;
      resultado.paginaAlcancada = valida ? pagina : 0;
      return true;
    }
    for (const CampoIdentificacao& c : CamposIdentificacao) {
      if (chave == c.chave)
        resultado.identificacao.*c.campo = DesescapaValor(ComoUtf8(linha.substr(igual + 1)));
    }
    LeChaveVedacao(resultado.vedacao, chave, linha.substr(igual + 1));
    return true;
  });
  return resultado;
}

}  // namespace sopralis
