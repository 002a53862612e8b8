#pragma once

// Apoio dos testes de RTF: documentos de exemplo e o que se observa de um
// QTextDocument (texto por parágrafo, formato efetivo por caractere, imagens).

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTextDocument>
#include <memory>
#include <ostream>
#include <vector>

namespace sopralis::teste {

// Documento com a fonte padrão do editor do relatório.
std::unique_ptr<QTextDocument> NovoDocumento();

// Um documento com tudo o que o relatório e o editor produzem: título em
// negrito centralizado, acentos, ß ° ² Ø, €, grego, um emoji, tabulação,
// chaves e barra, recuos, fontes e tamanhos variados, parágrafos vazios,
// imagens com e sem tamanho de exibição.
std::unique_ptr<QTextDocument> DocumentoExemplo();

// Uma imagem com cores que mudam pixel a pixel (e transparência).
QImage ImagemPadrao(int largura, int altura);

// Bytes de tests/report/rtf/dados/<nome>.
QByteArray LeDado(const QString& nome);

// Lê o RTF num documento novo (propaga ErroRtf).
std::unique_ptr<QTextDocument> LeDocumento(const QByteArray& rtf);

std::vector<QString> TextosDosParagrafos(const QTextDocument& documento);

struct FormatoVisto {
  QString familia;
  double pontos = 0;
  bool negrito = false;
  bool italico = false;
  bool sublinhado = false;
  bool operator==(const FormatoVisto&) const = default;
};
std::ostream& operator<<(std::ostream& os, const FormatoVisto& f);

// Formato efetivo (resolvido contra a fonte padrão) do caractere na posição do documento.
FormatoVisto FormatoEm(const QTextDocument& documento, int posicao);

// Posição no documento do primeiro caractere de "trecho" no parágrafo "bloco".
int PosicaoDe(const QTextDocument& documento, int bloco, const QString& trecho);

struct ImagemVista {
  int bloco = -1;
  double largura = 0;  // tamanho de exibição, pixels de 96 dpi
  double altura = 0;
  QImage imagem;
};
std::vector<ImagemVista> Imagens(const QTextDocument& documento);

}  // namespace sopralis::teste
