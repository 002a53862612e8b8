/*
 * Draws the loads of a frame as numbers and arrows. DesenhaEsforcos passes each of four stored
 * cases to DesenhaCargas, which restores the picture, writes the labels and has DesenhaConjunto
 * trace one arrow set per member.
 */
#include "diagrams/desenha_esforcos.h"

#include "diagrams/escreve_valor.h"
#include "diagrams/geometria_esforcos.h"
#include "diagrams/tracado.h"

namespace sopralis {

namespace {

void DesenhaConjunto(Folha& figura, const ConjuntoSetas& conjunto) {
  for (int i = 0; i < conjunto.numPontas; ++i) {
    const QPoint ponta = conjunto.pontas[i];
    // Both strokes are offsets from the tip, so one head shape serves every tip; the base line is
    // already in picture coordinates.
    TracaSegmento(figura, ponta + conjunto.traco1.de, ponta + conjunto.traco1.ate, CorPreta);
    TracaSegmento(figura, ponta + conjunto.traco2.de, ponta + conjunto.traco2.ate, CorPreta);
  }
  TracaSegmento(figura, conjunto.base.de, conjunto.base.ate, CorPreta);
}

}  // namespace

void DesenhaCargas(Folha& figura, const Folha& modelo, const std::array<double, NumElementos>& cargas,
                   char separador) {
  figura = modelo;
  for (int e = 0; e < NumElementos; ++e) {
    EscreveValor(figura, RotulosEsforcos[e].x(), RotulosEsforcos[e].y(), cargas[e], separador);
  }
  // Arrows wait for a second loop because a label's white cell would erase any stroke already
  // under it.
  for (int e = 0; e < NumElementos; ++e) {
    // A load of exactly 0 takes the suction set.
    DesenhaConjunto(figura, cargas[e] > 0 ? SetasPressao[e] : SetasSuccao[e]);
  }
}

void DesenhaEsforcos(Figuras& f, const Projeto& p, char separador) {
  DesenhaCargas(f.Resulta1, f.Aux_Rea, p.EsforcoPortico[Vento0Cpi1], separador);
  DesenhaCargas(f.Resulta2, f.Aux_Rea, p.EsforcoPortico[Vento0Cpi2], separador);
  DesenhaCargas(f.Resulta3, f.Aux_Rea, p.EsforcoPortico[Vento90Cpi1], separador);
  DesenhaCargas(f.Resulta4, f.Aux_Rea, p.EsforcoPortico[Vento90Cpi2], separador);
}

}  // namespace sopralis
