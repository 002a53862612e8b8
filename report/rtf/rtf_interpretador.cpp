/*
 * Turns RTF bytes into a DocumentoLido in a single pass. Tokens are pulled one by one; braces push
 * and pop a copy of the formatting state, and the other tokens are handled according to the
 * destination of the current group: text, font table, colour table, picture or nothing. Text
 * gathers in a pending run while its format stays the same, the run joins the current paragraph
 * when the format changes, and the paragraph joins the document when it closes. Fonts and colours
 * are looked up as text arrives, so their tables must come before it.
 */
#include "report/rtf/rtf_interpretador.h"

#include <QHash>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "report/rtf/rtf_codigo_pagina.h"
#include "report/rtf/rtf_imagem.h"
#include "report/rtf/rtf_lexico.h"
#include "report/rtf/rtf_palavras.h"
#include "report/rtf/rtf_tabelas.h"
#include "report/rtf/rtf_unidades.h"

namespace sopralis::rtf {
namespace {

// What the content of a group is used for. It lives in Estado, so inner groups inherit it and the
// closing brace restores the outer one.
enum class Destino { Texto, Ignorar, Fontes, Cores, Imagem };

// Propriedades que o RTF guarda por grupo.
struct Estado {
  Destino destino = Destino::Texto;
  int fonte = -1;  // -1: a de \deff
  // Half-points: 24 is 12 pt.
  int meiosPontos = 24;
  bool negrito = false;
  bool italico = false;
  bool sublinhado = false;
  bool oculto = false;
  // Index into the colour table; 0 stands for the automatic colour.
  int cor = 0;
  Alinhamento alinhamento = Alinhamento::Esquerda;
  int primeiraLinha = 0;  // twips
  int esquerdo = 0;
  int direito = 0;
  bool dentroTabela = false;  // \intbl
  bool mantemComProximo = false;
  int pulaUnicode = 1;

  void RedefineCaractere() {
    fonte = -1;
    meiosPontos = 24;
    negrito = italico = sublinhado = oculto = false;
    cor = 0;
  }
  // For \pard. Also takes the paragraph out of the table, so \intbl has to come again after it.
  void RedefineParagrafo() {
    alinhamento = Alinhamento::Esquerda;
    primeiraLinha = esquerdo = direito = 0;
    dentroTabela = mantemComProximo = false;
  }
};

// O que decide o formato de um caractere: comparar isto é barato, montar o
// FormatoTrecho (nome da fonte, cor) não.
struct ChaveFormato {
  // The number as the state holds it, -1 included, so comparing keys needs no lookup in the font
  // table.
  int fonte;
  int meiosPontos;
  bool negrito;
  bool italico;
  bool sublinhado;
  int cor;
  bool operator==(const ChaveFormato&) const = default;
};

struct FonteLida {
  QString nome;
  // Empty when the entry declares no charset; the document's code page is then used.
  std::optional<int> codigoPagina;
};

// The font table entry being gathered, until a ';', the next \f or the closing brace hands it to
// FinalizaFonte.
struct EntradaFonte {
  // Stays -1 until a \f is seen; an entry without a number is dropped.
  int numero = -1;
  std::optional<int> codigoPagina;
  QString nome;
};

struct ImagemEmCurso {
  qsizetype profundidade = 0;  // profundidade do grupo de \pict; 0: nenhuma
  // Set by the format word of the picture. Hex digits that come while it isn't Suportado are
  // discarded.
  enum class Tipo { Nenhum, Suportado, NaoSuportado } tipo = Tipo::Nenhum;
  int larguraDesejada = 0;  // twips
  int alturaDesejada = 0;
  int escalaX = 100;  // por cento
  int escalaY = 100;
  QByteArray dados;
  // First digit of a byte whose second digit hasn't come yet, or -1. Kept here because a pair can
  // be split between two text tokens.
  int meioByte = -1;
  // Once set, further data is ignored and the whole picture is dropped, never decoded in part.
  bool excedeu = false;
  FormatoTrecho formato;
};

constexpr int kMaximoRecuo = 31680;  // 22 polegadas, o maior recuo que os editores aceitam

int Limita(int valor, int minimo, int maximo) { return std::clamp(valor, minimo, maximo); }

// Returns -1 for anything that isn't a hex digit, which lets HexDaImagem skip line breaks.
int ValorHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Caracteres que não podem entrar no QTextDocument como texto: controles, e os
// que o próprio QTextDocument usa como marcas de bloco, quadro e objeto.
bool CaractereAceito(char32_t c) {
  if (c == U'\t') return true;
  // Also drops 0. U+2029 is not refused here: the callers turn it into U+2028 beforehand.
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
  if (c == 0xFFFC || c == 0xFDD0 || c == 0xFDD1 || c == 0xFFFF || c == 0xFFFE) return false;
  return c <= 0x10FFFF;
}

// Good for one run: Executa moves the result out. Between tokens, everything known about the input
// is in the group stack, the skip count, the entry or picture in progress and the pending run.
class Interpretador {
 public:
  explicit Interpretador(QByteArrayView dados) : lexico_(dados) {}

