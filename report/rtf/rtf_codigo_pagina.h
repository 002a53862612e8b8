#pragma once

#include <QChar>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace sopralis::rtf {

// Tabela de um código de página de um byte (\ansicpg, \fcharset): byte -> caractere.
class CodigoPagina {
 public:
  // 1252 vem de tabela própria; os demais, do conversor do Qt ou, se ele não
  // conhece o código, do sistema. Um código desconhecido cai no 1252 (e
  // Numero() diz 1252).
  explicit CodigoPagina(int numero);
  int Numero() const { return numero_; }
  QChar Caractere(unsigned char byte) const { return tabela_[byte]; }

 private:
  int numero_;
  std::array<QChar, 256> tabela_{};
};

// Guarda as tabelas já montadas durante uma leitura, no máximo kMaximo: um
// documento que troca de código a cada palavra (um milhão de \ansicpgN
// distintos) não ocupa memória sem limite. Passado o máximo, a tabela menos
// usada por último dá lugar à nova.
class CodigosPagina {
 public:
  static constexpr std::size_t kMaximo = 16;

  // A referência vale até a próxima chamada.
  const CodigoPagina& Obtem(int numero);
  std::size_t Quantidade() const { return tabelas_.size(); }

 private:
  struct Guardada {
    int pedido;
    CodigoPagina tabela;
    std::uint64_t uso;
  };
  std::vector<Guardada> tabelas_;
  std::uint64_t relogio_ = 0;
};

// Byte cp1252 de um caractere, se o 1252 o tem.
std::optional<unsigned char> ByteCp1252(QChar caractere);

// Código de página de um \fcharsetN do RTF; nullopt para o padrão do documento.
std::optional<int> CodigoDoCharset(int charset);

}  // namespace sopralis::rtf
