/*
 * Composes the wind load memo of a computed Projeto as one fixed sequence of sections. The
 * sections write through a DestinoRelatorio, which here is either the report window, fed by the
 * clipboard, or a QTextDocument of its own. They share a Composicao that formats the numbers with
 * one decimal separator; results are read from the project, and the worked lines show how its
 * factors lead to them. The destination has to be cleared first, since everything after that is
 * appended: headings format the paragraph just written, and the result tables and the signature
 * are added at the document's end.
 */
#include "report/gera_relatorio.h"

#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "diagrams/artwork/artwork.h"
#include "diagrams/copia_figura.h"
#include "diagrams/figura_impressao.h"
#include "diagrams/figuras.h"
#include "engine/casos.h"
#include "engine/cpe_paredes.h"
#include "engine/cpi.h"
#include "engine/cpi_direcoes.h"
#include "engine/digitos.h"
#include "engine/erros.h"
#include "engine/esforcos.h"
#include "engine/fator_s1.h"
#include "engine/fontes.h"
#include "engine/formata_fixo.h"
#include "engine/geometria.h"
#include "engine/identificacao.h"
#include "engine/projeto.h"
#include "engine/versao.h"
#include "engine/zonas_abertura.h"
#include "report/conferencia.h"
#include "report/dialogos.h"
#include "report/documento_relatorio.h"
#include "report/formato_relatorio.h"
#include "report/identificacao_relatorio.h"
#include "report/porticos_relatorio.h"
#include "report/relatorios.h"
#include "report/tabela_resultados.h"
#include "report/vedacoes_relatorio.h"

namespace sopralis {

namespace {

// Keeps only a reference to the destination, so it must not outlive it. Nothing is buffered here:
// lines and figures reach the destination in the order of the calls, and that order is the order
// of the memo.
class Composicao {
 public:
  Composicao(DestinoRelatorio& destino, char separador) : destino_(destino), separador_(separador) {}

  // A length, an area or an angle: two decimals.
  QString N(double valor) const { return G(valor, Grandeza::Medida); }
  // A number of its kind, with the decimals of the memo's digit policy.
  QString G(double valor, Grandeza g) const { return QString::fromStdString(Formata(valor, g, separador_)); }
  // A coefficient: three decimals.
  QString C(double valor) const { return G(valor, Grandeza::Coeficiente); }
  static QString T(const std::string& texto) { return QString::fromStdString(texto); }
  // One of the engine's constants, as the formulas of the report show it.
  QString K(double valor, int decimais) const {
    // Unlike G, the caller fixes the number of decimals, so a constant reads as it stands in its
    // formula: K(2.5, 1) gives "2,5" with a comma as separator.
    return QString::fromStdString(FormataFixo(valor, 18, decimais, separador_));
  }
  // The factors of a line worked by hand (report/conferencia.h).
  QStringList F(const std::vector<Fator>& fatores, const Conta& conta, double resultado, Grandeza g) const {
    // The calculation receives the factors in the order of `fatores`, and callers read the
    // returned strings by the same index. Adding or moving a factor therefore means changing both
    // the x[i] of the lambda and the v[i] of the written line.
    return FatoresConferidos(fatores, conta, resultado, g, separador_);
  }

  void Linha(const QString& texto) { destino_.Linha(texto); }
  // A line that opens a section, or one that introduces a picture or lines:
  // kept on the page of what follows it.
  void Linha(const QString& texto, Destaque destaque) {
    destino_.Linha(texto);
    // DestacaUltimo finds its paragraph by position, as the last of the document, so the line has
    // to be written first and nothing may be appended between the two calls.
    DestacaUltimo(destino_.Documento(), destaque);
  }
  void Branco() { destino_.Linha(QString()); }
  char separador() const { return separador_; }
  // Every picture at print quality, sharp in the RTF and the editor, and
  // printed from its drawing where it has one.
  void Figura(const Folha& figura) {
    // The drawing is fetched once and used twice: FiguraNoDocumento looks at it to choose which
    // image goes in, and the destination registers it with the inserted picture.
    const DesenhoVetorial desenho = figura.Vetorial();
    destino_.Figura(FiguraNoDocumento(figura, desenho, destino_), desenho);
  }

 private:
  DestinoRelatorio& destino_;
  char separador_;
};

// The report window: each picture goes through the clipboard, as the user
// would paste it, and the clipboard keeps the last one.
class DestinoJanela final : public DestinoRelatorio {
 public:
  explicit DestinoJanela(TReporte& reporte) : reporte_(reporte) {}
  void Limpa() override { reporte_.LimpaDocumento(); }
  void Linha(const QString& texto) override { reporte_.AdicionaLinha(texto); }
  void Figura(const QImage& figura, const DesenhoVetorial& desenho) override {
    // ColaFigura is given no picture: it pastes what is on the clipboard, so the copy has to come
    // first. Whatever the user had there is replaced.
    CopiaFigura(figura);
    reporte_.ColaFigura();
    // The picture just pasted sits before the caret.
    QTextDocument& documento = Documento();
    // An inline picture takes one character position in a QTextDocument, so the character before
    // the caret is the picture, and its name there is what ties the drawing to it. Moving the
    // caret between the paste and this call would look up the wrong place.
    RegistraDesenhoVetorial(documento, NomeDaImagemEm(documento, reporte_.RichEdit1()->textCursor().position() - 1),
                            desenho);
  }
  QTextDocument& Documento() override { return *reporte_.RichEdit1()->document(); }

 private:
  TReporte& reporte_;
};

// A document of its own, with no window and no clipboard.
class DestinoDocumento final : public DestinoRelatorio {
 public:
  DestinoDocumento(QTextDocument& documento, bool soImpresso) : documento_(documento), soImpresso_(soImpresso) {}
  void Limpa() override { paragrafos_.Inicia(documento_); }
  void Linha(const QString& texto) override { paragrafos_.Linha(documento_, texto); }
  void Figura(const QImage& figura, const DesenhoVetorial& desenho) override {
    QTextCursor cursor = paragrafos_.LugarDaFigura(documento_);
    // The insertion runs as an argument of the registration: InsereImagem puts the picture at the
    // cursor and returns what the drawing is then registered under. Nothing here touches the
    // clipboard or a caret.
    RegistraDesenhoVetorial(documento_, InsereImagem(cursor, figura), desenho);
  }
  QTextDocument& Documento() override { return documento_; }
  bool SoImpresso() const override { return soImpresso_; }