  DocumentoLido Executa() {
    while (!fim_) {
      const Token t = lexico_.Proximo();
      switch (t.tipo) {
        case Token::Tipo::Fim:
          fim_ = true;
          break;
        case Token::Tipo::AbreGrupo:
          AbreGrupo();
          break;
        case Token::Tipo::FechaGrupo:
          FechaGrupo();
          break;
        default:
          // Content of groups beyond the depth limit, and anything before the first brace, is
          // dropped.
          if (excesso_ > 0 || pilha_.empty()) break;
          if (pulo_ > 0) {
            Pula(t);
            break;
          }
          Despacha(t);
          break;
      }
    }
    // Input cut short inside a picture still gets what was read. This comes before the paragraph
    // check because it may add an item to the paragraph.
    if (imagem_.profundidade > 0) FinalizaImagem();
    DescarregaPendente();
    // Keeps a last paragraph with no \par, and gives an empty document one paragraph. Without the
    // test on itens, a file ending in \par would gain an empty paragraph.
    if (!paragrafo_.itens.empty() || documento_.paragrafos.empty()) FechaParagrafo();
    return std::move(documento_);
  }

 private:
  // Once the outermost group has closed the stack is empty, yet Executa may still have a paragraph
  // to close; it then takes its format from the last group popped.
  Estado& Atual() { return pilha_.empty() ? estadoFinal_ : pilha_.back(); }

  void AbreGrupo() {
    // A brace ends the alternative text even if fewer characters than announced were skipped.
    pulo_ = 0;
    asterisco_ = false;
    // Groups past the limit are only counted, so their closing braces are matched without popping
    // a group that is really on the stack.
    if (excesso_ > 0 || static_cast<int>(pilha_.size()) >= kMaximaProfundidade) {
      ++excesso_;
      return;
    }
    // The new group starts as a copy of the outer one. Changes made inside it vanish when the copy
    // is popped.
    pilha_.push_back(pilha_.empty() ? Estado{} : pilha_.back());
  }

  void FechaGrupo() {
    pulo_ = 0;
    asterisco_ = false;
    if (excesso_ > 0) {
      --excesso_;
      return;
    }
    if (pilha_.empty()) return;
    // Ends an entry that has no ';'. After a ';' the entry is already blank and this does nothing.
    // An inner group sent to Ignorar doesn't get here, so it can't cut the name in two.
    if (pilha_.back().destino == Destino::Fontes) FinalizaFonte();
    // Compared before the pop, while the group still counts in the size. Groups nested inside the
    // picture are deeper and don't match, and 0 never matches since the stack isn't empty here.
    if (imagem_.profundidade == static_cast<qsizetype>(pilha_.size())) FinalizaImagem();
    estadoFinal_ = pilha_.back();
    pilha_.pop_back();
    if (pilha_.empty()) fim_ = true;  // o grupo do documento fechou: o resto não conta
  }

