// The four isometric views of the gable building on the "Geometria" page.
//
// Model axes, in metres: x along the length a, from face C (x = 0) to face D
// (x = a); y along the width b, from face A (y = 0) to face B (y = b); z up.
// The ridge runs along x at y = b/2. Wind 0° blows along +x onto face C,
// wind 90° along +y onto face A.

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "diagrams/artwork/artwork.h"
#include "diagrams/artwork/desenho_tecnico.h"

namespace sopralis {

namespace {

using artwork::kCorCota;
using artwork::kCorTraco;
using artwork::kCorVento;

struct P3 {
  double x, y, z;
};

// An illustrative building; its zone lengths follow the rules of the
// Geometria page so the picture shows realistic proportions.
struct Modelo {
  double a = 20, b = 12, h = 6, beta = 25;
  double h1 = 0, a1 = 0, a2 = 0, b1 = 0;
  double H() const { return h + h1; }
};

Modelo ModeloIlustrativo() {
  Modelo m;
  m.h1 = m.b / 2 * std::tan(m.beta * std::numbers::pi / 180);
  m.a1 = std::min(std::max(m.a / 4, m.b / 3), 2 * m.h);
  m.a2 = m.a / 2 - m.a1;
  m.b1 = std::min(m.b / 2, 2 * m.h);
  return m;
}

// Orthographic view from above one corner of the plan, looking along the
// plan diagonal and down by kElevacao.
class Camera {
 public:
  static constexpr double kElevacao = 35 * std::numbers::pi / 180;

