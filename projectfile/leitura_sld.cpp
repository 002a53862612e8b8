#include "projectfile/leitura_sld.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>
#include <vector>

#include "arquivos/leitura_limitada.h"
#include "engine/entradas.h"
#include "engine/leitura_numero.h"
#include "engine/procedimento.h"
#include "projectfile/utf8.h"

namespace sopralis {

namespace {

bool EhBranco(char c) { return c == ' ' || c == '\t'; }
bool EhFimDeLinha(char c) { return c == '\r' || c == '\n'; }
bool EhDigito(char c) { return c >= '0' && c <= '9'; }

// The end-of-file mark of old DOS editors, and the byte order mark some
// Windows editors put in front of a text file.
constexpr char kControlZ = '\x1a';
constexpr std::string_view kMarcaUtf8 = "\xEF\xBB\xBF";

// A project file is plain text of one byte a character. One in UTF-16 or
// UTF-32 (Windows' Notepad saves "Unicode" so) shows as a byte order mark
// or, without one, as NUL bytes between the characters; its name for the
// message, or null for a text of one byte a character.
const char* CodificacaoLarga(std::string_view conteudo) {
  if (conteudo.substr(0, 4) == std::string_view("\xFF\xFE\0\0", 4) ||
      conteudo.substr(0, 4) == std::string_view("\0\0\xFE\xFF", 4))
    return "UTF-32";
  if (conteudo.substr(0, 2) == "\xFF\xFE" || conteudo.substr(0, 2) == "\xFE\xFF") return "UTF-16";
  if (conteudo.find('\0') != std::string_view::npos) return "UTF-16 ou outra codificação de vários bytes";
  return nullptr;
}

// The token as the message shows it: read as the identification lines are
// (UTF-8, or else Windows-1252), short (40 characters, never a character
// cut in two), and without control characters (C0, DEL and C1 as '?').
std::string ParaMensagem(std::string_view texto) {
  constexpr std::size_t kMaximo = 40;
  const std::string utf8 = ComoUtf8(texto);
  std::string t;
  std::size_t i = 0;
  for (std::size_t caracteres = 0; i < utf8.size() && caracteres < kMaximo; ++caracteres) {
    const Caractere c = DecodificaUtf8(utf8, i);
    if (c.codigo < 0x20 || (c.codigo >= 0x7F && c.codigo < 0xA0))
      t += '?';
    else
      t.append(utf8, i, c.tamanho);
    i += c.tamanho;
  }
  if (i < utf8.size()) t += "...";
  return t;
}

// [+-] (digits [. digits] | . digits) [(e|E) [+-] digits]
bool EhDecimal(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t digitos = 0;
  while (i < t.size() && EhDigito(t[i])) ++i, ++digitos;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && EhDigito(t[i])) ++i, ++digitos;
  }
  if (digitos == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t expoente = 0;
    while (i < t.size() && EhDigito(t[i])) ++i, ++expoente;
    if (expoente == 0) return false;
  }
  return i == t.size();
}

// True when a decimal text out of the range of a double is below the
// smallest one (it then reads as zero) rather than above the largest.
bool EhPequenoDemais(std::string_view t) {
  const std::size_t e = t.find_first_of("eE");
  const std::string_view mantissa = t.substr(0, e);
  const std::size_t primeiro = mantissa.find_first_of("123456789");
  if (primeiro == std::string_view::npos) return true;
  const std::size_t ponto = mantissa.find('.');
  const long posicaoPonto = static_cast<long>(ponto == std::string_view::npos ? mantissa.size() : ponto);
  long magnitude = posicaoPonto - static_cast<long>(primeiro);
  if (static_cast<long>(primeiro) > posicaoPonto) ++magnitude;
  if (e == std::string_view::npos) return magnitude <= 0;
  std::string_view expoente = t.substr(e + 1);
  const bool negativo = !expoente.empty() && expoente.front() == '-';
  if (!expoente.empty() && (expoente.front() == '+' || expoente.front() == '-')) expoente.remove_prefix(1);
  // Leading zeros aside, an exponent of more than a few digits decides alone.
  while (expoente.size() > 1 && expoente.front() == '0') expoente.remove_prefix(1);
  if (expoente.size() > 6) return negativo;
  long valor = 0;
  std::from_chars(expoente.data(), expoente.data() + expoente.size(), valor);
  return (negativo ? magnitude - valor : magnitude + valor) <= 0;
}

// The fields of the file's records, in their order.
const std::vector<const DadosCampo*>& CamposDoArquivo() {
  static const std::vector<const DadosCampo*> campos = [] {
    std::vector<const DadosCampo*> lista;
    for (const DadosCampo& dados : Campos())
      if (dados.noArquivo) lista.push_back(&dados);
    return lista;
  }();
  return campos;
}

}  // namespace

