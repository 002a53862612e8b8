// The drawing a diagram keeps beside its pixels: complete (painted again it
// gives the picture), and as vectors it puts its ink where the pixels are.

#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <vector>

#include "diagrams/escreve_valor.h"
#include "diagrams/figura_impressao.h"
#include "diagrams/figuras.h"
#include "diagrams/folha.h"
#include "diagrams/tracado.h"
#include "engine/casos.h"
#include "engine/projeto.h"

using namespace sopralis;

namespace {

// Values of mixed signs on every label, so that each member shows one arrow
// set and the other.
Projeto ProjetoDeSinaisMistos() {
  Projeto p;
  p.CpeA1_0 = -0.8, p.CpeA2_0 = -0.4, p.CpeA3_0 = -0.2, p.CpeB1_0 = -0.8, p.CpeB2_0 = -0.4;
  p.CpeB3_0 = -0.2, p.CpeC_0 = 0.7, p.CpeD_0 = -0.3;
  p.CpeC1_90 = -0.9, p.CpeC2_90 = -0.5, p.CpeD1_90 = -0.9, p.CpeD2_90 = -0.5, p.CpeA_90 = 0.7, p.CpeB_90 = -0.5;
  p.CpeE_0 = -0.8, p.CpeG_0 = -0.8, p.CpeF_0 = -0.6, p.CpeH_0 = -0.6, p.CpeI_0 = -0.2, p.CpeJ_0 = -0.2;
  p.CpeE_90 = -1.2, p.CpeG_90 = -0.4, p.CpeF_90 = -1.2, p.CpeH_90 = -0.4, p.CpeI_90 = -1.2, p.CpeJ_90 = -0.4;
  p.CpiCaso = {0.2, -0.3, 0.2, -0.3};
  p.EsforcoPortico[Vento0Cpi1] = {-3.09, -3.09, -4.9, 1.25};
  p.EsforcoPortico[Vento0Cpi2] = {1.55, -1.55, 0.0, -2.45};
  p.EsforcoPortico[Vento90Cpi1] = {1.48, -2.07, -4.15, -1.78};
  p.EsforcoPortico[Vento90Cpi2] = {2.96, -0.59, -2.67, 0.3};
  return p;
}

struct Nomeada {
  const char* nome;
  Folha Figuras::*figura;
};

constexpr Nomeada TodasAsFiguras[] = {
    {"Cpe_P_0", &Figuras::Cpe_P_0},     {"Cpe_P_90", &Figuras::Cpe_P_90},
    {"Cpe_T_0", &Figuras::Cpe_T_0},     {"Cpe_T_90", &Figuras::Cpe_T_90},
    {"Cpe_T_Esp", &Figuras::Cpe_T_Esp}, {"Image_AuxT90", &Figuras::Image_AuxT90},
    {"Comb_0_1", &Figuras::Comb_0_1},   {"Comb_0_2", &Figuras::Comb_0_2},
    {"Comb_90_1", &Figuras::Comb_90_1}, {"Comb_90_2", &Figuras::Comb_90_2},
    {"Resulta1", &Figuras::Resulta1},   {"Resulta2", &Figuras::Resulta2},
    {"Resulta3", &Figuras::Resulta3},   {"Resulta4", &Figuras::Resulta4},
};

// The drawing painted on a white sheet `escala` times the picture, without
// smoothing, moved by `deslocamento` pixels of the picture.
QImage PintaVetorial(const DesenhoVetorial& desenho, int escala, QPointF deslocamento = {}) {
  QImage folha(desenho.tamanho * escala, QImage::Format_RGB32);
  folha.fill(Qt::white);
  QPainter pintor(&folha);
  pintor.setRenderHint(QPainter::Antialiasing, false);
  pintor.setRenderHint(QPainter::TextAntialiasing, false);
  pintor.scale(escala, escala);
  pintor.translate(deslocamento);
  desenho.pinta(pintor);
  return folha;
}

bool Tinta(const QImage& figura, int x, int y) { return qGray(figura.pixel(x, y)) < 128; }

// Of the ink of `a`, the share with ink of `b` within `folga` pixels.
double TintaAcompanhada(const QImage& a, const QImage& b, int folga) {
  long total = 0, acompanhada = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (!Tinta(a, x, y)) continue;
      ++total;
      bool achou = false;
      for (int j = std::max(0, y - folga); j <= std::min(b.height() - 1, y + folga) && !achou; ++j)
        for (int i = std::max(0, x - folga); i <= std::min(b.width() - 1, x + folga) && !achou; ++i)
          achou = Tinta(b, i, j);
      if (achou) ++acompanhada;
    }
  }
  return total == 0 ? 1.0 : double(acompanhada) / double(total);
}

