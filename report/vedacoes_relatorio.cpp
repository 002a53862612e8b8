/*
 * Writes the memo's section on cladding and bracing, line by line, to a report destination.
 * ComporVedacoes first runs the calculations that can fail, then calls the parts in reading order:
 * introduction, roof and wall zones, conservative choices, gables, longitudinal force and the
 * figure. They share a Secao, which holds the destination and the number format. Most results come
 * from the engine, and the parts set them out as sums the reader can redo: FatoresConferidos gets
 * the factors, the formula and the result, and gives back the texts to print.
 */
#include "report/vedacoes_relatorio.h"

#include <QImage>
#include <QStringList>
#include <cmath>
#include <vector>

#include "diagrams/desenha_vedacoes.h"
#include "diagrams/figura_impressao.h"
#include "engine/casos.h"
#include "engine/digitos.h"
#include "engine/erros.h"
#include "engine/esforcos.h"
#include "engine/forca_longitudinal.h"
#include "engine/formata_fixo.h"
#include "engine/projeto.h"
#include "engine/unidades.h"
#include "engine/vedacoes.h"
#include "report/conferencia.h"
#include "report/formato_relatorio.h"
#include "report/gera_relatorio.h"
#include "report/impressao.h"

namespace sopralis {

namespace {

// The lines of the section, and the memo's number format.
struct Secao {
  // Held by reference: the destination belongs to the caller and must outlive this object.
  DestinoRelatorio& destino;
  char separador;

  // A number of its kind, with the memo's decimals and separator.
  QString G(double valor, Grandeza g) const { return QString::fromStdString(Formata(valor, g, separador)); }
  // These short forms fix the kind of quantity, and with it the decimals. Choose them by what the
  // number is: a load in kN/m through Q would be printed as a pressure.
  QString M(double valor) const { return G(valor, Grandeza::Medida); }       // m, m², and forces in kN
  QString C(double valor) const { return G(valor, Grandeza::Coeficiente); }  // Cpe, Cpi, ratios
  QString Q(double valor) const { return G(valor, Grandeza::Pressao); }      // kN/m²
  QString F(double valor) const { return G(valor, Grandeza::Carga); }        // kN/m

