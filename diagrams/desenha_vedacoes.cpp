#include "diagrams/desenha_vedacoes.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/erros.h"
#include "engine/formata_fixo.h"
#include "engine/projeto.h"
#include "engine/vedacoes.h"

namespace sopralis {

namespace {

constexpr int kPlantaX = 14, kPlantaY = 34, kPlantaLargura = 450, kPlantaAltura = 190;
constexpr int kElevacaoY = 286, kElevacaoAltura = 120, kElevacaoLargura = 440, kOitaoLargura = 250;
constexpr int kLegendaX = kPlantaX + kPlantaLargura + 16;
constexpr int kFonte = 11;
constexpr double kFolga = 2;  // pixels between a label and the edges around it
const QColor kZona(235, 235, 235);
const QColor kFaixa(255, 196, 120, 170);
const QColor kTraco(40, 40, 40);

QFont Fonte() {
  QFont fonte;
  fonte.setPixelSize(kFonte);
  return fonte;
}

QString Numero(double x, char separador) { return QString::fromStdString(FormataFixo(x, 4, 2, separador)); }

// "-0.31 / -0.87": the largest pressure, then the largest suction; empty
// for a name the cladding does not hold.
QString ValoresDe(const std::vector<PressaoVedacao>& pressoes, const std::string& zona, char separador) {
  for (const PressaoVedacao& z : pressoes)
    if (z.zona == zona) return Numero(z.pressaoMax, separador) + " / " + Numero(z.succaoMax, separador);
  return {};
}

// The part of a zone that no strip covers. A strip across the whole zone
// in one direction cuts it in the other, from the side it touches; any
// other strip cuts it across, from its nearer side.
QRectF ParteLivre(QRectF zona, const std::vector<QRectF>& faixas) {
  for (const QRectF& f : faixas) {
    if (!zona.intersects(f)) continue;
    const bool cobreAltura = f.top() <= zona.top() && f.bottom() >= zona.bottom();
    if (cobreAltura) {
      if (f.left() <= zona.left())
        zona.setLeft(std::min(f.right(), zona.right()));
      else
        zona.setRight(std::max(f.left(), zona.left()));
    } else if (f.top() <= zona.top()) {
      zona.setTop(std::min(f.bottom(), zona.bottom()));
    } else if (f.bottom() >= zona.bottom()) {
      zona.setBottom(std::max(f.top(), zona.top()));
    } else if (f.center().y() - zona.top() < zona.bottom() - f.center().y()) {
      zona.setTop(f.bottom());  // a strip inside the zone: the larger side is kept
    } else {
      zona.setBottom(f.top());
    }
  }
  return zona;
}

// The box of a text of some lines centred in `livre`, or an empty one when
// it does not fit with its margin.
QRectF Caixa(const QRectF& livre, const QString& texto) {
  const QFontMetricsF m(Fonte());
  const QRectF medida = m.boundingRect(QRectF(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, texto);
  if (medida.width() + 2 * kFolga > livre.width() || medida.height() + 2 * kFolga > livre.height()) return {};
  QRectF caixa(QPointF(), medida.size());
  caixa.moveCenter(livre.center());
  return caixa;
}

struct Planta {
  GeometriaVedacoes geometria;
  std::vector<QString> textos;  // the text in each label's box
};

Planta Monta(const Projeto& p, const std::vector<PressaoVedacao>& pressoes, char separador) {
  Planta r;
  if (p.a <= 0 || p.b <= 0 || p.h <= 0) return r;
  const EscalaPlanta e = EscalaDaPlanta(p);
  const double s = e.pixelsPorMetro;
  const auto X = [&](double m) { return e.x0 + m * s; };
  const auto Y = [&](double m) { return e.y0 + m * s; };
  const auto R = [](double x0, double y0, double x1, double y1) {
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
  };
  const double a1 = p.a1, meio = p.a / 2, b2 = p.b / 2, f = p.faixaBorda;

  // The roof in plan, gable C on the left: slope E-F-I above the ridge (its
  // eave meets the wind at 90°), G-H-J below; E/G up to a1, F/H to a/2.
  const std::vector<QRectF> faixasPlanta = {
      R(X(0), Y(0), X(f), Y(p.b)),                     // gable-end strip
      R(X(0), Y(0), X(a1), Y(f)),                      // eave strip E
      R(X(a1), Y(0), X(meio), Y(f)),                   // eave strip F
      R(X(0), Y(b2 - f / 2), X(meio), Y(b2 + f / 2)),  // ridge strip
  };
  struct Retangulo {
    const char* zona;
    QRectF r;
    const std::vector<QRectF>* faixas;
  };
  std::vector<Retangulo> zonas = {
      {"E", R(X(0), Y(0), X(a1), Y(b2)), &faixasPlanta},
      {"F", R(X(a1), Y(0), X(meio), Y(b2)), &faixasPlanta},
      {"I", R(X(meio), Y(0), X(p.a), Y(b2)), &faixasPlanta},
      {"G", R(X(0), Y(b2), X(a1), Y(p.b)), &faixasPlanta},
      {"H", R(X(a1), Y(b2), X(meio), Y(p.b)), &faixasPlanta},
      {"J", R(X(meio), Y(b2), X(p.a), Y(p.b)), &faixasPlanta},
  };

  // Wall A and gable C in elevation, to one scale: A1 up to a1, A2 to
  // a/2; C1 the width b1 from wall A. The Cpe médio strip of 0° runs along
  // the windward edge of wall A, that of 90° along gable C's edge at A.
  const double se = std::min({kElevacaoLargura / p.a, kOitaoLargura / p.b, kElevacaoAltura / p.h});
  const double xA = kPlantaX, xC = kPlantaX + kElevacaoLargura + 40;
  const double yBase = kElevacaoY + kElevacaoAltura;
  const double topo = yBase - p.h * se;
  const double w = LarguraCpeMedio(p);
  const std::vector<QRectF> faixaA = {R(xA, topo, xA + w * se, yBase)};
  const std::vector<QRectF> faixaC = {R(xC, topo, xC + w * se, yBase)};
  zonas.push_back({"A1", R(xA, topo, xA + a1 * se, yBase), &faixaA});
  zonas.push_back({"A2", R(xA + a1 * se, topo, xA + meio * se, yBase), &faixaA});
  zonas.push_back({"A3", R(xA + meio * se, topo, xA + p.a * se, yBase), &faixaA});
  zonas.push_back({"C1", R(xC, topo, xC + p.b1 * se, yBase), &faixaC});
  zonas.push_back({"C2", R(xC + p.b1 * se, topo, xC + p.b * se, yBase), &faixaC});

  r.geometria.faixas = faixasPlanta;
  r.geometria.faixas.push_back(faixaA[0]);
  r.geometria.faixas.push_back(faixaC[0]);
  for (const Retangulo& z : zonas) {
    const QString nome = QString::fromLatin1(z.zona);
    const QString valores = ValoresDe(pressoes, z.zona, separador);
    const QRectF livre = ParteLivre(z.r, *z.faixas);
    RotuloZona rotulo{nome, z.r, {}, true};
    QString texto;
    for (const QString& t : {nome + "\n" + valores, nome + "  " + valores}) {
      rotulo.caixa = Caixa(livre, t);
      if (!rotulo.caixa.isEmpty()) {
        texto = t;
        break;
      }
    }
    if (rotulo.caixa.isEmpty()) {
      rotulo.comValores = false;
      rotulo.caixa = Caixa(livre, nome);
      if (!rotulo.caixa.isEmpty()) texto = nome;
    }
    r.geometria.rotulos.push_back(rotulo);
    r.textos.push_back(texto);
  }
  return r;
}

void Faixa(QPainter& g, const QRectF& r) {
  g.setPen(QPen(QColor(180, 90, 0), 1, Qt::DashLine));
  g.setBrush(kFaixa);
  g.drawRect(r);
}

}  // namespace

EscalaPlanta EscalaDaPlanta(const Projeto& p) {
  const double s = std::min(kPlantaLargura / std::max(p.a, 1e-9), kPlantaAltura / std::max(p.b, 1e-9));
  return {s, kPlantaX, kPlantaY};
}

GeometriaVedacoes GeometriaDasVedacoes(const Projeto& p, char separador) {
  try {
    return Monta(p, PressoesVedacao(p), separador).geometria;
  } catch (const ErroSopralis&) {
    return {};
  }
}

namespace {

// The whole picture in the pixels of its size on screen, on any painter:
// the window's and the memo's bitmaps, and the vector drawing of a PDF.
void PintaVedacoes(QPainter& g, const Projeto& p, char separador) {
  std::vector<PressaoVedacao> pressoes;
  try {
    pressoes = PressoesVedacao(p);
  } catch (const ErroSopralis&) {
    return;
  }
  if (p.a <= 0 || p.b <= 0 || p.h <= 0) return;
  const Planta planta = Monta(p, pressoes, separador);
  const GeometriaVedacoes& geo = planta.geometria;

  g.setFont(Fonte());
  g.setPen(kTraco);
  g.drawText(QRectF(kPlantaX, 4, kPlantaLargura, 24), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Cobertura em planta (kN/m²: pressão / sucção; + pressão, − sucção)"));

  // The zones, then the strips over them, then the labels in the parts the
  // strips leave free.
  for (const RotuloZona& z : geo.rotulos) {
    g.setPen(QPen(kTraco, 1));
    g.setBrush(kZona);
    g.drawRect(z.zona);
  }
  for (const QRectF& f : geo.faixas) Faixa(g, f);
  const EscalaPlanta e = EscalaDaPlanta(p);
  g.setPen(QPen(kTraco, 1, Qt::DashDotLine));
  g.drawLine(QPointF(e.x0, e.y0 + p.b / 2 * e.pixelsPorMetro),
             QPointF(e.x0 + p.a * e.pixelsPorMetro, e.y0 + p.b / 2 * e.pixelsPorMetro));
  g.setPen(kTraco);
  for (std::size_t i = 0; i < geo.rotulos.size(); ++i)
    if (!geo.rotulos[i].caixa.isEmpty()) g.drawText(geo.rotulos[i].caixa, Qt::AlignCenter, planta.textos[i]);

  // The strips and their values beside the plan, then the zones whose
  // values found no room inside them.
  int y = kPlantaY;
  g.drawText(kLegendaX, y,
             QStringLiteral("Faixas (tracejadas), largura ") + Numero(p.faixaBorda, separador) + " m:");
  for (const char* nome : {"Faixa de beiral E", "Faixa de beiral F", "Faixa de oitão", "Faixa de cumeeira"}) {
    y += 18;
    g.drawText(kLegendaX, y, QString::fromUtf8(nome) + ": " + ValoresDe(pressoes, nome, separador));
  }
  y += 26;
  g.drawText(kLegendaX, y,
             QStringLiteral("Cpe médio, largura ") + Numero(LarguraCpeMedio(p), separador) + " m:");
  for (const char* nome : {"Cpe médio 0°", "Cpe médio 90°"}) {
    y += 18;
    g.drawText(kLegendaX, y, QString::fromUtf8(nome) + ": " + ValoresDe(pressoes, nome, separador));
  }
  std::vector<QString> fora;
  for (const RotuloZona& z : geo.rotulos)
    if (!z.comValores) fora.push_back(z.nome + ": " + ValoresDe(pressoes, z.nome.toStdString(), separador));
  if (!fora.empty()) {
    y += 26;
    g.drawText(kLegendaX, y, QStringLiteral("Zonas estreitas:"));
    // Two to a line, so that all eleven zones fit above the elevations.
    for (std::size_t i = 0; i < fora.size(); ++i) {
      if (i % 2 == 0) y += 15;
      g.drawText(kLegendaX + static_cast<int>(i % 2) * 140, y, fora[i]);
    }
  }

  g.drawText(kPlantaX, kElevacaoY - 10, QStringLiteral("Parede A (B espelhada)"));
  g.drawText(kPlantaX + kElevacaoLargura + 40, kElevacaoY - 10, QStringLiteral("Oitão C (D espelhado)"));
  g.drawText(QRectF(0, kElevacaoY + kElevacaoAltura + 4, LarguraFiguraVedacoes, 24), Qt::AlignCenter,
             QStringLiteral("Zonas e faixas em escala; a 180° e 270° as mesmas zonas, espelhadas."));
}

}  // namespace

QImage DesenhaVedacoes(const Projeto& p, char separador, int fator) {
  fator = std::max(fator, 1);
  QImage figura(LarguraFiguraVedacoes * fator, AlturaFiguraVedacoes * fator, QImage::Format_RGB32);
  figura.fill(Qt::white);
  if (fator > 1) {
    // The same size on paper as the picture on screen at 96 ppi.
    const int pontosPorMetro = static_cast<int>(std::lround(96.0 * fator / 0.0254));
    figura.setDotsPerMeterX(pontosPorMetro);
    figura.setDotsPerMeterY(pontosPorMetro);
  }
  QPainter g(&figura);
  g.setRenderHint(QPainter::Antialiasing, false);
  g.scale(fator, fator);
  PintaVedacoes(g, p, separador);
  return figura;
}

DesenhoVetorial DesenhoVedacoes(const Projeto& p, char separador) {
  DesenhoVetorial desenho;
  desenho.tamanho = QSize(LarguraFiguraVedacoes, AlturaFiguraVedacoes);
  desenho.pinta = [p, separador](QPainter& g) {
    g.save();
    PintaVedacoes(g, p, separador);
    g.restore();
  };
  return desenho;
}

}  // namespace sopralis
