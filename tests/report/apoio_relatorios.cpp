/*
 * Turns documents and PDF files into plain values that tests can compare: strings, lists of
 * pictures, page counts, rendered pages and bounding boxes. The document side walks blocks and
 * then fragments, fetching the pixels of a picture from the document's resources under the name
 * its format carries. The PDF side runs poppler's command-line tools, waits up to 60 seconds for
 * one to finish, and gives an empty value or -1 if the tool is missing, is too slow or exits with
 * an error. A rendered page can go on to the dark-pixel search, which is how margins are measured.
 */
#include "apoio_relatorios.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>

#include "diagrams/figura_impressao.h"

namespace sopralis::teste {

bool MesmaImagem(const QImage& a, const QImage& b) {
  // Both sides go to one pixel format first, because a picture decoded from a file may be stored
  // differently from the one drawn in memory. Two null images do not count as equal.
  return !a.isNull() && a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

namespace {

QImage ImagemDoFormato(const QTextDocument& documento, const QTextImageFormat& formato) {
  // The result is a null image when the resource cannot be read as a picture, and such an image
  // matches no named one.
  const QVariant recurso = documento.resource(QTextDocument::ImageResource, QUrl(formato.name()));
  return recurso.value<QImage>();
}

}  // namespace

QStringList Paragrafos(const QTextDocument& documento, const FigurasNomeadas& figuras) {
  QStringList paragrafos;
  for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) {
    QString texto;
    for (auto it = bloco.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragmento = it.fragment();
      if (!fragmento.charFormat().isImageFormat()) {
        texto += fragmento.text();
        continue;
      }
      const QImage imagem = ImagemDoFormato(documento, fragmento.charFormat().toImageFormat());
      // Stays "figura" when nothing matches; if two entries hold equal pictures, the later one
      // gives the name.
      QString nome = QStringLiteral("figura");
      // The report holds each picture at print quality.
      for (const auto& [n, f] : figuras)
        if (MesmaImagem(imagem, f) || MesmaImagem(imagem, FiguraParaImpressao(f))) nome = n;
      // Neighbouring pictures with the same format share one fragment, one character each, so two
      // in a row give "[a][a]".
      for (int i = 0; i < fragmento.length(); ++i) texto += QLatin1Char('[') + nome + QLatin1Char(']');
    }
    paragrafos << texto;
  }
  return paragrafos;
}

QList<QImage> Imagens(const QTextDocument& documento) {
  QList<QImage> imagens;
  for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next())
    for (auto it = bloco.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat())
        imagens << ImagemDoFormato(documento, it.fragment().charFormat().toImageFormat());
  return imagens;
}

QImage FiguraDeTeste(int largura, int altura, QColor cor) {
  QImage imagem(largura, altura, QImage::Format_RGB32);
  imagem.fill(cor);
  QPainter p(&imagem);
  p.setPen(Qt::black);
  // Qt draws the outline one pixel beyond the given size, so 60 by 40 needs 59 by 39 to keep the
  // right and bottom lines inside.
  p.drawRect(0, 0, largura - 1, altura - 1);
  return imagem;
}

QImage RenderizaPdf(const QString& arquivo, int pagina, int dpi) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) return {};
  QTemporaryDir pasta;
  const QString prefixo = pasta.filePath(QStringLiteral("pagina"));
  QProcess processo;
  // The same number as first and last page limits the run to that page, and -singlefile keeps the
  // page number out of the output name.
  processo.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                  QString::number(pagina), QStringLiteral("-l"), QString::number(pagina),
                  QStringLiteral("-singlefile"), arquivo, prefixo});
  if (!processo.waitForFinished(60000) || processo.exitCode() != 0) return {};
  return QImage(prefixo + QStringLiteral(".png"));
}

QString TextoPdf(const QString& arquivo) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return {};
  QProcess processo;
  // The final "-" sends the text to standard output, so there is no file to clean up.
  processo.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
  if (!processo.waitForFinished(60000) || processo.exitCode() != 0) return {};
  return QString::fromUtf8(processo.readAllStandardOutput());
}

int PaginasPdf(const QString& arquivo) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) return -1;
  QProcess processo;
  processo.start(QStringLiteral("pdfinfo"), {arquivo});
  if (!processo.waitForFinished(60000) || processo.exitCode() != 0) return -1;
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                        .match(QString::fromUtf8(processo.readAllStandardOutput()));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QRect AreaEscura(const QImage& imagem) {
  QRect area;
  for (int y = 0; y < imagem.height(); ++y)
    for (int x = 0; x < imagem.width(); ++x)
      if (qGray(imagem.pixel(x, y)) < 128) area |= QRect(x, y, 1, 1);
  return area;
}

}  // namespace sopralis::teste