LeitorSld::LeitorSld(std::string conteudo) : conteudo_(std::move(conteudo)) {
  if (conteudo_.size() > TamanhoMaximoSld) {
    throw ErroLeituraSld(0, "o arquivo tem mais de " + std::to_string(TamanhoMaximoSld) + " bytes");
  }
  if (const char* codificacao = CodificacaoLarga(conteudo_)) {
    throw ErroLeituraSld(0, std::string("o arquivo está em ") + codificacao +
                                ", codificação que o programa não lê: grave-o como texto simples "
                                "(ANSI ou UTF-8)");
  }
  if (std::string_view(conteudo_).substr(0, kMarcaUtf8.size()) == kMarcaUtf8) pos_ = kMarcaUtf8.size();
}

std::string_view LeitorSld::ProximoTexto() {
  while (pos_ < conteudo_.size()) {
    const char c = conteudo_[pos_];
    if (c == kControlZ) {
      linhaDoCtrlZ_ = linha_;
      pos_ = conteudo_.size();
    } else if (EhBranco(c)) {
      ++pos_;
    } else if (EhFimDeLinha(c)) {
      // CR LF, LF and a lone CR each end one line.
      ++pos_;
      if (c == '\r' && pos_ < conteudo_.size() && conteudo_[pos_] == '\n') ++pos_;
      ++linha_;
    } else {
      break;
    }
  }
  const std::size_t inicio = pos_;
  while (pos_ < conteudo_.size() && !EhBranco(conteudo_[pos_]) && !EhFimDeLinha(conteudo_[pos_]) &&
         conteudo_[pos_] != kControlZ) {
    ++pos_;
    if (pos_ - inicio > TamanhoMaximoNumero) {
      throw ErroLeituraSld(linha_, "texto longo demais para um número");
    }
  }
  return std::string_view(conteudo_).substr(inicio, pos_ - inicio);
}

void LeitorSld::PulaRestoDaLinha() {
  while (pos_ < conteudo_.size()) {
    const char c = conteudo_[pos_++];
    if (c == kControlZ) {
      linhaDoCtrlZ_ = linha_;
      pos_ = conteudo_.size();
    } else if (EhFimDeLinha(c)) {
      if (c == '\r' && pos_ < conteudo_.size() && conteudo_[pos_] == '\n') ++pos_;
      ++linha_;
      return;
    }
  }
}

void LeitorSld::TerminaRegistro(FimDoRegistro fim) {
  if (fim == FimDoRegistro::Sim) PulaRestoDaLinha();
}

const DadosCampo* LeitorSld::ProximoCampo() const {
  const auto& campos = CamposDoArquivo();
  return registro_ < campos.size() ? campos[registro_] : nullptr;
}

void LeitorSld::Leu(int linha, bool linhaAberta) {
  ++registro_;
  linhaDoRegistro_ = linha;
  linhaAberta_ = linhaAberta;
}

void LeitorSld::TerminouAntes(const std::string& esperado) {
  // A Ctrl-Z ahead, among blanks and line ends only, ends the text as well.
  for (std::size_t i = pos_, linha = static_cast<std::size_t>(linha_);
       linhaDoCtrlZ_ == 0 && i < conteudo_.size(); ++i) {
    const char c = conteudo_[i];
    if (c == kControlZ) linhaDoCtrlZ_ = static_cast<int>(linha);
    if (c == '\n' || (c == '\r' && (i + 1 == conteudo_.size() || conteudo_[i + 1] != '\n'))) ++linha;
  }
  std::string texto;
  if (linhaDoCtrlZ_ > 0) {
    texto =
        "o arquivo termina num Ctrl-Z (marca de fim de arquivo) na linha " + std::to_string(linhaDoCtrlZ_);
  } else if (linhaDoRegistro_ == 0) {
    texto = "o arquivo está vazio";
  } else {
    texto = "o arquivo termina na linha " + std::to_string(linhaDoRegistro_);
  }
  // The movable area belongs on the line of its fixed one; any other record
  // on the line after the last.
  const int linhaEsperada = linhaAberta_ ? linhaDoRegistro_ : linhaDoRegistro_ + 1;
  throw ErroLeituraSld::Truncado(
      linhaEsperada, texto + "; esperava-se na linha " + std::to_string(linhaEsperada) + " " + esperado);
}

