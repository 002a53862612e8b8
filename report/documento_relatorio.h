#pragma once

// The report's document as the composition builds it, with or without the
// report window: its default font and margin, the paragraphs of the lines
// and of the pictures, and pictures embedded as resources named by their
// content.

#include <QFont>
#include <QTextCharFormat>
#include <QTextCursor>

class QImage;
class QTextDocument;

namespace sopralis {

// Arial, 13 pixels: the font of a new report.
QFont FonteInicialRelatorio();

// The default font, and no margin (the editor's gutter is the only margin
// of the text on screen).
void ConfiguraDocumentoRelatorio(QTextDocument& documento);

// Inserts the picture at the cursor as a resource of its document. Equal
// pictures share one resource, named after their content, so composing the
// same report twice gives the same document. The cursor keeps the
// character format it had before the picture.
void InsereImagem(QTextCursor& cursor, const QImage& imagem);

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