  // \ucN: o texto alternativo depois de \uN ocupa N caracteres; cada token conta um.
  void Pula(const Token& t) {
    if (t.tipo == Token::Tipo::Texto) {
      const qsizetype pulados = std::min<qsizetype>(pulo_, t.dados.size());
      pulo_ -= static_cast<int>(pulados);
      if (pulados < t.dados.size()) Despacha(TextoRestante(t, pulados));
      return;
    }
    // Truncated binary data ends the reading even when the token is being skipped.
    if (t.tipo == Token::Tipo::Binario && t.truncado) fim_ = true;
    --pulo_;
  }

  // The same token with its data starting further on; inicio must not exceed the size.
  static Token TextoRestante(const Token& t, qsizetype inicio) {
    Token resto = t;
    resto.dados = t.dados.sliced(inicio);
    return resto;
  }

  void Despacha(const Token& t) {
    switch (t.tipo) {
      // Palavra isn't preceded by clearing asterisco_ because it has to read the mark first; the
      // content tokens clear it here.
      case Token::Tipo::Palavra:
        Palavra(t);
        break;
      case Token::Tipo::Simbolo:
        Simbolo(t.simbolo);
        break;
      case Token::Tipo::Hex:
        asterisco_ = false;
        Byte(t.byte);
        break;
      case Token::Tipo::Texto:
        asterisco_ = false;
        Texto(t.dados);
        break;
      case Token::Tipo::Binario:
        asterisco_ = false;
        Binario(t);
        break;
      default:
        break;
    }
  }

  void Simbolo(char c) {
    if (c == '*') {
      // Only the token right after \* sees this mark, so {\*\word} is optional and a later word in
      // the same group isn't.
      asterisco_ = true;
      return;
    }
    asterisco_ = false;
    switch (c) {
      case '\\':
      case '{':
      case '}':
        // Goes straight to Caractere since an escaped symbol is itself in any code page.
        Caractere(static_cast<unsigned char>(c));
        break;
      case '~':
        Caractere(0x00A0);
        break;
      case '_':
        Caractere(0x2011);
        break;
      default:  // \- (hifenização opcional), \| \: e símbolos desconhecidos
        break;
    }
  }

