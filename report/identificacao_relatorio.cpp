/*
 * Turns the project's identification into report lines, and keeps the header and footer texts on
 * the QTextDocument itself, where DefinePaginacao writes them and PaginacaoDe reads them back.
 */
#include "report/identificacao_relatorio.h"

#include <string>

#include "engine/identificacao.h"

namespace sopralis {

QStringList LinhasIdentificacao(const Identificacao& id) {
  if (id.Vazia()) return {};
  QStringList linhas{QString()};
  for (const CampoIdentificacao& campo : CamposIdentificacao) {
    const std::string& texto = id.*campo.campo;
    if (texto.empty()) continue;
    QString valor = QString::fromStdString(texto);
    // The pair goes first: replaced one character at a time, "\r\n" would give two line breaks.
    valor.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    valor.replace(QLatin1Char('\r'), QChar::LineSeparator);
    valor.replace(QLatin1Char('\n'), QChar::LineSeparator);
    // The "&" is removed from the label alone, before the value is appended, so one typed in the
    // value stays.
    linhas << QString::fromUtf8(campo.rotulo).remove(QLatin1Char('&')) + QStringLiteral(": ") + valor;
  }
  return linhas;
}

QString DataDoRodape(const QString& data, const QDate& hoje) {
  // A Data of spaces only counts as empty.
  const QString texto = data.trimmed();
  return texto.isEmpty() ? hoje.toString(QStringLiteral("dd/MM/yyyy")) : texto;
}

}  // namespace sopralis

#include <QTextDocument>
#include <QVariant>

#include "report/rtf/formato_bloco.h"

namespace sopralis {

void DefinePaginacao(QTextDocument& documento, const Paginacao& paginacao) {
  documento.setMetaInformation(QTextDocument::DocumentTitle, paginacao.obra);
  documento.setProperty(PropriedadeDataRodape, paginacao.data);
}

Paginacao PaginacaoDe(const QTextDocument& documento) {
  return {documento.metaInformation(QTextDocument::DocumentTitle),
          documento.property(PropriedadeDataRodape).toString()};
}

}  // namespace sopralis
