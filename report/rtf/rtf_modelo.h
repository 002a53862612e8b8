#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

namespace sopralis::rtf {

// O documento lido, antes de ir para o QTextDocument: o leitor só monta o
// documento quando a leitura terminou, sem tocar no de destino antes disso.

struct FormatoTrecho {
  QString familia;  // vazia: a fonte padrão do QTextDocument
  double pontos = 12.0;
  bool negrito = false;
  bool italico = false;
  bool sublinhado = false;
  std::optional<QColor> cor;  // nullopt: cor automática

  bool operator==(const FormatoTrecho&) const = default;
};

struct TrechoTexto {
  QString texto;
  FormatoTrecho formato;
};

struct ImagemEmbutida {
  QImage imagem;
  double largura = 0.0;  // pixels de 96 dpi, como mostrada
  double altura = 0.0;
  FormatoTrecho formato;
};

// Tabelas: cada linha (\trowd ... \row) define suas células pela borda
// direita (\cellx, twips) e pelas bordas; os parágrafos de uma célula
// (\intbl) dizem em que tabela, linha e coluna estão.
struct CelulaDefinida {
  int direita = 0;  // twips, a partir da margem esquerda
  bool borda = false;
};

struct LinhaLida {
  std::vector<CelulaDefinida> celulas;
};

struct TabelaLida {
  std::vector<LinhaLida> linhas;
};

struct PosicaoCelula {
  int tabela = 0;
  int linha = 0;
  int coluna = 0;
};

enum class Alinhamento { Esquerda, Centro, Direita, Justificado };

struct ParagrafoLido {
  Alinhamento alinhamento = Alinhamento::Esquerda;
  double recuoPrimeiraLinha = 0.0;  // pixels de 96 dpi
  double recuoEsquerdo = 0.0;
  double recuoDireito = 0.0;
  FormatoTrecho formatoMarca;  // formato da marca de parágrafo (altura de um parágrafo vazio)
  bool mantemComProximo = false;  // \keepn
  std::optional<PosicaoCelula> celula;  // nullopt: fora de tabela
  std::vector<std::variant<TrechoTexto, ImagemEmbutida>> itens;
};

struct DocumentoLido {
  std::vector<ParagrafoLido> paragrafos;
  std::vector<TabelaLida> tabelas;  // as que PosicaoCelula::tabela indica
};

}  // namespace sopralis::rtf