  void Palavra(const Token& t) {
    const bool estrela = asterisco_;
    asterisco_ = false;
    // The reference points into pilha_, so it holds only because nothing called from here opens or
    // closes a group.
    Estado& e = Atual();
    // Nothing inside an ignored group has any effect, not even words that would choose another
    // destination.
    if (e.destino == Destino::Ignorar) return;
    const Acao acao = AcaoDaPalavra(t.nome);
    const int p = t.parametro;
    // For on/off words: \b and \b1 turn bold on, \b0 turns it off.
    const bool ligado = !t.temParametro || p != 0;
    // Words that choose a destination are tried before the \* mark, so a known destination is read
    // the same with or without it.
    switch (acao) {
      case Acao::DestinoIgnorado:
        e.destino = Destino::Ignorar;
        return;
      case Acao::ImagemPreferida:
        return;  // o \pict de dentro é lido normalmente
      case Acao::TabelaFontes:
        // A table counts only when opened from the text; inside another table or a picture it is
        // ignored.
        e.destino = e.destino == Destino::Texto ? Destino::Fontes : Destino::Ignorar;
        return;
      case Acao::TabelaCores:
        e.destino = e.destino == Destino::Texto ? Destino::Cores : Destino::Ignorar;
        return;
      case Acao::Imagem:
        IniciaImagem(e);
        return;
      default:
        break;
    }
    if (estrela) {  // destino opcional que este leitor não conhece
      e.destino = Destino::Ignorar;
      return;
    }
    if (acao == Acao::PuloUnicode) {
      if (t.temParametro) e.pulaUnicode = Limita(p, 0, 255);
      return;
    }
    // Each destination understands its own words; the long switch below is reached only for text.
    switch (e.destino) {
      case Destino::Fontes:
        PalavraNaTabelaDeFontes(acao, t);
        return;
      case Destino::Cores:
        // Clamping at 0 keeps -1 free to mean that the component wasn't given.
        if (acao == Acao::Vermelho) vermelho_ = Limita(p, 0, 255);
        if (acao == Acao::Verde) verde_ = Limita(p, 0, 255);
        if (acao == Acao::Azul) azul_ = Limita(p, 0, 255);
        return;
      case Destino::Imagem:
        PalavraNaImagem(acao, p);
        return;
      case Destino::Texto:
        break;
      case Destino::Ignorar:
        return;
    }
    switch (acao) {
      case Acao::CodigoPaginaAnsi:
        if (t.temParametro) codigoDocumento_ = codigos_.Obtem(p).Numero();
        break;
      case Acao::Ansi:
        codigoDocumento_ = 1252;
        break;
      case Acao::Mac:
        codigoDocumento_ = codigos_.Obtem(10000).Numero();
        break;
      case Acao::Pc:
        codigoDocumento_ = codigos_.Obtem(437).Numero();
        break;
      case Acao::Pca:
        codigoDocumento_ = codigos_.Obtem(850).Numero();
        break;
      case Acao::FontePadrao:
        if (t.temParametro) fontePadrao_ = p;
        break;
      case Acao::Unicode:
        if (t.temParametro) Unicode(p);
        break;
      case Acao::Paragrafo:
        FechaParagrafo();
        break;
      case Acao::Linha:
        Caractere(0x2028);
        break;
      case Acao::Tabulacao:
        Caractere(U'\t');
        break;
      case Acao::RedefineParagrafo:
        e.RedefineParagrafo();
        break;
      case Acao::MantemComProximo:
        e.mantemComProximo = ligado;
        break;
      case Acao::DentroTabela:
        e.dentroTabela = ligado;
        break;
      case Acao::FimCelula:
        // The paragraph is placed through Posiciona before tabelas_ hears that the cell is over.
        FechaParagrafo(true);
        tabelas_.FimCelula();
        break;
      // A row end can also find text still open, from a last cell without its own mark.
      case Acao::FimLinhaTabela:
        // Texto depois da última \cell é de mais uma célula.
        if (temPendente_ || !paragrafo_.itens.empty()) {
          FechaParagrafo(true);
          tabelas_.FimCelula();
        }
        tabelas_.FimLinha(documento_);
        break;
      case Acao::DefineLinhaTabela:
        tabelas_.DefineLinha();
        break;
      case Acao::LimiteCelula:
        if (t.temParametro) tabelas_.LimiteCelula(p);
        break;
      case Acao::BordaCelula:
        tabelas_.BordaCelula();
        break;
      case Acao::EstiloBorda:
        tabelas_.EstiloBorda(true);
        break;
      case Acao::SemBorda:
        tabelas_.EstiloBorda(false);
        break;
      case Acao::AlinhaEsquerda:
        e.alinhamento = Alinhamento::Esquerda;
        break;
      case Acao::AlinhaCentro:
        e.alinhamento = Alinhamento::Centro;
        break;
      case Acao::AlinhaDireita:
        e.alinhamento = Alinhamento::Direita;
        break;
      case Acao::Justifica:
        e.alinhamento = Alinhamento::Justificado;
        break;
      case Acao::RecuoPrimeiraLinha:
        // Also accepts negative values, as for a hanging first line.
        e.primeiraLinha = Limita(p, -kMaximoRecuo, kMaximoRecuo);
        break;
      case Acao::RecuoEsquerdo:
        e.esquerdo = Limita(p, -kMaximoRecuo, kMaximoRecuo);
        break;
      case Acao::RecuoDireito:
        e.direito = Limita(p, -kMaximoRecuo, kMaximoRecuo);
        break;
      case Acao::Simples:
        e.RedefineCaractere();
        break;
      case Acao::Negrito:
        e.negrito = ligado;
        break;
      case Acao::Italico:
        e.italico = ligado;
        break;
      case Acao::Sublinhado:
        e.sublinhado = ligado;
        break;
      case Acao::SemSublinhado:
        e.sublinhado = false;
        break;
      case Acao::Oculto:
        e.oculto = ligado;
        break;
      case Acao::TamanhoFonte:
        // Zero and negative sizes leave the current one; 3276 half-points are 1638 pt.
        if (t.temParametro && p > 0) e.meiosPontos = std::min(p, 3276);
        break;
      case Acao::Fonte:
        // Stored without checking the table; CodigoDaFonte and FormatoAtual deal with numbers that
        // have no entry.
        if (t.temParametro) e.fonte = p;
        break;
      case Acao::CorTexto:
        if (t.temParametro) e.cor = p;
        break;
      case Acao::TravessaoEme:
        Caractere(0x2014);
        break;
      case Acao::TravessaoEne:
        Caractere(0x2013);
        break;
      case Acao::Marcador:
        Caractere(0x2022);
        break;
      case Acao::AspaSimplesAbre:
        Caractere(0x2018);
        break;
      case Acao::AspaSimplesFecha:
        Caractere(0x2019);
        break;
      case Acao::AspasAbre:
        Caractere(0x201C);
        break;
      case Acao::AspasFecha:
        Caractere(0x201D);
        break;
      case Acao::EspacoEme:
        Caractere(0x2003);
        break;
      case Acao::EspacoEne:
        Caractere(0x2002);
        break;
      case Acao::EspacoQuarto:
        Caractere(0x2005);
        break;
      default:
        break;
    }
  }

