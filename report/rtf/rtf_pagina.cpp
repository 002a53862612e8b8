/*
 * Builds the RTF header and footer groups from the document's title and date property, escaping
 * both through Texto and writing page numbers with Campo. Without the property the result is
 * empty, while a valid but blank one selects the DATE field.
 */
#include "report/rtf/rtf_pagina.h"

#include <QString>
#include <QTextDocument>
#include <QVariant>

#include "report/rtf/formato_bloco.h"
#include "report/rtf/rtf_tabelas.h"

namespace sopralis::rtf {

namespace {

// Texto de uma linha: ASCII como está, o resto em \uN (com '?' para quem
// não lê \u), sem controles.
QByteArray Texto(const QString& texto) {
  QByteArray saida;
  for (const QChar c : texto) {
    const char16_t u = c.unicode();
    if (u == '\\' || u == '{' || u == '}') {
      saida += '\\';
      saida += static_cast<char>(u);
    } else if (u < 0x20) {
      saida += ' ';
    } else if (u < 0x80) {
      saida += static_cast<char>(u);
    } else {
      saida += "\\u" + QByteArray::number(static_cast<int>(static_cast<qint16>(u))) + '?';
    }
  }
  return saida;
}

QByteArray Campo(const char* instrucao, const char* resultado) {
  return QByteArray("{\\field{\\*\\fldinst ") + instrucao + "}{\\fldrslt " + resultado + "}}";
}

}  // namespace

QByteArray CabecalhoERodape(const QTextDocument& documento) {
  const QVariant data = documento.property(PropriedadeDataRodape);
  if (!data.isValid()) return {};
  const QByteArray direita = "\\tqr\\tx" + QByteArray::number(kLarguraTextoTwips);
  QByteArray saida = "{\\header\\pard\\plain\\ql" + direita + "\\brdrb\\brdrs\\brdrw5\\brsp40\\f0\\fs16 ";
  saida += Texto(documento.metaInformation(QTextDocument::DocumentTitle));
  saida += "\\tab Sopralis\\par}\n";
  saida += "{\\footer\\pard\\plain\\ql" + direita + "\\brdrt\\brdrs\\brdrw5\\brsp40\\f0\\fs16 ";
  const QString texto = data.toString().trimmed();
  // The four backslashes become two in the file, which RTF reads as the single one of the field
  // switch \@.
  saida += texto.isEmpty() ? Campo("DATE \\\\@ \"dd/MM/yyyy\"", "") : Texto(texto);
  saida += "\\tab P\\u225?gina " + Campo("PAGE", "1") + " de " + Campo("NUMPAGES", "1") + "\\par}\n";
  return saida;
}

}  // namespace sopralis::rtf