  Camera(int vista, const Modelo& m) {
    // Corner the viewer stands at and the plan direction it looks along.
    const std::array<P3, 4> cantos{P3{0, 0, 0}, P3{m.a, 0, 0}, P3{m.a, m.b, 0}, P3{0, m.b, 0}};
    const std::array<std::array<double, 2>, 4> direcoes{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    canto_ = cantos[vista - 1];
    fx_ = direcoes[vista - 1][0] / std::numbers::sqrt2;
    fy_ = direcoes[vista - 1][1] / std::numbers::sqrt2;
  }

  // Screen coordinates in metres, y up.
  QPointF Plano(P3 p) const {
    const double dx = p.x - canto_.x, dy = p.y - canto_.y;
    const double sx = dx * fy_ - dy * fx_;
    const double sy = p.z * std::cos(kElevacao) + (dx * fx_ + dy * fy_) * std::sin(kElevacao);
    return {sx, sy};
  }

  bool Visivel(P3 normal) const {
    const double c = std::cos(kElevacao), s = std::sin(kElevacao);
    return -normal.x * fx_ * c - normal.y * fy_ * c + normal.z * s > 1e-9;
  }

  void Ajusta(double escala, QPointF origem) {
    escala_ = escala;
    origem_ = origem;
  }

  QPointF operator()(P3 p) const {
    const QPointF q = Plano(p);
    return {origem_.x() + q.x() * escala_, origem_.y() - q.y() * escala_};
  }

 private:
  P3 canto_{};
  double fx_ = 0, fy_ = 0;
  double escala_ = 1;
  QPointF origem_{};
};

struct Face {
  std::vector<P3> vertices;
  P3 normal;
  QColor cor;
};

struct Rotulo {
  P3 posicao;
  QString texto;
  bool parede = false;  // a wall zone: its letter may move up or down its wall
};

struct Segmento {
  P3 de, ate;
};

// A dimension: its line, its two extension lines and its text.
struct Cota {
  Segmento linha;
  std::array<Segmento, 2> extensoes;
  QString texto;
  double deslocaTexto = 0;  // pixels along the screen normal, 0 = on the line
};

struct Seta {
  Segmento linha;
  QString texto;
  bool atras = false;  // aimed at a face on the far side of the building
};

struct Cena {
  std::vector<Face> faces;  // visible ones only
  std::vector<Segmento> divisoes;
  std::vector<Segmento> tracejadas;
  std::vector<Rotulo> zonas;
  std::vector<Cota> cotas;
  std::vector<Seta> setas;
  std::vector<P3> arcoBeta;
  P3 rotuloBeta{};
  QString titulo;
};

Cena MontaCena(const Modelo& m, const Camera& cam) {
  const double a = m.a, b = m.b, h = m.h, H = m.H();
  const double sb = std::sin(m.beta * std::numbers::pi / 180), cb = std::cos(m.beta * std::numbers::pi / 180);
  Cena cena;

  const QColor parede(0xf1, 0xf3, 0xf5), oitao(0xe4, 0xe8, 0xec), aguaA(0xd9, 0xe1, 0xea),
      aguaB(0xcd, 0xd7, 0xe2);
  const std::vector<Face> todas{
      {{{0, 0, 0}, {a, 0, 0}, {a, 0, h}, {0, 0, h}}, {0, -1, 0}, parede},
      {{{0, b, 0}, {a, b, 0}, {a, b, h}, {0, b, h}}, {0, 1, 0}, parede},
      {{{0, 0, 0}, {0, b, 0}, {0, b, h}, {0, b / 2, H}, {0, 0, h}}, {-1, 0, 0}, oitao},
      {{{a, 0, 0}, {a, b, 0}, {a, b, h}, {a, b / 2, H}, {a, 0, h}}, {1, 0, 0}, oitao},
      {{{0, 0, h}, {a, 0, h}, {a, b / 2, H}, {0, b / 2, H}}, {0, -sb, cb}, aguaA},
      {{{0, b, h}, {a, b, h}, {a, b / 2, H}, {0, b / 2, H}}, {0, sb, cb}, aguaB},
  };
  for (const Face& f : todas) {
    if (cam.Visivel(f.normal)) cena.faces.push_back(f);
  }

  const bool vistaA = cam.Visivel({0, -1, 0});
  const bool vistaC = cam.Visivel({-1, 0, 0});
  // The visible long face (A or B) and gable face (C or D), and their outward sides.
  const double yLonga = vistaA ? 0 : b, sy = vistaA ? -1 : 1;
  const double xOitao = vistaC ? 0 : a, sx = vistaC ? -1 : 1;
  const QString longa = vistaA ? "A" : "B", curta = vistaC ? "C" : "D";

  // Wall zones: 1, 2, 3 from the C end; C1 and D1 next to face A.
  const double xs[] = {0, m.a1, a / 2, a};
  for (double x : {m.a1, a / 2}) {
    cena.divisoes.push_back({{x, yLonga, 0}, {x, yLonga, h}});
    cena.divisoes.push_back({{x, 0, h}, {x, b / 2, H}});
    cena.divisoes.push_back({{x, b, h}, {x, b / 2, H}});
  }
  for (int i = 0; i < 3; ++i) {
    cena.zonas.push_back({{(xs[i] + xs[i + 1]) / 2, yLonga, h * 0.48}, longa + QString::number(i + 1), true});
  }
  const double topoB1 = h + m.h1 * (1 - std::abs(m.b1 - b / 2) / (b / 2));
  cena.divisoes.push_back({{xOitao, m.b1, 0}, {xOitao, m.b1, topoB1}});
  cena.zonas.push_back({{xOitao, m.b1 / 2, h * 0.48}, curta + "1", true});
  cena.zonas.push_back({{xOitao, (m.b1 + b) / 2, h * 0.48}, curta + "2", true});
  // Eave level across the gable, the reference of h and h1.
  cena.tracejadas.push_back({{xOitao, 0, h}, {xOitao, b, h}});

  // Roof zones: E, F, I over face A and G, H, J over face B, from the C end.
  const QString agua1[] = {"E", "F", "I"}, agua2[] = {"G", "H", "J"};
  for (int i = 0; i < 3; ++i) {
    const double x = (xs[i] + xs[i + 1]) / 2;
    cena.zonas.push_back({{x, b * 0.25, h + m.h1 * 0.5}, agua1[i]});
    cena.zonas.push_back({{x, b * 0.75, h + m.h1 * 0.5}, agua2[i]});
  }

  // Dimensions a and b on the ground in front of the two visible faces.
  const double off = 2.0, gap = 0.4, passa = 0.6;
  cena.cotas.push_back({{{0, yLonga + sy * off, 0}, {a, yLonga + sy * off, 0}},
                        {Segmento{{0, yLonga + sy * gap, 0}, {0, yLonga + sy * (off + passa), 0}},
                         Segmento{{a, yLonga + sy * gap, 0}, {a, yLonga + sy * (off + passa), 0}}},
                        "a"});
  cena.cotas.push_back({{{xOitao + sx * off, 0, 0}, {xOitao + sx * off, b, 0}},
                        {Segmento{{xOitao + sx * gap, 0, 0}, {xOitao + sx * (off + passa), 0, 0}},
                         Segmento{{xOitao + sx * gap, b, 0}, {xOitao + sx * (off + passa), b, 0}}},
                        "b"});

  // h and h1 chained on a vertical line beyond the outer end of the gable.
  const double yFora = vistaA ? b : 0, so = vistaA ? 1 : -1;
  const double yCota = yFora + so * off;
  cena.cotas.push_back({{{xOitao, yCota, 0}, {xOitao, yCota, h}},
                        {Segmento{{xOitao, yFora + so * gap, 0}, {xOitao, yFora + so * (off + passa), 0}},
                         Segmento{{xOitao, yFora + so * gap, h}, {xOitao, yFora + so * (off + passa), h}}},
                        "h"});
  cena.cotas.push_back({{{xOitao, yCota, h}, {xOitao, yCota, H}},
                        {Segmento{{xOitao, yFora + so * gap, h}, {xOitao, yFora + so * (off + passa), h}},
                         Segmento{{xOitao, b / 2 + so * gap, H}, {xOitao, yFora + so * (off + passa), H}}},
                        "h1"});

  // Roof angle at the outer eave corner of the gable, in the gable's plane.
  const double r = 2.6, beta = m.beta * std::numbers::pi / 180;
  for (int i = 0; i <= 12; ++i) {
    const double t = beta * i / 12;
    cena.arcoBeta.push_back({xOitao, yFora - so * r * std::cos(t), h + r * std::sin(t)});
  }
  cena.rotuloBeta = {xOitao, yFora - so * (r + 1.1) * std::cos(beta / 2), h + (r + 1.1) * std::sin(beta / 2)};

  // Wind arrows, square onto face C (0°) and face A (90°). An arrow onto a
  // face seen from behind is drawn before the building and ends where it meets
  // the building's outline, so it reads as coming from behind.
  const double zv = h * 0.8, perto = 0.7;
  const double longe0 = vistaC ? 5.5 : 9.0, longe90 = vistaA ? 5.5 : 9.0;
  cena.setas.push_back({{{-longe0, b / 2, zv}, {-perto, b / 2, zv}}, "0°", !vistaC});
  cena.setas.push_back({{{a / 2, -longe90, zv}, {a / 2, -perto, zv}}, "90°", !vistaA});

  cena.titulo =
      QString("Faces %1 e %2").arg(vistaC == vistaA ? curta : longa, vistaC == vistaA ? longa : curta);
  return cena;
}

QRectF Extensao(const Cena& cena, const Camera& cam) {
  double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  auto inclui = [&](P3 p) {
    const QPointF q = cam.Plano(p);
    x0 = std::min(x0, q.x());
    x1 = std::max(x1, q.x());
    y0 = std::min(y0, q.y());
    y1 = std::max(y1, q.y());
  };
  for (const Face& f : cena.faces)
    for (const P3& v : f.vertices) inclui(v);
  for (const Cota& c : cena.cotas) {
    inclui(c.linha.de);
    inclui(c.linha.ate);
  }
  for (const Seta& s : cena.setas) {
    inclui(s.linha.de);
    inclui(s.linha.ate);
  }
  return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

// The building's outline on the screen: the union of its visible faces.
QPainterPath Silhueta(const Cena& cena, const Camera& cam) {
  QPainterPath silhueta;
  for (const Face& f : cena.faces) {
    QPolygonF poligono;
    for (const P3& v : f.vertices) poligono << cam(v);
    QPainterPath face;
    face.addPolygon(poligono);
    face.closeSubpath();
    silhueta = silhueta.united(face);
  }
  return silhueta;
}

// The arrow's shaft on the screen; an arrow from behind stops a few pixels
// short of the building's outline.
QLineF TracoSeta(const Seta& s, const Camera& cam, const QPainterPath& silhueta) {
  const QLineF linha(cam(s.linha.de), cam(s.linha.ate));
  if (!s.atras) return linha;
  const int passos = 200;
  for (int i = 1; i <= passos; ++i) {
    if (silhueta.contains(linha.pointAt(double(i) / passos))) {
      return QLineF(linha.p1(), linha.pointAt(std::max(0.0, double(i) / passos - 3.0 / linha.length())));
    }
  }
  return linha;
}

void DesenhaSetaVento(QPainter& p, const Seta& s, const QLineF& traco) {
  artwork::DesenhaSeta(p, traco.p1(), traco.p2(), 10, kCorVento, 2.4);
  const QPointF u = (traco.p1() - traco.p2()) / traco.length();
  artwork::TextoEmCaixa(p, traco.p1() + u * 12, s.texto, artwork::FonteDesenho(11, true), kCorVento, 1.0);
}

void DesenhaCena(QPainter& p, const Cena& cena, const Camera& cam) {
  const QPainterPath silhueta = Silhueta(cena, cam);
  std::vector<QLineF> tracos;
  QPainterPath areaSetas;
  QPainterPathStroker stroker;
  stroker.setWidth(16);
  for (const Seta& s : cena.setas) {
    tracos.push_back(TracoSeta(s, cam, silhueta));
    QPainterPath linha(tracos.back().p1());
    linha.lineTo(tracos.back().p2());
    areaSetas = areaSetas.united(stroker.createStroke(linha));
  }
  for (std::size_t i = 0; i < cena.setas.size(); ++i) {
    if (cena.setas[i].atras) DesenhaSetaVento(p, cena.setas[i], tracos[i]);
  }

  // Faces.
  for (const Face& f : cena.faces) {
    QPolygonF poligono;
    for (const P3& v : f.vertices) poligono << cam(v);
    p.setPen(Qt::NoPen);
    p.setBrush(f.cor);
    p.drawPolygon(poligono);
  }
  // Zone divisions, then the eave level, then the edges on top.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x77, 0x77, 0x77), 0.8, Qt::DashLine));
  for (const Segmento& s : cena.divisoes) p.drawLine(cam(s.de), cam(s.ate));
  p.setPen(QPen(QColor(0x99, 0x99, 0x99), 0.7, Qt::DotLine));
  for (const Segmento& s : cena.tracejadas) p.drawLine(cam(s.de), cam(s.ate));
  p.setPen(QPen(kCorTraco, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (const Face& f : cena.faces) {
    QPolygonF poligono;
    for (const P3& v : f.vertices) poligono << cam(v);
    p.drawPolygon(poligono);
  }

  // Roof angle.
  QPolygonF arco;
  for (const P3& v : cena.arcoBeta) arco << cam(v);
  p.setPen(QPen(kCorCota, 0.8));
  p.drawPolyline(arco);
  artwork::TextoCentrado(p, cam(cena.rotuloBeta), "ß", artwork::FonteDesenho(11, true), kCorCota);

  // Zone letters.
  const QFont fonteZona = artwork::FonteDesenho(10, true);
  for (const Rotulo& r : cena.zonas) {
    P3 posicao = r.posicao;
    if (r.parede) {
      // Keep a wall letter clear of the wind arrows.
      for (double fracao : {0.48, 0.34, 0.62, 0.24, 0.74}) {
        posicao.z = r.posicao.z / 0.48 * fracao;
        if (!areaSetas.intersects(artwork::CaixaTexto(cam(posicao), r.texto, fonteZona))) break;
      }
    }
    artwork::TextoCentrado(p, cam(posicao), r.texto, fonteZona, kCorTraco);
  }

  // Dimensions.
  const QFont fonteCota = artwork::FonteDesenho(11, false);
  QFont italica = fonteCota;
  italica.setItalic(true);
  for (const Cota& c : cena.cotas) {
    p.setPen(QPen(QColor(0x66, 0x66, 0x66), 0.6));
    for (const Segmento& e : c.extensoes) p.drawLine(cam(e.de), cam(e.ate));
    const QPointF l0 = cam(c.linha.de), l1 = cam(c.linha.ate);
    artwork::DesenhaLinhaCota(p, l0, l1, kCorCota);
    artwork::TextoEmCaixa(p, (l0 + l1) / 2, c.texto, italica, kCorCota, 1.0);
  }

  for (std::size_t i = 0; i < cena.setas.size(); ++i) {
    if (!cena.setas[i].atras) DesenhaSetaVento(p, cena.setas[i], tracos[i]);
  }

  p.setPen(QColor(0x55, 0x55, 0x55));
  p.setFont(artwork::FonteDesenho(10));
  p.drawText(QPointF(8, 15), cena.titulo);
}

}  // namespace

DesenhoVetorial DesenhoGalpao(int vista) {
  if (vista < 1 || vista > 4) return {};
  const Modelo m = ModeloIlustrativo();

  // One scale for the four views, so that turning the carousel keeps the
  // building the same size.
  double largura = 0, altura = 0;
  for (int v = 1; v <= 4; ++v) {
    const Camera c(v, m);
    const QRectF e = Extensao(MontaCena(m, c), c);
    largura = std::max(largura, e.width());
    altura = std::max(altura, e.height());
  }
  const QSize base = kTamanhoGalpao;
  const double margem = 18, topo = 22;
  const double escala =
      std::min((base.width() - 2 * margem) / largura, (base.height() - topo - margem) / altura);

  Camera cam(vista, m);
  const Cena cena = MontaCena(m, cam);
  const QRectF e = Extensao(cena, cam);
  const double ox = base.width() / 2.0 - (e.left() + e.width() / 2) * escala;
  const double oy = topo + (base.height() - topo - margem) / 2.0 + (e.top() + e.height() / 2) * escala;
  cam.Ajusta(escala, QPointF(ox, oy));

  DesenhoVetorial desenho;
  desenho.tamanho = base;
  desenho.pinta = [cena, cam](QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    DesenhaCena(p, cena, cam);
    p.restore();
  };
  return desenho;
}

QImage DesenhaGalpao(int vista, QSize tamanho) {
  const DesenhoVetorial desenho = DesenhoGalpao(vista);
  if (!desenho) return QImage();
  return artwork::DesenhaEscalado(desenho.tamanho, tamanho, desenho.pinta);
}

QImage DesenhaGalpao(int vista) { return DesenhaGalpao(vista, kTamanhoGalpao); }

}  // namespace sopralis