  void Unicode(int p) {
    char32_t c = 0;
    if (p < 0) {
      if (p >= -32768) c = static_cast<char32_t>(p + 65536);
    } else {
      c = static_cast<char32_t>(p);
    }
    if (c != 0) Caractere(c);
    // Set even when the character was refused or hidden, otherwise its alternative text would show
    // up in its place.
    pulo_ = Atual().pulaUnicode;
  }

  void PalavraNaTabelaDeFontes(Acao acao, const Token& t) {
    if (!t.temParametro) return;
    if (acao == Acao::Fonte) {
      // A new \f closes the entry before it, which covers tables that list fonts without a group
      // for each.
      FinalizaFonte();
      entrada_.numero = t.parametro;
    } else if (acao == Acao::ConjuntoCaracteres) {
      entrada_.codigoPagina = CodigoDoCharset(t.parametro);
    } else if (acao == Acao::Unicode) {
      Unicode(t.parametro);
    }
  }

  void FinalizaFonte() {
    const QString nome = entrada_.nome.trimmed();
    // The first definition of a number stands; repeated numbers, and entries with no number or a
    // blank name, are discarded.
    if (entrada_.numero >= 0 && !nome.isEmpty() && !fontes_.contains(entrada_.numero))
      fontes_.insert(entrada_.numero, FonteLida{nome, entrada_.codigoPagina});
    // Reset even when nothing was stored, so the next entry inherits neither the charset nor the
    // name.
    entrada_ = EntradaFonte{};
  }

  void IniciaImagem(Estado& e) {
    // Only one picture is read at a time, and a hidden one is skipped with its whole group.
    if (e.destino != Destino::Texto || imagem_.profundidade > 0 || e.oculto) {
      e.destino = Destino::Ignorar;
      return;
    }
    e.destino = Destino::Imagem;
    imagem_ = ImagemEmCurso{};
    // The depth lets FechaGrupo tell the brace that ends this picture from those of groups inside
    // it.
    imagem_.profundidade = static_cast<qsizetype>(pilha_.size());
    // Taken now because the picture is finished only later, when the group closes or the input
    // ends.
    imagem_.formato = FormatoAtual();
  }

  void PalavraNaImagem(Acao acao, int p) {
    switch (acao) {
      case Acao::LarguraDesejada:
        imagem_.larguraDesejada = p;
        break;
      case Acao::AlturaDesejada:
        imagem_.alturaDesejada = p;
        break;
      case Acao::EscalaX:
        imagem_.escalaX = p;
        break;
      case Acao::EscalaY:
        imagem_.escalaY = p;
        break;
      case Acao::FormatoPng:
      case Acao::FormatoJpeg:
        imagem_.tipo = ImagemEmCurso::Tipo::Suportado;
        break;
      case Acao::FormatoNaoSuportado:
        imagem_.tipo = ImagemEmCurso::Tipo::NaoSuportado;
        break;
      default:  // \picw e \pich: o tamanho em pixels vem do próprio PNG ou JPEG
        break;
    }
  }

