// Alvo do libFuzzer para a leitura de RTF (report/rtf, LeRtf): bytes
// quaisquer num QTextDocument; ErroRtf é resposta válida, o resto é falha.
#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>

#include "report/rtf/rtf_escrita.h"
#include "report/rtf/rtf_leitura.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Os avisos do libpng e do libjpeg sobre dados corrompidos só atrasam a busca.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  static QGuiApplication aplicacao(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const QByteArray entrada(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
  QTextDocument documento;
  try {
    sopralis::LeRtf(entrada, documento);
  } catch (const sopralis::ErroRtf&) {
    return 0;
  }
  // O que foi lido, gravado e lido de novo tem o mesmo texto e as mesmas imagens.
  QTextDocument relido;
  sopralis::LeRtf(sopralis::EscreveRtf(documento), relido);
  if (relido.toRawText() != documento.toRawText()) __builtin_trap();
  return 0;
}
