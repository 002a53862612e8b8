#pragma once

// The loads on every frame line of the shed. Frames stand at x = 0, p, 2p,
// ... along the length a, measured from gable C, the last one at x = a;
// each carries the strip reaching half of each bay beside it. With the wind
// along the ridge the strip crosses the zones of NBR 6123, Tabelas 4 and 5,
// from the windward gable: walls A1/B1 and roof E/G up to a1, A2/B2 and
// F/H up to a/2, A3/B3 and I/J beyond. A member's load is
//   q · Σ (Cpe of the zone − Cpi of the case) · (length of the strip in it).
// With the wind across every frame sees the same faces. Every frame is seen
// with wall A on the left (q1 the roof on A's side, q2 on B's, q3 wall A,
// q4 wall B), whatever the wind: at 270° the windward wall is q4.
// Computed from the coefficients, Cpi and q on record; stores nothing.

#include <array>
#include <string>
#include <vector>

#include "engine/direcao.h"
#include "engine/projeto.h"

namespace sopralis {

// The cases of every frame: under rules 1 to 8 each direction with Cpi1
// and with Cpi2 (0°, 180°, 90°, 270°), under rule 9 each direction with
// its own balance.
inline constexpr int MaxCasosPortico = 8;
// A strip crosses at most the three zones along a wall.
inline constexpr int MaxZonasFaixa = 3;

struct ZonaNaFaixa {
  const char* zona = "";   // "A1", "E"...
  double comprimento = 0;  // m of the strip inside it
};

struct ZonasDoMembro {
  std::array<ZonaNaFaixa, MaxZonasFaixa> zonas{};
  int quantas = 0;
};

struct CasoPortico {
  Direcao direcao = Direcao0;
  double cpi = 0;
  int cpiDaPagina = 0;                        // 1 or 2 under rules 1 to 8, 0 under rule 9
  std::array<double, NumElementos> cargas{};  // kN/m, q1 to q4
};

struct LinhaPortico {
  double x = 0;        // m from gable C
  double largura = 0;  // m of the strip it carries
  // The length of the strip in the three zones along the ridge, counted
  // from gable C (the wind at 0°) and from gable D (180°).
  std::array<std::array<double, MaxZonasFaixa>, 2> comprimentos{};
  std::array<CasoPortico, MaxCasosPortico> casos{};
  int numCasos = 0;
};

// The zones the strip of `linha` crosses for member `membro` (q1 to q4)
// under the wind of `caso`, with the length inside each.
ZonasDoMembro ZonasDe(const LinhaPortico& linha, const CasoPortico& caso, int membro);

// The frame lines of the project, from gable C. Empty without a length or
// a distance between frames.
std::vector<LinhaPortico> CalculaPorticos(const Projeto& p);

// The largest pressure (a load > 0) and the largest suction (< 0) of one
// member over every frame and case, with the frame (1 from gable C; 0 when
// no load of that sign exists, and the value is then 0) and the case.
struct ExtremoMembro {
  double pressaoMax = 0;
  int porticoPressao = 0;
  int casoPressao = 0;  // index into that frame's casos
  double succaoMax = 0;
  int porticoSuccao = 0;
  int casoSuccao = 0;
};

using Envoltoria = std::array<ExtremoMembro, NumElementos>;
Envoltoria CalculaEnvoltoria(const std::vector<LinhaPortico>& porticos);

// Two loads closer than this (kN/m) are the same load: frames whose strips
// differ only by the rounding of their positions carry equal loads.
inline constexpr double ToleranciaCargas = 1e-9;

// Runs of neighbouring frames with equal loads in every case, from gable C:
// the first and the last frame of each run (indices into `porticos`).
struct GrupoPorticos {
  int primeiro = 0;
  int ultimo = 0;
};
std::vector<GrupoPorticos> AgrupaPorticos(const std::vector<LinhaPortico>& porticos);

// For each case of the frame lines (the index into casos), the frame
// (index into `porticos`) with the largest |load| over q1 to q4 in that
// case; of frames with equal largest loads, the one nearest gable C.
// Empty without frames.
std::vector<int> PorticosGovernantes(const std::vector<LinhaPortico>& porticos);

// "Vento 180°, Cpi2 = -0,30", or under rule 9 "Vento 180°, Cpi = -0,20":
// the name of a case of the frame lines.
std::string NomeDoCasoPortico(const CasoPortico& caso, char separador);

// "pórtico 6 (x = 25,00 m)": a frame by its number from gable C, 1 for the
// first, and its position.
std::string NomeDoPortico(const std::vector<LinhaPortico>& porticos, int indice, char separador);

}  // namespace sopralis