  void AcrescentaDadosImagem(QByteArrayView dados) {
    if (imagem_.excedeu) return;
    // Checked before appending, so the buffer never passes the limit.
    if (imagem_.dados.size() + dados.size() > kMaximoDadosImagem) {
      imagem_.excedeu = true;
      imagem_.dados.clear();
      return;
    }
    imagem_.dados.append(dados);
  }

  // Pairs digits across calls. "8" then "9" give 8 * 16 + 9 = 137, the byte 0x89, even when they
  // come in separate tokens.
  void HexDaImagem(QByteArrayView texto) {
    if (imagem_.excedeu || imagem_.tipo != ImagemEmCurso::Tipo::Suportado) return;
    for (const char c : texto) {
      const int v = ValorHex(c);
      if (v < 0) continue;  // espaços e lixo entre os dígitos
      if (imagem_.meioByte < 0) {
        imagem_.meioByte = v;
        continue;
      }
      if (imagem_.dados.size() >= kMaximoDadosImagem) {
        imagem_.excedeu = true;
        imagem_.dados.clear();
        return;
      }
      imagem_.dados.append(static_cast<char>(imagem_.meioByte * 16 + v));
      imagem_.meioByte = -1;
    }
  }

  // Percentage to factor: 50 gives 0.5. Zero and negatives count as 100, and the factor stops at
  // 100 times.
  static double Escala(int porCento) { return porCento > 0 ? std::min(porCento, 10000) / 100.0 : 1.0; }

  void FinalizaImagem() {
    // Emptied first, so every early return below leaves no picture open and the next \pict can
    // start.
    ImagemEmCurso imagem = std::move(imagem_);
    imagem_ = ImagemEmCurso{};
    if (imagem.tipo != ImagemEmCurso::Tipo::Suportado || imagem.excedeu || imagem.dados.isEmpty()) return;
    // The budget is shared by all pictures of the document; each decoded one lowers what is left
    // for the rest.
    std::optional<QImage> decodificada = DecodificaImagem(imagem.dados, orcamento_);
    if (!decodificada) return;
    constexpr double kMaximoPixels = 32768.0;
    // The size asked for in twips wins over the bitmap's own pixels. A goal of 1500 twips with a
    // scale of 50 gives 100 * 0.5 = 50 px.
    const double largura =
        imagem.larguraDesejada > 0 ? TwipsParaPixels(imagem.larguraDesejada) : decodificada->width();
    const double altura =
        imagem.alturaDesejada > 0 ? TwipsParaPixels(imagem.alturaDesejada) : decodificada->height();
    ImagemEmbutida item;
    item.largura = std::clamp(largura * Escala(imagem.escalaX), 1.0, kMaximoPixels);
    item.altura = std::clamp(altura * Escala(imagem.escalaY), 1.0, kMaximoPixels);
    item.imagem = std::move(*decodificada);
    item.formato = imagem.formato;
    // Text read before the picture must enter the paragraph before it.
    DescarregaPendente();
    paragrafo_.itens.emplace_back(std::move(item));
  }

  void Binario(const Token& t) {
    if (t.truncado) {  // \binN com N além do fim: o resto dos dados não é confiável
      fim_ = true;
      return;
    }
    // Binary data outside a picture of a supported type is passed over; the token already holds
    // all N bytes, so none of them is read as RTF.
    if (Atual().destino == Destino::Imagem && imagem_.tipo == ImagemEmCurso::Tipo::Suportado)
      AcrescentaDadosImagem(t.dados);
  }

  // Font numbers below 0 mean the default font. A font missing from the table, or with no charset
  // of its own, falls back to the document's code page.
  int CodigoDaFonte(int fonte) const {
    const auto it = fontes_.constFind(fonte < 0 ? fontePadrao_ : fonte);
    if (it != fontes_.cend() && it->codigoPagina) return *it->codigoPagina;
    return codigoDocumento_;
  }

