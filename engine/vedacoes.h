#pragma once

// Cladding and secondary members: the roof and wall sheeting, the purlins,
// the girts and the gable columns. They take the S2 of class A (NBR 6123,
// 5.3.2) and the local coefficients of Tabelas 4 and 5: every zone at 0°
// and 90° (180° and 270° give the same zones mirrored), the four roof
// strips and the Cpe médio strip of the walls, each net of the internal
// coefficients it can meet. Standard library only.

#include <array>
#include <string>
#include <vector>

#include "engine/projeto.h"

namespace sopralis {

// S2Vedacao (class A at Categoria and zS2Adotado) and qVedacao with V0, S1
// and S3 on record. Throws ErroEstouro on huge inputs; nothing changes then.
void CalculaVedacoes(Projeto& p);

enum class Superficie { Cobertura, Paredes };

struct PressaoVedacao {
  std::string zona;  // "E", "A1", "Faixa de beiral E", "Cpe médio 0°"
  Superficie superficie;
  bool faixa;    // a local strip: one coefficient, whatever the wind
  double cpe0;   // zone: wind at 0°; strip: its coefficient
  double cpe90;  // zone: wind at 90°; strip: its coefficient again
  // The largest and the smallest net coefficient Cpe - Cpi over the winds
  // and internal coefficients the zone meets, and the same times qVedacao
  // (kN/m², signed: a positive pressaoMax presses the sheeting inwards, a
  // negative succaoMax pulls it out; all-suction zones have a negative
  // pressaoMax, their least suction).
  double liquidoMax;
  double liquidoMin;
  double pressaoMax;
  double succaoMax;
  double largura;       // strip: its width (m); zone: 0
  std::string posicao;  // strip: where it lies; zone: empty
};

// The roof zones E to J, the four roof strips, the ten wall zones and the
// Cpe médio strip at 0° and at 90°, in that order.
std::vector<PressaoVedacao> PressoesVedacao(const Projeto& p);

// The spacing of the members that carry the sheeting of a surface: the
// purlins on the roof, the girts on the walls (0 when not given).
double EspacamentoDe(const Projeto& p, Superficie superficie);

// The line load (kN/m) on a purlin or girt of the zone: its pressure over
// the spacing. A strip narrower than the spacing loads the member nearest
// the edge over its whole tributary width, and a strip across the members
// loads the end-bay member over its whole span: the same product.
inline double CargaLinear(double pressao, double espacamento) { return pressao * espacamento; }

// The width of the Cpe médio strip of the walls (NBR 6123, Tabela 4, note
// c): min(0.2 b, h), along the windward edge of each wall parallel to the
// wind.
double LarguraCpeMedio(const Projeto& p);

// The gable walls C and D in each load case: the net pressure (Cpe - Cpi)
// qVedacao on zones C1, C2, D1 and D2 (kN/m²). At 0° the whole gable takes
// its one coefficient, C or D.
struct OitaoDoCaso {
  int caso;
  double cpi;
  double C1, C2, D1, D2;
};
std::array<OitaoDoCaso, NumCasos> Oitoes(const Projeto& p);

}  // namespace sopralis