 private:
  QTextDocument& documento_;
  const bool soImpresso_;
  ParagrafosRelatorio paragrafos_;
};

void Cabecalho(Composicao& c, const Projeto& p) {
  c.Linha(QStringLiteral("Relatório"), Destaque::Titulo);
  c.Linha(QStringLiteral("Memória de cálculo das cargas de vento segundo a ") +
          QString::fromLatin1(EdicaoNorma));
  c.Linha(QStringLiteral("Sopralis ") + QString::fromLatin1(VersaoSopralis()));
  c.Linha(QStringLiteral("Observação: Os resultados aqui expostos devem ser avaliados"));
  c.Linha(QStringLiteral("            por um profissional com experiência"));
  c.Linha(QStringLiteral("Sopralis - software livre para cálculo de cargas de vento"));
  c.Linha(QStringLiteral("Distribuído livremente, sem garantia de qualquer tipo"));
  for (const QString& linha : LinhasIdentificacao(p.identificacao)) c.Linha(linha);
  c.Branco();
}

// A term of a zone width with `dimensao` in the place of its dimension: its
// letter or its value.
QString Formula(const TermoZona& t, const QString& dimensao) {
  QString texto = QString::fromLatin1(t.antes) + dimensao + QString::fromLatin1(t.depois);
  // Formula serves both halves of a worked line, once with the letter and once with the value, so
  // the asterisk is replaced after the parts are joined: a term with "2*" before its dimension
  // reads "2·h" and then "2·6,00".
  return texto.replace(QLatin1Char('*'), QChar(0x00B7));
}

// A term of a zone width on one line: its formula, the formula with the
// value of the dimension, and what it gives.
void Termo(Composicao& c, const Projeto& p, const QString& inicio, const TermoZona& t, double valor) {
  // Every term is its dimension times a constant (2 h, b/2, b/3, a/4).
  const double dimensao = p.*t.dimensao;
  // The constant is recovered from the value rather than read from the term: for b = 20 and a
  // value of 10 it is 0.5, and the calculation below gives back 0.5 · 20 = 10. A zero dimension
  // gives a factor of 0 instead of a division by zero.
  const double fator = dimensao != 0 ? valor / dimensao : 0;
  const QStringList v = c.F(
      {{dimensao, Grandeza::Medida}}, [fator](const std::vector<double>& x) { return fator * x[0]; }, valor,
      Grandeza::Medida);
  c.Linha(inicio + Formula(t, QString::fromLatin1(t.letra)) + " = " + Formula(t, v[0]) + " = " + c.N(valor) +
          " m");
}

void Geometria(Composicao& c, const Projeto& p) {
  c.Linha(QStringLiteral("Dados Geométricos"), Destaque::Secao);
  c.Linha("b = " + c.N(p.b) + " m ");
  c.Branco();
  c.Linha("a = " + c.N(p.a) + " m ");
  c.Branco();
  // The formula comes from TermosB1 and the value is computed here, so the index and the
  // expression must speak of the same term. With h = 6 and b = 20 the two lines give 12,00 and
  // 10,00, the smaller being 10,00; the b1 written after them is the project's own and is not
  // chosen again here.
  Termo(c, p, QStringLiteral("b1 = "), TermosB1[0], 2 * p.h);
  c.Linha(QStringLiteral("ou"));
  Termo(c, p, QStringLiteral("b1 = "), TermosB1[1], p.b * 0.5);
  c.Linha(QStringLiteral("Adota-se o menor valor, portanto"));
  c.Linha("b1 = " + c.N(p.b1) + " m ");
  c.Branco();
  // The same pattern for a1, with a limit after the choice. With b = 15, a = 40 and h = 4 the
  // terms are 5,00 and 10,00, the larger is 10,00, and the limit 2 h = 8,00 brings it down to
  // 8,00. The a1 printed at the end is again the one stored in the project.
  Termo(c, p, QStringLiteral("a1 = "), TermosA1[0], p.b / 3);
  c.Linha(QStringLiteral("ou"));
  Termo(c, p, QStringLiteral("a1 = "), TermosA1[1], p.a * 0.25);
  c.Linha(QStringLiteral("Adota-se o maior valor, porém a1 <= ") + Formula(LimiteA1, LimiteA1.letra) + " ");
  Termo(c, p, QString(), LimiteA1, 2 * p.h);
  c.Linha(QStringLiteral("Portanto"));
  c.Linha("a1 = " + c.N(p.a1) + " m ");
  c.Branco();
  // What is left of half the length once a1 is taken away: a = 40 and a1 = 8 give 20 − 8 = 12,00
  // m.
  const QStringList v = c.F(
      {{p.a, Grandeza::Medida}, {p.a1, Grandeza::Medida}},
      [](const std::vector<double>& x) { return x[0] / 2 - x[1]; }, p.a2, Grandeza::Medida);
  c.Linha("a2 = (a/2) − a1 = (" + v[0] + "/2) − " + v[1] + " = " + c.N(p.a2) + " m");
  c.Branco();
  c.Linha("h = " + c.N(p.h) + " m ");
  c.Linha("h1 = " + c.N(p.h1) + " m ");
  c.Linha("ß = " + c.N(p.beta) + " ° ");
  c.Linha("p = " + c.N(p.p) + " m (distância entre pórticos)");
  c.Branco();
}

// The openings of one face, zone by zone, and their sum.
void AberturasDaFace(Composicao& c, const AreasZonas& areas, char face) {
  std::vector<Fator> fatores;
  QStringList zonas;
  double total = 0;
  // `areas` is read with the index of ZonasAbertura, so both must keep the same order. Names,
  // factors and total are gathered in one pass, which keeps each number under its zone: areas of
  // 1.5 and 2 on one face are written as "1,50 + 2,00 = 3,50 m²".
  for (std::size_t i = 0; i < ZonasAbertura.size(); ++i) {
    if (ZonasAbertura[i].parede != face) continue;
    zonas << QString::fromLatin1(ZonasAbertura[i].zona);
    fatores.push_back({areas[i], Grandeza::Medida});
    total += areas[i];
  }
  const QStringList v = c.F(
      fatores,
      [](const std::vector<double>& x) {
        double soma = 0;
        for (double a : x) soma += a;
        return soma;
      },
      total, Grandeza::Medida);
  c.Linha("Face " + QString(QLatin1Char(face)) + ": " + zonas.join(" + ") + " = " + v.join(" + ") + " = " +
          c.N(total) + " m²");
}

void Aberturas(Composicao& c, const Projeto& p, const FigurasRelatorio& f) {
  c.Linha(QStringLiteral("Área das aberturas"), Destaque::Secao);
  c.Linha(QStringLiteral("Fixas"), Destaque::Legenda);
  // The table holds a label and two pointers to members per zone, so this loop and the one for the
  // movable openings list the same zones in the same order, and a zone added to the table appears
  // in both.
  for (const ZonaAbertura& z : ZonasAbertura)
    c.Linha(QString::fromLatin1(z.rotulo) + " = " + c.N(p.*z.fixa) + " m² ");
  c.Branco();
  c.Linha(QStringLiteral("Móveis"), Destaque::Legenda);
  for (const ZonaAbertura& z : ZonasAbertura)
    c.Linha(QString::fromLatin1(z.rotulo) + " = " + c.N(p.*z.movel) + " m² ");
  c.Branco();
  c.Figura(f.Im_Galpao01);
}

// std::tan works in radians, hence the factor π/180.
double TanGraus(double graus) { return std::tan(graus * (3.14159265358979323846 / 180)); }

// "S1 = 1 + (2,5 − z/d) · tg(Ø − 3°) = 1 + (2,5 − 10,00/50,00) · tg(10,00° − 3°) = 1,2824"; a
// formula below 1 gives S1 = 1, and the line says so. `nome` names the
// value ("S1", "S1(6°)"); `angulo` < 0 stands for Ø in the tangent, else
// the tangent is taken at that fixed angle, or the fixed 0.31 past 45°.
void LinhaTangente(Composicao& c, const Projeto& p, const QString& nome, double angulo, bool tangenteFixa,
                   double resultado) {
  const QString dois = c.K(2.5, 1);
  const QString semEfeito = QString::number(TaludeSemEfeito);
  // A negative `angulo` is a marker, not an angle: it selects the project's own slope. The range
  // limits passed by TaludesEMorros are taken as they are.
  const double theta = angulo < 0 ? p.theta : angulo;
  // x holds z, d and Ø in that order, and d divides, so it must not be zero. With z = 10 and d =
  // 50 the parenthesis is 2.5 − 0.2 = 2.3, and a fixed tangent of 0.31 then gives 1 + 2.3 · 0.31 =
  // 1.713.
  const auto formula = [&](const std::vector<double>& x) {
    const double folga = 2.5 - x[0] / x[1];
    return 1 +
           folga * (tangenteFixa ? TangenteFixaS1 : TanGraus((angulo < 0 ? x[2] : theta) - TaludeSemEfeito));
  };
  std::vector<Fator> fatores = {
      {p.z, Grandeza::Medida}, {p.d, Grandeza::Medida}, {p.theta, Grandeza::Medida}};
  // The value before the minimum of 1 is kept apart from `resultado`, because the written factors
  // lead to this one. With z/d = 3 and Ø = 10° the formula gives 1 − 0.5 · tg 7° = 0.9386; the
  // line shows that number, adds "< 1" and ends with the value stored in the project.
  const double semMinimo = formula({p.z, p.d, p.theta});
  const QStringList v = c.F(fatores, formula, semMinimo, Grandeza::FatorS);
  QString tangente, tangenteComValores;
  if (tangenteFixa) {
    // A fixed tangent or a fixed angle has no factor to substitute, so the symbolic and the
    // numeric halves carry the same text. Only the branch for Ø uses v[2], although Ø is passed as
    // a factor in each case.
    tangente = tangenteComValores = c.K(TangenteFixaS1, 2);
  } else if (angulo < 0) {
    tangente = "tg(Ø − " + semEfeito + "°)";
    tangenteComValores = "tg(" + v[2] + "° − " + semEfeito + "°)";
  } else {
    tangente = tangenteComValores = "tg(" + QString::number(angulo - TaludeSemEfeito) + "°)";
  }
  QString linha = nome + " = 1 + (" + dois + " − z/d) · " + tangente + " = 1 + (" + dois + " − " + v[0] +
                  "/" + v[1] + ") · " + tangenteComValores + " = " + c.G(semMinimo, Grandeza::FatorS);
  if (semMinimo < 1) linha += " < 1: " + nome + " = " + c.G(resultado, Grandeza::FatorS);
  c.Linha(linha);
}

// Embankments and hills: the range of the slope angle decides the lines.
void TaludesEMorros(Composicao& c, const Projeto& p) {
  c.Linha(QStringLiteral("Taludes e morros"));
  c.Linha("Ø = " + c.N(p.theta) + "°");
  c.Linha("z = " + c.N(p.z) + " m");
  c.Linha("d = " + c.N(p.d) + " m");
  c.Branco();
  // The slope limits and the fixed tangent are the engine's own.
  const QString semEfeito = QString::number(TaludeSemEfeito);
  const QString inicio = QString::number(TaludeInicioTangente);
  const QString fim = QString::number(TaludeFimTangente);
  const QString fixa = QString::number(TaludeTangenteFixa);
  // The order of the tests decides who owns the limits: an angle equal to the start or the end of
  // the tangent range falls in the tangent branch, and one equal to the last limit falls in the
  // final branch. The two interpolations thus cover open intervals, with the known values at their
  // ends coming from the neighbouring ranges.
  if (p.theta <= TaludeSemEfeito) {
    c.Linha("Ø ≤ " + semEfeito + "°: S1 = " + c.K(1, 1));
  } else if (p.theta < TaludeInicioTangente) {
    c.Linha(semEfeito + "° < Ø < " + inicio + "°: interpolar linearmente entre Ø = " + semEfeito +
            "° (S1 = " + c.K(1, 1) + ") e Ø = " + inicio + "°");
    const QString s6 = "S1(" + inicio + "°)";
    LinhaTangente(c, p, s6, TaludeInicioTangente, false, p.S1em6);
    // Interpolates from S1 = 1 at the lower limit to S1em6 at the upper one, which the line above
    // has just worked out. With limits of 3° and 6°, S1em6 = 1.12 and Ø = 4° give 1 + 0.12 · 1/3 =
    // 1.04.
    const QStringList v = c.F(
        {{p.S1em6, Grandeza::FatorS}, {p.theta, Grandeza::Medida}},
        [](const std::vector<double>& x) {
          return 1 + (x[0] - 1) * (x[1] - TaludeSemEfeito) / (TaludeInicioTangente - TaludeSemEfeito);
        },
        p.S1, Grandeza::FatorS);
    const QString largura = QString::number(TaludeInicioTangente - TaludeSemEfeito);
    c.Linha("S1 = 1 + (" + s6 + " − 1) · (Ø − " + semEfeito + "°)/" + largura + "° = 1 + (" + v[0] +
            " − 1) · (" + v[1] + " − " + semEfeito + ")/" + largura + " = " + c.G(p.S1, Grandeza::FatorS));
  } else if (p.theta <= TaludeFimTangente) {
    c.Linha(inicio + "° ≤ Ø ≤ " + fim + "°");
    // The −1 makes LinhaTangente use the project's Ø instead of a fixed angle.
    LinhaTangente(c, p, QStringLiteral("S1"), -1, false, p.S1);
  } else if (p.theta < TaludeTangenteFixa) {
    c.Linha(fim + "° < Ø < " + fixa + "°: interpolar linearmente entre Ø = " + fim + "° e Ø = " + fixa + "°");
    const QString s17 = "S1(" + fim + "°)";
    const QString s45 = "S1(" + fixa + "°)";
    LinhaTangente(c, p, s17, TaludeFimTangente, false, p.S1em17);
    LinhaTangente(c, p, s45, TaludeTangenteFixa, true, p.S1em45);
    // Both end values are worked out in the two lines above before being used here. The weight
    // grows from 0 at the lower limit to 1 at the upper one, so an angle halfway between them
    // turns ends of 1.50 and 1.70 into 1.60.
    const QStringList v = c.F(
        {{p.S1em17, Grandeza::FatorS}, {p.S1em45, Grandeza::FatorS}, {p.theta, Grandeza::Medida}},
        [](const std::vector<double>& x) {
          return x[0] + (x[1] - x[0]) * (x[2] - TaludeFimTangente) / (TaludeTangenteFixa - TaludeFimTangente);
        },
        p.S1, Grandeza::FatorS);
    const QString largura = QString::number(TaludeTangenteFixa - TaludeFimTangente);
    c.Linha("S1 = " + s17 + " + (" + s45 + " − " + s17 + ") · (Ø − " + fim + "°)/" + largura + "° = " + v[0] +
            " + (" + v[1] + " − " + v[0] + ") · (" + v[2] + " − " + fim + ")/" + largura + " = " +
            c.G(p.S1, Grandeza::FatorS));
  } else {
    c.Linha("Ø ≥ " + fixa + "°");
    LinhaTangente(c, p, QStringLiteral("S1"), TaludeTangenteFixa, true, p.S1);
  }
}

void LinhaFonte(Composicao& c, const Projeto& p, const char* campo) {
  // `campo` is the key the source is looked up by, not a text for the reader. An empty source
  // writes no line, so callers need not test for it first.
  const std::string texto = FonteDe(p, campo, c.separador());
  if (!texto.empty()) c.Linha("Fonte: " + Composicao::T(texto));
}

void VelocidadeES1(Composicao& c, const Projeto& p) {
  c.Linha(QStringLiteral("Velocidade básica do vento"), Destaque::Secao);
  c.Linha("Vo = " + c.G(p.V0, Grandeza::Velocidade) + " m/s ");
  c.Branco();
  c.Linha(QStringLiteral("Fator Topográfico (S1)"), Destaque::Secao);
  // The options exclude one another. A value outside 1 to 3 gets no description, and the S1 line
  // and its source are attempted in each case.
  if (p.OpcaoS1 == 1) c.Linha(QStringLiteral("Terreno plano ou fracamente acidentado"));
  if (p.OpcaoS1 == 2) TaludesEMorros(c, p);
  if (p.OpcaoS1 == 3) c.Linha(QStringLiteral("Vales profundos, protegido de vento de qualquer direção"));
  c.Linha("S1 = " + c.G(p.S1, Grandeza::FatorS));
  LinhaFonte(c, p, "S1");
  c.Branco();
}

// One S2: the parameters of its class and the formula.
struct S2DeUmaClasse {
  // In this struct p is the exponent of the S2 formula, while in CalculoS2 the parameter p is the
  // project, so s.p and p.zS2Adotado in the same expression are unrelated.
  double b, Fr, p, S2;
  const char* campo;
};

void CalculoS2(Composicao& c, const Projeto& p, const S2DeUmaClasse& s) {
  c.Linha("Parâmetros da Tabela 1 da " + QString::fromLatin1(EdicaoNorma) + ", por categoria e classe");
  c.Linha("b = " + c.G(s.b, Grandeza::ParametroS2));
  c.Linha("Fr = " + c.G(s.Fr, Grandeza::ParametroS2));
  c.Linha("p = " + c.G(s.p, Grandeza::ParametroS2));
  // Below the first row of Tabela 2 (10 m in category V) S2 is constant: the
  // formula is evaluated at that height, and the report says so.
  if (p.zS2Adotado != p.zS2) {
    c.Linha("z < " + c.N(p.zS2Adotado) + " m: adota-se z = " + c.N(p.zS2Adotado) + " m (Tabela 2)");
  }
  // The height used is zS2Adotado, the same one the notice above announces, so the worked line
  // agrees with S2 even where the height was raised. At z = 10 the power is 1 and S2 is just b ·
  // Fr; with b = Fr = 1, an exponent of 0.1 and z = 20 it is 2^0.1 = 1.0718.
  const QStringList v = c.F(
      {{s.b, Grandeza::ParametroS2, true},
       {s.Fr, Grandeza::ParametroS2, true},
       {p.zS2Adotado, Grandeza::Medida},
       {s.p, Grandeza::ParametroS2, true}},
      [](const std::vector<double>& x) { return x[0] * x[1] * std::pow(x[2] / 10, x[3]); }, s.S2,
      Grandeza::FatorS);
  c.Linha("S2 = b · Fr · (z/10)^p = " + v[0] + " · " + v[1] + " · (" + v[2] + "/10)^" + v[3] + " = " +
          c.G(s.S2, Grandeza::FatorS));
  LinhaFonte(c, p, s.campo);
  c.Branco();
}

// "Vento 0° e 180°: superfície frontal b × (h + h1), maior dimensão
// 12,00 m: classe A" (NBR 6123, 5.3.2).
QString SuperficieFrontal(Composicao& c, bool aoLongo, double maior, const std::string& classe) {
  return QString::fromUtf8(aoLongo ? "Vento 0° e 180°: superfície frontal b × (h + h1)"
                                   : "Vento 90° e 270°: superfície frontal a × (h + h1)") +
         ", maior dimensão " + c.N(maior) + " m: classe " + c.T(classe);
}

void S2ES3(Composicao& c, const Projeto& p) {
  c.Linha(QStringLiteral("Fator de Rugosidade (S2)"), Destaque::Secao);
  c.Linha("Categoria " + c.T(p.Categoria));
  const S2DeUmaClasse atravessado{p.bS2, p.FrS2, p.pS2, p.S2, "S2"};
  // With equal classes a single calculation stands for the four winds. Otherwise S2 belongs to the
  // winds of 90° and 270° and S2Vento0 to those of 0° and 180°; Esforcos tests the same two fields
  // and splits Vk and q in the same way, so the two conditions have to change together.
  if (p.ClasseVento0 == p.Classe) {
    c.Linha("Classe " + c.T(p.Classe));
    CalculoS2(c, p, atravessado);
  } else {
    // Each wind with the class of the face it meets.
    c.Linha(SuperficieFrontal(c, false, p.MaiorDimensao, p.Classe), Destaque::Legenda);
    CalculoS2(c, p, atravessado);
    c.Linha(SuperficieFrontal(c, true, p.MaiorDimensaoVento0, p.ClasseVento0), Destaque::Legenda);
    CalculoS2(c, p, {p.bS2Vento0, p.FrS2Vento0, p.pS2Vento0, p.S2Vento0, "S2Vento0"});
  }
  c.Linha(QStringLiteral("Fator estatístico (S3)"), Destaque::Secao);
  c.Linha("Grupo " + c.T(p.Grupo));
  c.Linha("S3 = " + c.G(p.S3, Grandeza::FatorS));
  LinhaFonte(c, p, "S3");
  c.Branco();
}

// Rule 9: the groups of each direction and the balance found.
void BalancoPorDirecao(Composicao& c, const Projeto& p) {
  c.Linha(p.CpiIncluiMoveis
              ? QStringLiteral("Balanço das aberturas em cada direção do vento (regra 9), com as "
                               "aberturas móveis consideradas abertas")
              : QStringLiteral("Balanço das aberturas em cada direção do vento (regra 9)"),
          Destaque::Legenda);
  // The results and the groups listed below are worked out by separate calls. Both must be given
  // the same CpiIncluiMoveis, or the areas shown would not be the ones behind the Cpi written
  // under them.
  const CpiDirecoes d = CalculaCpiDirecoes(p, p.CpiIncluiMoveis);
  // This is the printing order only. d.cpi is indexed by the direction constant and not by the
  // position in this list, so the list can be reordered without mixing up the values.
  for (int direcao : {Direcao0, Direcao180, Direcao90, Direcao270}) {
    c.Linha("Vento " + Composicao::T(std::string(NomeDirecao(direcao))), Destaque::Legenda);
    const GruposDirecao g = GruposDaDirecao(p, direcao, p.CpiIncluiMoveis);
    for (std::size_t i = 0; i < g.grupos.n; ++i) {
      c.Linha(Composicao::T(std::string(g.nomes[i])) +
              ": S = " + c.N(static_cast<double>(g.grupos.grupos[i].area)) +
              " m², Cpe = " + c.C(g.grupos.grupos[i].cpe));
    }
    c.Linha("Cpi = " + c.C(d.cpi[static_cast<std::size_t>(direcao)]));
    c.Branco();
  }
  c.Linha(
      QStringLiteral("Onde uma direção do vento divide uma zona, as aberturas dessa zona são tomadas como "
                     "distribuídas por igual ao longo dela."));
  c.Branco();
}

// The straight line of a table of 6.2.5 c) between the two points r lies
// between, worked on one line; a tabulated r, or one beyond the table's
// ends, reads its point.
void LinhaTabelaCpi(Composicao& c, const IntervaloCpi& i, double r, double cpi) {
  const QString celula1 = c.K(i.cpi1, 1);
  // Equal ends mean that a single point of the table was read. Returning here also keeps the
  // interpolation below from dividing by r2 − r1 = 0.
  if (i.r1 == i.r2) {
    c.Linha("Cpi = " + c.C(cpi) + " (r = " + c.K(i.r1, 2) + " na tabela: " + celula1 + ")");
    return;
  }
  const QString celula2 = c.K(i.cpi2, 1);
  // With points (1; 0,2) and (2; 0,4), r = 1.5 gives 0.2 + 0.2 · 0.5/1 = 0.3. In the written
  // formula the first cell is put in parentheses after the minus sign, so that a negative
  // coefficient reads as "0,2 − (−0,3)".
  const QStringList v = c.F(
      {{r, Grandeza::Coeficiente}},
      [&i](const std::vector<double>& x) {
        return i.cpi1 + (i.cpi2 - i.cpi1) * (x[0] - i.r1) / (i.r2 - i.r1);
      },
      cpi, Grandeza::Coeficiente);
  c.Linha("Cpi = " + celula1 + " + (" + celula2 + " − (" + celula1 + ")) · (" + v[0] + " − " + c.K(i.r1, 2) +
          ")/(" + c.K(i.r2, 2) + " − " + c.K(i.r1, 2) + ") = " + c.C(cpi) + " (entre r = " + c.K(i.r1, 2) +
          " e r = " + c.K(i.r2, 2) + ")");
}

// "r = numerador / divisor = 4,00 / 2,00 = 2,000"; a zero divisor leaves r
// without bound.
void LinhaRazao(Composicao& c, const QString& numerador, const QString& divisor, double a, double b,
                double r) {
  // A zero divisor reaches this function as an infinite r. It has to be caught before the
  // calculation below, which divides by the second factor.
  if (std::isinf(r)) {
    c.Linha("r = " + numerador + " / " + divisor + ": divisor nulo, r sem limite");
    return;
  }
  const QStringList v = c.F(
      {{a, Grandeza::Medida}, {b, Grandeza::Medida}},
      [](const std::vector<double>& x) { return x[0] / x[1]; }, r, Grandeza::Coeficiente);
  c.Linha("r = " + numerador + " / " + divisor + " = " + v[0] + " / " + v[1] + " = " + c.C(r));
}

// Rule 3: for each Cpi the dominant face and its ratio.
void FaceDeBarlavento(Composicao& c, const Projeto& p) {
  RazoesBarlavento r;
  // Both ratios are formed before any line is written, so a failure leaves the section without a
  // half-finished block. The result is declared outside the try because the loop after it reads
  // it.
  try {
    r = RazoesRegraBarlavento(p);
  } catch (const ErroSopralis&) {
    return;  // the rule was not formed on these openings: Cpi 1 and Cpi 2 below say what was taken
  }
  // The tuples carry pointers into `r`, which lives until the end of the function. Cpi 1 and Cpi 2
  // go through the same body and differ only in their name, their ratio and the faces the wind
  // meets.
  for (const auto& [nome, razao, vento] :
       {std::tuple{"Cpi 1", &r.cpi1, "A ou B"}, std::tuple{"Cpi 2", &r.cpi2, "C ou D"}}) {
    const RazaoBarlavento& z = *razao;
    c.Linha(QString::fromUtf8(nome) + ": vento sobre " + QString::fromUtf8(vento) + ", face dominante " +
            QString(QLatin1Char(z.face)));
    LinhaRazao(c, "aberturas da face " + QString(QLatin1Char(z.face)), QStringLiteral("todas as outras"),
               z.dominante, z.divisor, z.r);
    // An infinite r has no interval to interpolate in, so the stored Cpi is written as the table's
    // end. LinhaRazao has already said above that the divisor is zero.
    if (std::isinf(z.r))
      c.Linha("Cpi = " + c.C(z.cpi) + " (fim da tabela)");
    else
      LinhaTabelaCpi(c, IntervaloBarlavento(z.r), z.r, z.cpi);
  }
}

// Rule 6 (NBR 6123, 6.2.5 c)): for each Cpi the wind, the zone of high
// suction, the numerator and the divisor of its ratio.
void ZonaDeAltaSuccao(Composicao& c, const Projeto& p) {
  RazoesSuccao r;
  // As in FaceDeBarlavento, both ratios are formed before the first line, so an exception skips
  // the whole block and not just part of it.
  try {
    r = RazoesRegraSuccao(p);
  } catch (const ErroSopralis&) {
    return;  // the rule was not formed on these openings: Cpi 1 and Cpi 2 below say what was taken
  }
  for (const auto& [nome, razao] : {std::pair{"Cpi 1", &r.cpi1}, std::pair{"Cpi 2", &r.cpi2}}) {
    const RazaoSuccao& z = *razao;
    c.Linha(QString::fromUtf8(nome) + ": vento " + Composicao::T(std::string(NomeDirecao(z.vento))) +
            ", zona de alta sucção " + Composicao::T(std::string(z.zona)));
    // The ratio line below speaks of "numerador" and "divisor" by name only, so these two lines
    // have to come before it to say what each one adds up. Areas of 3 and 1.5 lead to r = 3,00 /
    // 1,50 = 2,000.
    c.Linha("numerador: aberturas na zona = " + c.N(z.numerador) + " m²");
    c.Linha("divisor: demais aberturas das faces em sucção (" + Composicao::T(std::string(z.faces)) +
            ") = " + c.N(z.divisor) + " m²");
    LinhaRazao(c, QStringLiteral("numerador"), QStringLiteral("divisor"), z.numerador, z.divisor, z.r);
    if (std::isinf(z.r))
      c.Linha("Cpi = " + c.C(z.cpi) + " (fim da tabela)");
    else
      LinhaTabelaCpi(c, IntervaloSuccao(z.r), z.r, z.cpi);
  }
}

// The coefficients of a group of fields, each with its source; fields of
// equal value and source share one line ("Cpe A1 (0°) = Cpe B1 (0°) = ...").
void CoeficientesComFonte(Composicao& c, const Projeto& p,
                          const std::vector<std::pair<const char*, double>>& campos) {
  // The sources are fetched once, as the search below runs through them for each field and again
  // for each pair compared. A field that is not found gives an empty text.
  const std::vector<sopralis::Fonte> fontes = FontesDoProjeto(p, c.separador());
  const auto fonte = [&](std::string_view campo) {
    for (const sopralis::Fonte& f : fontes)
      if (f.campo == campo) return f.texto;
    return std::string();
  };
  const auto rotulo = [](std::string campo) {
    // "CpeA1_0" -> "Cpe A1 (0°)"; the local strips of the roof by name
    campo = campo.substr(3);
    const auto traco = campo.find('_');
    if (traco != std::string::npos)
      return "Cpe " + campo.substr(0, traco) + " (" + campo.substr(traco + 1) + "°)";
    if (campo == "FaixaBeiralE") return std::string("Cpe da faixa do beiral junto a E");
    if (campo == "FaixaBeiralF") return std::string("Cpe da faixa do beiral junto a F");
    if (campo == "FaixaOitao") return std::string("Cpe da faixa junto à empena");
    if (campo == "FaixaCumeeira") return std::string("Cpe da faixa da cumeeira");
    return "Cpe " + campo;
  };
  // Marks the fields already joined to an earlier line. Fields are joined across others in
  // between: 0.7, 0.4 and 0.7 with the same source make two lines, the first naming the first and
  // third fields. Only the later ones need marking, since the loop never comes back to i.
  std::vector<bool> escrito(campos.size(), false);
  for (std::size_t i = 0; i < campos.size(); ++i) {
    if (escrito[i]) continue;
    const std::string texto = fonte(campos[i].first);
    // A coefficient without a source is left out altogether, value included.
    if (texto.empty()) continue;
    QString nomes = Composicao::T(rotulo(campos[i].first));
    for (std::size_t j = i + 1; j < campos.size(); ++j) {
      // The values are compared exactly, before rounding, so two that merely print alike stay on
      // separate lines. An equal value from a different source is also kept apart, because the
      // line can show one source only.
      if (!escrito[j] && campos[j].second == campos[i].second && fonte(campos[j].first) == texto) {
        nomes += " = " + Composicao::T(rotulo(campos[j].first));
        escrito[j] = true;
      }
    }
    c.Linha(nomes + " = " + c.C(campos[i].second) + " (" + Composicao::T(texto) + ")");
  }
}

void Coeficientes(Composicao& c, const Projeto& p, const FigurasRelatorio& f) {
  c.Linha(QStringLiteral("Coeficiente de pressão externa"), Destaque::Secao);
  c.Linha(QStringLiteral("Paredes"), Destaque::Legenda);
  c.Linha(QStringLiteral("Vento 0°"), Destaque::Legenda);
  c.Figura(f.Cpe_P_0);
  c.Branco();
  c.Linha(QStringLiteral("Vento 90°"), Destaque::Legenda);
  c.Figura(f.Cpe_P_90);
  c.Branco();
  // The text of each pair must be spelled as the sources spell the field. A wrong name raises no
  // error: it finds no source, and the coefficient then disappears from the memo. The order of the
  // list decides which name opens a shared line.
  CoeficientesComFonte(c, p,
                       {{"CpeA1_0", p.CpeA1_0},
                        {"CpeB1_0", p.CpeB1_0},
                        {"CpeA2_0", p.CpeA2_0},
                        {"CpeB2_0", p.CpeB2_0},
                        {"CpeA3_0", p.CpeA3_0},
                        {"CpeB3_0", p.CpeB3_0},
                        {"CpeC_0", p.CpeC_0},
                        {"CpeD_0", p.CpeD_0},
                        {"CpeA_90", p.CpeA_90},
                        {"CpeB_90", p.CpeB_90},
                        {"CpeC1_90", p.CpeC1_90},
                        {"CpeD1_90", p.CpeD1_90},
                        {"CpeC2_90", p.CpeC2_90},
                        {"CpeD2_90", p.CpeD2_90}});
  // Tabela 4's Cpe médio: the strips along the windward edges of the walls
  // parallel to the wind.
  const QStringList v = c.F(
      {{p.b, Grandeza::Medida}, {p.h, Grandeza::Medida}},
      [](const std::vector<double>& x) { return std::min(0.2 * x[0], x[1]); }, LarguraFaixaCpeMedio(p),
      Grandeza::Medida);
  // The 0.2 appears here and in the calculation above, and the width itself comes from
  // LarguraFaixaCpeMedio, so a change to the factor has to reach all three. With b = 20 and h = 6
  // the line reads min(4; 6) = 4,00 m.
  const QString dois = c.K(0.2, 1);
  c.Linha("Cpe médio = " + c.C(p.CpeMedio) + ", nas faixas de largura min(" + dois + " b; h) = min(" + dois +
          " · " + v[0] + "; " + v[1] + ") = " + c.N(LarguraFaixaCpeMedio(p)) +
          " m junto às arestas de barlavento das paredes paralelas ao vento: A e B a 0°, C e D a 90°");
  LinhaFonte(c, p, "CpeMedio");
  c.Branco();
  c.Linha(QStringLiteral("Telhado"), Destaque::Legenda);
  c.Linha(QStringLiteral("Vento 0°"), Destaque::Legenda);
  c.Figura(f.Cpe_T_0);
  c.Branco();
  c.Linha(QStringLiteral("Vento 90°"), Destaque::Legenda);
  c.Figura(f.Cpe_T_90);
  c.Branco();
  // Same rule for the roof. The four strips at the end of the list are the names that carry no
  // wind direction.
  CoeficientesComFonte(c, p,
                       {{"CpeE_0", p.CpeE_0},
                        {"CpeG_0", p.CpeG_0},
                        {"CpeF_0", p.CpeF_0},
                        {"CpeH_0", p.CpeH_0},
                        {"CpeI_0", p.CpeI_0},
                        {"CpeJ_0", p.CpeJ_0},
                        {"CpeE_90", p.CpeE_90},
                        {"CpeF_90", p.CpeF_90},
                        {"CpeI_90", p.CpeI_90},
                        {"CpeG_90", p.CpeG_90},
                        {"CpeH_90", p.CpeH_90},
                        {"CpeJ_90", p.CpeJ_90},
                        {"CpeFaixaBeiralE", p.CpeFaixaBeiralE},
                        {"CpeFaixaOitao", p.CpeFaixaOitao},
                        {"CpeFaixaBeiralF", p.CpeFaixaBeiralF},
                        {"CpeFaixaCumeeira", p.CpeFaixaCumeeira}});
  c.Branco();
  c.Linha(QStringLiteral("Coeficiente de pressão interno"), Destaque::Secao);
  c.Linha(Composicao::T(TextoRegraCpi(p.OpcaoCpi, c.separador())));
  // The openings of each face the rule weighs: the fixed ones, and under
  // rule 9 the movable ones too when they are taken as open.
  c.Linha(QStringLiteral("Aberturas fixas por face"), Destaque::Legenda);
  const AreasZonas fixas = AreasDasZonas(p, false);
  for (const char face : Paredes) AberturasDaFace(c, fixas, face);
  if (p.OpcaoCpi == 9 && p.CpiIncluiMoveis) {
    c.Linha(QStringLiteral("Aberturas fixas e móveis por face (móveis consideradas abertas)"),
            Destaque::Legenda);
    const AreasZonas todas = AreasDasZonas(p, true);
    for (const char face : Paredes) AberturasDaFace(c, todas, face);
  }
  // Only some rules have something to work out or to cite: 3 and 6 show their ratios, 4 and 5 show
  // the source of each Cpi. Whatever the rule, the two values follow, which is also why the ratio
  // functions may return without writing.
  if (p.OpcaoCpi == 3) FaceDeBarlavento(c, p);
  if (p.OpcaoCpi == 6) ZonaDeAltaSuccao(c, p);
  if (p.OpcaoCpi == 4 || p.OpcaoCpi == 5) {
    c.Linha("Cpi 1: " + Composicao::T(FonteDe(p, "Cpi1", c.separador())));
    c.Linha("Cpi 2: " + Composicao::T(FonteDe(p, "Cpi2", c.separador())));
  }
  c.Linha("Cpi 1 = " + c.C(p.Cpi1));
  c.Linha("Cpi 2 = " + c.C(p.Cpi2));
  // Each load case with the Cpi it takes; under rules 1 to 8 a wind has two.
  for (int caso = 0; caso < NumCasos; ++caso) {
    // Without cases by direction, even cases take Cpi 1 and odd ones Cpi 2: case 0 gets ", Cpi 1"
    // and case 3 gets ", Cpi 2". The value itself is read from CpiCaso, so this parity must follow
    // the order in which the cases were filled.
    const QString qual = CasosPorDirecao(p) ? QString()
                         : caso % 2 == 0    ? QStringLiteral(", Cpi 1")
                                            : QStringLiteral(", Cpi 2");
    c.Linha(QString::fromStdString(NomeDoCaso(p, caso)) + qual +
            ": Cpi = " + c.C(p.CpiCaso[static_cast<std::size_t>(caso)]));
  }
  c.Branco();
  if (CasosPorDirecao(p)) BalancoPorDirecao(c, p);
  const std::vector<std::string> achados = VerificacaoCpi(p, c.separador());
  // The heading is written only when findings follow, because a caption is kept on the page of the
  // next paragraph and would otherwise cling to an unrelated one.
  if (!achados.empty()) {
    c.Linha(QStringLiteral("Verificação da regra do Cpi pelo balanço por direção"), Destaque::Legenda);
    for (const std::string& achado : achados) c.Linha(Composicao::T(achado));
    c.Branco();
  }
  if (CasosPorDirecao(p)) {
    // The decimal numbers go through K so that they follow the report's separator. They are
    // literals of this text and are not read from the tables, so a change to those limits has to
    // be repeated here.
    c.Linha(
        "Sob a regra 9, cada direção é comparada também com o Cpi da NBR 6123, 6.2.5 c), quando uma face tem "
        "aberturas iguais ou maiores que as de todas as outras juntas (r ≥ 1); esse limite de face dominante "
        "é "
        "do programa, não da norma. O balanço não passa do Cpe da face de barlavento (+" +
        c.K(0.7, 2) + "), enquanto a 6.2.5 c) dá +" + c.K(0.8, 2) + " a partir de r = 6.");
    c.Branco();
  }
}

void Esforcos(Composicao& c, const Projeto& p, const FigurasRelatorio& f) {
  // With two classes, each wind's Vk and q under its name.
  const bool duasClasses = p.ClasseVento0 != p.Classe;
  struct Vento {
    const char* nome;
    double S2, Vk, q;
  };
  // With a single class this one entry stands for the four winds and its name is not printed. With
  // two, the wind along the building is added with its own S2, Vk and q, and both loops below
  // write a caption for each.
  std::vector<Vento> ventos = {{"Vento 90° e 270°", p.S2, p.Vk, p.q}};
  if (duasClasses) ventos.push_back({"Vento 0° e 180°", p.S2Vento0, p.VkVento0, p.qVento0});
  c.Linha(QStringLiteral("Velocidade Característica de Vento"), Destaque::Secao);
  for (const Vento& v : ventos) {
    if (duasClasses) c.Linha(QString::fromUtf8(v.nome), Destaque::Legenda);
    // The factors must stay in the order of the symbols, since their values are joined straight
    // after "Vo · S1 · S2 · S3". For example, 40 · 1 · 0.9 · 1 gives 36 m/s.
    const QStringList x = c.F(
        {{p.V0, Grandeza::Velocidade},
         {p.S1, Grandeza::FatorS},
         {v.S2, Grandeza::FatorS},
         {p.S3, Grandeza::FatorS}},
        [](const std::vector<double>& y) { return y[0] * y[1] * y[2] * y[3]; }, v.Vk, Grandeza::Velocidade);
    c.Linha("Vk = Vo · S1 · S2 · S3 = " + x.join(" · ") + " = " + c.G(v.Vk, Grandeza::Velocidade) + " m/s");
  }
  c.Branco();
  c.Linha(QStringLiteral("Pressão Dinâmica"), Destaque::Secao);
  const QString coeficiente = c.K(CoeficientePressaoDinamica, 3);
  for (const Vento& v : ventos) {
    if (duasClasses) c.Linha(QString::fromUtf8(v.nome), Destaque::Legenda);
    // The coefficient gives N/m² and the division by 1000 turns it into kN/m². With a coefficient
    // of 0.613, Vk = 36 gives 0.613 · 1296 / 1000 = 0.794 kN/m².
    const QStringList x = c.F(
        {{v.Vk, Grandeza::Velocidade}},
        [](const std::vector<double>& y) { return CoeficientePressaoDinamica * y[0] * y[0] / 1000; }, v.q,
        Grandeza::Pressao);
    c.Linha("q = " + coeficiente + " · Vk² (N/m²) = " + coeficiente + " · " + x[0] +
            "² / 1000 = " + c.G(v.q, Grandeza::Pressao) + " kN/m²");
  }
  c.Branco();
  c.Linha(QStringLiteral("Esforços Resultantes"), Destaque::Secao);
  c.Linha(CasosPorDirecao(p)
              ? QStringLiteral("Pórtico da primeira faixa, de largura p, junto à empena de barlavento; o caso de "
                               "270° é o do pórtico espelhado. As cargas em cada pórtico, sempre com a parede A à "
                               "esquerda (a 270° a parede de barlavento é q4), e a sua envoltória estão na tabela "
                               "de resultados.")
              : QStringLiteral("Pórtico da primeira faixa, de largura p, junto à empena de barlavento. As cargas em "
                               "cada pórtico, sempre com a parede A à esquerda (a 270° a parede de barlavento é "
                               "q4), e a sua envoltória estão na tabela de resultados."));
  // Indexed by case number, so the pictures must stand in the order of the cases. The list must
  // also grow with NumCasos: entries not given here would be null, and the loop dereferences each
  // one.
  const Folha* figuras[NumCasos] = {&f.Resulta1, &f.Resulta2, &f.Resulta3, &f.Resulta4};
  for (int caso = 0; caso < NumCasos; ++caso) {
    const QString nome = QString::fromStdString(NomeDoCaso(p, caso));
    c.Linha(nome + " - Cpi = " + c.C(p.CpiCaso[static_cast<std::size_t>(caso)]), Destaque::Legenda);
    c.Figura(*figuras[caso]);
    c.Branco();
  }
}

// After the last entry, the results as tables, under a heading of their own.
void AnexaTabelaResultados(QTextDocument& documento, const Projeto& p, char separador) {
  QTextCursor cursor(&documento);
  cursor.movePosition(QTextCursor::End);
  // The first block stays empty as a blank line and the second receives the heading. Plain formats
  // are passed explicitly because a bare insertBlock would carry over those of the paragraph
  // before it.
  cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
  cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
  cursor.insertText(QStringLiteral("Tabela de resultados"), QTextCharFormat());
  Destaca(cursor, Destaque::Secao);
  // Leaves the heading's paragraph before the table goes in, again with plain formats, so that the
  // bold, the size and the heading level do not spread to what follows.
  cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
  InsereTabelaResultados(cursor, MontaTabelaResultados(p, separador));
}

// The memo's last block: who signs it, from "Dados do projeto", a line to
// sign on, and the program and standard it was computed with.
void AnexaAssinatura(QTextDocument& documento, const Projeto& p) {
  QTextCursor cursor(&documento);
  cursor.movePosition(QTextCursor::End);
  // Opens the paragraph before writing into it, so the cursor is left inside the line just
  // written. The call to Destaca below depends on that to format "Assinatura" and not its
  // neighbour.
  const auto linha = [&cursor](const QString& texto) {
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText(texto, QTextCharFormat());
  };
  linha(QString());
  linha(QStringLiteral("Assinatura"));
  Destaca(cursor, Destaque::Secao);
  for (const CampoIdentificacao& campo : CamposIdentificacao) {
    const std::string Identificacao::*membro = campo.campo;
    // Comparing pointers to members picks the four fields of the signature out of the
    // identification table, whose order and labels are kept. A field with no value still gets its
    // labelled line.
    if (membro != &Identificacao::responsavel && membro != &Identificacao::registro &&
        membro != &Identificacao::art && membro != &Identificacao::data)
      continue;
    // Removes the ampersand that marks a keyboard shortcut in a form label: "&Data" is written as
    // "Data".
    linha(QString::fromUtf8(campo.rotulo).remove(QLatin1Char('&')) + QStringLiteral(": ") +
          QString::fromStdString(p.identificacao.*membro));
  }
  linha(QString());
  linha(QString());
  linha(QStringLiteral("________________________________________"));
  linha(QString::fromStdString(p.identificacao.responsavel));
  linha(QString());
  linha(QStringLiteral("Memória gerada pelo Sopralis ") + QString::fromLatin1(VersaoSopralis()) +
        QStringLiteral(", segundo a ") + QString::fromLatin1(EdicaoNorma));
}

}  // namespace

void ComporRelatorio(const Projeto& projeto, const FigurasRelatorio& figuras, DestinoRelatorio& destino,
                     char separador) {
  // The sequence below is the order of the memo. Page set-up comes after Limpa, on the emptied
  // document. The result tables and the signature do not go through `destino`: they open their own
  // cursor at the end of its document, so they land after whatever has been written by then, and
  // moving a call moves its block.
  Composicao c(destino, separador);
  destino.Limpa();
  DefinePaginacao(destino.Documento(), {QString::fromStdString(projeto.identificacao.obra),
                                        QString::fromStdString(projeto.identificacao.data)});
  Cabecalho(c, projeto);
  Geometria(c, projeto);
  Aberturas(c, projeto, figuras);
  VelocidadeES1(c, projeto);
  S2ES3(c, projeto);
  Coeficientes(c, projeto, figuras);
  Esforcos(c, projeto, figuras);
  ComporVedacoes(projeto, destino, separador);
  AnexaTabelaResultados(destino.Documento(), projeto, separador);
  EscrevePorticosGovernantes(projeto, destino, separador);
  AnexaAssinatura(destino.Documento(), projeto);
}

// The result is filled by position, so the entries must follow the members of FigurasRelatorio:
// the building first, then walls and roof at 0° and 90°, then the four load cases.
FigurasRelatorio FigurasDoRelatorio(const QImage& galpao, const Figuras& f) {
  // The memo shows the first view, printed from its drawing.
  return {Folha(galpao, DesenhoGalpao(1)), f.Cpe_P_0,  f.Cpe_P_90, f.Cpe_T_0, f.Cpe_T_90,
          f.Resulta1, f.Resulta2, f.Resulta3, f.Resulta4};
}

QImage FiguraNoDocumento(const Folha& figura, const DesenhoVetorial& desenho, const DestinoRelatorio& destino) {
  // Both conditions are needed to keep the plain image: the document is only going to be printed,
  // and there is a drawing to print from. A picture without a drawing is printed from its pixels,
  // and a document that is also shown or saved displays them, so those get the print-quality
  // image.
  if (destino.SoImpresso() && desenho) return figura;
  return FiguraParaImpressao(figura);
}

void ComporRelatorio(const Projeto& projeto, QTextDocument& documento, char separador, bool soImpresso) {
  // The building's picture does not depend on the project, so it can be shared by later calls; the
  // project's own figures are drawn again on each one.
  static const QImage galpao = DesenhaGalpao(1);  // drawn once per run
  const FigurasRelatorio figuras = FigurasDoRelatorio(galpao, DesenhaFigurasDoProjeto(projeto, separador));
  DestinoDocumento destino(documento, soImpresso);
  ComporRelatorio(projeto, figuras, destino, separador);
}

void GeraRelatorio(const Projeto& projeto, const FigurasRelatorio& figuras, TReporte& reporte,
                   Dialogos& dialogos, char separador) {
  // The destination only borrows the window and is needed for this call alone.
  DestinoJanela destino(reporte);
  ComporRelatorio(projeto, figuras, destino, separador);
  reporte.Repinta();
  // Reached only once the memo is complete: if composing throws, the window is not shown from here
  // and its out-of-date notice is left as it was.
  reporte.MostraDesatualizado(false);
  dialogos.Mostra(&reporte);
}

}  // namespace sopralis
