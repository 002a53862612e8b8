#include "ui/preenche_grade.h"

#include <QTableWidget>

namespace sopralis {

void PreencheGrade(QTableWidget& grade, const QStringList& cabecalho, const QList<QStringList>& linhas) {
  grade.clear();
  grade.setColumnCount(static_cast<int>(cabecalho.size()));
  grade.setRowCount(static_cast<int>(linhas.size()));
  grade.setHorizontalHeaderLabels(cabecalho);
  for (int l = 0; l < linhas.size(); ++l) {
    for (int c = 0; c < linhas[l].size(); ++c) {
      const QString& texto = linhas[l][c];
      auto* item = new QTableWidgetItem(texto);
      const bool numero = !texto.isEmpty() && (texto[0].isDigit() || texto[0] == u'-' || texto[0] == u'−');
      item->setTextAlignment(Qt::AlignVCenter | (numero ? Qt::AlignRight : Qt::AlignLeft));
      grade.setItem(l, c, item);
    }
  }
  grade.resizeColumnsToContents();
}

}  // namespace sopralis
