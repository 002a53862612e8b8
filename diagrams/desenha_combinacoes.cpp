#include "diagrams/desenha_combinacoes.h"

#include "diagrams/escreve_valor.h"
#include "diagrams/geometria_combinacoes.h"
#include "diagrams/tracado.h"
#include "engine/casos.h"
#include "engine/formata_fixo.h"

namespace sopralis {

namespace {

template <std::size_t N>
void Apaga(Folha& figura, const std::array<Traco, N>& tracos) {
  for (const Traco& t : tracos) TracaSegmento(figura, t.de, t.ate, CorBranca);
}

// The external coefficients of one wind direction, in label order: left
// wall, right wall, left slope, right slope.
struct Externos {
  double paredeEsquerda, paredeDireita, aguaEsquerda, aguaDireita;
};

void DesenhaUma(Folha& figura, const Folha& modelo, const Externos& ext, double cpi, char separador) {
  figura = modelo;
  const double valores[] = {ext.paredeEsquerda, ext.paredeDireita, ext.aguaEsquerda, ext.aguaDireita, cpi};
  for (std::size_t i = 0; i < RotulosCombinacao.size(); ++i) {
    EscreveValor(figura, RotulosCombinacao[i].x(), RotulosCombinacao[i].y(), valores[i], separador);
  }
  // An internal suction pulls every member inwards, away from it: the
  // arrows point into the building; a pressure (zero included) pushes
  // outwards onto the members.
  if (cpi < 0) {
    Apaga(figura, CabecasJuntoAosMembros);
  } else {
    Apaga(figura, CabecasNasPontasInternas);
  }
}

void CorrigeAguaEsquerda90(Folha& figura, double cpeE90) {
  if (cpeE90 < 0) {
    Apaga(figura, CabecaExternaNoTelhado);
  } else {
    Apaga(figura, CabecaExternaAfastada);
  }
}

}  // namespace

void DesenhaCombinacoes(Figuras& f, const Projeto& p, char separador) {
  const Externos ext0{p.CpeA1_0, p.CpeB1_0, p.CpeE_0, p.CpeG_0};
  const Externos ext90{p.CpeA_90, p.CpeB_90, p.CpeE_90, p.CpeG_90};
  DesenhaUma(f.Comb_0_1, f.Image_Aux0, ext0, p.CpiCaso[Vento0Cpi1], separador);
  DesenhaUma(f.Comb_0_2, f.Image_Aux0, ext0, p.CpiCaso[Vento0Cpi2], separador);
  DesenhaUma(f.Comb_90_1, f.Image_Aux90, ext90, p.CpiCaso[Vento90Cpi1], separador);
  CorrigeAguaEsquerda90(f.Comb_90_1, p.CpeE_90);
  DesenhaUma(f.Comb_90_2, f.Image_Aux90, ext90, p.CpiCaso[Vento90Cpi2], separador);
  CorrigeAguaEsquerda90(f.Comb_90_2, p.CpeE_90);
}

QString TituloCaso(const Projeto& p, int caso, char separador) {
  const QString titulo = TituloCpi(p.CpiCaso[static_cast<std::size_t>(caso)], separador);
  // Under rules 1 to 8 the page's rows name the wind.
  if (!CasosPorDirecao(p)) return titulo;
  return QString::fromStdString(NomeDoCaso(p, caso)) + QStringLiteral(" - ") + titulo;
}

QString TituloCasoPorExtenso(const Projeto& p, int caso, char separador) {
  return QString::fromStdString(NomeDoCaso(p, caso)) + QStringLiteral(" - ") +
         TituloCpi(p.CpiCaso[static_cast<std::size_t>(caso)], separador);
}

QString TituloCpi(double cpi, char separador) {
  return QStringLiteral("Cpi -> ") + QString::fromStdString(FormataFixo(cpi, 6, 2, separador));
}

}  // namespace sopralis
