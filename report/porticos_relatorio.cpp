/*
 * Computes the project's frames, reduces them to the governing ones and appends a heading, an
 * explanatory paragraph and one titled picture per figure to the report, writing nothing when
 * there is no figure.
 */
#include "report/porticos_relatorio.h"

#include <QString>
#include <vector>

#include "diagrams/desenha_porticos.h"
#include "engine/erros.h"
#include "engine/porticos.h"
#include "report/formato_relatorio.h"
#include "report/gera_relatorio.h"

namespace sopralis {

void EscrevePorticosGovernantes(const Projeto& projeto, DestinoRelatorio& destino, char separador) {
  std::vector<LinhaPortico> porticos;
  try {
    // Runs before the first write, so a caught error leaves the report untouched; exceptions of
    // other types go on to the caller.
    porticos = CalculaPorticos(projeto);
  } catch (const ErroSopralis&) {
    return;  // loads that cannot be formed: the table above shows no frame either
  }
  const std::vector<FiguraPortico> figuras = DesenhaPorticosGovernantes(porticos, separador);
  if (figuras.empty()) return;
  // The table ends in an empty paragraph: the heading follows it.
  destino.Linha(QStringLiteral("Pórtico governante de cada caso"));
  // DestacaUltimo is handed the document but no paragraph, so it must directly follow the Linha it
  // is meant for.
  DestacaUltimo(destino.Documento(), Destaque::Secao);
  destino.Linha(QStringLiteral(
      "Em cada caso, o pórtico de maior carga em valor absoluto entre q1 e q4; entre pórticos de cargas "
      "iguais, o mais próximo da empena C. O pórtico é visto com a parede A à esquerda, sem espelhamento: "
      "a 270° a parede de barlavento é q4."));
  destino.Linha(QString());
  for (const FiguraPortico& f : figuras) {
    destino.Linha(f.titulo);
    DestacaUltimo(destino.Documento(), Destaque::Legenda);
    const DesenhoVetorial desenho = f.figura.Vetorial();
    destino.Figura(FiguraNoDocumento(f.figura, desenho, destino), desenho);
    destino.Linha(QString());
  }
}

}  // namespace sopralis
