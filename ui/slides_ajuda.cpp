/*
 * Draws the help slides with a QPainter on a fixed logical canvas, from HTML text and sketches
 * made elsewhere. Desenha picks the slide's function, which works through a Pagina: the title band
 * first, since it also paints the background, then texts, cards and the sketch, and the border at
 * the end. Pagina gathers along the way whether the texts fitted their frames. The same drawing
 * path therefore serves the screen, the image and the fitting check, which differ in the device
 * painted on and in whether the result is kept.
 */
#include "ui/slides_ajuda.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

#include "engine/esforcos.h"
#include "ui/icone_sopralis.h"
#include "ui/slides_ajuda_figuras.h"

namespace sopralis {

namespace {

const QColor kFundo(0xfc, 0xfc, 0xff);
const QColor kFaixa(0x3e, 0x2c, 0xaa);
const QColor kAcento(0xf2, 0xa3, 0x3a);
const QColor kTexto(0x1f, 0x2a, 0x36);
const QColor kSubtitulo(0xd8, 0xd2, 0xff);
const QColor kCartao(0xee, 0xeb, 0xff);

constexpr qreal kMargem = 22;
constexpr qreal kAlturaFaixa = 50;
// The body starts below the band (50), the accent strip (3) and a gap of 14, at 67. With the same
// gap at the foot, 369 - 67 - 14 leaves a height of 288.
constexpr qreal kTopoCorpo = kAlturaFaixa + 3 + 14;
constexpr qreal kAlturaCorpo = kAlturaSlide - kTopoCorpo - 14;

// Applied to each text block by Texto through setDefaultStyleSheet. The .formula background is the
// colour of kCartao written out again, so the two change together if they are to match.
const QString kEstilo = QStringLiteral(
    "p { margin-top: 0px; margin-bottom: 9px; }"
    "ul { margin-top: 0px; margin-bottom: 9px; margin-left: 0px; -qt-list-indent: 1; }"
    "li { margin-bottom: 4px; }"
    ".dica { color: #1f4fd8; }"
    ".formula { background-color: #eeebff; }");

// Sizes are in pixels, not points, so that the text keeps its proportion to the canvas whatever
// the resolution of the device.
QFont FonteCorpo(int pixels, bool negrito = false) {
  QFont fonte;
  fonte.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  fonte.setPixelSize(pixels);
  fonte.setBold(negrito);
  return fonte;
}

// Lays out one slide: the title band, then text blocks and sketches in the
// frames the slide gives them, noting whether every text fitted.
class Pagina {
 public:
  explicit Pagina(QPainter& pintor) : pintor_(pintor) {}

  void Faixa(int numero, const QString& titulo, const QString& subtitulo) {
    // Covers the whole canvas, so it has to come before anything else on the slide is drawn.
    pintor_.fillRect(QRectF(0, 0, kLarguraSlide, kAlturaSlide), kFundo);
    pintor_.fillRect(QRectF(0, 0, kLarguraSlide, kAlturaFaixa), kFaixa);
    pintor_.fillRect(QRectF(0, kAlturaFaixa, kLarguraSlide, 3), kAcento);
    const QRectF faixa(kMargem, 0, kLarguraSlide - 2 * kMargem, kAlturaFaixa);
    pintor_.setFont(FonteCorpo(22, true));
    pintor_.setPen(Qt::white);
    QRectF ocupado;
    // drawText reports in ocupado the rectangle the title took, and the subtitle starts 14 beyond
    // its right edge: a title ending at 150 puts the subtitle at 164.
    pintor_.drawText(faixa, Qt::AlignLeft | Qt::AlignVCenter, titulo, &ocupado);
    pintor_.setFont(FonteCorpo(13));
    pintor_.setPen(kSubtitulo);
    const QRectF resto(ocupado.right() + 14, 0, faixa.right() - ocupado.right() - 14, kAlturaFaixa);
    pintor_.drawText(resto, Qt::AlignLeft | Qt::AlignVCenter, subtitulo);
    // The pen is still the subtitle's colour, so the slide number is drawn in it too.
    pintor_.setFont(FonteCorpo(12));
    pintor_.drawText(faixa, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("%1 / %2").arg(numero).arg(kNumeroSlides));
  }

