#include "diagrams/desenha_vedacoes.h"

#include <QFont>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/erros.h"
#include "engine/formata_fixo.h"
#include "engine/projeto.h"
#include "engine/vedacoes.h"

namespace sopralis {

namespace {

constexpr int kPlantaX = 14, kPlantaY = 34, kPlantaLargura = 450, kPlantaAltura = 190;
constexpr int kElevacaoY = 286, kElevacaoAltura = 120, kElevacaoLargura = 440, kOitaoLargura = 250;
const QColor kZona(235, 235, 235);
const QColor kFaixa(255, 196, 120, 170);
const QColor kTraco(40, 40, 40);

struct Valores {
  QString nome;
  QString texto;  // "-0.31 / -0.87": largest pressure, largest suction
};

Valores DaZona(const std::vector<PressaoVedacao>& pressoes, const std::string& zona, char separador) {
  for (const PressaoVedacao& z : pressoes)
    if (z.zona == zona)
      return {QString::fromStdString(zona),
              QString::fromStdString(FormataFixo(z.pressaoMax, 4, 2, separador)) + " / " +
                  QString::fromStdString(FormataFixo(z.succaoMax, 4, 2, separador))};
  return {QString::fromStdString(zona), QString()};
}

// A zone: its rectangle, its name and values in it when they fit.
void Zona(QPainter& g, const QRectF& r, const Valores& v) {
  g.setPen(QPen(kTraco, 1));
  g.setBrush(kZona);
  g.drawRect(r);
  if (r.width() < 40 || r.height() < 26) {
    g.drawText(r, Qt::AlignCenter, v.nome);
    return;
  }
  g.drawText(r, Qt::AlignCenter, v.nome + "\n" + v.texto);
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

QImage DesenhaVedacoes(const Projeto& p, char separador) {
  QImage figura(LarguraFiguraVedacoes, AlturaFiguraVedacoes, QImage::Format_RGB32);
  figura.fill(Qt::white);
  QPainter g(&figura);
  g.setRenderHint(QPainter::Antialiasing, false);
  QFont fonte = g.font();
  fonte.setPixelSize(11);
  g.setFont(fonte);
  std::vector<PressaoVedacao> pressoes;
  try {
    pressoes = PressoesVedacao(p);
  } catch (const ErroSopralis&) {
    return figura;
  }
  if (p.a <= 0 || p.b <= 0 || p.h <= 0) return figura;

  // The roof in plan, gable C on the left: slope E-F-I above the ridge (its
  // eave meets the wind at 90°), G-H-J below; E/G up to a1, F/H to a/2.
  const EscalaPlanta e = EscalaDaPlanta(p);
  const double s = e.pixelsPorMetro;
  const auto X = [&](double m) { return e.x0 + m * s; };
  const auto Y = [&](double m) { return e.y0 + m * s; };
  g.setPen(kTraco);
  g.drawText(QRectF(kPlantaX, 4, kPlantaLargura, 24), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Cobertura em planta (kN/m²: pressão / sucção; + pressão, − sucção)"));
  const double a1 = p.a1, meio = p.a / 2, b2 = p.b / 2;
  const struct {
    const char* zona;
    double x0, x1, y0, y1;
  } cobertura[] = {{"E", 0, a1, 0, b2},   {"F", a1, meio, 0, b2},   {"I", meio, p.a, 0, b2},
                   {"G", 0, a1, b2, p.b}, {"H", a1, meio, b2, p.b}, {"J", meio, p.a, b2, p.b}};
  for (const auto& z : cobertura)
    Zona(g, QRectF(QPointF(X(z.x0), Y(z.y0)), QPointF(X(z.x1), Y(z.y1))),
         DaZona(pressoes, z.zona, separador));
  const double f = p.faixaBorda;
  Faixa(g, QRectF(QPointF(X(0), Y(0)), QPointF(X(f), Y(p.b))));                     // gable-end strip
  Faixa(g, QRectF(QPointF(X(0), Y(0)), QPointF(X(a1), Y(f))));                      // eave strip E
  Faixa(g, QRectF(QPointF(X(a1), Y(0)), QPointF(X(meio), Y(f))));                   // eave strip F
  Faixa(g, QRectF(QPointF(X(0), Y(b2 - f / 2)), QPointF(X(meio), Y(b2 + f / 2))));  // ridge strip
  g.setPen(QPen(kTraco, 1, Qt::DashDotLine));
  g.drawLine(QPointF(X(0), Y(b2)), QPointF(X(p.a), Y(b2)));

  // The strips and their values beside the plan.
  g.setPen(kTraco);
  int y = kPlantaY;
  const int xLegenda = kPlantaX + kPlantaLargura + 16;
  g.drawText(xLegenda, y,
             QStringLiteral("Faixas (tracejadas), largura ") +
                 QString::fromStdString(FormataFixo(f, 4, 2, separador)) + " m:");
  for (const char* nome : {"Faixa de beiral E", "Faixa de beiral F", "Faixa de oitão", "Faixa de cumeeira"}) {
    y += 18;
    const Valores v = DaZona(pressoes, nome, separador);
    g.drawText(xLegenda, y, v.nome + ": " + v.texto);
  }
  y += 26;
  g.drawText(xLegenda, y,
             QStringLiteral("Cpe médio, largura ") +
                 QString::fromStdString(FormataFixo(LarguraCpeMedio(p), 4, 2, separador)) + " m:");
  for (const char* nome : {"Cpe médio 0°", "Cpe médio 90°"}) {
    y += 18;
    const Valores v = DaZona(pressoes, nome, separador);
    g.drawText(xLegenda, y, v.nome + ": " + v.texto);
  }

  // Wall A and gable C in elevation, to one scale: A1 up to a1, A2 to
  // a/2; C1 the width b1 from wall A. The Cpe médio strip of 0° runs along
  // the windward edge of wall A, that of 90° along gable C's edge at A.
  const double se = std::min({kElevacaoLargura / p.a, kOitaoLargura / p.b, kElevacaoAltura / p.h});
  const int xA = kPlantaX, xC = kPlantaX + kElevacaoLargura + 40;
  const int yBase = kElevacaoY + kElevacaoAltura;
  g.drawText(xA, kElevacaoY - 10, QStringLiteral("Parede A (B espelhada)"));
  g.drawText(xC, kElevacaoY - 10, QStringLiteral("Oitão C (D espelhado)"));
  const auto ParedeX = [&](int x, double m) { return x + m * se; };
  const double topo = yBase - p.h * se;
  const struct {
    const char* zona;
    double x0, x1;
  } paredeA[] = {{"A1", 0, a1}, {"A2", a1, meio}, {"A3", meio, p.a}};
  for (const auto& z : paredeA)
    Zona(g, QRectF(QPointF(ParedeX(xA, z.x0), topo), QPointF(ParedeX(xA, z.x1), yBase)),
         DaZona(pressoes, z.zona, separador));
  const double w = LarguraCpeMedio(p);
  Faixa(g, QRectF(QPointF(ParedeX(xA, 0), topo), QPointF(ParedeX(xA, w), yBase)));
  const struct {
    const char* zona;
    double x0, x1;
  } oitaoC[] = {{"C1", 0, p.b1}, {"C2", p.b1, p.b}};
  for (const auto& z : oitaoC)
    Zona(g, QRectF(QPointF(ParedeX(xC, z.x0), topo), QPointF(ParedeX(xC, z.x1), yBase)),
         DaZona(pressoes, z.zona, separador));
  Faixa(g, QRectF(QPointF(ParedeX(xC, 0), topo), QPointF(ParedeX(xC, w), yBase)));
  g.setPen(kTraco);
  g.drawText(QRectF(0, yBase + 4, LarguraFiguraVedacoes, 24), Qt::AlignCenter,
             QStringLiteral("Zonas e faixas em escala; a 180° e 270° as mesmas zonas, espelhadas."));
  return figura;
}

}  // namespace sopralis
