/*
 * Makes a paragraph a title, section heading or caption by working on a copied cursor, so the
 * caller's own cursor and selection stay where they were.
 */
#include "report/formato_relatorio.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "report/rtf/formato_bloco.h"

namespace sopralis {

void Destaca(QTextCursor& cursor, Destaque destaque) {
  QTextCursor bloco = cursor;
  bloco.movePosition(QTextCursor::StartOfBlock);
  bloco.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  // Starts from the paragraph's present format because setBlockFormat replaces the whole format: a
  // fresh one would drop its alignment and margins.
  QTextBlockFormat paragrafo = bloco.blockFormat();
  paragrafo.setProperty(MantemComOSeguinte, true);
  if (destaque != Destaque::Legenda) {
    QTextCharFormat letra;
    letra.setFontWeight(QFont::Bold);
    letra.setFontPointSize(destaque == Destaque::Titulo ? PontosTitulo : PontosSecao);
    bloco.mergeCharFormat(letra);
    bloco.mergeBlockCharFormat(letra);
    paragrafo.setHeadingLevel(destaque == Destaque::Titulo ? 1 : 2);
  }
  bloco.setBlockFormat(paragrafo);
}

void DestacaUltimo(QTextDocument& documento, Destaque destaque) {
  QTextCursor cursor(&documento);
  cursor.movePosition(QTextCursor::End);
  Destaca(cursor, destaque);
}

}  // namespace sopralis
