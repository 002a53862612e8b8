#include "report/gera_relatorio.h"

#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "diagrams/artwork/artwork.h"
#include "diagrams/copia_figura.h"
#include "diagrams/figuras.h"
#include "engine/casos.h"
#include "engine/cpi.h"
#include "engine/cpi_direcoes.h"
#include "engine/erros.h"
#include "engine/esforcos.h"
#include "engine/fator_s1.h"
#include "engine/formata_fixo.h"
#include "engine/geometria.h"
#include "engine/projeto.h"
#include "engine/zonas_abertura.h"
#include "report/dialogos.h"
#include "report/documento_relatorio.h"
#include "report/formato_relatorio.h"
#include "report/identificacao_relatorio.h"
#include "report/relatorios.h"
#include "report/tabela_resultados.h"

namespace sopralis {

namespace {

class Composicao {
 public:
  Composicao(DestinoRelatorio& destino, char separador) : destino_(destino), separador_(separador) {}

  // A number as the report writes it: six significant digits, two decimals.
  QString N(double valor) const { return QString::fromStdString(FormataFixo(valor, 6, 2, separador_)); }
  static QString T(const std::string& texto) { return QString::fromStdString(texto); }
  // One of the engine's constants, written as the formulas of the report
  // always show it, with the separator given.
  static QString K(double valor, int decimais, char separador) {
    return QString::fromStdString(FormataFixo(valor, 18, decimais, separador));
  }

  void Linha(const QString& texto) { destino_.Linha(texto); }
  // A line that opens a section, or one that introduces a picture or lines:
  // kept on the page of what follows it.
  void Linha(const QString& texto, Destaque destaque) {
    destino_.Linha(texto);
    DestacaUltimo(destino_.Documento(), destaque);
  }
  void Branco() { destino_.Linha(QString()); }
  char separador() const { return separador_; }
  void Figura(const QImage& figura) { destino_.Figura(figura); }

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
  void Figura(const QImage& figura) override {
    CopiaFigura(figura);
    reporte_.ColaFigura();
  }
  QTextDocument& Documento() override { return *reporte_.RichEdit1()->document(); }

 private:
  TReporte& reporte_;
};

// A document of its own, with no window and no clipboard.
class DestinoDocumento final : public DestinoRelatorio {
 public:
  explicit DestinoDocumento(QTextDocument& documento) : documento_(documento) {}
  void Limpa() override { paragrafos_.Inicia(documento_); }
  void Linha(const QString& texto) override { paragrafos_.Linha(documento_, texto); }
  void Figura(const QImage& figura) override {
    QTextCursor cursor = paragrafos_.LugarDaFigura(documento_);
    InsereImagem(cursor, figura);
  }
  QTextDocument& Documento() override { return documento_; }