  void Texto(QByteArrayView bytes) {
    Estado& e = Atual();
    switch (e.destino) {
      case Destino::Texto: {
        if (e.oculto || bytes.isEmpty()) return;
        // Um trecho de texto tem um só formato: a chave é vista uma vez, não
        // a cada caractere.
        const CodigoPagina& codigo = codigos_.Obtem(CodigoDaFonte(e.fonte));
        // The pending run is prepared at the first accepted character, so a stretch made only of
        // refused ones doesn't disturb the current run.
        bool preparado = false;
        for (const char c : bytes) {
          char16_t u = codigo.Caractere(static_cast<unsigned char>(c)).unicode();
          if (u == 0x2029) u = 0x2028;  // separador de parágrafo vira quebra de linha
          if (!CaractereAceito(u)) continue;
          if (!preparado) {
            PreparaPendente(e);
            // Reserves for the whole stretch at once; one byte gives at most one UTF-16 unit here.
            pendente_.reserve(pendente_.size() + bytes.size());
            preparado = true;
          }
          pendente_.append(QChar(u));
        }
        return;
      }
      case Destino::Fontes: {
        const CodigoPagina& codigo = codigos_.Obtem(entrada_.codigoPagina.value_or(codigoDocumento_));
        for (const char c : bytes) {
          // A ';' ends the entry, so several fonts may follow one another in the same text.
          if (c == ';')
            FinalizaFonte();
          else
            entrada_.nome.append(codigo.Caractere(static_cast<unsigned char>(c)));
        }
        return;
      }
      case Destino::Cores:
        for (const char c : bytes) {
          // Only the ';' counts, since the components arrive as control words. An entry with no
          // components still takes a place: {\colortbl;\red255\green0\blue0;} stores the automatic
          // colour at 0 and red at 1, which is what \cf1 expects.
          if (c != ';') continue;
          if (vermelho_ < 0 && verde_ < 0 && azul_ < 0)
            cores_.emplace_back(std::nullopt);  // a entrada vazia: cor automática
          else
            cores_.emplace_back(QColor(std::max(vermelho_, 0), std::max(verde_, 0), std::max(azul_, 0)));
          // Back to -1 so that the next entry doesn't repeat these components.
          vermelho_ = verde_ = azul_ = -1;
        }
        return;
      case Destino::Imagem:
        HexDaImagem(bytes);
        return;
      case Destino::Ignorar:
        return;
    }
  }

  // Um byte de \'hh, no código de página da fonte atual.
  void Byte(unsigned char byte) {
    // Pictures and colours take nothing from \'hh; only text and font names do.
    Estado& e = Atual();
    if (e.destino == Destino::Texto) {
      Caractere(codigos_.Obtem(CodigoDaFonte(e.fonte)).Caractere(byte).unicode());
    } else if (e.destino == Destino::Fontes) {
      entrada_.nome.append(codigos_.Obtem(entrada_.codigoPagina.value_or(codigoDocumento_)).Caractere(byte));
    }
  }

  void Caractere(char32_t c) {
    Estado& e = Atual();
    if (e.destino == Destino::Fontes) {
      if (CaractereAceito(c)) entrada_.nome.append(QString::fromUcs4(&c, 1));
      return;
    }
    if (e.destino != Destino::Texto || e.oculto) return;
    if (c == 0x2029) c = 0x2028;  // separador de parágrafo vira quebra de linha
    if (!CaractereAceito(c)) return;
    PreparaPendente(e);
    if (c > 0xFFFF)
      pendente_.append(QString::fromUcs4(&c, 1));
    else
      pendente_.append(QChar(static_cast<char16_t>(c)));
  }

  // O texto pendente passa a ter o formato do estado `e`: o de antes é
  // descarregado se o formato mudou.
  void PreparaPendente(const Estado& e) {
    // `e` must be the current state: the key comes from it, but FormatoAtual reads Atual() by
    // itself.
    const ChaveFormato chave{e.fonte, e.meiosPontos, e.negrito, e.italico, e.sublinhado, e.cor};
    if (temPendente_ && chave == chavePendente_) return;
    // Has to come before the new format is stored, because the flushed text is saved with the old
    // formatoPendente_.
    DescarregaPendente();
    formatoPendente_ = FormatoAtual();
    chavePendente_ = chave;
    temPendente_ = true;
  }

