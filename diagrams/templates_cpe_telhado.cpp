// Roof pictures: the two slopes in perspective (wind 0° on the gable end,
// wind 90° on the eave of E-F-I), the roof plan with the local strips of
// NBR 6123 and the hidden plan with the 90° wind.

#include <QString>
#include <array>

#include "diagrams/prancheta.h"
#include "diagrams/templates_cpe.h"
#include "diagrams/tracado.h"

namespace sopralis {

namespace {

// The roof in perspective: the ridge and the two eaves, each cut at four
// points (near gable, E/F, F/I, far gable) into three zones per slope.
struct TelhadoPerspectiva {
  std::array<QPoint, 4> cumeeira;
  std::array<QPoint, 4> beiralEsquerdo;  // slope E F I
  std::array<QPoint, 4> beiralDireito;   // slope G H J
};

void DesenhaTelhado(Folha& figura, const TelhadoPerspectiva& t) {
  for (int i = 0; i < 3; ++i) {
    TracaLinha(figura, t.cumeeira[i], t.cumeeira[i + 1]);
    TracaLinha(figura, t.beiralEsquerdo[i], t.beiralEsquerdo[i + 1]);
    TracaLinha(figura, t.beiralDireito[i], t.beiralDireito[i + 1]);
  }
  for (int i = 0; i < 4; ++i) {
    TracaLinha(figura, t.cumeeira[i], t.beiralEsquerdo[i]);
    TracaLinha(figura, t.cumeeira[i], t.beiralDireito[i]);
  }
}

struct Letra {
  int x, y;
  const char* texto;
};

void Letras(Folha& figura, const std::array<Letra, 6>& letras) {
  const QFont fonte = FonteLetras();
  for (const Letra& l : letras) Letreiro(figura, l.x, l.y, QString::fromLatin1(l.texto), fonte);
}

// A roof plan: the outline, the ridge and the two cross lines of the zones.
void PlantaTelhado(Folha& figura, int esquerda, int topo, int direita, int base, int cumeeira, int corte1,
                   int corte2) {
  TracaLinha(figura, {esquerda, topo}, {direita, topo});
  TracaLinha(figura, {direita, topo}, {direita, base});
  TracaLinha(figura, {direita, base}, {esquerda, base});
  TracaLinha(figura, {esquerda, base}, {esquerda, topo});
  TracaLinha(figura, {cumeeira, topo}, {cumeeira, base});
  TracaLinha(figura, {esquerda, corte1}, {direita, corte1});
  TracaLinha(figura, {esquerda, corte2}, {direita, corte2});
}

// A dimension tick: a short line across the measured length.
void Tique(Folha& figura, QPoint de, QPoint ate) { TracaLinha(figura, de, ate); }

}  // namespace

Folha ModeloCpeT0() {
  Folha figura = FolhaBranca(210, 260);
  DesenhaTelhado(figura, {{{{166, 55}, {134, 95}, {92, 148}, {47, 205}}},
                          {{{77, 73}, {58, 108}, {34, 153}, {4, 208}}},
                          {{{203, 80}, {176, 122}, {139, 179}, {100, 240}}}});
  Letras(
      figura,
      {{{91, 82, "E"}, {166, 101, "G"}, {57, 129, "F"}, {138, 141, "H"}, {21, 180, "I"}, {106, 195, "J"}}});
  // Wind at 0°, along the ridge onto the gable end of E and G.
  SetaCheia(figura, {205, 3}, {180, 35}, 3, 11, 5);
  Letreiro(figura, 168, 8, QStringLiteral("0°"), FonteLetras(12, true));
  return figura;
}

Folha ModeloCpeT90() {
  Folha figura = FolhaBranca(210, 260);
  DesenhaTelhado(figura, {{{{167, 39}, {133, 90}, {108, 127}, {65, 190}}},
                          {{{106, 55}, {78, 96}, {53, 133}, {10, 195}}},
                          {{{207, 77}, {182, 114}, {157, 151}, {114, 214}}}});
  Letras(
      figura,
      {{{103, 68, "E"}, {177, 88, "G"}, {71, 115, "F"}, {150, 127, "H"}, {33, 166, "I"}, {118, 181, "J"}}});
  // Wind at 90°, across the ridge onto the eave of E, F and I.
  SetaCheia(figura, {10, 100}, {50, 100}, 3, 11, 6);
  Letreiro(figura, 14, 80, QStringLiteral("90°"), FonteLetras(12, true));
  return figura;
}

Folha ModeloCpeTEsp() {
  Folha figura = FolhaBranca(220, 280);
  PlantaTelhado(figura, 82, 45, 166, 257, 124, 98, 152);
  const QFont letras = FonteLetras();
  Letreiro(figura, 104, 68, QStringLiteral("E"), letras);
  Letreiro(figura, 142, 68, QStringLiteral("G"), letras);
  Letreiro(figura, 104, 118, QStringLiteral("F"), letras);
  Letreiro(figura, 142, 118, QStringLiteral("H"), letras);
  Letreiro(figura, 101, 198, QStringLiteral("I"), letras);
  Letreiro(figura, 142, 198, QStringLiteral("J"), letras);

  // Local strips (NBR 6123, Tabela 5): along the eave beside E (diagonal
  // hatching) and beside F (horizontal hatching), along the gable edge
  // (diagonal) and along the ridge (dotted).
  TracaLinha(figura, {92, 55}, {92, 152});
  TracaLinha(figura, {82, 55}, {124, 55});
  TracaLinha(figura, {134, 45}, {134, 152});
  TracaLinha(figura, {124, 152}, {134, 152});
  HachuraDiagonal(figura, QRect(QPoint(83, 56), QPoint(91, 97)));
  HachuraHorizontal(figura, QRect(QPoint(83, 100), QPoint(91, 151)));
  HachuraDiagonal(figura, QRect(QPoint(83, 46), QPoint(123, 54)));
  Pontilhado(figura, QRect(QPoint(126, 47), QPoint(133, 151)));

  // Strip widths: tick pairs above the eave and ridge strips, left of the
  // gable strip, with the dimension lines between the ticks.
  Tique(figura, {82, 25}, {82, 41});
  Tique(figura, {92, 25}, {92, 41});
  TracaLinha(figura, {82, 30}, {92, 30});
  Tique(figura, {124, 25}, {124, 41});
  Tique(figura, {134, 25}, {134, 41});
  TracaLinha(figura, {124, 30}, {134, 30});
  // (the gable ticks start at x = 54 to leave room for a two-digit width)
  Tique(figura, {54, 45}, {78, 45});
  Tique(figura, {54, 55}, {78, 55});
  TracaLinha(figura, {58, 45}, {58, 55});
  // Length of zone E along the eave.
  TracaLinha(figura, {69, 42}, {69, 101});
  Tique(figura, {66, 45}, {72, 45});
  Tique(figura, {66, 98}, {72, 98});

  // Leaders from the strips to their coefficients.
  TracaLinha(figura, {87, 94}, {46, 117});   // eave strip beside E
  TracaLinha(figura, {87, 130}, {61, 143});  // eave strip beside F
  TracaLinha(figura, {110, 50}, {185, 59});  // gable strip
  TracaLinha(figura, {129, 84}, {187, 97});  // ridge strip
  return figura;
}

Folha ModeloImageAuxT90() {
  Folha figura = FolhaBranca(200, 260);
  PlantaTelhado(figura, 80, 24, 164, 236, 122, 77, 131);
  const QFont letras = FonteLetras();
  Letreiro(figura, 98, 44, QStringLiteral("E"), letras);
  Letreiro(figura, 140, 44, QStringLiteral("G"), letras);
  Letreiro(figura, 98, 97, QStringLiteral("F"), letras);
  Letreiro(figura, 140, 97, QStringLiteral("H"), letras);
  Letreiro(figura, 99, 177, QStringLiteral("I"), letras);
  Letreiro(figura, 140, 177, QStringLiteral("J"), letras);
  SetaCheia(figura, {10, 130}, {68, 130}, 3, 12, 6);
  Letreiro(figura, 22, 110, QStringLiteral("90°"), FonteLetras(12, true));
  return figura;
}

}  // namespace sopralis