 private:
  QTextDocument& documento_;
  ParagrafosRelatorio paragrafos_;
};

void Cabecalho(Composicao& c, const Projeto& p) {
  c.Linha(QStringLiteral("Relatório"), Destaque::Titulo);
  c.Linha(QStringLiteral("Observação: Os resultados aqui expostos devem ser avaliados"));
  c.Linha(QStringLiteral("            por um professional com experiência"));
  c.Linha(QStringLiteral("Sopralis - software livre para cálculo de cargas de vento"));
  c.Linha(QStringLiteral("Distribuído livremente, sem garantia de qualquer tipo"));
  for (const QString& linha : LinhasIdentificacao(p.identificacao)) c.Linha(linha);
  c.Branco();
}

// A term of a zone width with `dimensao` in the place of its dimension: its
// letter or its value.
QString Formula(const TermoZona& t, const QString& dimensao) {
  return QString::fromLatin1(t.antes) + dimensao + QString::fromLatin1(t.depois);
}

// A term of a zone width in three lines: its formula, the formula with the
// value of the dimension, and what it gives.
void Termo(Composicao& c, const Projeto& p, const char* zona, const TermoZona& t, double valor) {
  const QString inicio = QString::fromLatin1(zona) + " = ";
  c.Linha(inicio + Formula(t, QString::fromLatin1(t.letra)));
  c.Linha(inicio + Formula(t, c.N(p.*t.dimensao)));
  c.Linha(inicio + c.N(valor) + "m");
}

void Geometria(Composicao& c, const Projeto& p) {
  c.Linha(QStringLiteral("Dados Geométricos"), Destaque::Secao);
  c.Linha("b = " + c.N(p.b) + " m ");
  c.Branco();
  c.Linha("a = " + c.N(p.a) + " m ");
  c.Branco();
  Termo(c, p, "b1", TermosB1[0], 2 * p.h);
  c.Linha(QStringLiteral("ou"));
  Termo(c, p, "b1", TermosB1[1], p.b * 0.5);
  c.Linha(QStringLiteral("Adota-se o menor valor, portanto"));
  c.Linha("b1 = " + c.N(p.b1) + " m ");
  c.Branco();
  Termo(c, p, "a1", TermosA1[0], p.b / 3);
  c.Linha(QStringLiteral("ou"));
  Termo(c, p, "a1", TermosA1[1], p.a * 0.25);
  c.Linha(QStringLiteral("Adota-se o maior valor, porém a1 <= ") + Formula(LimiteA1, LimiteA1.letra) + " ");
  c.Linha(Formula(LimiteA1, c.N(p.*LimiteA1.dimensao)) + " = " + c.N(2 * p.h) + " m");
  c.Linha(QStringLiteral("Portanto"));
  c.Linha("a1 = " + c.N(p.a1) + " m ");
  c.Branco();
  c.Linha(QStringLiteral("a2 = (a/2) - a1"));
  c.Linha("a2 = (" + c.N(p.a) + "/2) - " + c.N(p.a1));
  c.Linha("a2 = " + c.N(p.a2) + " m ");
  c.Branco();
  c.Linha("h = " + c.N(p.h) + " m ");
  c.Linha("h1 = " + c.N(p.h1) + " m ");
  c.Linha("ß = " + c.N(p.beta) + " ° ");
  c.Linha("d = " + c.N(p.p) + " m ");
  c.Branco();
}

void Aberturas(Composicao& c, const Projeto& p, const FigurasRelatorio& f) {
  c.Linha(QStringLiteral("Área das aberturas"), Destaque::Secao);
  c.Linha(QStringLiteral("Fixas"), Destaque::Legenda);
  for (const ZonaAbertura& z : ZonasAbertura)
    c.Linha(QString::fromLatin1(z.rotulo) + " = " + c.N(p.*z.fixa) + " m² ");
  c.Branco();
  c.Linha(QStringLiteral("Movéis"), Destaque::Legenda);
  for (const ZonaAbertura& z : ZonasAbertura)
    c.Linha(QString::fromLatin1(z.rotulo) + " = " + c.N(p.*z.movel) + " m² ");
  c.Branco();
  c.Figura(f.Im_Galpao01);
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
  const QString tangente = Composicao::K(TangenteFixaS1, 2, '.');
  const QString formula6a17 = "S1 =1+((2.5-(z/d))*tan(Ø-" + semEfeito + "))";
  const QString formula45 = "S1 =1+((2.5-(z/d))*" + tangente + ")";
  const QString faixa6a17 = inicio + "°<=Ø<=" + fim + "°";
  const QString desde45 = "Ø>=" + fixa + "°";
  if (p.theta <= TaludeSemEfeito) {
    c.Linha("Ø<=" + semEfeito + "°");
  } else if (p.theta < TaludeInicioTangente) {
    c.Linha(semEfeito + "°< Ø < " + inicio + "°");
    c.Linha(QStringLiteral("Interpolar linearmente entre:"));
    c.Linha("Ø<=" + semEfeito + "° --> S1 = 1.00");
    c.Linha(faixa6a17 + " --> " + formula6a17);
  } else if (p.theta <= TaludeFimTangente) {
    c.Linha(faixa6a17);
    c.Linha(formula6a17);
    c.Linha("S1 =1+((2.5-(" + c.N(p.z) + "/" + c.N(p.d) + "))*tan(" + c.N(p.theta) + "-" + semEfeito + "))");
  } else if (p.theta < TaludeTangenteFixa) {
    c.Linha(fim + "°< Ø < " + fixa + "°");
    c.Linha(QStringLiteral("Interpolar linearmente entre:"));
    c.Linha(faixa6a17);
    c.Linha(formula6a17);
    c.Linha(desde45);
    c.Linha(formula45);
  } else {
    c.Linha(desde45);
    c.Linha(formula45);
    c.Linha("S1 =1+((2.5-(" + c.N(p.z) + "/" + c.N(p.d) + "))*" + tangente + ")");
  }
}

void VelocidadeES1(Composicao& c, const Projeto& p) {
  c.Linha(QStringLiteral("Velocidade básica do vento"), Destaque::Secao);
  c.Linha("Vo = " + c.N(p.V0) + " m/s ");
  c.Branco();
  c.Linha(QStringLiteral("Fator Topográfico (S1)"), Destaque::Secao);
  if (p.OpcaoS1 == 1) c.Linha(QStringLiteral("Terreno plano ou fracamente acidentado"));
  if (p.OpcaoS1 == 2) TaludesEMorros(c, p);
  if (p.OpcaoS1 == 3) c.Linha(QStringLiteral("Vales profundos, protegido de vento de qualquer direção"));
  c.Linha("S1 = " + c.N(p.S1));
  c.Branco();
}

// One S2: the parameters of its class and the formula.
struct S2DeUmaClasse {
  double b, Fr, p, S2;
};

void CalculoS2(Composicao& c, const Projeto& p, const S2DeUmaClasse& s) {
  c.Linha(QStringLiteral("Parâmetros retirados da Tabela 2 da NBR6123/88 que relaciona Categoria e Classe"));
  c.Linha("b = " + c.N(s.b));
  c.Linha("Fr = " + c.N(s.Fr));
  c.Linha("p = " + c.N(s.p));
  c.Branco();
  c.Linha(QStringLiteral("S2 = b * Fr *(z/10)exp p"));
  // Below the first row of Tabela 2 (10 m in category V) S2 is constant: the
  // formula is evaluated at that height, and the report says so.
  if (p.zS2Adotado != p.zS2) {
    c.Linha("z < " + c.N(p.zS2Adotado) + " m: adota-se z = " + c.N(p.zS2Adotado) + " m (Tabela 2)");
  }
  c.Linha("S2 = " + c.N(s.b) + " * " + c.N(s.Fr) + " *(" + c.N(p.zS2Adotado) + "/10)exp " + c.N(s.p));
  c.Linha("S2 = " + c.N(s.S2));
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
  const S2DeUmaClasse atravessado{p.bS2, p.FrS2, p.pS2, p.S2};
  if (p.ClasseVento0 == p.Classe) {
    c.Linha("Classe " + c.T(p.Classe));
    CalculoS2(c, p, atravessado);
  } else {
    // Each wind with the class of the face it meets.
    c.Linha(SuperficieFrontal(c, false, p.MaiorDimensao, p.Classe), Destaque::Legenda);
    CalculoS2(c, p, atravessado);
    c.Linha(SuperficieFrontal(c, true, p.MaiorDimensaoVento0, p.ClasseVento0), Destaque::Legenda);
    CalculoS2(c, p, {p.bS2Vento0, p.FrS2Vento0, p.pS2Vento0, p.S2Vento0});
  }
  c.Linha(QStringLiteral("Fator Estático (S3)"), Destaque::Secao);
  c.Linha("Grupo " + c.T(p.Grupo));
  c.Linha("S3 = " + c.N(p.S3));
  c.Branco();
}

// Rule 9: the groups of each direction and the balance found.
void BalancoPorDirecao(Composicao& c, const Projeto& p) {
  c.Linha(p.CpiIncluiMoveis
              ? QStringLiteral("Balanço das aberturas em cada direção do vento (regra 9), com as "
                               "aberturas móveis consideradas abertas")
              : QStringLiteral("Balanço das aberturas em cada direção do vento (regra 9)"),
          Destaque::Legenda);
  const CpiDirecoes d = CalculaCpiDirecoes(p, p.CpiIncluiMoveis);
  for (int direcao : {Direcao0, Direcao180, Direcao90, Direcao270}) {
    c.Linha("Vento " + Composicao::T(std::string(NomeDirecao(direcao))), Destaque::Legenda);
    const GruposDirecao g = GruposDaDirecao(p, direcao, p.CpiIncluiMoveis);
    for (std::size_t i = 0; i < g.grupos.n; ++i) {
      c.Linha(Composicao::T(std::string(g.nomes[i])) +
              ": S = " + c.N(static_cast<double>(g.grupos.grupos[i].area)) +
              " m², Cpe = " + c.N(g.grupos.grupos[i].cpe));
    }
    c.Linha("Cpi = " + c.N(d.cpi[static_cast<std::size_t>(direcao)]));
    c.Branco();
  }
  c.Linha(
      QStringLiteral("Onde uma direção do vento divide uma zona, as aberturas dessa zona são tomadas como "
                     "distribuídas por igual ao longo dela."));
  c.Branco();
}

// Rule 6 (NBR 6123, 6.2.5 c)): for each Cpi the wind, the zone of high
// suction, the numerator and the divisor of its ratio.
void ZonaDeAltaSuccao(Composicao& c, const Projeto& p) {
  RazoesSuccao r;
  try {
    r = RazoesRegraSuccao(p);
  } catch (const ErroSopralis&) {
    return;  // the rule was not formed on these openings: Cpi 1 and Cpi 2 above say what was taken
  }
  c.Linha(QStringLiteral("Abertura dominante em zona de alta sucção externa (regra 6, NBR 6123, 6.2.5 c))"),
          Destaque::Legenda);
  for (const auto& [nome, razao] : {std::pair{"Cpi 1", &r.cpi1}, std::pair{"Cpi 2", &r.cpi2}}) {
    const RazaoSuccao& z = *razao;
    c.Linha(QString::fromUtf8(nome) + ": vento " + Composicao::T(std::string(NomeDirecao(z.vento))) +
            ", zona de alta sucção " + Composicao::T(std::string(z.zona)));
    c.Linha("numerador: aberturas na zona = " + c.N(z.numerador) + " m²");
    c.Linha("divisor: demais aberturas das faces em sucção (" + Composicao::T(std::string(z.faces)) +
            ") = " + c.N(z.divisor) + " m²");
    c.Linha(std::isinf(z.r) ? QStringLiteral("r sem limite (divisor nulo): Cpi = ") + c.N(z.cpi)
                            : "r = " + c.N(z.r) + ": Cpi = " + c.N(z.cpi));
  }
  c.Branco();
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
  c.Linha(QStringLiteral("Telhado"), Destaque::Legenda);
  c.Linha(QStringLiteral("Vento 0°"), Destaque::Legenda);
  c.Figura(f.Cpe_T_0);
  c.Branco();
  c.Linha(QStringLiteral("Vento 90°"), Destaque::Legenda);
  c.Figura(f.Cpe_T_90);
  c.Branco();
  c.Linha("Cpe médio = " + c.N(p.CpeMedio));
  c.Branco();
  c.Linha(QStringLiteral("Coeficiente de pressão interno"), Destaque::Secao);
  c.Linha("Cpi 1 = " + c.N(p.Cpi1));
  c.Linha("Cpi 2 = " + c.N(p.Cpi2));
  c.Branco();
  if (p.OpcaoCpi == 6) ZonaDeAltaSuccao(c, p);
  if (CasosPorDirecao(p)) BalancoPorDirecao(c, p);
  const std::vector<std::string> achados = VerificacaoCpi(p, c.separador());
  if (!achados.empty()) {
    c.Linha(QStringLiteral("Verificação da regra do Cpi pelo balanço por direção"), Destaque::Legenda);
    for (const std::string& achado : achados) c.Linha(Composicao::T(achado));
    c.Branco();
  }
  if (CasosPorDirecao(p)) {
    c.Linha(QStringLiteral(
        "Sob a regra 9, cada direção é comparada também com o Cpi da NBR 6123, 6.2.5 c), quando uma face tem "
        "aberturas iguais ou maiores que as de todas as outras juntas (r ≥ 1); esse limite de face dominante é "
        "do programa, não da norma. O balanço não passa do Cpe da face de barlavento (+0,70), enquanto a "
        "6.2.5 c) dá +0,80 a partir de r = 6."));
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
  std::vector<Vento> ventos = {{"Vento 90° e 270°", p.S2, p.Vk, p.q}};
  if (duasClasses) ventos.push_back({"Vento 0° e 180°", p.S2Vento0, p.VkVento0, p.qVento0});
  c.Linha(QStringLiteral("Velocidade Característica de Vento"), Destaque::Secao);
  c.Linha(QStringLiteral("Vk = Vo * S1 * S2 * S3"));
  for (const Vento& v : ventos) {
    if (duasClasses) c.Linha(QString::fromUtf8(v.nome), Destaque::Legenda);
    c.Linha("Vk = " + c.N(p.V0) + " * " + c.N(p.S1) + " * " + c.N(v.S2) + " * " + c.N(p.S3));
    c.Linha("Vk = " + c.N(v.Vk) + " m/s");
  }
  c.Branco();
  c.Linha(QStringLiteral("Pressão Dinâmica"), Destaque::Secao);
  // The report writes the coefficient with a comma, whatever the locale.
  const QString coeficiente = Composicao::K(CoeficientePressaoDinamica, 3, ',');
  c.Linha("q = " + coeficiente + " * Vk²");
  for (const Vento& v : ventos) {
    if (duasClasses) c.Linha(QString::fromUtf8(v.nome), Destaque::Legenda);
    c.Linha("q = " + coeficiente + " * " + c.N(v.Vk) + "²");
    c.Linha("q = " + c.N(v.q) + " kN/m²");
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
  const QImage* figuras[NumCasos] = {&f.Resulta1, &f.Resulta2, &f.Resulta3, &f.Resulta4};
  for (int caso = 0; caso < NumCasos; ++caso) {
    const QString nome = QString::fromStdString(NomeDoCaso(p, caso));
    c.Linha(nome + " - Cpi = " + c.N(p.CpiCaso[static_cast<std::size_t>(caso)]), Destaque::Legenda);
    c.Figura(*figuras[caso]);
    c.Branco();
  }
}

// After the last entry, the results as tables, under a heading of their own.
void AnexaTabelaResultados(QTextDocument& documento, const Projeto& p, char separador) {
  QTextCursor cursor(&documento);
  cursor.movePosition(QTextCursor::End);
  cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
  cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
  cursor.insertText(QStringLiteral("Tabela de resultados"), QTextCharFormat());
  Destaca(cursor, Destaque::Secao);
  cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
  InsereTabelaResultados(cursor, MontaTabelaResultados(p, separador));
}

}  // namespace

void ComporRelatorio(const Projeto& projeto, const FigurasRelatorio& figuras, DestinoRelatorio& destino,
                     char separador) {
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
  AnexaTabelaResultados(destino.Documento(), projeto, separador);
}

FigurasRelatorio FigurasDoRelatorio(const QImage& galpao, const Figuras& f) {
  return {galpao,     f.Cpe_P_0,  f.Cpe_P_90, f.Cpe_T_0, f.Cpe_T_90,
          f.Resulta1, f.Resulta2, f.Resulta3, f.Resulta4};
}

void ComporRelatorio(const Projeto& projeto, QTextDocument& documento, char separador) {
  static const QImage galpao = DesenhaGalpao(1);  // drawn once per run
  const FigurasRelatorio figuras = FigurasDoRelatorio(galpao, DesenhaFigurasDoProjeto(projeto, separador));
  DestinoDocumento destino(documento);
  ComporRelatorio(projeto, figuras, destino, separador);
}

void GeraRelatorio(const Projeto& projeto, const FigurasRelatorio& figuras, TReporte& reporte,
                   Dialogos& dialogos, char separador) {
  DestinoJanela destino(reporte);
  ComporRelatorio(projeto, figuras, destino, separador);
  reporte.Repinta();
  reporte.MostraDesatualizado(false);
  dialogos.Mostra(&reporte);
}

}  // namespace sopralis
