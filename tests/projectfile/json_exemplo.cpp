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
  std::cout << sopralis::ProjetoParaJson(p, "/tmp/projeto \"galpão\".sld",
                                         {"Verifique seus dados (a>=b)\r        a-> maior dimensão",
                                          "controle \x01 e barra \\", "byte inválido \xff"})
            << '\n';
}
