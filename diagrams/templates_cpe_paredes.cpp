// Wall plans: the rectangle of the four faces, the arrows of each zone
// between the face and the envelope line, the zone letters and the wind.

#include <QString>

#include "diagrams/prancheta.h"
#include "diagrams/templates_cpe.h"
#include "diagrams/tracado.h"

namespace sopralis {

namespace {

void Retangulo(Folha& figura, int esquerda, int topo, int direita, int base) {
  TracaLinha(figura, {esquerda, topo}, {direita, topo});
  TracaLinha(figura, {direita, topo}, {direita, base});
  TracaLinha(figura, {direita, base}, {esquerda, base});
  TracaLinha(figura, {esquerda, base}, {esquerda, topo});
}

// Horizontal arrows between the face at x = face and the envelope line at
// x = envelope, one every 10 pixels from y = primeiro to y = ultimo; the
// head sits at `envelope` when the arrows point away from the face.
void FileiraHorizontal(Folha& figura, int face, int envelope, int primeiro, int ultimo, bool paraFora) {
  const int sentido = envelope < face ? -1 : 1;  // from the face towards the envelope
  const int juntoFace = face + sentido;
  const int juntoEnvelope = envelope - sentido;
  for (int y = primeiro; y <= ultimo; y += 10) {
    if (paraFora) {
      SetaSimples(figura, {juntoFace, y}, {juntoEnvelope, y}, 4, 3);
    } else {
      SetaSimples(figura, {juntoEnvelope, y}, {juntoFace, y}, 4, 3);
    }
  }
  TracaLinha(figura, {envelope, primeiro - 3}, {envelope, ultimo + 3});
}

// Vertical arrows at the given x between the face at y = face and the
// envelope line at y = envelope.
template <std::size_t N>
void FileiraVertical(Folha& figura, const int (&xs)[N], int face, int envelope, bool paraFora) {
  const int sentido = envelope < face ? -1 : 1;
  const int juntoFace = face + sentido;
  const int juntoEnvelope = envelope - sentido;
  for (int x : xs) {
    if (paraFora) {
      SetaSimples(figura, {x, juntoFace}, {x, juntoEnvelope}, 4, 3);
    } else {
      SetaSimples(figura, {x, juntoEnvelope}, {x, juntoFace}, 4, 3);
    }
  }
  TracaLinha(figura, {xs[0] - 3, envelope}, {xs[N - 1] + 3, envelope});
}

}  // namespace

Folha ModeloCpeP0() {
  Folha figura = FolhaBranca(270, 390);
  Retangulo(figura, 93, 118, 177, 330);
  // Zone limits along the long faces (a1 and a2 from the windward face C).
  LinhaPontilhada(figura, {95, 171}, {175, 171});
  LinhaPontilhada(figura, {95, 225}, {175, 225});

  // Face C, windward: pressure arrows from the envelope down onto the face.
  const int colunas[] = {103, 114, 125, 135, 145, 156, 167};
  FileiraVertical(figura, colunas, 118, 96, false);
  // Face D, leeward: suction arrows from the face down to the envelope.
  FileiraVertical(figura, colunas, 330, 352, true);
  // Long faces, suction: A1 A2 A3 to the left, B1 B2 B3 to the right.
  FileiraHorizontal(figura, 93, 50, 124, 164, true);
  FileiraHorizontal(figura, 93, 61, 178, 218, true);
  FileiraHorizontal(figura, 93, 71, 232, 322, true);
  FileiraHorizontal(figura, 177, 220, 124, 164, true);
  FileiraHorizontal(figura, 177, 209, 178, 218, true);
  FileiraHorizontal(figura, 177, 199, 232, 322, true);

  const QFont letras = FonteLetras();
  Letreiro(figura, 130, 122, QStringLiteral("C"), letras);
  Letreiro(figura, 98, 140, QStringLiteral("A1"), letras);
  Letreiro(figura, 159, 140, QStringLiteral("B1"), letras);
  Letreiro(figura, 98, 195, QStringLiteral("A2"), letras);
  Letreiro(figura, 159, 195, QStringLiteral("B2"), letras);
  Letreiro(figura, 98, 274, QStringLiteral("A3"), letras);
  Letreiro(figura, 159, 274, QStringLiteral("B3"), letras);
  Letreiro(figura, 133, 316, QStringLiteral("D"), letras);

  // Wind at 0°, blowing down onto face C.
  SetaCheia(figura, {134, 3}, {134, 58}, 3, 12, 6);
  Letreiro(figura, 146, 20, QStringLiteral("0°"), FonteLetras(12, true));
  return figura;
}

Folha ModeloCpeP90() {
  Folha figura = FolhaBranca(290, 350);
  Retangulo(figura, 132, 69, 216, 280);
  // Limit between C1/C2 and D1/D2 (depth b1 from the windward face A).
  LinhaPontilhada(figura, {174, 71}, {174, 278});

  // Face A, windward: pressure arrows onto the face; face B, suction.
  FileiraHorizontal(figura, 132, 110, 79, 269, false);
  FileiraHorizontal(figura, 216, 238, 79, 269, true);
  // Short faces, suction: C1 C2 upwards, D1 D2 downwards.
  const int zona1[] = {138, 148, 158, 168};
  const int zona2[] = {180, 190, 200, 210};
  FileiraVertical(figura, zona1, 69, 36, true);
  FileiraVertical(figura, zona2, 69, 47, true);
  FileiraVertical(figura, zona1, 280, 313, true);
  FileiraVertical(figura, zona2, 280, 302, true);

  const QFont letras = FonteLetras();
  Letreiro(figura, 146, 73, QStringLiteral("C1"), letras);
  Letreiro(figura, 189, 73, QStringLiteral("C2"), letras);
  Letreiro(figura, 136, 169, QStringLiteral("A"), letras);
  Letreiro(figura, 205, 169, QStringLiteral("B"), letras);
  Letreiro(figura, 146, 265, QStringLiteral("D1"), letras);
  Letreiro(figura, 189, 265, QStringLiteral("D2"), letras);

  // Wind at 90°, blowing right onto face A.
  SetaCheia(figura, {4, 175}, {59, 175}, 3, 12, 6);
  Letreiro(figura, 17, 160, QStringLiteral("90°"), FonteLetras(12, true));
  return figura;
}

}  // namespace sopralis
