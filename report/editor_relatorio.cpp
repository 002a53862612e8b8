#include "report/editor_relatorio.h"

#include "report/documento_relatorio.h"

#include <QImage>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace sopralis {

namespace {

// A clipboard entry that is a picture: a bitmap with no text of its own
// (a browser's "copy image" adds HTML that holds nothing but the <img>).
bool EhFigura(const QMimeData* origem) {
  if (!origem->hasImage()) return false;
  if (!origem->hasHtml())
    return !origem->hasText() || origem->text().trimmed().isEmpty() || origem->hasUrls();
  QString texto = QTextDocumentFragment::fromHtml(origem->html()).toPlainText();
  texto.remove(QChar::ObjectReplacementCharacter);
  return texto.trimmed().isEmpty();
}

void LimpaFormatoDoCursor(QTextEdit& editor) {
  QTextCursor cursor = editor.textCursor();
  if (!cursor.charFormat().isImageFormat()) return;
  cursor.setCharFormat(SemFormatoDeImagem(cursor.charFormat()));
  editor.setTextCursor(cursor);
}

}  // namespace

EditorRelatorio::EditorRelatorio(QWidget* pai) : QTextEdit(pai) {
  setObjectName(QStringLiteral("RichEdit1"));
  // The gutter beside the viewport is painted like the page, not the frame.
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

void EditorRelatorio::DefineCalha(int calha) { setViewportMargins(calha, 0, calha, 0); }

void EditorRelatorio::InsereImagem(const QImage& imagem) {
  QTextCursor cursor = textCursor();
  sopralis::InsereImagem(cursor, imagem);
  setTextCursor(cursor);
}

bool EditorRelatorio::canInsertFromMimeData(const QMimeData* origem) const {
  return EhFigura(origem) || QTextEdit::canInsertFromMimeData(origem);
}

void EditorRelatorio::insertFromMimeData(const QMimeData* origem) {
  if (EhFigura(origem)) {
    InsereImagem(qvariant_cast<QImage>(origem->imageData()));
    ensureCursorVisible();
    return;
  }
  LimpaFormatoDoCursor(*this);
  // Pasted HTML is parsed into the document like a file opened.
  if (auto* relatorio = qobject_cast<DocumentoRelatorio*>(document())) {
    DocumentoRelatorio::Leitura leitura(*relatorio);
    QTextEdit::insertFromMimeData(origem);
    return;
  }
  QTextEdit::insertFromMimeData(origem);
}

}  // namespace sopralis
