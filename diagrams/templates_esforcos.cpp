#include "diagrams/templates_esforcos.h"

#include <QString>

#include "diagrams/geometria_esforcos.h"
#include "diagrams/prancheta.h"
#include "diagrams/tracado.h"

namespace sopralis {

Folha ModeloEsforcos() {
  Folha figura = FolhaBranca(337, 180);
  // Columns, ground line and rafters.
  TracaLinha(figura, {92, 85}, {92, 163});
  TracaLinha(figura, {247, 85}, {247, 163});
  TracaLinha(figura, {92, 163}, {247, 163});
  TracaLinha(figura, {92, 85}, {170, 39});
  TracaLinha(figura, {170, 39}, {247, 85});
  // Ground under the frame.
  for (int x = 98; x <= 247; x += 8) TracaLinha(figura, {x, 164}, {x - 4, 168});

  // Wall shafts.
  for (int y : AlturasSetasParede) {
    TracaLinha(figura, {55, y}, {87, y});
    TracaLinha(figura, {252, y}, {284, y});
  }
  // Roof shafts, perpendicular to the rafters, from the outer tip of the
  // suction set to the inner tip of the pressure set.
  for (int e : {AguaEsquerda, AguaDireita}) {
    for (int i = 0; i < SetasPressao[e].numPontas; ++i) {
      TracaLinha(figura, SetasSuccao[e].pontas[i], SetasPressao[e].pontas[i]);
    }
  }

  QFont nota(QStringLiteral("Arial"));
  nota.setPixelSize(11);
  nota.setStyleStrategy(QFont::NoAntialias);
  Letreiro(figura, 258, 166, QStringLiteral("Unidade - kN/m"), nota);
  return figura;
}

}  // namespace sopralis