  // A thin dark edge parts the slide from the window's background.
  void Borda() {
    // The half-pixel inset centres the pen of width 1 on the outermost pixels; on the canvas edge
    // itself half of the line would fall outside.
    pintor_.setPen(QPen(kFaixa.darker(140), 1));
    // Without this, drawRect would fill the slide with whatever brush was left set and cover the
    // content.
    pintor_.setBrush(Qt::NoBrush);
    pintor_.drawRect(QRectF(0.5, 0.5, kLarguraSlide - 1, kAlturaSlide - 1));
  }

  // Rich text (a small HTML subset) set in `area`; returns the height used.
  qreal Texto(const QRectF& area, const QString& html, int pixels = 15) {
    QTextDocument documento;
    // With the default margin gone, the text starts exactly at the corner of the area and the
    // measured height is that of the text alone.
    documento.setDocumentMargin(0);
    documento.setDefaultFont(FonteCorpo(pixels));
    documento.setDefaultStyleSheet(kEstilo);
    documento.setHtml(html);
    // The width has to be set before the height is read, since the line breaks, and so the height,
    // follow from it.
    documento.setTextWidth(area.width());
    const qreal altura = documento.size().height();
    // Half a pixel of tolerance absorbs rounding in the layout: in an area 160 high, 160.4 still
    // fits and 161 does not. The flag is set to false here and not back to true, so one
    // overflowing block decides for the whole slide.
    if (altura > area.height() + 0.5) cabe = false;
    pintor_.save();
    pintor_.translate(area.topLeft());
    // The document is drawn through its layout rather than drawContents() because the paint
    // context lets the default text colour be chosen; colours given in the HTML or the style sheet
    // still win.
    QAbstractTextDocumentLayout::PaintContext contexto;
    contexto.palette.setColor(QPalette::Text, kTexto);
    contexto.clip = QRectF(0, 0, area.width(), area.height());
    // Text beyond the area is cut off, not drawn over its neighbours. The clip is in the
    // translated coordinates and restore() removes it together with the translation.
    pintor_.setClipRect(contexto.clip);
    documento.documentLayout()->draw(&pintor_, contexto);
    pintor_.restore();
    // The full height of the text, even when it is more than the area and was clipped; Slide2
    // places its cards by it.
    return altura;
  }

  // A card with a large symbol at its top left and a text beside and below.
  void Cartao(const QRectF& area, const QString& simbolo, const QString& html) {
    pintor_.save();
    pintor_.setRenderHint(QPainter::Antialiasing);
    pintor_.setPen(QPen(kFaixa.lighter(160), 1));
    pintor_.setBrush(kCartao);
    // Inset by half a pixel so that the thin outline stays sharp and inside the area.
    pintor_.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    const QRectF chip(area.left() + 10, area.top() + 10, 40, 28);
    pintor_.setPen(Qt::NoPen);
    pintor_.setBrush(kFaixa);
    pintor_.drawRoundedRect(chip, 6, 6);
    pintor_.setPen(Qt::white);
    pintor_.setFont(FonteCorpo(16, true));
    pintor_.drawText(chip, Qt::AlignCenter, simbolo);
    pintor_.restore();
    // The text starts at 46: the chip's offset of 10, its height of 28 and a gap of 8. The 54
    // taken off the height adds 8 free at the bottom, so a card 130 high leaves 76 for the text.
    // It goes through Texto, so an overfull card also clears cabe.
    Texto(QRectF(area.left() + 10, area.top() + 46, area.width() - 20, area.height() - 54), html, 14);
  }

  QPainter& pintor() { return pintor_; }
  bool cabe = true;

