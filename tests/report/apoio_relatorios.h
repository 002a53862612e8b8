#pragma once

// Helpers shared by the report window's tests: the document read back as a
// list of paragraphs, pictures named by which test picture they are.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QTextDocument;

namespace sopralis::teste {

using FigurasNomeadas = QList<QPair<QString, QImage>>;

// One entry per paragraph: its text, with each embedded picture written as
// "[name]" (the name of the equal picture in `figuras`, else "[figura]").
QStringList Paragrafos(const QTextDocument& documento, const FigurasNomeadas& figuras = {});

// The pictures embedded in the document, in order.
QList<QImage> Imagens(const QTextDocument& documento);

// A plain picture of one colour with a dark frame, easy to tell apart.
QImage FiguraDeTeste(int largura, int altura, QColor cor);

bool MesmaImagem(const QImage& a, const QImage& b);

// Renders page `pagina` (1-based) of a PDF at `dpi` with pdftoppm; a null
// image when the tool is missing or fails.
QImage RenderizaPdf(const QString& arquivo, int pagina, int dpi);
// The text of a PDF (pdftotext), or a null string when the tool is missing.
QString TextoPdf(const QString& arquivo);
// Number of pages (pdfinfo), -1 when unknown.
int PaginasPdf(const QString& arquivo);

// Bounding box of the pixels darker than mid grey.
QRect AreaEscura(const QImage& imagem);

}  // namespace sopralis::teste
