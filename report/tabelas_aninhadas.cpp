/*
 * Measures how deep tables nest in a document and turns those past the limit into plain text. Both
 * public functions start at the root frame and walk down the child frames, and only frames that
 * are tables add a level.
 */
#include "report/tabelas_aninhadas.h"

#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>

namespace sopralis {

namespace {

bool EhTabela(const QTextFrame* frame) { return qobject_cast<const QTextTable*>(frame) != nullptr; }

int Profundidade(const QTextFrame& frame) {
  int funda = 0;
  for (const QTextFrame* filho : frame.childFrames()) funda = std::max(funda, Profundidade(*filho));
  return funda + (EhTabela(&frame) ? 1 : 0);
}

bool Achata(QTextFrame& frame, int profundidade) {
  bool achatou = false;
  // The list is taken before any change: a table replaced by its text
  // leaves its siblings in place.
  const QList<QTextFrame*> filhos = frame.childFrames();
  for (QTextFrame* filho : filhos) {
    const bool tabela = EhTabela(filho);
    // Other frames pass the level on unchanged. With the limit at 8, a table at level 9 is
    // replaced along with whatever it holds.
    const int nivel = profundidade + (tabela ? 1 : 0);
    if (tabela && nivel > ProfundidadeMaximaTabelas) {
      QTextCursor cursor(frame.document());
      // One position before and after takes in the frame's own boundary characters, so the table
      // itself goes and not just its contents.
      cursor.setPosition(filho->firstPosition() - 1);
      cursor.setPosition(filho->lastPosition() + 1, QTextCursor::KeepAnchor);
      QString texto = cursor.selection().toPlainText();
      texto.remove(QChar::ObjectReplacementCharacter);
      cursor.removeSelectedText();
      cursor.insertText(texto);
      achatou = true;
    } else {
      // The call comes first: after ||, a true achatou would skip the remaining siblings.
      achatou = Achata(*filho, nivel) || achatou;
    }
  }
  return achatou;
}

}  // namespace

int ProfundidadeTabelas(const QTextDocument& documento) { return Profundidade(*documento.rootFrame()); }

bool AchataTabelasFundas(QTextDocument& documento) { return Achata(*documento.rootFrame(), 0); }

}  // namespace sopralis
