#pragma once

#include <QChar>
#include <QString>
#include <array>
#include <map>
#include <optional>

namespace sopralis::rtf {

// Tabela de um código de página de um byte (\ansicpg, \fcharset): byte -> caractere.
class CodigoPagina {
 public:
  // 1252 vem de tabela própria; os demais, do conversor do Qt. Um código
  // desconhecido cai no 1252.
  explicit CodigoPagina(int numero);
  int Numero() const { return numero_; }
  QChar Caractere(unsigned char byte) const { return tabela_[byte]; }

 private:
  int numero_;
  std::array<QChar, 256> tabela_{};
};

// Guarda as tabelas já montadas durante uma leitura.
class CodigosPagina {
 public:
  const CodigoPagina& Obtem(int numero);

 private:
  std::map<int, CodigoPagina> tabelas_;
};

// Byte cp1252 de um caractere, se o 1252 o tem.
std::optional<unsigned char> ByteCp1252(QChar caractere);

// Código de página de um \fcharsetN do RTF; nullopt para o padrão do documento.
std::optional<int> CodigoDoCharset(int charset);

}  // namespace sopralis::rtf