constexpr int Escala = FatorImpressao;
// Half a pixel of the picture on screen.
constexpr int Folga = Escala / 2;
// The lettering differs most: 12-pixel letters fitted to the screen's
// pixels against the same letters drawn at print size (0.98 and more
// measured); a picture one pixel off gives 0.53 to 0.62.
constexpr double Concordancia = 0.95;

}  // namespace

class TesteFolha : public QObject {
  Q_OBJECT

 private slots:
  // Every pixel of every diagram, templates and drawn pictures, comes from
  // the commands it kept: painted again they give the same picture.
  void oDesenhoGuardaCadaPixel() {
    const Figuras modelos = CriaFiguras();
    const Figuras desenhadas = DesenhaFigurasDoProjeto(ProjetoDeSinaisMistos(), ',');
    for (const Figuras* f : {&modelos, &desenhadas}) {
      for (const Nomeada& n : TodasAsFiguras) {
        const Folha& figura = f->*n.figura;
        QVERIFY2(figura.Reproduz() == figura.convertToFormat(QImage::Format_RGB32), n.nome);
        QCOMPARE(figura.Vetorial().tamanho, figura.size());
      }
    }
  }

  // As vectors at print size, the ink of each drawn picture falls on the
  // ink of its print-quality bitmap and back, within half a pixel of the
  // picture on screen; one pixel off would not.
  void osVetoresCaemSobreOsPixels() {
    const Figuras f = DesenhaFigurasDoProjeto(ProjetoDeSinaisMistos(), ',');
    for (const Nomeada& n : TodasAsFiguras) {
      const Folha& figura = f.*n.figura;
      const QImage pixels = FiguraParaImpressao(figura).convertToFormat(QImage::Format_RGB32);
      const QImage vetores = PintaVetorial(figura.Vetorial(), Escala);
      QCOMPARE(vetores.size(), pixels.size());
      const double ida = TintaAcompanhada(vetores, pixels, Folga);
      const double volta = TintaAcompanhada(pixels, vetores, Folga);
      QVERIFY2(ida >= Concordancia && volta >= Concordancia,
               qPrintable(QStringLiteral("%1: %2 / %3").arg(n.nome).arg(ida).arg(volta)));
      const QImage deslocada = PintaVetorial(figura.Vetorial(), Escala, QPointF(1, 1));
      QVERIFY2(TintaAcompanhada(deslocada, pixels, Folga) < Concordancia, n.nome);
    }
  }

  // A white stroke over the very pixels of a black one takes both away, as
  // the drawing steps take an arrowhead away; a white stroke over part of
  // one is painted over it.
  void umTracoApagadoSaiDoDesenho() {
    Folha folha(40, 30);
    TracaLinha(folha, {2, 2}, {30, 20});
    TracaSegmento(folha, {5, 25}, {35, 25}, CorPreta);
    TracaSegmento(folha, {35, 25}, {5, 25}, CorBranca);  // the same pixels, drawn back
    const QImage inteira = PintaVetorial(folha.Vetorial(), 1);
    QVERIFY(!Tinta(inteira, 20, 25));
    QVERIFY(Tinta(inteira, 16, 12) || Tinta(inteira, 16, 11) || Tinta(inteira, 16, 13));

    TracaLinha(folha, {2, 8}, {30, 8});
    TracaSegmento(folha, {2, 8}, {16, 8}, CorBranca);  // the left half of it
    const QImage metade = PintaVetorial(folha.Vetorial(), 1);
    QVERIFY(folha.Reproduz() == folha);
    QVERIFY(!Tinta(metade, 9, 8));
    QVERIFY(Tinta(metade, 16, 8) && Tinta(metade, 30, 8));
  }

  // A picture drawn elsewhere has no drawing of its own, only the one it
  // is given.
  void umaFiguraDeForaSoTemODesenhoDado() {
    QImage imagem(10, 10, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    const Folha semDesenho(imagem);
    QVERIFY(!semDesenho.Vetorial());
    QVERIFY(semDesenho.Reproduz().isNull());

    DesenhoVetorial dado;
    dado.tamanho = QSize(10, 10);
    dado.pinta = [](QPainter& p) { p.fillRect(QRectF(0, 0, 5, 5), Qt::black); };
    const Folha comDesenho(imagem, dado);
    QVERIFY(comDesenho.Vetorial());
    QVERIFY(Tinta(PintaVetorial(comDesenho.Vetorial(), 1), 2, 2));
  }
};

int ExecutaTesteFolha(int argc, char** argv) {
  TesteFolha t;
  return QTest::qExec(&t, argc, argv);
}

#include "teste_folha.moc"
