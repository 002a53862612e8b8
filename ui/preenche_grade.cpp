/*
 * Creates the tables of results and refills them; a table is made once and can be filled any
 * number of times.
 */
#include "ui/preenche_grade.h"

#include <QHeaderView>
#include <QTableWidget>

#include "ui/montagem.h"

namespace sopralis {

QTableWidget* NovaGrade(QWidget* pai, const char* nome) {
  auto* grade = new QTableWidget(pai);
  grade->setObjectName(QString::fromLatin1(nome));
  grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grade->setSelectionMode(QAbstractItemView::ContiguousSelection);
  grade->verticalHeader()->setVisible(false);
  grade->verticalHeader()->setDefaultSectionSize(AlturaLinhaGrade);
  grade->setFont(FontePagina(8, false));
  return grade;
}

void PreencheGrade(QTableWidget& grade, const QStringList& cabecalho, const QList<QStringList>& linhas) {
  // clear() drops the items and headings but keeps the dimensions, so the counts are set next,
  // before the headings and cells that need them.
  grade.clear();
  grade.setColumnCount(static_cast<int>(cabecalho.size()));
  grade.setRowCount(static_cast<int>(linhas.size()));
  grade.setHorizontalHeaderLabels(cabecalho);
  for (int l = 0; l < linhas.size(); ++l) {
    for (int c = 0; c < linhas[l].size(); ++c) {
      const QString& texto = linhas[l][c];
      auto* item = new QTableWidgetItem(texto);
      // Only the first character decides: "1,20 / -0,80" and a lone "-" go right, "C1" left. The
      // empty test must precede texto[0].
      const bool numero = !texto.isEmpty() && (texto[0].isDigit() || texto[0] == u'-' || texto[0] == u'−');
      item->setTextAlignment(Qt::AlignVCenter | (numero ? Qt::AlignRight : Qt::AlignLeft));
      grade.setItem(l, c, item);
    }
  }
  grade.resizeColumnsToContents();
}

}  // namespace sopralis