double LeitorSld::LeDecimal(FimDoRegistro fim) {
  const DadosCampo* campo = ProximoCampo();
  std::string_view t = ProximoTexto();
  if (t.empty())
    TerminouAntes(campo != nullptr ? "o número de " + NomeParaUsuario(campo->campo) : "um número");
  if (!EhDecimal(t)) throw ErroLeituraSld(linha_, "'" + ParaMensagem(t) + "' não é um número");
  const std::string_view original = t;
  const bool negativo = t.front() == '-';
  if (t.front() == '+' || t.front() == '-') t.remove_prefix(1);
  double v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    if (!EhPequenoDemais(original)) {
      throw ErroLeituraSld(linha_, "'" + ParaMensagem(original) + "' está fora do alcance de um número");
    }
    v = 0;
  } else if (r.ec != std::errc{} || r.ptr != t.data() + t.size()) {
    throw ErroLeituraSld(linha_, "'" + ParaMensagem(original) + "' não é um número");
  }
  // No negative zero: "-0.00" reads as 0.
  if (negativo && v != 0) v = -v;
  const int casas = std::min(DecimaisDoTexto(original, '.'), CasasMaximas);
  if (campo != nullptr && campo->tipo == TipoCampo::Decimal) {
    // Beyond any building: refused here, with its line, before a step
    // computes anything with it. The value is the one its box shows.
    const double naCaixa = ComoNaCaixa(v, casas);
    if (std::fabs(naCaixa) > campo->faixa.maximo)
      throw ErroLeituraSld(linha_, TextoForaDaFaixa(campo->campo, naCaixa, '.'));
  }
  casasDoUltimo_ = casas;
  Leu(linha_, fim == FimDoRegistro::Nao);
  TerminaRegistro(fim);
  return v;
}

ParAberturas LeitorSld::LePar() {
  ParAberturas par;
  par.fixa = LeDecimal(FimDoRegistro::Nao);
  par.movel = LeDecimal(FimDoRegistro::Sim);
  return par;
}

int LeitorSld::LeOpcao() {
  const DadosCampo* campo = ProximoCampo();
  std::string_view t = ProximoTexto();
  if (t.empty())
    TerminouAntes(campo != nullptr ? "a opção de " + NomeParaUsuario(campo->campo) : "uma opção");
  const std::string_view original = t;
  const std::size_t sinal = t.front() == '+' || t.front() == '-' ? 1 : 0;
  const bool soDigitos =
      t.size() > sinal && t.find_first_not_of("0123456789", sinal) == std::string_view::npos;
  if (t.front() == '+') t.remove_prefix(1);
  int v = 0;
  const std::errc erro =
      soDigitos ? std::from_chars(t.data(), t.data() + t.size(), v).ec : std::errc::invalid_argument;
  if (erro == std::errc::result_out_of_range) {
    throw ErroLeituraSld(linha_,
                         "'" + ParaMensagem(original) + "' está fora do alcance de um número inteiro");
  }
  if (erro != std::errc{})
    throw ErroLeituraSld(linha_, "'" + ParaMensagem(original) + "' não é um número inteiro");
  linhaDaOpcao_ = linha_;
  Leu(linha_, false);
  PulaRestoDaLinha();
  return v;
}

bool LeitorSld::ProximoEhInteiro() {
  const std::size_t pos = pos_;
  const int linha = linha_;
  const std::string_view t = ProximoTexto();
  const std::size_t sinal = !t.empty() && (t.front() == '+' || t.front() == '-') ? 1 : 0;
  const bool soDigitos =
      t.size() > sinal && t.find_first_not_of("0123456789", sinal) == std::string_view::npos;
  pos_ = pos;
  linha_ = linha;
  return soDigitos;
}

int LeitorSld::LeOpcaoEntre(int minimo, int maximo) {
  const std::string faixa = std::to_string(minimo) + " a " + std::to_string(maximo);
  if (NoFim()) {
    const DadosCampo* campo = ProximoCampo();
    TerminouAntes(
        (campo != nullptr ? "a opção de " + NomeParaUsuario(campo->campo) + ", de " : "uma opção de ") +
        faixa);
  }
  const int v = LeOpcao();
  if (v < minimo || v > maximo) {
    throw ErroLeituraSld(linhaDaOpcao_, "opção " + std::to_string(v) + " fora de " + faixa);
  }
  return v;
}

bool LeitorSld::NoFim() const {
  for (std::size_t i = pos_; i < conteudo_.size(); ++i) {
    const char c = conteudo_[i];
    if (c == kControlZ) return true;
    if (!EhBranco(c) && !EhFimDeLinha(c)) return false;
  }
  return true;
}

std::string LeArquivo(const std::string& caminho) { return LeArquivoLimitado(caminho, TamanhoMaximoSld); }

}  // namespace sopralis
