// The combination templates. The internal arrows carry a head at both ends
// and the 90° left slope arrow too; the drawing erases the heads that do not
// apply, so those heads are drawn here with the very strokes it erases.

#include "diagrams/templates_combinacoes.h"

#include "diagrams/geometria_combinacoes.h"
#include "diagrams/prancheta.h"
#include "diagrams/tracado.h"

namespace sopralis {

namespace {

template <std::size_t N>
void Cabecas(Folha& figura, const std::array<Traco, N>& tracos) {
  for (const Traco& t : tracos) TracaSegmento(figura, t.de, t.ate, CorPreta);
}

void Portico(Folha& figura) {
  TracaLinha(figura, {46, 65}, {46, 143});
  TracaLinha(figura, {201, 65}, {201, 143});
  TracaLinha(figura, {46, 143}, {201, 143});
  TracaLinha(figura, {46, 65}, {124, 20});
  TracaLinha(figura, {124, 20}, {201, 65});
  // Ground under the floor line.
  for (int x = 50; x <= 201; x += 8) TracaLinha(figura, {x, 144}, {x - 4, 148});
}

// Internal arrows, one per member, headed at both ends. The shafts stop
// one pixel short of the tips so that erasing a head leaves them whole.
void SetasInternas(Folha& figura) {
  TracaLinha(figura, {88, 48}, {103, 75});     // left slope
  TracaLinha(figura, {160, 48}, {144, 75});    // right slope
  TracaLinha(figura, {51, 104}, {84, 104});    // left wall
  TracaLinha(figura, {163, 104}, {196, 104});  // right wall
  Cabecas(figura, CabecasJuntoAosMembros);
  Cabecas(figura, CabecasNasPontasInternas);
}

// External arrows of the right wall and the right slope: suction at both
// wind directions.
void SetasExternasDireitas(Folha& figura) {
  SetaSimples(figura, {207, 104}, {235, 104}, 6, 6);
  TracaLinha(figura, {165, 39}, {181, 10});
  TracaSegmento(figura, {182, 9}, {185, 21}, CorPreta);
  TracaSegmento(figura, {182, 9}, {171, 12}, CorPreta);
}

}  // namespace

Folha ModeloCombinacao0() {
  Folha figura = FolhaBranca(250, 160);
  Portico(figura);
  SetasInternas(figura);
  SetasExternasDireitas(figura);
  SetaSimples(figura, {40, 104}, {12, 104}, 6, 6);  // left wall, suction
  // Left slope, suction: the outer head only.
  TracaLinha(figura, {67, 10}, {83, 39});
  Cabecas(figura, CabecaExternaAfastada);
  return figura;
}

Folha ModeloCombinacao90() {
  Folha figura = FolhaBranca(250, 160);
  Portico(figura);
  SetasInternas(figura);
  SetasExternasDireitas(figura);
  SetaSimples(figura, {12, 104}, {40, 104}, 6, 6);  // left wall, pressure
  // Left slope: headed at both ends; the drawing keeps one by the sign.
  TracaLinha(figura, {67, 10}, {82, 38});
  Cabecas(figura, CabecaExternaNoTelhado);
  Cabecas(figura, CabecaExternaAfastada);
  return figura;
}

}  // namespace sopralis
