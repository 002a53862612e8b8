#include "report/editor_relatorio.h"

#include <QCryptographicHash>
#include <QImage>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextImageFormat>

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

// The character format of the caret after a picture is the picture's own;
// text that takes it over would be drawn as pictures.
QTextCharFormat SemImagem(QTextCharFormat formato) {
  if (!formato.isImageFormat()) return formato;
  for (int propriedade :
       {int(QTextFormat::ObjectType), int(QTextFormat::ImageName), int(QTextFormat::ImageTitle),
        int(QTextFormat::ImageAltText), int(QTextFormat::ImageWidth), int(QTextFormat::ImageHeight),
        int(QTextFormat::ImageQuality)})
    formato.clearProperty(propriedade);
  return formato;
}

void LimpaFormatoDoCursor(QTextEdit& editor) {
  QTextCursor cursor = editor.textCursor();
  if (!cursor.charFormat().isImageFormat()) return;
  cursor.setCharFormat(SemImagem(cursor.charFormat()));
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
  if (imagem.isNull()) return;
  const QImage rgb = imagem.convertToFormat(QImage::Format_ARGB32);
  QCryptographicHash hash(QCryptographicHash::Sha1);
  hash.addData(QByteArray::number(rgb.width()) + 'x' + QByteArray::number(rgb.height()));
  hash.addData(QByteArrayView(reinterpret_cast<const char*>(rgb.constBits()), rgb.sizeInBytes()));
  const QString nome =
      QStringLiteral("figura-%1.png").arg(QString::fromLatin1(hash.result().toHex().left(16)));

  document()->addResource(QTextDocument::ImageResource, QUrl(nome), imagem);
  QTextImageFormat formato;
  formato.setName(nome);
  formato.setWidth(imagem.width());
  formato.setHeight(imagem.height());
  QTextCursor cursor = textCursor();
  const QTextCharFormat antes = SemImagem(cursor.charFormat());
  cursor.insertImage(formato);
  cursor.setCharFormat(antes);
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
  QTextEdit::insertFromMimeData(origem);
}

}  // namespace sopralis
