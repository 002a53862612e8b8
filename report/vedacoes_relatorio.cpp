#include "report/vedacoes_relatorio.h"

#include <QStringList>
#include <vector>

#include "engine/casos.h"
#include "engine/erros.h"
#include "engine/esforcos.h"
#include "engine/forca_longitudinal.h"
#include "engine/formata_fixo.h"
#include "engine/projeto.h"
#include "engine/unidades.h"
#include "engine/vedacoes.h"
#include "report/formato_relatorio.h"
#include "report/gera_relatorio.h"

namespace sopralis {

namespace {

// The lines of the section, and the memo's number format.
struct Secao {
  DestinoRelatorio& destino;
  const std::function<QString(double)>& N;

  void Linha(const QString& texto) { destino.Linha(texto); }
  // A heading or a caption, kept on the page of what follows it.
  void Linha(const QString& texto, Destaque destaque) {
    destino.Linha(texto);
    DestacaUltimo(destino.Documento(), destaque);
  }
  void Branco() { destino.Linha(QString()); }
};

QString T(const std::string& texto) { return QString::fromStdString(texto); }

QString NomeDoAtrito(double cf) {
  if (cf <= 0.01) return QStringLiteral("superfícies lisas");
  if (cf <= 0.02) return QStringLiteral("ondulações transversais ao vento");
  return QStringLiteral("nervuras transversais ao vento");
}

void Introducao(Secao& s, const Projeto& p) {
  s.Linha(QStringLiteral("Vedações e contraventamento"), Destaque::Secao);
  const double ab = p.a / p.b;
  if (ab > 4)
    s.Linha(
        "a/b = " + s.N(ab) +
        QStringLiteral(" > 4: a Tabela 4 não vai além de a/b = 4 e a sua linha 2 <= a/b <= 4 é constante; "
                       "adotam-se os coeficientes dessa linha, e a força de atrito (NBR 6123, 6.4) entra na "
                       "força longitudinal."));
  s.Linha(
      QStringLiteral("Telhas, fixações, terças, longarinas e pilares de oitão: S2 da classe A (NBR 6123, "
                     "5.3.2), na categoria e na altura z dos pórticos."));
  const double Vk = p.V0 * p.S1 * p.S2Vedacao * p.S3;
  s.Linha("S2 = " + s.N(p.S2Vedacao) + " (z = " + s.N(p.zS2Adotado) + " m)");
  s.Linha("Vk = " + s.N(p.V0) + " * " + s.N(p.S1) + " * " + s.N(p.S2Vedacao) + " * " + s.N(p.S3) + " = " +
          s.N(Vk) + " m/s");
  s.Linha("q = " + T(FormataFixo(CoeficientePressaoDinamica, 18, 3, ',')) + " * " + s.N(Vk) +
          "² = " + s.N(p.qVedacao) + " kN/m²");
  s.Branco();
  if (CasosPorDirecao(p))
    s.Linha(
        QStringLiteral("Pressão líquida = (Cpe - Cpi) * q; cada zona com o Cpi do seu vento e o do vento "
                       "oposto (regra 9: as mesmas zonas, espelhadas); as faixas de cobertura, cujo Cpe vale "
                       "para qualquer vento, com os quatro Cpi."));
  else
    s.Linha("Pressão líquida = (Cpe - Cpi) * q, com Cpi1 = " + s.N(p.Cpi1) + " e Cpi2 = " + s.N(p.Cpi2) +
            " em todos os ventos.");
  s.Linha(
      QStringLiteral("Valores com sinal (+ pressão, - sucção): uma pressão máxima negativa indica zona "
                     "sempre em sucção. A 180° e 270° valem as mesmas zonas, espelhadas: cada parede longa "
                     "toma o pior das zonas A e B, e cada oitão o pior de C e D."));
  s.Branco();
}

void Zonas(Secao& s, const Projeto& p, const std::vector<PressaoVedacao>& pressoes, Superficie superficie) {
  const bool cobertura = superficie == Superficie::Cobertura;
  const double espacamento = EspacamentoDe(p, superficie);
  s.Linha(cobertura ? QStringLiteral("Cobertura (kN/m²)") : QStringLiteral("Paredes (kN/m²)"),
          Destaque::Legenda);
  if (espacamento > 0)
    s.Linha((cobertura ? QStringLiteral("Espaçamento das terças: ")
                       : QStringLiteral("Espaçamento das longarinas: ")) +
            s.N(espacamento) + " m; carga na barra = pressão * espaçamento (kN/m)");
  for (const PressaoVedacao& z : pressoes) {
    if (z.superficie != superficie) continue;
    QString linha = T(z.zona) + ": ";
    linha += z.faixa ? "Cpe = " + s.N(z.cpe0) + " (largura " + s.N(z.largura) + " m, " + T(z.posicao) + ")"
                     : "Cpe 0° = " + s.N(z.cpe0) + ", Cpe 90° = " + s.N(z.cpe90);
    linha += "; pressão máx. = " + s.N(z.pressaoMax) + " (" + s.N(KNParaKgf(z.pressaoMax)) +
             " kgf/m²); sucção máx. = " + s.N(z.succaoMax) + " (" + s.N(KNParaKgf(z.succaoMax)) + " kgf/m²)";
    if (espacamento > 0)
      linha += (cobertura ? QStringLiteral("; terça: ") : QStringLiteral("; longarina: ")) +
               s.N(CargaLinear(z.pressaoMax, espacamento)) + " / " +
               s.N(CargaLinear(z.succaoMax, espacamento)) + " kN/m";
    s.Linha(linha);
  }
  s.Branco();
}

void EscolhasSeguras(Secao& s) {
  s.Linha(QStringLiteral("Escolhas do lado seguro"), Destaque::Legenda);
  s.Linha(
      QStringLiteral("- Faixa mais estreita que o espaçamento: a terça ou longarina mais próxima da borda "
                     "recebe a pressão da faixa em toda a sua largura de influência."));
  s.Linha(
      QStringLiteral("- Faixa que cruza as barras (faixa de oitão, faixa do Cpe médio): a terça ou longarina "
                     "do vão extremo recebe a pressão da faixa em todo o vão."));
  s.Linha(QStringLiteral(
      "- Espaçamento que não divide uma zona: a barra toma a pressão mais severa das zonas que "
      "a sua largura de influência alcança."));
  s.Linha(
      QStringLiteral("- Onde a Tabela 5 não dá coeficiente a uma faixa (\"—\"), vale o mais negativo da zona "
                     "em que ela está, a 0° ou a 90°."));
  s.Branco();
}

void Oitoes(Secao& s, const Projeto& p) {
  s.Linha(QStringLiteral("Oitões C e D (kN/m²)"), Destaque::Legenda);
  const double e = p.espacamentoPilaresOitao;
  if (e > 0)
    s.Linha("Espaçamento dos pilares de oitão: " + s.N(e) + " m; carga no pilar = pressão * espaçamento");
  for (const OitaoDoCaso& o : Oitoes(p)) {
    QString linha = T(NomeDoCaso(p, o.caso)) + " - Cpi = " + s.N(o.cpi) + ": C1 = " + s.N(o.C1) +
                    ", C2 = " + s.N(o.C2) + ", D1 = " + s.N(o.D1) + ", D2 = " + s.N(o.D2);
    if (e > 0)
      linha += "; pilar: C1 " + s.N(CargaLinear(o.C1, e)) + ", C2 " + s.N(CargaLinear(o.C2, e)) + ", D1 " +
               s.N(CargaLinear(o.D1, e)) + ", D2 " + s.N(CargaLinear(o.D2, e)) + " kN/m";
    s.Linha(linha);
  }
  s.Branco();
}

void ForcaLongitudinalDoGalpao(Secao& s, const Projeto& p) {
  const ForcaLongitudinal f = ForcasLongitudinais(p)[0];
  s.Linha(QStringLiteral("Força longitudinal (contraventamento), vento 0° e 180°"), Destaque::Legenda);
  s.Linha(
      QStringLiteral("Nos oitões: a diferença entre o Cpe do oitão de barlavento e o do de sotavento faz as "
                     "vezes do coeficiente de arrasto; o Cpi atua nos dois e se cancela. q do vento ao longo "
                     "da cumeeira: ") +
      s.N(p.qVento0) + " kN/m²");
  s.Linha("Cf = " + s.N(p.CpeC_0) + " - (" + s.N(p.CpeD_0) + ") = " + s.N(f.Cf));
  s.Linha("A oitão = b * h + b * h1 / 2 = " + s.N(p.b) + " * " + s.N(p.h) + " + " + s.N(p.b) + " * " +
          s.N(p.h1) + " / 2 = " + s.N(f.areaOitao) + " m²");
  s.Linha("F oitões = q * Cf * A oitão = " + s.N(f.oitoes) + " kN");
  const QString razoes = "a/h = " + s.N(p.a / p.h) + ", a/b = " + s.N(p.a / p.b);
  if (f.comAtrito) {
    const bool baixo = p.h <= p.b;
    const QString termo = baixo ? QStringLiteral("(a - 4h)") : QStringLiteral("(a - 4b)");
    s.Linha(razoes + QStringLiteral(": força de atrito (NBR 6123, 6.4), F' = C'f * q * (b + 2h) * ") + termo);
    s.Linha("C'f = " + s.N(p.coeficienteAtrito) + " (" + NomeDoAtrito(p.coeficienteAtrito) + ")");
    s.Linha(termo + " = " + s.N(f.comprimentoAtrito) + " m");
    s.Linha("Atrito na cobertura = C'f * q * b * " + termo + " = " + s.N(f.atritoCobertura) + " kN");
    s.Linha("Atrito nas paredes = C'f * q * 2h * " + termo + " = " + s.N(f.atritoParedes) + " kN");
    s.Linha("Atrito total = " + s.N(f.atrito) + " kN");
  } else {
    s.Linha(razoes + QStringLiteral(": sem força de atrito (a/h <= 4 e a/b <= 4)."));
  }
  s.Linha("Total = " + s.N(f.total) +
          " kN em cada sentido; cobertura e paredes são contraventadas "
          "separadamente.");
  s.Branco();
}

}  // namespace

void ComporVedacoes(const Projeto& p, DestinoRelatorio& destino, const std::function<QString(double)>& N) {
  if (p.qVedacao <= 0) return;
  std::vector<PressaoVedacao> pressoes;
  try {
    pressoes = PressoesVedacao(p);
    (void)Oitoes(p);
    (void)ForcasLongitudinais(p);
  } catch (const ErroSopralis&) {
    // Inputs so large that the pressures overflow: no section rather than
    // a section of infinities.
    return;
  }
  Secao s{destino, N};
  Introducao(s, p);
  Zonas(s, p, pressoes, Superficie::Cobertura);
  Zonas(s, p, pressoes, Superficie::Paredes);
  EscolhasSeguras(s);
  Oitoes(s, p);
  ForcaLongitudinalDoGalpao(s, p);
}

}  // namespace sopralis
