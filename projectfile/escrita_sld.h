#pragma once

// The writer of the .sld project file: the inputs of one project in 24 lines,
// each ending with CR LF, numbers always with a point whatever the locale.

#include <array>
#include <string>

#include "engine/zonas_abertura.h"

namespace sopralis {

// What the file holds, as the window finds it at the time of saving: the
// texts of the boxes (read here with the user's decimal separator) and the
// numbers of the selected option buttons (0 when none of a group is selected).
struct EntradasSld {
  std::string largura, compri, altura, angulo, d_portico;
  std::array<std::string, NumZonasAbertura> abertF;  // fixed areas, in the order of ZonasAbertura
  std::array<std::string, NumZonasAbertura> abertM;  // movable areas, in the same order
  std::string Vbasica;
  int opcaoS1 = 1;                            // 1 flat terrain, 2 embankments and hills, 3 deep valleys
  std::string anguloTM, alturaVTM, compriTM;  // written only with opcaoS1 == 2
  int categoria = 3;                          // 1 for "I" ... 5 for "V"
  int grupo = 2;                              // 1 ... 5
  int opcaoCpi = 1;                           // 1 for Cpi_1B ... 9 for Cpi_9B
  bool incluiMoveisCpi = false;               // line 24: rule 9 counts the movable openings
  // The page the project has reached (1..11). A box of that page or a later
  // one that is empty, as at the start, is written as 0: the steps of those
  // pages have not read it yet.
  int paginaAlcancada = 11;
};

// The numbered lines. Every box is read, in the order of the lines, before
// anything is returned; a box that holds no number (an empty one of an
// earlier page included) throws ErroConversao with its text, and nothing is
// written.
std::string EscreveSld(const EntradasSld& entradas, char separadorDecimal);

// One decimal number of the file: rounded decimally, half away from zero, to
// `casas` decimals (two unless the box was typed with more), point
// separator, right-aligned by blanks in `largura` characters (6 or 8); a
// longer number is written whole. A value that rounds to zero is written
// without a sign. x must be finite.
std::string FormataCampo(double x, int largura, int casas = 2);

// The decimals a box's text is written with: as many as it was typed with,
// two at least (so that a value typed with two or fewer keeps the columns
// of every earlier file) and CasasMaximas at most.
int CasasDaCaixa(const std::string& texto, char separadorDecimal);

}  // namespace sopralis
