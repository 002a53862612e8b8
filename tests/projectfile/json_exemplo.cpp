// Prints the JSON of a project with awkward texts, for the test that hands it
// to an independent JSON parser (python3 -m json.tool).

#include <iostream>

#include "projectfile/json_projeto.h"

int main() {
  sopralis::Projeto p;
  p.b = 12;
  p.a = 30;
  p.h1 = 1.0580735880211;
  p.S2 = 0.88810;
  p.CoefComb[sopralis::Vento90Cpi1][sopralis::ParedeEsquerda] = -0.7;
  p.EsforcoPortico[sopralis::Vento0Cpi2][sopralis::AguaDireita] = -1.25e-3;
  // The cladding: zone E and a purlin spacing; the gables along the ridge.
  p.h = 6;
  p.qVedacao = 0.5;
  p.espacamentoTercas = 1.5;
  p.CpeE_0 = -0.8;
  p.CpeE_90 = -1.2;
  p.qVento0 = 1;
  p.CpeC_0 = 0.7;
  p.CpeD_0 = -0.3;
  std::cout << sopralis::ProjetoParaJson(p, "/tmp/projeto \"galpão\".sld",
                                         {"Verifique seus dados (a>=b)\r        a-> maior dimensão",
                                          "controle \x01 e barra \\", "byte inválido \xff"})
            << '\n';
}