 private:
  QPainter& pintor_;
};

void Slide1(Pagina& pagina) {
  pagina.Faixa(1, QStringLiteral("SOPRALIS"), QStringLiteral("Esforços devidos ao vento · NBR 6123/1988"));
  // The 44 taken off the height leaves room for the hint at the foot: this block ends at 67 + 244
  // = 311 and the hint starts at 315.
  pagina.Texto(
      QRectF(kMargem, kTopoCorpo, 500, kAlturaCorpo - 44),
      QStringLiteral(
          "<p><b>Programa para o cálculo dos esforços devidos ao vento</b> em edificações de planta "
          "retangular e telhado em duas águas, segundo a norma NBR 6123/1988 — <i>Forças devidas ao "
          "vento em edificações</i> —, incluindo a sua errata de 1990.</p>"
          "<p>Os resultados são de <b>inteira responsabilidade do usuário</b>, a quem cabe conferi-los "
          "antes de empregá-los em qualquer projeto.</p>"
          "<p>O Sopralis é <b>software livre</b>, desenvolvido pelo <b>Projeto Sopralis</b>: pode ser "
          "usado, copiado e distribuído livremente, sem custo.</p>"
          "<p>Comentários, sugestões e relatos de erros são bem-vindos: envie-os pelo <b>registro de "
          "problemas do projeto</b>.</p>"));
  DesenhaLogoProjeto(pagina.pintor(), QRectF(555, kTopoCorpo + 10, 150, 200));
  pagina.Texto(QRectF(kMargem, kAlturaSlide - 14 - 40, kLarguraSlide - 2 * kMargem, 40),
               QStringLiteral("<p style=\"color: #5a5f73\"><i>Use os botões \"Slide Próximo\" e \"Slide "
                              "Anterior\" para percorrer esta ajuda, e \"Sair da AJuda\" para "
                              "fechá-la.</i></p>"),
               13);
}

void Slide2(Pagina& pagina) {
  pagina.Faixa(2, QStringLiteral("O cálculo do vento"), QStringLiteral("dois aspectos, três fatores"));
  // The height used sets where the cards begin, so a longer text pushes them down and makes them
  // shorter. Past 160 the text is clipped and reported as not fitting.
  const qreal usado = pagina.Texto(
      QRectF(kMargem, kTopoCorpo, kLarguraSlide - 2 * kMargem, 160),
      QStringLiteral(
          "<p>O cálculo das forças devidas ao vento tem dois aspectos:</p>"
          "<ul><li><b>meteorológico</b> — a velocidade do vento a considerar no local da obra, a partir da "
          "velocidade básica V<sub>0</sub>: a rajada de 3 s excedida em média uma vez em 50 anos, a 10 m "
          "de altura, em campo aberto e plano;</li>"
          "<li><b>aerodinâmico</b> — a ação desse vento sobre a edificação, dada pelos coeficientes de "
          "pressão das suas faces e do telhado.</li></ul>"
          "<p>A velocidade básica é ajustada ao caso por três fatores:</p>"));
  const qreal topo = kTopoCorpo + usado + 8;
  const qreal vao = 12;
  // Three equal cards and two gaps of 12 fill the width between the margins: (745 - 44 - 24) / 3
  // is about 225.7.
  const qreal largura = (kLarguraSlide - 2 * kMargem - 2 * vao) / 3;
  // The cards reach down to the bottom gap. With 150 used by the text, the top is 67 + 150 + 8 =
  // 225 and the height 369 - 14 - 225 = 130.
  const QRectF cartao(kMargem, topo, largura, kAlturaSlide - 14 - topo);
  pagina.Cartao(cartao, QStringLiteral("S1"),
                QStringLiteral("<p><b>Fator topográfico</b></p><p>o relevo do terreno: terreno plano, "
                               "taludes e morros, vales profundos.</p>"));
  // The same rectangle moved by one card and one gap, so the three cards keep equal size and top.
  pagina.Cartao(cartao.translated(largura + vao, 0), QStringLiteral("S2"),
                QStringLiteral("<p><b>Rugosidade e dimensões</b></p><p>a rugosidade do terreno, a altura "
                               "sobre o terreno e o tamanho da edificação.</p>"));
  pagina.Cartao(cartao.translated(2 * (largura + vao), 0), QStringLiteral("S3"),
                QStringLiteral("<p><b>Fator estatístico</b></p><p>o uso da edificação e o grau de "
                               "segurança que ele exige.</p>"));
}

void Slide3(Pagina& pagina) {
  pagina.Faixa(3, QStringLiteral("Passo A — Geometria"), QStringLiteral("as medidas da edificação"));
  pagina.Texto(
      QRectF(kMargem, kTopoCorpo, 440, kAlturaCorpo),
      QStringLiteral(
          "<p>Na página <b>\"Geometria\"</b>, informe os dados da edificação:</p>"
          "<ul><li>a menor dimensão <b>b</b>, a maior dimensão <b>a</b> e a altura <b>h</b> até o "
          "beiral, em metros;</li>"
          "<li>a inclinação <b>β</b> do telhado, em graus (ou a altura h1 da cobertura, em metros);</li>"
          "<li>a distância <b>p</b> entre pórticos, em metros.</li></ul>"
          "<p>Clique em <b>\"Confirmar\"</b>: o programa confere se a ≥ b e calcula as demais "
          "medidas.</p>"
          "<p>Informe então as áreas das aberturas de cada face, em m², e clique em "
          "<b>\"Continuar\"</b>. As aberturas móveis (coluna \"Móvel\") não entram em nenhuma das "
          "regras 1 a 8 do C<sub>pi</sub>; só a regra 9 pode incluí-las, consideradas abertas.</p>"));
  // The text column ends at 22 + 440 = 462 and the sketch runs from 480 to 723, which is the right
  // margin. A change to either width has to keep the two apart.
  DesenhaEsbocoEdificacao(pagina.pintor(), QRectF(480, kTopoCorpo, 243, kAlturaCorpo));
}

void Slide4(Pagina& pagina) {
  pagina.Faixa(4, QStringLiteral("Passo B — Velocidade característica"), QStringLiteral("V0, S1, S2 e S3"));
  pagina.Texto(
      QRectF(kMargem, kTopoCorpo, 460, kAlturaCorpo),
      QStringLiteral(
          "<p>Na página <b>\"Velocidade Básica\"</b>, leia no mapa das isopletas a velocidade básica "
          "V<sub>0</sub> (m/s) do local da obra. A velocidade característica é</p>"
          "<table width=\"100%\" cellpadding=\"5\" cellspacing=\"0\"><tr>"
          "<td class=\"formula\" align=\"center\"><b>V<sub>k</sub> = S<sub>1</sub> · S<sub>2</sub> · "
          "S<sub>3</sub> · V<sub>0</sub></b></td></tr></table>"
          "<ul style=\"margin-top: 7px\"><li><b>\"Fator S1\"</b>: escolha o tipo de terreno; para "
          "taludes e morros, informe z, d e Ø e clique em \"Calcular\".</li>"
          "<li><b>\"Fator S2\"</b>: escolha a categoria de rugosidade (I a V) e clique em "
          "\"Calcular\"; a classe (A, B ou C) é encontrada pelo programa, pela maior dimensão da "
          "edificação.</li>"
          "<li><b>\"Fator S3\"</b>: escolha o grupo de uso da edificação.</li></ul>"
          "<p class=\"dica\"><b>Dica:</b> deixe esta ajuda aberta e acompanhe-a enquanto usa o "
          "programa.</p>"));
  DesenhaMiniaturaMapa(pagina.pintor(), QRectF(500, kTopoCorpo, 223, kAlturaCorpo));
}

void Slide5(Pagina& pagina) {
  pagina.Faixa(5, QStringLiteral("Passo C — Pressões e esforços"), QStringLiteral("até o relatório"));
  // The coefficient is taken from the engine's constant, so the slide shows the value the
  // calculation uses, with three decimals and a decimal comma: 0.5 would read 0,500. The "100%" in
  // the table tag is no place marker for arg(), as no digit follows the percent sign.
  pagina.Texto(
      QRectF(kMargem, kTopoCorpo, 470, kAlturaCorpo),
      QStringLiteral(
          "<p>Com V<sub>k</sub>, o programa calcula a pressão dinâmica do vento:</p>"
          "<table width=\"100%\" cellpadding=\"5\" cellspacing=\"0\"><tr>"
          "<td class=\"formula\" align=\"center\"><b>q = %1 · V<sub>k</sub>²</b> &nbsp; "
          "(V<sub>k</sub> em m/s, q em N/m²)</td></tr></table>"
          "<p style=\"margin-top: 7px\">Nas páginas e no relatório, q é dado em kN/m².</p>"
          "<p>Os coeficientes de pressão externa <b>C<sub>pe</sub></b>, das "
          "paredes e do telhado, dão a ação do vento em cada face por fora; o coeficiente de pressão "
          "interna <b>C<sub>pi</sub></b>, que depende das aberturas, dá a ação por dentro. Combinados, "
          "eles dão a carga em cada elemento do pórtico.</p>"
          "<p>As páginas de resultados mostram figuras com os valores; o botão <b>\"Copiar\"</b> leva a "
          "figura para a área de transferência.</p>"
          "<p>Por fim, na página \"Resultados\", <b>\"Gerar Relatório\"</b> monta o relatório de "
          "cálculo, que pode ser editado, salvo e impresso.</p>")
          .arg(QString::number(CoeficientePressaoDinamica, 'f', 3)
                   .replace(QLatin1Char('.'), QLatin1Char(','))));
  DesenhaEsbocoPressoes(pagina.pintor(), QRectF(510, kTopoCorpo, 213, kAlturaCorpo));
}

// Returns whether the slide's texts fitted. The painter's state is saved on entry and restored on
// both ways out, so the caller gets back its own pen, font and render hints.
bool Desenha(QPainter& pintor, int numero) {
  Pagina pagina(pintor);
  pintor.save();
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setRenderHint(QPainter::TextAntialiasing);
  switch (numero) {
    case 1:
      Slide1(pagina);
      break;
    case 2:
      Slide2(pagina);
      break;
    case 3:
      Slide3(pagina);
      break;
    case 4:
      Slide4(pagina);
      break;
    case 5:
      Slide5(pagina);
      break;
    // No such slide: nothing is drawn, and true is returned because no text overflowed.
    default:
      pintor.restore();
      return true;
  }
  // Drawn last, so that neither the background nor the band covers it.
  pagina.Borda();
  pintor.restore();
  return pagina.cabe;
}

}  // namespace

void DesenhaSlideAjuda(QPainter& pintor, int numero) { Desenha(pintor, numero); }

QImage ImagemSlideAjuda(int numero, qreal razaoPixel) {
  // The size in device pixels: at a density of 2 the image is 1490 x 738, while the slide is still
  // drawn in coordinates of 745 x 369.
  QImage imagem(QSize(qRound(kLarguraSlide * razaoPixel), qRound(kAlturaSlide * razaoPixel)),
                QImage::Format_RGB32);
  // Has to be set before the painter is opened, as it is what maps the logical canvas onto the
  // larger image.
  imagem.setDevicePixelRatio(razaoPixel);
  // A new QImage holds undefined pixels; for a number with no slide this white is the whole
  // result.
  imagem.fill(Qt::white);
  QPainter pintor(&imagem);
  DesenhaSlideAjuda(pintor, numero);
  return imagem;
}

bool TextoDoSlideCabe(int numero) {
  // A scratch surface at density 1, whose pixels are not read and so need no fill. The fit is
  // found by running the real drawing, with no second set of measures to keep in step.
  QImage rascunho(kLarguraSlide, kAlturaSlide, QImage::Format_RGB32);
  QPainter pintor(&rascunho);
  return Desenha(pintor, numero);
}

}  // namespace sopralis
