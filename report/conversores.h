#pragma once

// The document formats of the report window: one list, read by both the open
// and the save dialog. "Rich Text Format" comes first and is always there.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <vector>

class QIODevice;
class QPageLayout;
class QTextDocument;

namespace sopralis {

class DocumentoRelatorio;

// The file's content is not of the chosen format.
class ErroFormatoArquivo : public std::runtime_error {
 public:
  ErroFormatoArquivo() : std::runtime_error("Not the correct file format") {}
};

// A converter could not write the document.
class ErroExportacao : public std::runtime_error {
 public:
  ErroExportacao() : std::runtime_error("Coult not export document") {}
};

// The file itself could not be opened, read or written.
class ErroArquivoRelatorio : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Conversor {
  QString nome;
  QStringList extensoes;  // without the dot, the first one is the usual one
  // Fills an empty document from a file's bytes; throws ErroFormatoArquivo
  // (or the RTF reader's own error) when they are not of this format. Empty
  // for a format that is only written. The document is a report document,
  // which opens nothing the text names: HTML and Markdown may name pictures,
  // style sheets and backgrounds anywhere; those are left out, and
  // ImagensDeFora() lists the pictures.
  std::function<void(const QByteArray&, DocumentoRelatorio&)> importa;
  // Writes the whole document; the page layout is the printer's, for the
  // formats that lay pages out. Every text is written as text of the
  // format (see exportacao_texto.h). Throws ErroExportacao. Empty for a
  // format that is only read.
  std::function<void(const QTextDocument&, const QPageLayout&, QIODevice&)> exporta;

  bool Le() const { return static_cast<bool>(importa); }
  bool Escreve() const { return static_cast<bool>(exporta); }
  // The dialog's file type: "HTML (*.html *.htm)".
  QString Filtro() const;
};

// Every format, "Rich Text Format" first.
const std::vector<Conversor>& Conversores();
// Those that read, and those that write, in the same order.
std::vector<const Conversor*> ConversoresImportacao();
std::vector<const Conversor*> ConversoresExportacao();
QStringList Filtros(const std::vector<const Conversor*>& lista);

// The rich-text branch of the window is taken by the converter's name.
bool EhRichText(const QString& nomeConversor);

// Whole-file reading and writing, both throwing ErroArquivoRelatorio with
// the message the window shows: "Erro na leitura do arquivo " or "Erro na
// gravação do arquivo " and the name, and the reason on a second line.
// Reading takes a regular file of at most 64 MiB. Writing goes through the
// atomic save, so a failed save never leaves half a report behind.
QByteArray LeArquivo(const QString& arquivo);
void GravaArquivo(const QString& arquivo, const std::function<void(QIODevice&)>& escreve);

}  // namespace sopralis
