#include "report/paginacao.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QFont>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>

#include "engine/versao.h"
#include "report/rtf/formato_bloco.h"

namespace sopralis {

namespace {

constexpr int kMaximoDeQuebras = 500;

// Bottom of a paragraph's first line, in document coordinates.
double FimDaPrimeiraLinha(const QAbstractTextDocumentLayout& layout, const QTextBlock& bloco) {
  const QRectF caixa = layout.blockBoundingRect(bloco);
  const QTextLayout* linhas = bloco.layout();
  if (linhas != nullptr && linhas->lineCount() > 0) return caixa.top() + linhas->lineAt(0).rect().bottom();
  return caixa.bottom();
}

// Top of a paragraph's first line: a line that did not fit at a page's foot
// starts the next page, while its paragraph's box still starts above.
double InicioDaPrimeiraLinha(const QAbstractTextDocumentLayout& layout, const QTextBlock& bloco) {
  const QRectF caixa = layout.blockBoundingRect(bloco);
  const QTextLayout* linhas = bloco.layout();
  if (linhas != nullptr && linhas->lineCount() > 0) return caixa.top() + linhas->lineAt(0).rect().top();
  return caixa.top();
}

int PaginaDe(double y, double alturaPagina) { return static_cast<int>(std::floor(y / alturaPagina)); }

// One pass: the first heading separated from what it introduces gets its
// page break. False when there was none left.
bool QuebraUmTitulo(QTextDocument& documento, double alturaPagina) {
  const QAbstractTextDocumentLayout& layout = *documento.documentLayout();
  for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) {
    if (!MantidoComOSeguinte(bloco.blockFormat())) continue;
    const QTextBlock seguinte = bloco.next();
    if (!seguinte.isValid()) continue;
    // Half a pixel either way: a page break puts a line a hair above the
    // page's top.
    const double topo = InicioDaPrimeiraLinha(layout, bloco) + 0.5;
    const double fimSeguinte = FimDaPrimeiraLinha(layout, seguinte) - 0.5;
    if (PaginaDe(fimSeguinte, alturaPagina) <= PaginaDe(topo, alturaPagina)) continue;

    // The whole run of kept paragraphs goes, from its first one.
    QTextBlock inicio = bloco;
    while (inicio.previous().isValid() && MantidoComOSeguinte(inicio.previous().blockFormat()))
      inicio = inicio.previous();
    const double topoInicio = InicioDaPrimeiraLinha(layout, inicio) + 0.5;
    const double altura = fimSeguinte - topoInicio;
    const bool jaNoTopo = topoInicio - PaginaDe(topoInicio, alturaPagina) * alturaPagina < 1.5;
    if (altura >= alturaPagina || jaNoTopo ||
        inicio.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
      continue;
    QTextBlockFormat formato = inicio.blockFormat();
    formato.setPageBreakPolicy(formato.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(inicio).setBlockFormat(formato);
    documento.pageCount();  // lays the rest out again
    return true;
  }
  return false;
}

}  // namespace

void MantemTitulosComOSeguinte(QTextDocument& documento, double alturaPagina) {
  if (alturaPagina <= 0) return;
  documento.pageCount();
  for (int i = 0; i < kMaximoDeQuebras && QuebraUmTitulo(documento, alturaPagina); ++i) {
  }
}

void DesenhaCabecalhoERodape(QPainter& pintor, const QRectF& pagina, int numero, int total,
                             const Paginacao& paginacao) {
  pintor.save();
  QFont fonte(QStringLiteral("Arial"));
  fonte.setPixelSize(11);
  pintor.setFont(fonte);
  pintor.setPen(QPen(Qt::black, 0.5));

  const QRectF cabecalho(pagina.left(), pagina.top(), pagina.width(), FaixaCabecalho - 8);
  pintor.drawText(cabecalho, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine,
                  pintor.fontMetrics().elidedText(paginacao.obra, Qt::ElideRight, int(pagina.width() * 0.7)));
  pintor.drawText(cabecalho, Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine,
                  QStringLiteral("Sopralis"));
  const double linhaCabecalho = pagina.top() + FaixaCabecalho - 5;
  pintor.drawLine(QPointF(pagina.left(), linhaCabecalho), QPointF(pagina.right(), linhaCabecalho));

  const double linhaRodape = pagina.bottom() - FaixaRodape + 5;
  pintor.drawLine(QPointF(pagina.left(), linhaRodape), QPointF(pagina.right(), linhaRodape));
  const QRectF rodape(pagina.left(), linhaRodape + 3, pagina.width(), FaixaRodape - 8);
  pintor.drawText(rodape, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                  DataDoRodape(paginacao.data, QDate::currentDate()));
  // The version that computed the memo, on every sheet: a page copied or
  // filed alone still says which program made it.
  pintor.drawText(rodape, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                  QStringLiteral("Sopralis ") + QString::fromLatin1(VersaoSopralis()));
  pintor.drawText(rodape, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
                  QStringLiteral("Página %1 de %2").arg(numero).arg(total));
  pintor.restore();
}

}  // namespace sopralis
