#include "report/tabela_resultados.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextCursor>
#include <QTextTable>
#include <QVector>

#include "engine/casos.h"
#include "engine/cpi_caso.h"
#include "engine/formata_fixo.h"
#include "engine/projeto.h"
#include "engine/unidades.h"
#include "report/formato_relatorio.h"
#include "report/rtf/formato_bloco.h"

namespace sopralis {

namespace {

constexpr const char* kElemento[NumElementos] = {"q1 água esquerda", "q2 água direita", "q3 parede esquerda",
                                                 "q4 parede direita"};

QString Html(const QString& texto) { return texto.toHtmlEscaped(); }

QString TabelaHtml(const QStringList& cabecalho, const QList<QStringList>& linhas) {
  QString t = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<tr>");
  for (const QString& c : cabecalho) t += QStringLiteral("<th>") + Html(c) + QStringLiteral("</th>");
  t += QStringLiteral("</tr>\n");
  for (const QStringList& linha : linhas) {
    t += QStringLiteral("<tr>");
    for (const QString& c : linha) t += QStringLiteral("<td>") + Html(c) + QStringLiteral("</td>");
    t += QStringLiteral("</tr>\n");
  }
  return t + QStringLiteral("</table>\n");
}

// One table of the document, with a border around every cell and the
// header row repeated on a new page. Column widths in per cent.
void InsereTabela(QTextCursor& cursor, const QStringList& cabecalho, const QList<QStringList>& linhas,
                  const QList<double>& larguras) {
  QTextTableFormat formato;
  formato.setBorder(1);
  formato.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  formato.setBorderBrush(Qt::black);
  formato.setBorderCollapse(true);
  formato.setCellSpacing(0);
  formato.setCellPadding(2);
  formato.setHeaderRowCount(1);
  formato.setAlignment(Qt::AlignLeft);
  // The table takes the sum of the widths of the text's width; each column
  // its share of the table.
  double total = 0;
  for (double l : larguras) total += l;
  QVector<QTextLength> colunas;
  for (double l : larguras) colunas << QTextLength(QTextLength::PercentageLength, l * 100 / total);
  formato.setColumnWidthConstraints(colunas);
  formato.setWidth(QTextLength(QTextLength::PercentageLength, total));

  const int numLinhas = static_cast<int>(linhas.size()) + 1;
  const int numColunas = static_cast<int>(cabecalho.size());
  QTextTable* tabela = cursor.insertTable(numLinhas, numColunas, formato);
  QTextCharFormat negrito;
  negrito.setFontWeight(QFont::Bold);
  for (int l = 0; l < numLinhas; ++l) {
    for (int c = 0; c < numColunas; ++c) {
      QTextCursor celula = tabela->cellAt(l, c).firstCursorPosition();
      const QString texto = l == 0 ? cabecalho.value(c) : linhas[l - 1].value(c);
      celula.insertText(texto, l == 0 ? negrito : QTextCharFormat());
      // Every row but the last stays with the next one: the table is not
      // split from its caption nor, when it fits, across two pages.
      if (l + 1 < numLinhas) {
        QTextBlockFormat manter = celula.blockFormat();
        manter.setProperty(MantemComOSeguinte, true);
        celula.setBlockFormat(manter);
      }
    }
  }
  cursor = tabela->lastCursorPosition();
  cursor.movePosition(QTextCursor::NextBlock);
}

}  // namespace

TabelaResultados MontaTabelaResultados(const Projeto& p, char separador, const QStringList& constatacoes) {
  const auto N = [separador](double x, int decimais) {
    return QString::fromStdString(FormataFixo(x, 8, decimais, separador));
  };
  TabelaResultados t;
  const QString adimensional = QStringLiteral("adimensional");
  t.cabecalhoFatores = {QStringLiteral("Grandeza"), QStringLiteral("Valor"), QStringLiteral("Unidade")};
  // With two classes each wind has its S2, Vk and q, named by the wind.
  const bool duasClasses = p.ClasseVento0 != p.Classe;
  const auto nome = [&](const char* grandeza, const char* vento) {
    return duasClasses ? QString::fromUtf8(grandeza) + QString::fromUtf8(vento) : QString::fromUtf8(grandeza);
  };
  const char* const atravessado = " (vento 90°)";
  const char* const aoLongo = " (vento 0°)";
  t.fatores = {{QStringLiteral("S1"), N(p.S1, 2), adimensional},
               {nome("S2", atravessado), N(p.S2, 2), adimensional}};
  if (duasClasses) t.fatores.append({nome("S2", aoLongo), N(p.S2Vento0, 2), adimensional});
  t.fatores.append({QStringLiteral("S3"), N(p.S3, 2), adimensional});
  t.fatores.append({nome("Vk", atravessado), N(p.Vk, 2), QStringLiteral("m/s")});
  if (duasClasses) t.fatores.append({nome("Vk", aoLongo), N(p.VkVento0, 2), QStringLiteral("m/s")});
  t.fatores.append({nome("q", atravessado), N(p.q, 3), QStringLiteral("kN/m²")});
  t.fatores.append({nome("q", atravessado), N(KNParaKgf(p.q), 2), QStringLiteral("kgf/m²")});
  if (duasClasses) {
    t.fatores.append({nome("q", aoLongo), N(p.qVento0, 3), QStringLiteral("kN/m²")});
    t.fatores.append({nome("q", aoLongo), N(KNParaKgf(p.qVento0), 2), QStringLiteral("kgf/m²")});
  }
  t.cabecalhoCargas = {QStringLiteral("Caso"),         QStringLiteral("Cpi"),
                       QStringLiteral("Elemento"),     QStringLiteral("Cpe − Cpi"),
                       QStringLiteral("Carga (kN/m)"), QStringLiteral("Carga (kgf/m)")};
  for (int caso = 0; caso < NumCasos; ++caso) {
    const QString nomeCaso = QString::fromStdString(NomeDoCaso(p, caso));
    const QString cpi = N(CpiDoCaso(p, static_cast<Caso>(caso)), 2);
    for (int membro = 0; membro < NumElementos; ++membro) {
      const std::size_t i = static_cast<std::size_t>(caso), j = static_cast<std::size_t>(membro);
      const double carga = p.EsforcoPortico[i][j];
      t.cargas.append({nomeCaso, cpi, QString::fromUtf8(kElemento[membro]), N(p.CoefComb[i][j], 2),
                       N(carga, 3), N(KNParaKgf(carga), 2)});
    }
  }
  t.constatacoes = constatacoes;
  return t;
}

QString TabelaParaTsv(const TabelaResultados& t) {
  QString tsv;
  const auto linha = [&tsv](const QStringList& celulas) { tsv += celulas.join(QLatin1Char('\t')) + '\n'; };
  linha(t.cabecalhoFatores);
  for (const QStringList& l : t.fatores) linha(l);
  tsv += '\n';
  linha(t.cabecalhoCargas);
  for (const QStringList& l : t.cargas) linha(l);
  if (!t.constatacoes.isEmpty()) {
    tsv += '\n';
    for (const QString& c : t.constatacoes) linha({c});
  }
  return tsv;
}

QString TabelaParaHtml(const TabelaResultados& t) {
  QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>\n");
  html += TabelaHtml(t.cabecalhoFatores, t.fatores);
  html += QStringLiteral("<p>Cargas no pórtico (+ pressão, − sucção)</p>\n");
  html += TabelaHtml(t.cabecalhoCargas, t.cargas);
  if (!t.constatacoes.isEmpty()) {
    html += QStringLiteral("<ul>\n");
    for (const QString& c : t.constatacoes)
      html += QStringLiteral("<li>") + Html(c) + QStringLiteral("</li>\n");
    html += QStringLiteral("</ul>\n");
  }
  return html + QStringLiteral("</body></html>\n");
}

QMimeData* TabelaParaAreaDeTransferencia(const TabelaResultados& tabela) {
  auto* dados = new QMimeData;
  dados->setText(TabelaParaTsv(tabela));
  dados->setHtml(TabelaParaHtml(tabela));
  return dados;
}

void CopiaTabela(const TabelaResultados& tabela) {
  QClipboard* area = QGuiApplication::clipboard();
  if (area == nullptr) return;
  area->setMimeData(TabelaParaAreaDeTransferencia(tabela));
}

void InsereTabelaResultados(QTextCursor& cursor, const TabelaResultados& t) {
  cursor.insertText(QStringLiteral("Fatores, velocidade característica e pressão dinâmica"));
  Destaca(cursor, Destaque::Legenda);
  InsereTabela(cursor, t.cabecalhoFatores, t.fatores, {18, 14, 18});
  // The paragraph after a table is the caption of the next one.
  cursor.insertText(QStringLiteral("Cargas no pórtico (+ pressão, − sucção)"), QTextCharFormat());
  Destaca(cursor, Destaque::Legenda);
  InsereTabela(cursor, t.cabecalhoCargas, t.cargas, {13, 9, 27, 13, 17, 18});
  for (const QString& c : t.constatacoes) {
    cursor.insertText(c, QTextCharFormat());
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
  }
}

}  // namespace sopralis