  FormatoTrecho FormatoAtual() {
    const Estado& e = Atual();
    FormatoTrecho f;
    auto it = fontes_.constFind(e.fonte < 0 ? fontePadrao_ : e.fonte);
    // An unknown font number falls back to the default font; if that is missing too, the family
    // stays empty.
    if (it == fontes_.cend()) it = fontes_.constFind(fontePadrao_);
    if (it != fontes_.cend()) f.familia = it->nome;
    // Half-points to points: 21 gives 10.5.
    f.pontos = e.meiosPontos / 2.0;
    f.negrito = e.negrito;
    f.italico = e.italico;
    f.sublinhado = e.sublinhado;
    // Index 0 and indexes past the table leave the colour unset.
    if (e.cor > 0 && e.cor < static_cast<int>(cores_.size())) f.cor = cores_[static_cast<std::size_t>(e.cor)];
    return f;
  }

  void DescarregaPendente() {
    // Empty runs add no item to the paragraph.
    if (temPendente_ && !pendente_.isEmpty())
      paragrafo_.itens.emplace_back(TrechoTexto{std::move(pendente_), formatoPendente_});
    // Brings the moved-from string back to a known empty state.
    pendente_ = QString();
    // Makes the next character build its format again, even if the key is the same.
    temPendente_ = false;
  }

  // `celula`: fechado por \cell, é de uma célula mesmo sem \intbl.
  void FechaParagrafo(bool celula = false) {
    DescarregaPendente();
    // Paragraph properties are taken when the paragraph closes, so an alignment word in the middle
    // of the text holds for all of it.
    const Estado& e = Atual();
    paragrafo_.mantemComProximo = e.mantemComProximo;
    paragrafo_.celula = tabelas_.Posiciona(e.dentroTabela || celula, documento_);
    paragrafo_.alinhamento = e.alinhamento;
    paragrafo_.recuoPrimeiraLinha = TwipsParaPixels(e.primeiraLinha);
    paragrafo_.recuoEsquerdo = TwipsParaPixels(e.esquerdo);
    paragrafo_.recuoDireito = TwipsParaPixels(e.direito);
    // The mark has its own format, which is the only one an empty paragraph has.
    paragrafo_.formatoMarca = FormatoAtual();
    documento_.paragrafos.push_back(std::move(paragrafo_));
    // Starts the next paragraph with no items; its properties will come from the state again, as
    // RTF carries them over.
    paragrafo_ = ParagrafoLido{};
  }

  LexicoRtf lexico_;
  // One entry per open group, the innermost last, with kMaximaProfundidade as the ceiling.
  std::vector<Estado> pilha_;
  Estado estadoFinal_;
  // Number of open groups beyond the limit; while above 0, only braces are acted on.
  int excesso_ = 0;
  bool fim_ = false;
  bool asterisco_ = false;
  int pulo_ = 0;

  CodigosPagina codigos_;
  int codigoDocumento_ = 1252;
  // Font number from \deff, used for states whose font is -1.
  int fontePadrao_ = 0;
  QHash<int, FonteLida> fontes_;
  EntradaFonte entrada_;
  // Indexed directly by the \cf number; an empty value is the automatic colour.
  std::vector<std::optional<QColor>> cores_;
  // Components of the colour entry being read; -1 while not given.
  int vermelho_ = -1;
  int verde_ = -1;
  int azul_ = -1;

  ImagemEmCurso imagem_;
  // Bytes that decoded pictures may still take in this document.
  std::int64_t orcamento_ = kMaximoBytesDocumento;

  DocumentoLido documento_;
  LeitorTabelas tabelas_;
  ParagrafoLido paragrafo_;
  QString pendente_;
  FormatoTrecho formatoPendente_;
  ChaveFormato chavePendente_{};
  // Tells whether formatoPendente_ and chavePendente_ are in force; the default key alone would
  // look like a real one.
  bool temPendente_ = false;
};

}  // namespace

DocumentoLido InterpretaRtf(QByteArrayView dados) { return Interpretador(dados).Executa(); }

}  // namespace sopralis::rtf