  void Linha(const QString& texto) { destino.Linha(texto); }
  // A heading or a caption, kept on the page of what follows it.
  void Linha(const QString& texto, Destaque destaque) {
    // The line has to be written before it is marked, because DestacaUltimo works on the last one
    // in the document.
    destino.Linha(texto);
    DestacaUltimo(destino.Documento(), destaque);
  }
  void Branco() { destino.Linha(QString()); }
};

// The picture is wider than the text of an A4 page within the memo's
// margins: its resolution sets it to that width, every pixel kept.
QImage FiguraNaLargura(QImage figura) {
  // Page width less the side margins, from millimetres to metres, as QImage keeps its resolution
  // in dots per metre.
  const double larguraM = (210.0 - MargensIniciaisMm.left() - MargensIniciaisMm.right()) / 1000;
  // Rounded up so that the printed width never passes the text's width. If the margins were 30 and
  // 15 mm, the text would be 0.165 m wide and a picture of 2000 pixels would need 12121.2 dots per
  // metre, set as 12122.
  const int pontosPorMetro = static_cast<int>(std::ceil(figura.width() / larguraM));
  // The resolution is only ever raised: a picture that already fits keeps its size instead of
  // being stretched to the margins.
  if (pontosPorMetro > figura.dotsPerMeterX()) {
    figura.setDotsPerMeterX(pontosPorMetro);
    figura.setDotsPerMeterY(pontosPorMetro);
  }
  return figura;
}

QString T(const std::string& texto) { return QString::fromStdString(texto); }

QString NomeDoAtrito(double cf) {
  // Each limit belongs to the lower range: 0.01 is still smooth, 0.015 and 0.02 are corrugations,
  // and anything above 0.02 is ribs.
  if (cf <= 0.01) return QStringLiteral("superfícies lisas");
  if (cf <= 0.02) return QStringLiteral("ondulações transversais ao vento");
  return QStringLiteral("nervuras transversais ao vento");
}

void Introducao(Secao& s, const Projeto& p) {
  s.Linha(QStringLiteral("Vedações e contraventamento"), Destaque::Secao);
  const double ab = p.a / p.b;
  // Strictly greater: at a/b = 4 the table's last row still applies as it is, so the note is left
  // out.
  if (ab > 4)
    s.Linha(
        "a/b = " + s.C(ab) +
        QStringLiteral(" > 4: a Tabela 4 não vai além de a/b = 4 e a sua linha 2 <= a/b <= 4 é constante; "
                       "adotam-se os coeficientes dessa linha, e a força de atrito (NBR 6123, 6.4) entra na "
                       "força longitudinal."));
  s.Linha(
      QStringLiteral("Telhas, fixações, terças, longarinas e pilares de oitão: S2 da classe A (NBR 6123, "
                     "5.3.2), na categoria e na altura z dos pórticos."));
  // The cladding has its own S2, so its Vk is worked out here instead of taken from p.Vk, the
  // value in the results table.
  const double Vk = p.V0 * p.S1 * p.S2Vedacao * p.S3;
  s.Linha("S2 = " + s.G(p.S2Vedacao, Grandeza::FatorS) + " (z = " + s.M(p.zS2Adotado) + " m)");
  // The order of the list is the order of y in the formula and of the texts in x, so it must also
  // be the order of the symbols printed below.
  const QStringList x = FatoresConferidos(
      {{p.V0, Grandeza::Velocidade},
       {p.S1, Grandeza::FatorS},
       {p.S2Vedacao, Grandeza::FatorS},
       {p.S3, Grandeza::FatorS}},
      [](const std::vector<double>& y) { return y[0] * y[1] * y[2] * y[3]; }, Vk, Grandeza::Velocidade,
      s.separador);
  s.Linha("Vk = Vo · S1 · S2 · S3 = " + x.join(" · ") + " = " + s.G(Vk, Grandeza::Velocidade) + " m/s");
  const QString coeficiente = T(FormataFixo(CoeficientePressaoDinamica, 18, 3, s.separador));
  // Vk is the only factor given, though the formula uses it twice: its text v[0] is printed once,
  // followed by the square. Dividing by 1000 takes N/m² to kN/m².
  const QStringList v = FatoresConferidos(
      {{Vk, Grandeza::Velocidade}},
      [](const std::vector<double>& y) { return CoeficientePressaoDinamica * y[0] * y[0] / 1000; },
      p.qVedacao, Grandeza::Pressao, s.separador);
  s.Linha("q = " + coeficiente + " · Vk² (N/m²) = " + coeficiente + " · " + v[0] +
          "² / 1000 = " + s.Q(p.qVedacao) + " kN/m²");
  s.Branco();
  // With cases by direction the Cpi changes with the wind, so the rule is explained in words;
  // otherwise the same two values hold for all winds and can be printed here.
  if (CasosPorDirecao(p))
    s.Linha(
        QStringLiteral("Pressão líquida = (Cpe - Cpi) · q; cada zona com o Cpi do seu vento e o do vento "
                       "oposto (regra 9: as mesmas zonas, espelhadas); as faixas de cobertura, cujo Cpe vale "
                       "para qualquer vento, com os quatro Cpi."));
  else
    s.Linha("Pressão líquida = (Cpe - Cpi) · q, com Cpi1 = " + s.C(p.Cpi1) + " e Cpi2 = " + s.C(p.Cpi2) +
            " em todos os ventos.");
  s.Linha(
      QStringLiteral("Cada extremo escrito como (Cpe - Cpi) · q; entre parênteses em kgf/m² (1 kN/m² = ") +
      s.M(KNParaKgf(1)) + " kgf/m²).");
  s.Linha(
      QStringLiteral("Valores com sinal (+ pressão, - sucção): uma pressão máxima negativa indica zona "
                     "sempre em sucção. A 180° e 270° valem as mesmas zonas, espelhadas: cada parede longa "
                     "toma o pior das zonas A e B, e cada oitão o pior de C e D."));
  s.Branco();
}

// Called once for the roof and once for the walls with the same list, printing only the zones of
// its own surface.
void Zonas(Secao& s, const Projeto& p, const std::vector<PressaoVedacao>& pressoes, Superficie superficie) {
  const bool cobertura = superficie == Superficie::Cobertura;
  // Spacing of the purlins or the girts, by surface. When it is not positive, both the spacing
  // line and the bar loads are left out and the pressures stand alone.
  const double espacamento = EspacamentoDe(p, superficie);
  s.Linha(cobertura ? QStringLiteral("Cobertura (kN/m²)") : QStringLiteral("Paredes (kN/m²)"),
          Destaque::Legenda);
  if (espacamento > 0)
    s.Linha((cobertura ? QStringLiteral("Espaçamento das terças: ")
                       : QStringLiteral("Espaçamento das longarinas: ")) +
            s.M(espacamento) + " m; carga na barra = pressão · espaçamento (kN/m)");
  for (const PressaoVedacao& z : pressoes) {
    // The list mixes both surfaces, and skipping here keeps the engine's order within each.
    if (z.superficie != superficie) continue;
    QString linha = T(z.zona) + ": ";
    // A strip has one Cpe, kept in cpe0, and is described by its width and position; a zone has
    // one Cpe for each wind direction.
    linha += z.faixa ? "Cpe = " + s.C(z.cpe0) + " (largura " + s.M(z.largura) + " m, " + T(z.posicao) + ")"
                     : "Cpe 0° = " + s.C(z.cpe0) + ", Cpe 90° = " + s.C(z.cpe90);
    // Each extreme as its net coefficient times q, for the reader to find
    // the Cpe and Cpi it comes from.
    const auto extremo = [&](double liquido, double pressao) {
      const QStringList x = FatoresConferidos(
          {{liquido, Grandeza::Coeficiente}, {p.qVedacao, Grandeza::Pressao}},
          [](const std::vector<double>& y) { return y[0] * y[1]; }, pressao, Grandeza::Pressao, s.separador);
      return x.join(" · ") + " = " + s.Q(pressao) + " (" + s.M(KNParaKgf(pressao)) + " kgf/m²)";
    };
    linha += "; pressão máx. = " + extremo(z.liquidoMax, z.pressaoMax) +
             "; sucção máx. = " + extremo(z.liquidoMin, z.succaoMax);
    if (espacamento > 0)
      linha += (cobertura ? QStringLiteral("; terça: ") : QStringLiteral("; longarina: ")) +
               s.F(CargaLinear(z.pressaoMax, espacamento)) + " / " +
               s.F(CargaLinear(z.succaoMax, espacamento)) + " kN/m";
    s.Linha(linha);
  }
  s.Branco();
}

// Fixed text with no numbers of the project: it states the rules behind the loads, so it must be
// changed together with them.
void EscolhasSeguras(Secao& s) {
  s.Linha(QStringLiteral("Escolhas do lado seguro"), Destaque::Legenda);
  s.Linha(QStringLiteral(
      "- Faixa mais estreita que o espaçamento: a terça, longarina ou pilar de oitão mais próximo "
      "da borda recebe a pressão da faixa em toda a sua largura de influência."));
  s.Linha(
      QStringLiteral("- Faixa que cruza as barras (faixa de oitão, faixa do Cpe médio): a terça ou longarina "
                     "do vão extremo recebe a pressão da faixa em todo o vão."));
  s.Linha(QStringLiteral(
      "- Espaçamento que não divide uma zona: a terça, longarina ou pilar de oitão toma a pressão mais "
      "severa das zonas que a sua largura de influência alcança."));
  s.Linha(
      QStringLiteral("- Onde a Tabela 5 não dá coeficiente a uma faixa (\"—\"), vale o mais negativo da zona "
                     "em que ela está, a 0° ou a 90°."));
  s.Branco();
}

void Oitoes(Secao& s, const Projeto& p) {
  s.Linha(QStringLiteral("Oitões C e D (kN/m²)"), Destaque::Legenda);
  // When not positive, the gable columns' spacing is taken as not given: the pressures are still
  // listed, without any column loads.
  const double e = p.espacamentoPilaresOitao;
  if (e > 0)
    s.Linha("Espaçamento dos pilares de oitão: " + s.M(e) + " m; carga no pilar = pressão · espaçamento");
  // With one argument this is the engine's calculation, one entry for each case; the function
  // being defined here takes two and only prints it.
  for (const OitaoDoCaso& o : Oitoes(p)) {
    QString linha = T(NomeDoCaso(p, o.caso)) + " - Cpi = " + s.C(o.cpi) + ": C1 = " + s.Q(o.C1) +
                    ", C2 = " + s.Q(o.C2) + ", D1 = " + s.Q(o.D1) + ", D2 = " + s.Q(o.D2);
    if (e > 0)
      linha += "; pilar: C1 " + s.F(CargaLinear(o.C1, e)) + ", C2 " + s.F(CargaLinear(o.C2, e)) + ", D1 " +
               s.F(CargaLinear(o.D1, e)) + ", D2 " + s.F(CargaLinear(o.D2, e)) + " kN/m";
    s.Linha(linha);
  }
  // The Cpe médio strip of 90° runs up the gable beside its windward
  // edge, along the columns: the column nearest that edge takes it.
  if (e > 0)
    for (const PressaoVedacao& z : PressoesVedacao(p))
      if (z.zona == "Cpe médio 90°")
        s.Linha("Pilar de oitão mais próximo da aresta de barlavento (faixa do Cpe médio 90°, largura " +
                s.M(z.largura) + " m): " + s.F(CargaLinear(z.pressaoMax, e)) + " / " +
                s.F(CargaLinear(z.succaoMax, e)) + " kN/m");
  s.Branco();
}

void ForcaLongitudinalDoGalpao(Secao& s, const Projeto& p) {
  // The first entry supplies all the numbers below, under a heading that covers 0° and 180°.
  const ForcaLongitudinal f = ForcasLongitudinais(p)[0];
  s.Linha(QStringLiteral("Força longitudinal (contraventamento), vento 0° e 180°"), Destaque::Legenda);
  s.Linha(
      QStringLiteral("Nos oitões: a diferença entre o Cpe do oitão de barlavento e o do de sotavento faz as "
                     "vezes do coeficiente de arrasto; o Cpi atua nos dois e se cancela. q do vento ao longo "
                     "da cumeeira: ") +
      s.Q(p.qVento0) + " kN/m²");
  // The leeward Cpe is in parentheses because it may be negative: 0.7 - (-0.3) = 1.0, the two
  // gables adding up.
  s.Linha("Cf = Cpe C - Cpe D (vento 0°) = " + s.C(p.CpeC_0) + " - (" + s.C(p.CpeD_0) + ") = " + s.C(f.Cf));
  // The width b is listed twice because the printed sum shows it twice, as x[0] and x[2]. With b =
  // 20, h = 5 and h1 = 2 the area is 100 + 20 = 120 m².
  const QStringList x = FatoresConferidos(
      {{p.b, Grandeza::Medida}, {p.h, Grandeza::Medida}, {p.b, Grandeza::Medida}, {p.h1, Grandeza::Medida}},
      [](const std::vector<double>& y) { return y[0] * y[1] + y[2] * y[3] / 2; }, f.areaOitao,
      Grandeza::Medida, s.separador);
  s.Linha("A oitão = b · h + b · h1 / 2 = " + x[0] + " · " + x[1] + " + " + x[2] + " · " + x[3] +
          " / 2 = " + s.M(f.areaOitao) + " m²");
  // Takes any number of factors, so it serves both the three of the gable force and the four of
  // the roof friction.
  const auto produto = [](const std::vector<double>& y) {
    double r = 1;
    for (double v : y) r *= v;
    return r;
  };
  // Uses qVento0, the pressure of the wind along the ridge, and not the cladding's qVedacao
  // printed in the introduction.
  const QStringList o = FatoresConferidos(
      {{p.qVento0, Grandeza::Pressao}, {f.Cf, Grandeza::Coeficiente}, {f.areaOitao, Grandeza::Medida}},
      produto, f.oitoes, Grandeza::Medida, s.separador);
  s.Linha("F oitões = q · Cf · A oitão = " + o.join(" · ") + " = " + s.M(f.oitoes) + " kN");
  const QString razoes = "a/h = " + s.C(p.a / p.h) + ", a/b = " + s.C(p.a / p.b);
  // The engine decides whether friction counts; this code only shows the ratios and the matching
  // explanation.
  if (f.comAtrito) {
    // The friction acts beyond the first 4h of the length, or 4b when the
    // shed is taller than it is wide.
    const bool baixo = p.h <= p.b;
    const QString termo = baixo ? QStringLiteral("(a - 4h)") : QStringLiteral("(a - 4b)");
    // Must follow the same choice as the text in termo, or the formula would name one dimension
    // and the numbers show the other. At h = b the two lengths are equal.
    const double menor = baixo ? p.h : p.b;
    s.Linha(razoes + QStringLiteral(": força de atrito (NBR 6123, 6.4), F' = C'f · q · (b + 2h) · ") + termo);
    s.Linha("C'f = " + s.G(p.coeficienteAtrito, Grandeza::Coeficiente) + " (" +
            NomeDoAtrito(p.coeficienteAtrito) + ")");
    const QStringList c = FatoresConferidos(
        {{p.a, Grandeza::Medida}, {menor, Grandeza::Medida}},
        [](const std::vector<double>& y) { return y[0] - 4 * y[1]; }, f.comprimentoAtrito, Grandeza::Medida,
        s.separador);
    // Drops the parentheses for the left side of the equation: "(a - 4h)" has 8 characters, and
    // the 6 from index 1 are "a - 4h".
    s.Linha(termo.mid(1, termo.size() - 2) + " = " + c[0] + " - 4 · " + c[1] + " = " +
            s.M(f.comprimentoAtrito) + " m");
    // These three factors are common to the roof and the walls; the two products differ in b
    // against 2h.
    const Fator cf{p.coeficienteAtrito, Grandeza::Coeficiente, true};
    const Fator q{p.qVento0, Grandeza::Pressao};
    const Fator comprimento{f.comprimentoAtrito, Grandeza::Medida};
    const QStringList cob = FatoresConferidos({cf, q, {p.b, Grandeza::Medida}, comprimento}, produto,
                                              f.atritoCobertura, Grandeza::Medida, s.separador);
    s.Linha("Atrito na cobertura = C'f · q · b · " + termo + " = " + cob.join(" · ") + " = " +
            s.M(f.atritoCobertura) + " kN");
    // The 2 stands for the two long walls and is part of the formula, not a factor of the list, so
    // the line below writes it by hand between par[1] and par[2]. For example, 0.02 · 0.5 · 2 · 5
    // · 40 = 4 kN.
    const QStringList par = FatoresConferidos(
        {cf, q, {p.h, Grandeza::Medida}, comprimento},
        [](const std::vector<double>& y) { return y[0] * y[1] * 2 * y[2] * y[3]; }, f.atritoParedes,
        Grandeza::Medida, s.separador);
    s.Linha("Atrito nas paredes = C'f · q · 2h · " + termo + " = " + par[0] + " · " + par[1] + " · 2 · " +
            par[2] + " · " + par[3] + " = " + s.M(f.atritoParedes) + " kN");
    const QStringList soma = FatoresConferidos(
        {{f.atritoCobertura, Grandeza::Medida}, {f.atritoParedes, Grandeza::Medida}},
        [](const std::vector<double>& y) { return y[0] + y[1]; }, f.atrito, Grandeza::Medida, s.separador);
    s.Linha("Atrito total = " + soma.join(" + ") + " = " + s.M(f.atrito) + " kN");
    // The total adds the gable force to the friction sum of the line before, so each printed
    // result is an input of the next sum.
    const QStringList total = FatoresConferidos(
        {{f.oitoes, Grandeza::Medida}, {f.atrito, Grandeza::Medida}},
        [](const std::vector<double>& y) { return y[0] + y[1]; }, f.total, Grandeza::Medida, s.separador);
    s.Linha("Total = F oitões + atrito = " + total.join(" + ") + " = " + s.M(f.total) +
            " kN em cada sentido; cobertura e paredes são contraventadas separadamente.");
  } else {
    // Without friction the total is the gable force alone, and the reader gets the reason with the
    // ratios.
    s.Linha(razoes + QStringLiteral(": sem força de atrito (a/h <= 4 e a/b <= 4)."));
    s.Linha("Total = F oitões = " + s.M(f.total) +
            " kN em cada sentido; cobertura e paredes são contraventadas separadamente.");
  }
  s.Branco();
}

}  // namespace

// Either writes the whole section or nothing: both early returns come before the first line is
// sent to the destination.
void ComporVedacoes(const Projeto& p, DestinoRelatorio& destino, char separador) {
  // No positive cladding pressure means there is nothing to show, not even a heading.
  if (p.qVedacao <= 0) return;
  std::vector<PressaoVedacao> pressoes;
  try {
    // All the calculations run once before any writing, so that an error cannot leave half a
    // section behind. The gables and the longitudinal forces are discarded here and computed again
    // by the parts that print them.
    pressoes = PressoesVedacao(p);
    (void)Oitoes(p);
    (void)ForcasLongitudinais(p);
  } catch (const ErroSopralis&) {
    // Inputs so large that the pressures overflow: no section rather than
    // a section of infinities.
    return;
  }
  Secao s{destino, separador};
  Introducao(s, p);
  Zonas(s, p, pressoes, Superficie::Cobertura);
  Zonas(s, p, pressoes, Superficie::Paredes);
  EscolhasSeguras(s);
  Oitoes(s, p);
  ForcaLongitudinalDoGalpao(s, p);
  // The plan and the elevations with the values, drawn at print quality.
  s.Linha(QStringLiteral("Zonas e faixas: cobertura em planta, parede A e oitão C (kN/m²)"),
          Destaque::Legenda);
  // Printed from its drawing; the bitmap is for the editor and the RTF.
  const int fator = destino.SoImpresso() ? 1 : FatorImpressao;
  // The destination gets the figure twice, as a bitmap fitted to the text's width and as a
  // drawing, both from the same project and separator so that they show the same values.
  destino.Figura(FiguraNaLargura(DesenhaVedacoes(p, separador, fator)), DesenhoVedacoes(p, separador));
  s.Branco();
}

}  // namespace sopralis
