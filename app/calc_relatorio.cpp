/*
 * Picks the export converter by the extension of the report's name, derives one name per project
 * and writes the document. All the questions about a format go through ConversorDe, so the check
 * made before the run and the writing itself agree on what is known.
 */
#include "app/calc_relatorio.h"

#include <QFileInfo>
#include <QTextDocument>
#include <stdexcept>

#include "report/conversores.h"

namespace sopralis {

namespace {

// The suffix is what follows the last dot, in lower case, so "REL.PDF" finds the converter listing
// "pdf"; the first match wins, and null means no format.
const Conversor* ConversorDe(const QString& saida) {
  const QString extensao = QFileInfo(saida).suffix().toLower();
  if (extensao.isEmpty()) return nullptr;
  for (const Conversor* c : ConversoresExportacao())
    if (c->extensoes.contains(extensao)) return c;
  return nullptr;
}

}  // namespace

bool ExtensaoDeRelatorio(const QString& saida) { return ConversorDe(saida) != nullptr; }

bool RelatorioSoImpresso(const QString& saida) {
  const Conversor* conversor = ConversorDe(saida);
  return conversor != nullptr && conversor->extensoes.contains(QLatin1String("pdf"));
}

QStringList ExtensoesDeRelatorio() {
  QStringList lista;
  for (const Conversor* c : ConversoresExportacao())
    for (const QString& e : c->extensoes) lista << QStringLiteral(".") + e;
  return lista;
}

QString NomeRelatorio(const QString& saida, const QString& arquivoSld, bool varios, QStringList& usados) {
  QString nome = saida;
  if (varios) {
    const QFileInfo info(saida);
    const QString extensao = info.suffix();
    // Also cuts the dot, so `saida` must have an extension: "out/rel.pdf" gives "out/rel".
    const QString base = saida.left(saida.size() - extensao.size() - 1);
    const QString projeto = QFileInfo(arquivoSld).completeBaseName();
    nome = base + QLatin1Char('-') + projeto + QLatin1Char('.') + extensao;
    // Counts up until the name is free: if "rel-a-2.pdf" is already taken, a second "a.sld" gets
    // "rel-a-3.pdf".
    for (int n = 2; usados.contains(nome); ++n)
      nome = base + QLatin1Char('-') + projeto + QLatin1Char('-') + QString::number(n) + QLatin1Char('.') +
             extensao;
  }
  usados << nome;
  return nome;
}

void GravaRelatorio(const QTextDocument& documento, const QPageLayout& pagina, const QString& saida) {
  const Conversor* conversor = ConversorDe(saida);
  // Thrown before GravaArquivo is called.
  if (conversor == nullptr)
    throw std::runtime_error("formato de relatório desconhecido: " + saida.toStdString());
  GravaArquivo(saida, [&](QIODevice& destino) { conversor->exporta(documento, pagina, destino); });
}

}  // namespace sopralis
