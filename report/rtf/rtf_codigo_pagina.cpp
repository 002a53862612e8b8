#include "report/rtf/rtf_codigo_pagina.h"

#include <QByteArray>
#include <QStringDecoder>
#include <algorithm>
#include <map>
#include <mutex>

#include "report/rtf/rtf_codigo_pagina_sistema.h"

namespace sopralis::rtf {
namespace {

// 0x80 a 0x9F do Windows-1252; 0 onde o código não define o byte.
constexpr char16_t kCp1252Alto[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void PreencheCp1252(std::array<QChar, 256>& tabela) {
  for (int b = 0; b < 256; ++b) tabela[b] = QChar(static_cast<char16_t>(b));
  for (int b = 0x80; b < 0xA0; ++b) tabela[b] = QChar(kCp1252Alto[b - 0x80]);
}

QByteArray NomeDoConversor(int numero) {
  switch (numero) {
    case 10000:
      return "macintosh";
    case 437:
    case 850:
    case 852:
    case 866:
      return "IBM" + QByteArray::number(numero);
    case 65001:
      return {};  // UTF-8 não é de um byte: fica no 1252 para bytes soltos
    default:
      if (numero >= 874 && numero <= 1258) return "windows-" + QByteArray::number(numero);
      return {};
  }
}

// Se o Qt tem o conversor do código: a resposta de cada número fica guardada
// (são poucos os números possíveis, os que NomeDoConversor aceita).
bool TemConversor(int numero) {
  const QByteArray nome = NomeDoConversor(numero);
  if (nome.isEmpty()) return false;
  static std::mutex trava;
  static std::map<int, bool> conhecidos;
  const std::lock_guard<std::mutex> guarda(trava);
  const auto it = conhecidos.find(numero);
  if (it != conhecidos.end()) return it->second;
  const bool tem = QStringDecoder(nome.constData()).isValid();
  conhecidos.emplace(numero, tem);
  return tem;
}

}  // namespace

CodigoPagina::CodigoPagina(int numero) : numero_(numero) {
  PreencheCp1252(tabela_);
  if (numero == 1252) return;
  if (!TemConversor(numero)) {
    // O Qt para Windows, sem ICU, não tem os códigos do Windows: o próprio
    // sistema os converte.
    if (NomeDoConversor(numero).isEmpty() || !TabelaDoSistema(numero, tabela_)) numero_ = 1252;
    return;
  }
  const QByteArray nome = NomeDoConversor(numero);
  // Os 128 bytes altos de uma vez; um código de um byte dá um caractere por
  // byte, e U+FFFD onde não define o byte.
  QByteArray altos(128, '\0');
  for (int b = 0x80; b < 256; ++b) altos[b - 0x80] = static_cast<char>(b);
  QStringDecoder todos(nome.constData(), QStringDecoder::Flag::Stateless);
  const QString texto = todos(altos);
  if (texto.size() == 128) {
    for (int b = 0x80; b < 256; ++b) {
      const QChar c = texto.at(b - 0x80);
      tabela_[b] = c == QChar::ReplacementCharacter ? QChar(0) : c;
    }
    return;
  }
  // Um código de vários bytes: cada byte sozinho.
  for (int b = 0x80; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    QStringDecoder um(nome.constData());
    const QString so = um(QByteArrayView(&byte, 1));
    tabela_[b] = (so.size() == 1 && !um.hasError()) ? so.at(0) : QChar(0);
  }
}

const CodigoPagina& CodigosPagina::Obtem(int numero) {
  ++relogio_;
  for (Guardada& g : tabelas_) {
    if (g.pedido != numero) continue;
    g.uso = relogio_;
    return g.tabela;
  }
  if (tabelas_.size() < kMaximo) {
    tabelas_.push_back(Guardada{numero, CodigoPagina(numero), relogio_});
    return tabelas_.back().tabela;
  }
  Guardada& sai = *std::min_element(tabelas_.begin(), tabelas_.end(),
                                    [](const Guardada& a, const Guardada& b) { return a.uso < b.uso; });
  sai = Guardada{numero, CodigoPagina(numero), relogio_};
  return sai.tabela;
}

std::optional<unsigned char> ByteCp1252(QChar caractere) {
  const char16_t u = caractere.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<unsigned char>(u);
  for (int i = 0; i < 32; ++i) {
    if (kCp1252Alto[i] != 0 && kCp1252Alto[i] == u) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

std::optional<int> CodigoDoCharset(int charset) {
  switch (charset) {
    case 77:
      return 10000;
    case 161:
      return 1253;
    case 162:
      return 1254;
    case 163:
      return 1258;
    case 177:
      return 1255;
    case 178:
      return 1256;
    case 186:
      return 1257;
    case 204:
      return 1251;
    case 222:
      return 874;
    case 238:
      return 1250;
    case 254:
      return 437;
    default:
      return std::nullopt;  // 0 (ANSI: o \ansicpg do documento), 1, 2 e os de vários bytes
  }
}

}  // namespace sopralis::rtf
