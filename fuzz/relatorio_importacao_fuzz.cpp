// libFuzzer target of the report window's HTML, Markdown and plain-text
// importers: every input is opened as each of the three formats, as "Abrir"
// opens a file of that type, into a fresh report document, which is then
// laid out as the editor shows it. One of the three, taken by the input's
// length, is saved again in its own format ("Salvar como" after "Abrir"):
// the saves cost more than the rest, and every format still gets its
// share of the inputs.
//
// The only refusal an importer may give is "not this format"; the pictures
// left out are listed once each; saved as text, the document holds no
// control character but tab and line feed. Anything else that escapes, a
// sanitizer's report, a hang or a read that exhausts memory (a picture
// named /dev/zero that something opened after all) is a finding.

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QPageLayout>
#include <QSet>
#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "report/conversores.h"
#include "report/documento_relatorio.h"

namespace {

void Verifica(bool condicao, const char* oque) {
  if (condicao) return;
  std::fprintf(stderr, "fuzz_relatorio_importacao: %s\n", oque);
  std::abort();
}

const std::vector<const sopralis::Conversor*>& Importadores() {
  static const std::vector<const sopralis::Conversor*> lista = [] {
    std::vector<const sopralis::Conversor*> l;
    for (const sopralis::Conversor* c : sopralis::ConversoresImportacao())
      if (!sopralis::EhRichText(c->nome)) l.push_back(c);
    return l;
  }();
  return lista;
}

bool EhTexto(const sopralis::Conversor& c) { return c.extensoes.contains(QStringLiteral("txt")); }

void Importa(const sopralis::Conversor& conversor, const QByteArray& entrada, bool salva) {
  sopralis::DocumentoRelatorio documento;
  sopralis::ConfiguraDocumentoRelatorio(documento);
  try {
    conversor.importa(entrada, documento);
  } catch (const sopralis::ErroFormatoArquivo&) {
    return;
  }
  const QStringList& deFora = documento.ImagensDeFora();
  Verifica(QSet<QString>(deFora.begin(), deFora.end()).size() == deFora.size(),
           "a picture left out listed twice");

  // The layout asks for every picture again, now outside the parsing: the
  // embedded ones decoded, the others placeholders.
  documento.documentLayout()->documentSize();

  if (!salva) return;
  QByteArray saida;
  QBuffer destino(&saida);
  destino.open(QIODevice::WriteOnly);
  conversor.exporta(documento, QPageLayout(), destino);
  if (EhTexto(conversor)) {
    for (const QChar c : QString::fromUtf8(saida))
      Verifica(c == u'\t' || c == u'\n' || c.category() != QChar::Other_Control,
               "a control character in the text export");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's notes on broken pictures and markup only slow the search down.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  static QGuiApplication aplicacao(*argc, *argv);
  Verifica(Importadores().size() == 3, "the HTML, text and Markdown importers");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const QByteArray entrada(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
  const std::size_t salvo = tamanho % Importadores().size();
  for (std::size_t i = 0; i < Importadores().size(); ++i) Importa(*Importadores()[i], entrada, i == salvo);
  return 0;
}
