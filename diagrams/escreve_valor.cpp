#include "diagrams/escreve_valor.h"

#include <QFontMetrics>
#include <vector>

#include "diagrams/fonte_comic.h"
#include "diagrams/tracado.h"
#include "engine/formata_fixo.h"

namespace sopralis {

QFont FonteRotulo() {
  QFont fonte = FonteComicPixels(12);
  fonte.setWeight(QFont::Normal);
  fonte.setItalic(false);
  fonte.setStyleStrategy(QFont::NoAntialias);
  return fonte;
}

QString TextoValor(double valor, char separador) {
  return QString::fromStdString(FormataFixo(valor, 4, 2, separador));
}

namespace {

// Without antialiasing, at 12 pixels, the decimal point of the substitute
// face is a single pixel that touches the foot of a 1, 2 or 8 before it and
// the 5 after it ("1.50" reads "150"), so every decimal separator is set
// with one free pixel on each side: the text is laid out in runs split
// around the separators.
constexpr int FolgaSeparador = 1;

struct Trecho {
  QString texto;
  int deslocamento;  // from the cell's left edge
};

bool EhSeparador(QChar c) { return c == u'.' || c == u','; }

std::vector<Trecho> Trechos(const QString& texto, const QFontMetrics& medidas, int* largura) {
  std::vector<Trecho> trechos;
  int x = 0;
  qsizetype inicio = 0;
  while (inicio < texto.size()) {
    qsizetype fim = inicio + 1;
    if (!EhSeparador(texto[inicio])) {
      while (fim < texto.size() && !EhSeparador(texto[fim])) ++fim;
    }
    const QString parte = texto.mid(inicio, fim - inicio);
    const int folga = EhSeparador(texto[inicio]) ? FolgaSeparador : 0;
    trechos.push_back({parte, x + folga});
    x += medidas.horizontalAdvance(parte) + 2 * folga;
    inicio = fim;
  }
  if (largura != nullptr) *largura = x;
  return trechos;
}

}  // namespace

QRect CelulaTexto(int x, int y, const QString& texto) {
  const QFontMetrics medidas(FonteRotulo());
  int largura = 0;
  Trechos(texto, medidas, &largura);
  return QRect(x, y, largura, medidas.height());
}

void EscreveTexto(Folha& figura, int x, int y, const QString& texto) {
  const QFont fonte = FonteRotulo();
  const QFontMetrics medidas(fonte);
  figura.Retangulo(CelulaTexto(x, y, texto), CorBranca);
  for (const Trecho& t : Trechos(texto, medidas, nullptr)) {
    figura.Texto(QPoint(x + t.deslocamento, y + medidas.ascent()), t.texto, fonte, CorPreta);
  }
}

void EscreveValor(Folha& figura, int x, int y, double valor, char separador) {
  EscreveTexto(figura, x, y, TextoValor(valor, separador));
}

}  // namespace sopralis
