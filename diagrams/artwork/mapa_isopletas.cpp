// The map of the basic wind speed V0 over Brazil (NBR 6123/1988, isopleths of
// 30 to 50 m/s) on the "Velocidade Básica" page.
//
// Equirectangular projection with x scaled by cos 15°, the frame lon -74..-34,
// lat -34..6 fitted into the picture.

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "diagrams/artwork/artwork.h"
#include "diagrams/artwork/dados_mapa.h"
#include "diagrams/artwork/desenho_tecnico.h"

namespace sopralis {

namespace {

using artwork::DadosMapa;

const QColor kCorContorno(0x44, 0x44, 0x44);
const QColor kCorEstados(0xbb, 0xbb, 0xbb);
const QColor kCorTerra(0xfa, 0xf8, 0xf1);

// A value outside the five listed gets a neutral grey. Lines, key and labels all take their colour
// here, so they agree.
QColor CorIsopleta(int v0) {
  static const std::map<int, QColor> cores{{30, QColor(0x2c, 0x7b, 0xb6)},
                                           {35, QColor(0x1a, 0x96, 0x41)},
                                           {40, QColor(0xe6, 0xa1, 0x00)},
                                           {45, QColor(0xd7, 0x19, 0x1c)},
                                           {50, QColor(0x7b, 0x32, 0x94)}};
  const auto it = cores.find(v0);
  return it != cores.end() ? it->second : QColor(0x55, 0x55, 0x55);
}

// Turns longitude and latitude in degrees into picture coordinates. One scale s_ serves both axes
// and k_ only narrows the longitudes, so shapes are not stretched to fill the frame.
class Projecao {
 public:
  static constexpr double kLonOeste = -74, kLatNorte = 6, kGraus = 40;

  explicit Projecao(QSizeF quadro) {
    k_ = std::cos(15 * std::numbers::pi / 180);
    // The tighter side decides, so the whole 40° square fits. A 400 x 400 frame allows about 10.35
    // across and 10 down, so s_ is 10 and the spare 13.6 pixels of width leave ox_ at about 6.8.
    s_ = std::min(quadro.width() / (kGraus * k_), quadro.height() / kGraus);
    ox_ = (quadro.width() - kGraus * k_ * s_) / 2;
    oy_ = (quadro.height() - kGraus * s_) / 2;
  }

  QPointF operator()(QPointF lonLat) const {
    // Latitude grows northwards but y grows downwards, hence the reversed subtraction: latitude 6
    // lands on oy_ and -34 on oy_ + 40 * s_.
    return {ox_ + (lonLat.x() - kLonOeste) * k_ * s_, oy_ + (kLatNorte - lonLat.y()) * s_};
  }

  QPolygonF operator()(const QPolygonF& pontos) const {
    QPolygonF saida;
    saida.reserve(pontos.size());
    for (const QPointF& p : pontos) saida << (*this)(p);
    return saida;
  }

