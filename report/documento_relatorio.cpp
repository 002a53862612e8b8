#include "report/documento_relatorio.h"

#include <QCryptographicHash>
#include <QImage>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace sopralis {

QTextCharFormat SemFormatoDeImagem(QTextCharFormat formato) {
  if (!formato.isImageFormat()) return formato;
  for (int propriedade :
       {int(QTextFormat::ObjectType), int(QTextFormat::ImageName), int(QTextFormat::ImageTitle),
        int(QTextFormat::ImageAltText), int(QTextFormat::ImageWidth), int(QTextFormat::ImageHeight),
        int(QTextFormat::ImageQuality)})
    formato.clearProperty(propriedade);
  return formato;
}

QFont FonteInicialRelatorio() {
  QFont fonte(QStringLiteral("Arial"));
  fonte.setPixelSize(13);
  return fonte;
}

void ConfiguraDocumentoRelatorio(QTextDocument& documento) {
  documento.setDefaultFont(FonteInicialRelatorio());
  documento.setDocumentMargin(0);
}

void InsereImagem(QTextCursor& cursor, const QImage& imagem) {
  if (imagem.isNull()) return;
  const QImage rgb = imagem.convertToFormat(QImage::Format_ARGB32);
  QCryptographicHash hash(QCryptographicHash::Sha1);
  hash.addData(QByteArray::number(rgb.width()) + 'x' + QByteArray::number(rgb.height()));
  hash.addData(QByteArrayView(reinterpret_cast<const char*>(rgb.constBits()), rgb.sizeInBytes()));
  const QString nome =
      QStringLiteral("figura-%1.png").arg(QString::fromLatin1(hash.result().toHex().left(16)));

  cursor.document()->addResource(QTextDocument::ImageResource, QUrl(nome), imagem);
  QTextImageFormat formato;
  formato.setName(nome);
  formato.setWidth(imagem.width());
  formato.setHeight(imagem.height());
  const QTextCharFormat antes = SemFormatoDeImagem(cursor.charFormat());
  cursor.insertImage(formato);
  cursor.setCharFormat(antes);
}

void ParagrafosRelatorio::Inicia(QTextDocument& documento) {
  // The composed report is where undo starts: undo never takes it apart.
  documento.setUndoRedoEnabled(false);
  documento.clear();
  ConfiguraDocumentoRelatorio(documento);
  novo_ = true;
  aposFigura_ = false;
}

QTextCursor ParagrafosRelatorio::Linha(QTextDocument& documento, const QString& texto) {
  QTextCursor cursor(&documento);
  cursor.movePosition(QTextCursor::End);
  if (novo_) {
    cursor.insertText(texto, QTextCharFormat());
  } else if (!(aposFigura_ && texto.isEmpty())) {
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText(texto, QTextCharFormat());
  }
  novo_ = false;
  aposFigura_ = false;
  return cursor;
}

QTextCursor ParagrafosRelatorio::LugarDaFigura(QTextDocument& documento) {
  QTextCursor cursor(&documento);
  cursor.movePosition(QTextCursor::End);
  if (!novo_) cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
  novo_ = false;
  aposFigura_ = true;
  return cursor;
}

}  // namespace sopralis
