#pragma once

// The report's editor RichEdit1: a QTextEdit that also takes a picture from
// the clipboard, inserting it as an embedded picture of the document.

#include <QTextEdit>

namespace sopralis {

class EditorRelatorio final : public QTextEdit {
  Q_OBJECT
 public:
  explicit EditorRelatorio(QWidget* pai);

  // Inserts the picture at the caret as a resource of the document. Equal
  // pictures share one resource, named after their content, so composing the
  // same report twice gives the same document.
  void InsereImagem(const QImage& imagem);

  // The formatting rectangle: the text keeps `calha` pixels off the left and
  // the right edge of the editor.
  void DefineCalha(int calha);
  QMargins Calha() const { return viewportMargins(); }

 protected:
  bool canInsertFromMimeData(const QMimeData* origem) const override;
  void insertFromMimeData(const QMimeData* origem) override;
};

}  // namespace sopralis
