#pragma once

#include <QByteArray>

class QTextDocument;

namespace sopralis::rtf {

// Cabeçalho e rodapé das páginas do relatório composto: a Obra (o título do
// documento) à esquerda do cabeçalho, "Sopralis" à direita; a Data (ou o
// campo DATE, o dia da impressão, quando vazia) à esquerda do rodapé e
// "Página N de M" com os campos PAGE e NUMPAGES à direita. Vazio para um
// documento sem PropriedadeDataRodape (um que não é o relatório composto).
QByteArray CabecalhoERodape(const QTextDocument& documento);

}  // namespace sopralis::rtf