 private:
  double k_ = 1, s_ = 1, ox_ = 0, oy_ = 0;
};

QPainterPath Caminho(const QList<QPolygonF>& aneis, const Projecao& proj) {
  QPainterPath caminho;
  // With the odd-even rule a ring inside another becomes a hole, whichever way its points run.
  caminho.setFillRule(Qt::OddEvenFill);
  for (const QPolygonF& anel : aneis) {
    caminho.addPolygon(proj(anel));
    caminho.closeSubpath();
  }
  return caminho;
}

// Points every `passo` pixels along a polyline.
std::vector<QPointF> Amostra(const QPolygonF& linha, double passo) {
  std::vector<QPointF> pontos;
  for (int i = 0; i + 1 < linha.size(); ++i) {
    const QLineF trecho(linha[i], linha[i + 1]);
    // At least one step, so a zero-length segment still gives a point. Rounding up keeps the
    // spacing within `passo`: 5 pixels at a step of 2 give n = 3, with points at 0, 1/3 and 2/3.
    const int n = std::max(1, static_cast<int>(std::ceil(trecho.length() / passo)));
    // The segment's end is left out because the next segment starts there; the line's last point
    // is added after the loop.
    for (int j = 0; j < n; ++j) pontos.push_back(trecho.pointAt(double(j) / n));
  }
  if (!linha.isEmpty()) pontos.push_back(linha.last());
  return pontos;
}

// Candidate centres for an isopleth's value. A line: points of its stretches
// inside the country, longest stretch first, its middle first. A loop too small
// to carry its label: beside the loop.
std::vector<QPointF> CandidatosRotulo(const QPolygonF& linha, const QPainterPath& pais, QSizeF rotulo) {
  std::vector<QPointF> candidatos;
  const QRectF caixa = linha.boundingRect();
  const bool laco = linha.size() > 2 && linha.first() == linha.last();
  if (laco && (caixa.width() < 3 * rotulo.width() || caixa.height() < 3 * rotulo.height())) {
    // Half the loop plus half the label plus a small gap, which puts the label's box just outside
    // the loop's bounding box.
    const double dx = caixa.width() / 2 + rotulo.width() / 2 + 2,
                 dy = caixa.height() / 2 + rotulo.height() / 2 + 1;
    const QPointF c = caixa.center();
    for (QPointF d : {QPointF(dx, 0), QPointF(-dx, 0), QPointF(0, dy), QPointF(0, -dy)})
      candidatos.push_back(c + d);
    // Further out, joined to the loop by a leader line.
    // East first: towards the sea, where the map is emptiest.
    for (int oitavo : {1, -1, 3, -3, 5, -5, 7, -7}) {
      for (double raio : {36.0, 48.0, 60.0}) {
        const double ang = oitavo * std::numbers::pi / 8;
        candidatos.push_back(c + QPointF(raio * std::cos(ang), raio * std::sin(ang) * 0.8));
      }
    }
    return candidatos;
  }

  const std::vector<QPointF> pontos = Amostra(linha, 1.0);
  std::vector<std::pair<std::size_t, std::size_t>> trechos;
  std::size_t inicio = 0;
  bool dentro = false;
  // Runs one step past the last point, where `d` is false, so a stretch that reaches the end of
  // the line is closed too. Stretches are half-open: `i` is the first point outside.
  for (std::size_t i = 0; i <= pontos.size(); ++i) {
    const bool d = i < pontos.size() && pais.contains(pontos[i]);
    if (d && !dentro) inicio = i;
    if (!d && dentro) trechos.emplace_back(inicio, i);
    dentro = d;
  }
  // Stable, so stretches of equal length keep their order along the line.
  std::stable_sort(trechos.begin(), trechos.end(),
                   [](const auto& x, const auto& y) { return x.second - x.first > y.second - y.first; });
  for (const auto& [i0, i1] : trechos) {
    for (double f : {0.5, 0.38, 0.62, 0.26, 0.74, 0.15, 0.85}) {
      // The -1 keeps the index within the stretch: 101 points at 0.5 give i0 + 50, and a single
      // point gives i0 for every fraction.
      candidatos.push_back(pontos[i0 + static_cast<std::size_t>(f * double(i1 - i0 - 1))]);
    }
  }
  return candidatos;
}

// The box of an isopleth's value: the first candidate inside the frame that
// overlaps no other label and no other isopleth; failing that, the first that
// overlaps no label.
std::optional<QRectF> PosicaoRotulo(const std::vector<QPointF>& candidatos, const QString& texto,
                                    const QFont& fonte, const std::vector<QRectF>& ocupados,
                                    const std::vector<QPointF>& outrasLinhas, const QRectF& quadro) {
  // First box that clears the labels but crosses another isopleth. It is returned only when no
  // candidate clears both, and stays empty if none clears the labels.
  std::optional<QRectF> reserva;
  for (const QPointF& centro : candidatos) {
    const QRectF caixa = artwork::CaixaTexto(centro, texto, fonte, 1.5);
    if (!quadro.contains(caixa)) continue;
    const QRectF folga = caixa.adjusted(-2, -2, 2, 2);
    if (std::any_of(ocupados.begin(), ocupados.end(), [&](const QRectF& r) { return r.intersects(folga); })) {
      continue;
    }
    if (std::none_of(outrasLinhas.begin(), outrasLinhas.end(),
                     [&](QPointF q) { return caixa.contains(q); })) {
      return caixa;
    }
    if (!reserva) reserva = caixa;
  }
  return reserva;
}

// Appends the boxes it uses to `ocupados`, so it has to run before the isopleth labels are placed.
void DesenhaLegenda(QPainter& p, const QRectF& area, std::vector<QRectF>& ocupados, const QString& nota) {
  // Caption and colour key in the Atlantic, north-east of the coast.
  const QFont titulo = artwork::FonteDesenho(12, true);
  p.setFont(titulo);
  p.setPen(QColor(0x22, 0x22, 0x22));
  const QRectF caixaTitulo(area.right() - 150, area.top() + 10, 146, 18);
  p.drawText(caixaTitulo, Qt::AlignRight | Qt::AlignVCenter, QString::fromUtf8("V0 (m/s) — NBR 6123"));
  ocupados.push_back(caixaTitulo);

  const QFont fonteChave = artwork::FonteDesenho(10, true);
  const int valores[] = {30, 35, 40, 45, 50};
  for (int i = 0; i < 5; ++i) {
    const double y = caixaTitulo.bottom() + 12 + i * 14;
    const double x1 = area.right() - 26, x0 = x1 - 24;
    p.setPen(QPen(CorIsopleta(valores[i]), 2.0));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
    p.setFont(fonteChave);
    p.setPen(CorIsopleta(valores[i]));
    p.drawText(QRectF(x1 + 3, y - 7, 22, 14), Qt::AlignLeft | Qt::AlignVCenter, QString::number(valores[i]));
    // Covers the colour stroke and its number together, from x0 to the right edge of the area.
    ocupados.push_back(QRectF(x0, y - 7, 50, 14));
  }

  // The note: the course is approximate; the standard's figure governs.
  const QRectF caixaNota(area.right() - 122, area.bottom() - 70, 118, 64);
  p.setFont(artwork::FonteDesenho(8));
  p.setPen(QColor(0x55, 0x55, 0x55));
  p.drawText(caixaNota, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, nota);
  ocupados.push_back(caixaNota);
}

void DesenhaMapa(QPainter& p, const DadosMapa& dados, QSizeF quadro) {
  const Projecao proj(quadro);
  const QRectF area(QPointF(0, 0), quadro);

  QPainterPath pais;
  for (const auto& r : dados.regioes) {
    if (r.uf == "BR") pais = Caminho(r.aneis, proj);
  }

  p.setPen(Qt::NoPen);
  p.setBrush(kCorTerra);
  p.drawPath(pais);

  // The brush has to stay off until the final outline, or drawing `pais` again would paint the
  // land over the isopleths.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kCorEstados, 0.6));
  for (const auto& r : dados.regioes) {
    if (r.uf != "BR") p.drawPath(Caminho(r.aneis, proj));
  }

  // The clip cuts the isopleths at the border; save and restore confine it, since the legend and
  // some labels lie outside the country.
  p.save();
  p.setClipPath(pais);
  for (const auto& iso : dados.isopletas) {
    p.setPen(QPen(CorIsopleta(iso.v0), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(proj(iso.pontos));
  }
  p.restore();

  // Drawn after the isopleths so that the outline covers their cut ends.
  p.setPen(QPen(kCorContorno, 1.0));
  p.drawPath(pais);

  std::vector<QRectF> ocupados;
  DesenhaLegenda(p, area, ocupados, dados.nota);

  const QFont fonte = artwork::FonteDesenho(9, true);
  std::vector<QPolygonF> linhas;
  std::vector<std::vector<QPointF>> amostras;
  for (const auto& iso : dados.isopletas) {
    linhas.push_back(proj(iso.pontos));
    amostras.push_back(Amostra(linhas.back(), 2.0));
  }
  // Labels are placed greedily in data order: each accepted box becomes an obstacle for the later
  // ones.
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    const QString texto = QString::number(dados.isopletas[i].v0);
    std::vector<QPointF> outras;
    for (std::size_t j = 0; j < linhas.size(); ++j) {
      // The label's own line is left out, because the label normally sits on it.
      if (j != i) outras.insert(outras.end(), amostras[j].begin(), amostras[j].end());
    }
    const auto candidatos =
        CandidatosRotulo(linhas[i], pais, artwork::CaixaTexto({}, texto, fonte, 1.5).size());
    const auto caixa = PosicaoRotulo(candidatos, texto, fonte, ocupados, outras, area);
    // With no free place the isopleth goes unlabelled, and its colour still ties it to the key. An
    // empty line also stops here, having no candidates, so first() below is valid.
    if (!caixa) continue;
    ocupados.push_back(*caixa);
    const QColor cor = CorIsopleta(dados.isopletas[i].v0);
    const QPolygonF& linha = linhas[i];
    const QRectF caixaLinha = linha.boundingRect();
    // A leader is needed only when the label's centre lies more than one label size beyond the
    // line's bounding box. For a loop 10 wide and a label 16 wide the limit is 21 from the centre:
    // the place beside it, at 15, needs none, while 55 does.
    if (!caixaLinha.adjusted(-caixa->width(), -caixa->height(), caixa->width(), caixa->height())
             .contains(caixa->center())) {
      // Leader from the nearest point of the line; the label's box covers its end.
      const QPointF c = caixa->center();
      const QPointF* perto = &linha.first();
      for (const QPointF& q : linha) {
        if (QLineF(q, c).length() < QLineF(*perto, c).length()) perto = &q;
      }
      p.setPen(QPen(cor, 0.8));
      p.drawLine(*perto, c);
    }
    artwork::TextoEmCaixa(p, caixa->center(), texto, fonte, cor, 1.5);
  }
}

void DesenhaSemDados(QPainter& p, QSizeF quadro) {
  p.setFont(artwork::FonteDesenho(12));
  p.setPen(QColor(0x55, 0x55, 0x55));
  p.drawText(QRectF(QPointF(0, 0), quadro), Qt::AlignCenter, QString::fromUtf8("Mapa indisponível"));
}

}  // namespace

QImage DesenhaMapaIsopletas(QSize tamanho) {
  const std::optional<DadosMapa> dados = artwork::CarregaDadosMapa();
  // The layout keeps this fixed size whatever `tamanho` is, so the pixel distances above hold at
  // every output size.
  const QSizeF quadro(kTamanhoMapaIsopletas);
  return artwork::DesenhaEscalado(kTamanhoMapaIsopletas, tamanho, [&](QPainter& p) {
    if (dados) {
      DesenhaMapa(p, *dados, quadro);
    } else {
      DesenhaSemDados(p, quadro);
    }
  });
}

QImage DesenhaMapaIsopletas() { return DesenhaMapaIsopletas(kTamanhoMapaIsopletas); }

}  // namespace sopralis
