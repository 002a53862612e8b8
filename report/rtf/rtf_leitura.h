#pragma once

#include <QByteArray>
#include <QTextDocument>
#include <stdexcept>
#include <string>

namespace sopralis {

// Dados que não são RTF (vazios, ou que não começam por "{\rtf").
class ErroRtf : public std::runtime_error {
 public:
  explicit ErroRtf(const std::string& mensagem) : std::runtime_error(mensagem) {}
};

// Substitui o conteúdo do documento pelo do RTF. Lança ErroRtf, sem tocar no
// documento, quando os dados não são RTF; um RTF malformado é lido até onde der.
// A leitura é linear no tamanho dos dados, com profundidade de grupos, tamanho
// de imagem e memória limitados.
void LeRtf(const QByteArray& dados, QTextDocument& documento);

}  // namespace sopralis
