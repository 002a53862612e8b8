#pragma once

// The report's document as the composition builds it, with or without the
// report window: its default font and margin, the paragraphs of the lines
// and of the pictures, and pictures embedded as resources named by their
// content. And the document the report window edits, which loads nothing
// by itself.

#include <QFont>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <cstdint>
#include <memory>

#include "diagrams/desenho_vetorial.h"

namespace sopralis {

// A report holds its own pictures: those it carries as resources (the
// composed figures, pictures pasted in, RTF \pict) and those written into
// it as data: URLs. Any other name a document gives, a file or a URL, is
// never opened: Qt asks the document for every resource before it would
// open anything itself, and this document answers with a placeholder that
// shows the name. Nothing opened means nothing blocks on a FIFO, nothing
// reads /dev/zero or a 100 MB file, and no outside picture is copied into
// a report saved again.
class DocumentoRelatorio final : public QTextDocument {
  Q_OBJECT
 public:
  explicit DocumentoRelatorio(QObject* pai = nullptr);

  // While text is parsed into the document (setHtml, setMarkdown, a paste),
  // inline pictures are only named; a picture asked for then is a
  // background, and it gets nothing rather than a placeholder tiled behind
  // the text.
  class Leitura {
   public:
    explicit Leitura(DocumentoRelatorio& documento);
    ~Leitura();
    Leitura(const Leitura&) = delete;
    Leitura& operator=(const Leitura&) = delete;

   private:
    DocumentoRelatorio& documento_;
    bool antes_;
  };

  // Asks once for every picture the text shows, so that the embedded ones
  // are decoded and those left out are known before the first layout.
  void ConfereImagens();
  // The names of the outside pictures the document refers to, each once,
  // in the order they were first asked for.
  const QStringList& ImagensDeFora() const { return deFora_; }
  // Whether the picture of that name stands in for one left out.
  bool EhSubstituta(const QUrl& nome) const { return substitutas_.contains(nome); }
  // Whether the import turned tables nested too deep into text.
  bool TabelasAchatadas() const { return tabelasAchatadas_; }
  void MarcaTabelasAchatadas() { tabelasAchatadas_ = true; }

 protected:
  QVariant loadResource(int tipo, const QUrl& nome) override;

 private:
  QVariant ImagemEmbutida(const QUrl& nome);
  QImage Substituta(const QUrl& nome, const QString& rotulo);

  bool lendo_ = false;
  bool tabelasAchatadas_ = false;
  QStringList deFora_;
  QSet<QString> vistas_;
  QHash<QUrl, QImage> substitutas_;
  QImage substitutaComum_;
  // What the data: URLs may still decode, as the RTF reader allows.
  std::int64_t orcamentoImagens_;
};

// A copy of the document as QTextDocument::clone makes it, which also holds
// for a document with no text whose one block is an item of a list (a
// Markdown "-", the list button on an empty report): clone copies that
// block's format as it stands, with the index of a list the copy lacks,
// and the copy then crashes on the missing list. That document has nothing
// to number, and its copy has no list.
std::unique_ptr<QTextDocument> CopiaDocumento(const QTextDocument& documento);

// The placeholder of a picture left out: a framed box that says so and
// shows its name (shortened in the middle when long).
QImage ImagemSubstituta(const QString& nome);

// Arial, 13 pixels: the font of a new report.
QFont FonteInicialRelatorio();

// The default font, and no margin (the editor's gutter is the only margin
// of the text on screen).
void ConfiguraDocumentoRelatorio(QTextDocument& documento);

// Inserts the picture at the cursor as a resource of its document. Equal
// pictures share one resource, named after their content, so composing the
// same report twice gives the same document. The cursor keeps the
// character format it had before the picture. Returns the picture's name
// (empty for a null picture, which is not inserted).
QString InsereImagem(QTextCursor& cursor, const QImage& imagem);

// The picture of that name drawn as vectors where the document is printed
// (the PDF, the printer): the drawing is held by the document beside the
// picture, and every copy of the picture in it (a paste, an undo) prints
// from it. The editor, the RTF and the other exports keep the picture.
void RegistraDesenhoVetorial(QTextDocument& documento, const QString& nomeImagem, const DesenhoVetorial& desenho);
// The name of the picture at that position of the document; empty when
// the character there is no picture.
QString NomeDaImagemEm(const QTextDocument& documento, int posicao);
// The drawing held for the picture of that name; none when it has none.
// Never opens anything: the drawings live under a scheme of their own,
// which no file name takes.
DesenhoVetorial DesenhoVetorialDe(const QTextDocument& documento, const QString& nomeImagem);

// The format without the picture's properties: the caret's format after a
// picture is the picture's own, and text that took it over would be drawn
// as pictures.
QTextCharFormat SemFormatoDeImagem(QTextCharFormat formato);

// The paragraphs of a composition: each line is a paragraph of its own and
// so is each picture; a blank line that follows a picture only closes the
// picture's paragraph.
class ParagrafosRelatorio {
 public:
  // Empties the document and configures it; the composition starts there.
  void Inicia(QTextDocument& documento);
  // The line at the end; returns the cursor after it.
  QTextCursor Linha(QTextDocument& documento, const QString& texto);
  // A new paragraph at the end for a picture; returns the cursor where it
  // goes, and the next line knows a picture came before it.
  QTextCursor LugarDaFigura(QTextDocument& documento);

 private:
  bool novo_ = true;
  bool aposFigura_ = false;
};

}  // namespace sopralis
