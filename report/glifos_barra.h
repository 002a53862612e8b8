#pragma once

// The glyphs of the report window's toolbar, drawn at run time.

#include <QIcon>

namespace sopralis {

enum class Glifo {
  Abrir,
  Salvar,
  Imprimir,
  ConfiguraPagina,
  Desfazer,
  Copiar,
  Colar,
  Negrito,
  Italico,
  Sublinhado,
  AlinhaEsquerda,
  Centraliza,
  AlinhaDireita
};

QIcon GlifoBarra(Glifo glifo);

// "Visualizar impressão": a page with lines, from the program's resources,
// read when first drawn.
QIcon GlifoPrevia();

}  // namespace sopralis
