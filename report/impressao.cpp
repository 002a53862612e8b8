#include "report/impressao.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <algorithm>
#include <memory>

#include "report/documento_relatorio.h"
#include "report/paginacao.h"

namespace sopralis {

void PreparaImpressora(QPrinter& impressora) {
  impressora.setPageMargins(MargensIniciaisMm, QPageLayout::Millimeter);
  impressora.setDocName(QString::fromUtf8(TituloTrabalhoImpressao));
}

namespace {

constexpr double DpiDocumento = 96.0;

// The clone of a document does not always carry the pictures the original
// holds as resources; hand them over by name.
void CopiaImagens(const QTextDocument& origem, QTextDocument& destino) {
  for (QTextBlock bloco = origem.begin(); bloco.isValid(); bloco = bloco.next()) {
    for (auto it = bloco.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat formato = it.fragment().charFormat();
      if (!formato.isImageFormat()) continue;
      const QUrl nome(formato.toImageFormat().name());
      const QVariant imagem = origem.resource(QTextDocument::ImageResource, nome);
      if (imagem.isValid()) destino.addResource(QTextDocument::ImageResource, nome, imagem);
    }
  }
}

// The layouts of the copies refer to it for the whole run.
QImage& Referencia96Dpi() {
  static QImage referencia = [] {
    QImage r(1, 1, QImage::Format_RGB32);
    r.setDotsPerMeterX(qRound(DpiDocumento / 0.0254));
    r.setDotsPerMeterY(qRound(DpiDocumento / 0.0254));
    return r;
  }();
  return referencia;
}

}  // namespace

std::unique_ptr<QTextDocument> CopiaParaImpressao(const QTextDocument& documento, const QSizeF& pagina) {
  // Lay the copy out at a fixed 96 dpi, whatever the screen: the printed
  // page then matches the editor.
  std::unique_ptr<QTextDocument> copia = CopiaDocumento(documento);
  CopiaImagens(documento, *copia);
  copia->documentLayout()->setPaintDevice(&Referencia96Dpi());
  copia->setDocumentMargin(0);
  QTextFrameFormat raiz = copia->rootFrame()->frameFormat();
  raiz.setMargin(0);
  raiz.setPadding(0);
  raiz.setBorder(0);
  copia->rootFrame()->setFrameFormat(raiz);
  copia->setPageSize(pagina);
  MantemTitulosComOSeguinte(*copia, pagina.height());
  return copia;
}

bool ImprimeDocumento(const QTextDocument& documento, QPagedPaintDevice& dispositivo) {
  QPainter pintor;
  if (!pintor.begin(&dispositivo)) return false;

  const double escalaX = dispositivo.logicalDpiX() / DpiDocumento;
  const double escalaY = dispositivo.logicalDpiY() / DpiDocumento;
  const QSizeF area(dispositivo.width() / escalaX, dispositivo.height() / escalaY);
  // The header and the footer take their bands off the printable area.
  const QSizeF pagina(area.width(), std::max(area.height() - FaixaCabecalho - FaixaRodape, 1.0));
  const std::unique_ptr<QTextDocument> copia = CopiaParaImpressao(documento, pagina);
  const Paginacao paginacao = PaginacaoDe(documento);

  const int paginas = copia->pageCount();
  for (int i = 0; i < paginas; ++i) {
    if (i > 0) dispositivo.newPage();
    pintor.save();
    pintor.scale(escalaX, escalaY);
    DesenhaCabecalhoERodape(pintor, QRectF(QPointF(0, 0), area), i + 1, paginas, paginacao);
    pintor.translate(0, FaixaCabecalho);
    // What starts right at the page's end belongs to the next page; half a
    // pixel less keeps its top edge from showing at this page's foot.
    const QRectF recorte(0, i * pagina.height(), pagina.width(), pagina.height() - 0.5);
    pintor.translate(0, -recorte.top());
    pintor.setClipRect(recorte);
    QAbstractTextDocumentLayout::PaintContext contexto;
    contexto.clip = recorte;
    contexto.palette.setColor(QPalette::Text, Qt::black);
    copia->documentLayout()->draw(&pintor, contexto);
    pintor.restore();
  }
  return pintor.end();
}

}  // namespace sopralis
