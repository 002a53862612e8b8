#include "report/impressao.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPageRanges>
#include <QPainter>
#include <QPixmap>
#include <QTextObjectInterface>
#include <QUrl>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <algorithm>
#include <memory>
#include <vector>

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
      const QString nomeImagem = formato.toImageFormat().name();
      const QUrl nome(nomeImagem);
      const QVariant imagem = origem.resource(QTextDocument::ImageResource, nome);
      if (imagem.isValid()) destino.addResource(QTextDocument::ImageResource, nome, imagem);
      RegistraDesenhoVetorial(destino, nomeImagem, DesenhoVetorialDe(origem, nomeImagem));
    }
  }
}

// The pictures of the copy drawn from their vector drawing where they have
// one, so that a PDF or a printer gets lines and lettering, sharp at any
// zoom; the others as images, on every device. Qt's own handler draws them
// as pixmaps on all but a printer: a picture at print quality, a megapixel
// of one bit, would be widened to colour for every layout and written into
// a PDF as colour, compressed at great cost. As an image it goes into the
// PDF at its one bit a pixel.
class ImagensComoImagens final : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  using QObject::QObject;

  QSizeF intrinsicSize(QTextDocument* documento, int, const QTextFormat& formato) override {
    const QTextImageFormat imagem = formato.toImageFormat();
    if (imagem.width() > 0 && imagem.height() > 0) return QSizeF(imagem.width(), imagem.height());
    const QImage figura = Figura(documento, imagem);
    if (imagem.width() > 0 && !figura.isNull())
      return QSizeF(imagem.width(), imagem.width() * figura.height() / figura.width());
    if (imagem.height() > 0 && !figura.isNull())
      return QSizeF(imagem.height() * figura.width() / figura.height(), imagem.height());
    return QSizeF(figura.size());
  }

  void drawObject(QPainter* pintor, const QRectF& retangulo, QTextDocument* documento, int,
                  const QTextFormat& formato) override {
    const QTextImageFormat imagem = formato.toImageFormat();
    if (const DesenhoVetorial desenho = DesenhoVetorialDe(*documento, imagem.name())) {
      pintor->save();
      pintor->translate(retangulo.topLeft());
      pintor->scale(retangulo.width() / desenho.tamanho.width(), retangulo.height() / desenho.tamanho.height());
      pintor->setClipRect(QRectF(QPointF(0, 0), QSizeF(desenho.tamanho)), Qt::IntersectClip);
      desenho.pinta(*pintor);
      pintor->restore();
      return;
    }
    const QImage figura = Figura(documento, imagem);
    if (!figura.isNull()) pintor->drawImage(retangulo, figura);
  }

 private:
  static QImage Figura(QTextDocument* documento, const QTextImageFormat& formato) {
    const QVariant recurso = documento->resource(QTextDocument::ImageResource, QUrl(formato.name()));
    if (recurso.userType() == QMetaType::QImage) return recurso.value<QImage>();
    if (recurso.userType() == QMetaType::QPixmap) return recurso.value<QPixmap>().toImage();
    if (recurso.userType() == QMetaType::QByteArray) return QImage::fromData(recurso.toByteArray());
    return {};
  }
};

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

namespace {

// The printable area in pixels of the 96 dpi layout, and the page of text
// inside it, less the header and footer bands.
struct AreaImpressa {
  double escalaX, escalaY;
  QSizeF area, pagina;
};

AreaImpressa AreaDe(const QPagedPaintDevice& dispositivo) {
  AreaImpressa a;
  a.escalaX = dispositivo.logicalDpiX() / DpiDocumento;
  a.escalaY = dispositivo.logicalDpiY() / DpiDocumento;
  a.area = QSizeF(dispositivo.width() / a.escalaX, dispositivo.height() / a.escalaY);
  a.pagina = QSizeF(a.area.width(), std::max(a.area.height() - FaixaCabecalho - FaixaRodape, 1.0));
  return a;
}

// The pages to paint, in order, copies included.
std::vector<int> Sequencia(int paginas, const QPagedPaintDevice& dispositivo) {
  // A printer keeps the ranges of an earlier print: they count only while
  // it is set to print a range.
  const auto* impressora = dynamic_cast<const QPrinter*>(&dispositivo);
  const QPageRanges faixas = impressora == nullptr || impressora->printRange() == QPrinter::PageRange
                                 ? dispositivo.pageRanges()
                                 : QPageRanges();
  std::vector<int> escolhidas;
  for (int n = 1; n <= paginas; ++n)
    if (faixas.isEmpty() || faixas.contains(n)) escolhidas.push_back(n);
  int copias = 1;
  bool agrupadas = true;
  if (impressora != nullptr && !impressora->supportsMultipleCopies()) {
    copias = std::max(1, impressora->copyCount());
    agrupadas = impressora->collateCopies();
  }
  std::vector<int> sequencia;
  if (agrupadas) {
    for (int c = 0; c < copias; ++c) sequencia.insert(sequencia.end(), escolhidas.begin(), escolhidas.end());
  } else {
    for (int n : escolhidas) sequencia.insert(sequencia.end(), static_cast<std::size_t>(copias), n);
  }
  return sequencia;
}

}  // namespace

int PaginasImpressas(const QTextDocument& documento, const QPagedPaintDevice& dispositivo) {
  return CopiaParaImpressao(documento, AreaDe(dispositivo).pagina)->pageCount();
}

std::unique_ptr<QTextDocument> CopiaParaImpressao(const QTextDocument& documento, const QSizeF& pagina) {
  // Lay the copy out at a fixed 96 dpi, whatever the screen: the printed
  // page then matches the editor.
  std::unique_ptr<QTextDocument> copia = CopiaDocumento(documento);
  CopiaImagens(documento, *copia);
  copia->documentLayout()->setPaintDevice(&Referencia96Dpi());
  copia->documentLayout()->registerHandler(QTextFormat::ImageObject, new ImagensComoImagens(copia.get()));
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
  // The header and the footer take their bands off the printable area.
  const AreaImpressa medidas = AreaDe(dispositivo);
  const double escalaX = medidas.escalaX, escalaY = medidas.escalaY;
  const QSizeF area = medidas.area, pagina = medidas.pagina;
  const std::unique_ptr<QTextDocument> copia = CopiaParaImpressao(documento, pagina);
  const Paginacao paginacao = PaginacaoDe(documento);
  const int paginas = copia->pageCount();
  const std::vector<int> sequencia = Sequencia(paginas, dispositivo);
  // A range past the last page prints nothing, and says so.
  if (sequencia.empty()) return false;

  QPainter pintor;
  if (!pintor.begin(&dispositivo)) return false;
  // The pictures go into a PDF without the lossy compression that blurs a
  // decimal comma into a point.
  pintor.setRenderHint(QPainter::LosslessImageRendering);
  bool primeira = true;
  for (const int n : sequencia) {
    const int i = n - 1;
    if (!primeira) dispositivo.newPage();
    primeira = false;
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

#include "impressao.moc"
