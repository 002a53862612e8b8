// Composition of the calculation report (GeraRelatorio) into the report
// window: the paragraphs and pictures in order for a project built by hand,
// each branch of the topographic factor, the decimal separator, repeated
// runs, the clipboard afterwards and the modal display. Window layer, with
// the dialog recorder; of the engine only S1 is computed, for the rows of
// the topographic factor.

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>
#include <cmath>

#include <algorithm>

#include "apoio_relatorios.h"
#include "diagrams/desenha_porticos.h"
#include "diagrams/desenha_vedacoes.h"
#include "diagrams/figura_impressao.h"
#include "engine/fator_s1.h"
#include "engine/porticos.h"
#include "engine/projeto.h"
#include "engine/versao.h"
#include "report/gera_relatorio.h"
#include "report/relatorios.h"
#include "support/dialogos_gravados.h"

namespace sopralis {

namespace {

// The building of the worked example: 12 × 30 × 6 m, roof at 10°, frames
// every 5 m, flat terrain, category III class B.
Projeto ProjetoExemplo() {
  // The fields are filled by hand rather than by the engine, so the expected text depends on these
  // numbers alone. They still have to agree with one another, because the report prints formulas
  // with both their operands and their result: change one input here and the values derived from
  // it below, as well as the strings of RelatorioExemplo, must follow.
  Projeto p;
  p.b = 12;
  p.a = 30;
  p.h = 6;
  p.beta = 10;
  p.p = 5;
  // Rise of the roof over half the width: 12/2 · tg 10° = 6 · 0.17633 = 1.0580 m. The report
  // rounds it to 1.06 in the geometry section.
  p.h1 = 1.0580;
  // The smaller of 2 · h = 12 and b/2 = 6.
  p.b1 = 6;
  // The larger of b/3 = 4 and a/4 = 7.5, which stays under the limit 2 · h = 12. What is left of
  // half the length, 30/2 − 7.5, gives a2 = 7.5 as well.
  p.a1 = 7.5;
  p.a2 = 7.5;
  // One fixed and one movable opening, on different faces, so that a mix-up of the two lists
  // shows. The per-face sums of the internal pressure section count the fixed one (face A = 4.00)
  // and leave the movable 2.50 out of face B.
  p.abertA1_F = 4;
  p.abertB2_M = 2.5;
  p.V0 = 35;
  p.OpcaoS1 = 1;
  p.S1 = 1;
  p.Categoria = "III";
  p.Classe = "B";
  p.bS2 = 0.94;
  p.FrS2 = 0.98;
  p.pS2 = 0.105;
  // Height to the ridge, h + h1 = 6 + 1.058. It lies above 5 m, so the adopted height on the next
  // line equals it and the report adds no line about a raised z; S2DeEdificioBaixo covers the
  // other case.
  p.zS2 = 7.058;
  p.zS2Adotado = 7.058;
  // 0.94 · 0.98 · (7.058/10)^0.105 = 0.9212 · 0.96408 = 0.8881. The report prints the factors and
  // this stored result on one line, so the two must match to four decimals.
  p.S2 = 0.8881;
  p.MaiorDimensao = 30;
  // The gable, 12 m wide, is of class A: the wind along the ridge has its
  // own S2, Vk and q.
  p.ClasseVento0 = "A";
  p.MaiorDimensaoVento0 = 12;
  // With class A the same height gives 0.94 · 1.00 · 0.7058^0.10 = 0.9078, higher than the 0.8881
  // of class B. Because the two classes differ, the report writes S2, Vk and q twice, once for
  // each pair of wind directions.
  p.bS2Vento0 = 0.94;
  p.FrS2Vento0 = 1.00;
  p.pS2Vento0 = 0.10;
  p.S2Vento0 = 0.9078;
  p.Grupo = "2";
  p.S3 = 1;
  // The one external coefficient set here. The others keep their initial values, which is why the
  // expected report shows 0.000 for them beside the table entry they would come from, and why the
  // frame loads in PorticosGovernantesDepoisDasTabelas depend on the internal pressure alone.
  p.CpeMedio = -1.0;
  p.Cpi1 = 0.2;
  p.Cpi2 = -0.3;
  // Cpi1 and Cpi2 alternate, as in the four lines of the report that run through wind 0° and then
  // wind 90°, each with Cpi 1 and Cpi 2.
  p.CpiCaso = {p.Cpi1, p.Cpi2, p.Cpi1, p.Cpi2};
  // 35 · 1 · 0.8881 · 1 = 31.0835 m/s, and q = 0.613 · 31.0835² / 1000 = 0.5923 kN/m². The wind
  // along the ridge follows the same path with 0.9078: 31.77 m/s and 0.6189 kN/m².
  p.Vk = 31.0835;
  p.q = 0.592277;
  p.VkVento0 = 31.7734;
  p.qVento0 = 0.618854;
  return p;
}

// Plain coloured pictures stand in for the drawings. Where two share their dimensions, as the pair
// of the roof and the four resultants do, the colour differs, so no two are alike and a swapped
// picture is noticed when the document is compared.
FigurasRelatorio FigurasExemplo() {
  FigurasRelatorio f;
  f.Im_Galpao01 = Folha(teste::FiguraDeTeste(31, 28, Qt::gray));
  f.Cpe_P_0 = Folha(teste::FiguraDeTeste(27, 39, Qt::red));
  f.Cpe_P_90 = Folha(teste::FiguraDeTeste(29, 35, Qt::green));
  f.Cpe_T_0 = Folha(teste::FiguraDeTeste(21, 26, Qt::blue));
  f.Cpe_T_90 = Folha(teste::FiguraDeTeste(21, 26, Qt::cyan));
  f.Resulta1 = Folha(teste::FiguraDeTeste(34, 18, Qt::magenta));
  f.Resulta2 = Folha(teste::FiguraDeTeste(34, 18, Qt::yellow));
  f.Resulta3 = Folha(teste::FiguraDeTeste(34, 18, Qt::darkRed));
  f.Resulta4 = Folha(teste::FiguraDeTeste(34, 18, Qt::darkGreen));
  return f;
}

// Pairs each picture with the name that teste::Paragrafos writes in brackets in its place, such as
// "[Cpe_P_0]". A picture outside this table, or a call without the table, comes out as "[figura]",
// which is what the tests of the governing frames and of the cladding expect.
teste::FigurasNomeadas Nomes(const FigurasRelatorio& f) {
  return {{"Im_Galpao01", f.Im_Galpao01}, {"Cpe_P_0", f.Cpe_P_0},   {"Cpe_P_90", f.Cpe_P_90},
          {"Cpe_T_0", f.Cpe_T_0},         {"Cpe_T_90", f.Cpe_T_90}, {"Resulta1", f.Resulta1},
          {"Resulta2", f.Resulta2},       {"Resulta3", f.Resulta3}, {"Resulta4", f.Resulta4}};
}

// The whole report of the example, paragraph by paragraph.
const QStringList RelatorioExemplo = {
    "Relatório",
    "Memória de cálculo das cargas de vento segundo a NBR 6123/1988",
    "Sopralis 1.0.0",
    "Observação: Os resultados aqui expostos devem ser avaliados",
    "            por um profissional com experiência",
    "Sopralis - software livre para cálculo de cargas de vento",
    "Distribuído livremente, sem garantia de qualquer tipo",
    "",
    "Dados Geométricos",
    "b = 12.00 m ",
    "",
    "a = 30.00 m ",
    "",
    "b1 = 2 · h = 2 · 6.00 = 12.00 m",
    "ou",
    "b1 = b/2 = 12.00/2 = 6.00 m",
    "Adota-se o menor valor, portanto",
    "b1 = 6.00 m ",
    "",
    "a1 = b/3 = 12.00/3 = 4.00 m",
    "ou",
    "a1 = a/4 = 30.00/4 = 7.50 m",
    "Adota-se o maior valor, porém a1 <= 2 · h ",
    "2 · h = 2 · 6.00 = 12.00 m",
    "Portanto",
    "a1 = 7.50 m ",
    "",
    "a2 = (a/2) − a1 = (30.00/2) − 7.50 = 7.50 m",
    "",
    "h = 6.00 m ",
    "h1 = 1.06 m ",
    "ß = 10.00 ° ",
    "p = 5.00 m (distância entre pórticos)",
    "",
    "Área das aberturas",
    "Fixas",
    "Face A1 = 4.00 m² ",
    "Face A2 = 0.00 m² ",
    "Face A3 = 0.00 m² ",
    "Face B1 = 0.00 m² ",
    "Face B2 = 0.00 m² ",
    "Face B3 = 0.00 m² ",
    "Face C1 = 0.00 m² ",
    "Face C2 = 0.00 m² ",
    "Face D1 = 0.00 m² ",
    "Face D2 = 0.00 m² ",
    "",
    "Móveis",
    "Face A1 = 0.00 m² ",
    "Face A2 = 0.00 m² ",
    "Face A3 = 0.00 m² ",
    "Face B1 = 0.00 m² ",
    "Face B2 = 2.50 m² ",
    "Face B3 = 0.00 m² ",
    "Face C1 = 0.00 m² ",
    "Face C2 = 0.00 m² ",
    "Face D1 = 0.00 m² ",
    "Face D2 = 0.00 m² ",
    "",
    "[Im_Galpao01]",
    "Velocidade básica do vento",
    "Vo = 35.00 m/s ",
    "",
    "Fator Topográfico (S1)",
    "Terreno plano ou fracamente acidentado",
    "S1 = 1.0000",
    "Fonte: NBR 6123, 5.2 a): terreno plano ou fracamente acidentado, S1 = 1.0",
    "",
    "Fator de Rugosidade (S2)",
    "Categoria III",
    "Vento 90° e 270°: superfície frontal a × (h + h1), maior dimensão 30.00 m: classe B",
    "Parâmetros da Tabela 1 da NBR 6123/1988, por categoria e classe",
    "b = 0.940",
    "Fr = 0.980",
    "p = 0.105",
    "S2 = b · Fr · (z/10)^p = 0.940 · 0.980 · (7.06/10)^0.105 = 0.8881",
    "Fonte: NBR 6123, 5.3 e Tabela 1: categoria III, classe B: b = 0.940, p = 0.105, Fr = 0.980 (Fr da "
    "classe B); z = 7.06 m",
    "",
    "Vento 0° e 180°: superfície frontal b × (h + h1), maior dimensão 12.00 m: classe A",
    "Parâmetros da Tabela 1 da NBR 6123/1988, por categoria e classe",
    "b = 0.940",
    "Fr = 1.000",
    "p = 0.100",
    "S2 = b · Fr · (z/10)^p = 0.940 · 1.000 · (7.06/10)^0.100 = 0.9078",
    "Fonte: NBR 6123, 5.3 e Tabela 1: categoria III, classe A: b = 0.940, p = 0.100, Fr = 1.000 (Fr da "
    "classe A); z = 7.06 m",
    "",
    "Fator estatístico (S3)",
    "Grupo 2",
    "S3 = 1.0000",
    "Fonte: NBR 6123, 5.4 e Tabela 3: grupo 2",
    "",
    "Coeficiente de pressão externa",
    "Paredes",
    "Vento 0°",
    "[Cpe_P_0]",
    "Vento 90°",
    "[Cpe_P_90]",
    "Cpe A1 (0°) = Cpe B1 (0°) = 0.000 (NBR 6123, Tabela 4, coluna A1 e B1, vento 0°: h/b = 0.500 (h/b ≤ "
    "1/2), a/b = 2.500 (2 ≤ a/b ≤ 4))",
    "Cpe A2 (0°) = Cpe B2 (0°) = 0.000 (NBR 6123, Tabela 4, coluna A2 e B2, vento 0°: h/b = 0.500 (h/b ≤ "
    "1/2), a/b = 2.500 (2 ≤ a/b ≤ 4))",
    "Cpe A3 (0°) = Cpe B3 (0°) = 0.000 (NBR 6123, Tabela 4, nota: a/b = 2.500 (a/b ≥ 2): -0.2)",
    "Cpe C (0°) = 0.000 (NBR 6123, Tabela 4, coluna C, vento 0°: h/b = 0.500 (h/b ≤ 1/2), a/b = 2.500 (2 ≤ "
    "a/b ≤ 4))",
    "Cpe D (0°) = 0.000 (NBR 6123, Tabela 4, coluna D, vento 0°: h/b = 0.500 (h/b ≤ 1/2), a/b = 2.500 (2 ≤ "
    "a/b ≤ 4))",
    "Cpe A (90°) = 0.000 (NBR 6123, Tabela 4, coluna A, vento 90°: h/b = 0.500 (h/b ≤ 1/2), a/b = 2.500 (2 ≤ "
    "a/b ≤ 4))",
    "Cpe B (90°) = 0.000 (NBR 6123, Tabela 4, coluna B, vento 90°: h/b = 0.500 (h/b ≤ 1/2), a/b = 2.500 (2 ≤ "
    "a/b ≤ 4))",
    "Cpe C1 (90°) = Cpe D1 (90°) = 0.000 (NBR 6123, Tabela 4, coluna C1 e D1, vento 90°: h/b = 0.500 (h/b ≤ "
    "1/2), a/b = 2.500 (2 ≤ a/b ≤ 4))",
    "Cpe C2 (90°) = Cpe D2 (90°) = 0.000 (NBR 6123, Tabela 4, coluna C2 e D2, vento 90°: h/b = 0.500 (h/b ≤ "
    "1/2), a/b = 2.500 (2 ≤ a/b ≤ 4))",
    "Cpe médio = -1.000, nas faixas de largura min(0.2 b; h) = min(0.2 · 12.00; 6.00) = 2.40 m junto às "
    "arestas de barlavento das paredes paralelas ao vento: A e B a 0°, C e D a 90°",
    "Fonte: NBR 6123, Tabela 4, coluna Cpe médio: h/b = 0.500 (h/b ≤ 1/2), a/b = 2.500 (2 ≤ a/b ≤ 4); nas "
    "faixas de largura min(0.2 b; h) = 2.40 m junto às arestas de barlavento das paredes paralelas ao vento "
    "(A e B a 0°, C e D a 90°)",
    "",
    "Telhado",
    "Vento 0°",
    "[Cpe_T_0]",
    "Vento 90°",
    "[Cpe_T_90]",
    "Cpe E (0°) = Cpe G (0°) = 0.000 (NBR 6123, Tabela 5, E e G, vento 0°: h/b = 0.500 (h/b ≤ 1/2), ß = "
    "10.00° (coluna 10°))",
    "Cpe F (0°) = Cpe H (0°) = 0.000 (NBR 6123, Tabela 5, F e H, vento 0°: h/b = 0.500 (h/b ≤ 1/2), ß = "
    "10.00° (coluna 10°))",
    "Cpe I (0°) = Cpe J (0°) = 0.000 (NBR 6123, Tabela 5, nota: a/b = 2.500 (a/b ≥ 2): -0.2)",
    "Cpe E (90°) = Cpe F (90°) = 0.000 (NBR 6123, Tabela 5, E e F, vento 90°: h/b = 0.500 (h/b ≤ 1/2), ß = "
    "10.00° (coluna 10°))",
    "Cpe I (90°) = 0.000 (NBR 6123, Tabela 5, E e F, vento 90° (I como F): h/b = 0.500 (h/b ≤ 1/2), ß = "
    "10.00° (coluna 10°))",
    "Cpe G (90°) = Cpe H (90°) = 0.000 (NBR 6123, Tabela 5, G e H, vento 90°: h/b = 0.500 (h/b ≤ 1/2), ß = "
    "10.00° (coluna 10°))",
    "Cpe J (90°) = 0.000 (NBR 6123, Tabela 5, G e H, vento 90° (J como H): h/b = 0.500 (h/b ≤ 1/2), ß = "
    "10.00° (coluna 10°))",
    "Cpe da faixa do beiral junto a E = 0.000 (NBR 6123, Tabela 5, faixa do beiral junto a E: h/b = 0.500 "
    "(h/b ≤ 1/2), ß = 10.00° (coluna 10°))",
    "Cpe da faixa junto à empena = 0.000 (NBR 6123, Tabela 5, faixa junto à empena: h/b = 0.500 (h/b ≤ 1/2), "
    "ß = 10.00° (coluna 10°))",
    "Cpe da faixa do beiral junto a F = 0.000 (NBR 6123, Tabela 5, faixa do beiral junto a F: h/b = 0.500 "
    "(h/b ≤ 1/2), ß = 10.00° (coluna 10°): — na tabela, governada pela zona F: -1.2)",
    "Cpe da faixa da cumeeira = 0.000 (NBR 6123, Tabela 5, faixa da cumeeira: h/b = 0.500 (h/b ≤ 1/2), ß = "
    "10.00° (coluna 10°))",
    "",
    "Coeficiente de pressão interno",
    "Regra 1, NBR 6123, 6.2.5 a): duas faces opostas igualmente permeáveis, as outras impermeáveis: vento "
    "perpendicular a uma face permeável Cpi = +0.2, a uma face impermeável Cpi = -0.3",
    "Aberturas fixas por face",
    "Face A: A1 + A2 + A3 = 4.00 + 0.00 + 0.00 = 4.00 m²",
    "Face B: B1 + B2 + B3 = 0.00 + 0.00 + 0.00 = 0.00 m²",
    "Face C: C1 + C2 = 0.00 + 0.00 = 0.00 m²",
    "Face D: D1 + D2 = 0.00 + 0.00 = 0.00 m²",
    "Cpi 1 = 0.200",
    "Cpi 2 = -0.300",
    "Vento 0°, Cpi 1: Cpi = 0.200",
    "Vento 0°, Cpi 2: Cpi = -0.300",
    "Vento 90°, Cpi 1: Cpi = 0.200",
    "Vento 90°, Cpi 2: Cpi = -0.300",
    "",
    "Velocidade Característica de Vento",
    "Vento 90° e 270°",
    "Vk = Vo · S1 · S2 · S3 = 35.00 · 1.0000 · 0.8881 · 1.0000 = 31.08 m/s",
    "Vento 0° e 180°",
    "Vk = Vo · S1 · S2 · S3 = 35.00 · 1.0000 · 0.9078 · 1.0000 = 31.77 m/s",
    "",
    "Pressão Dinâmica",
    "Vento 90° e 270°",
    "q = 0.613 · Vk² (N/m²) = 0.613 · 31.084² / 1000 = 0.5923 kN/m²",
    "Vento 0° e 180°",
    "q = 0.613 · Vk² (N/m²) = 0.613 · 31.773² / 1000 = 0.6189 kN/m²",
    "",
    "Esforços Resultantes",
    "Pórtico da primeira faixa, de largura p, junto à empena de barlavento. As cargas em cada pórtico, "
    "sempre com a parede A à esquerda (a 270° a parede de barlavento é q4), e a sua envoltória estão na "
    "tabela de resultados.",
    "Vento 0° - Cpi = 0.200",
    "[Resulta1]",
    "Vento 0° - Cpi = -0.300",
    "[Resulta2]",
    "Vento 90° - Cpi = 0.200",
    "[Resulta3]",
    "Vento 90° - Cpi = -0.300",
    "[Resulta4]",
};

// The paragraphs from "Fator Topográfico (S1)" up to the "S1 = " line.
QStringList SecaoS1(const QStringList& paragrafos) {
  // The slice ends just before the heading of S2, so it also holds the source line and the blank
  // paragraph that closes the section. The expected lists of FatorTopografico_data end in an empty
  // string for that reason.
  const qsizetype inicio = paragrafos.indexOf("Fator Topográfico (S1)");
  const qsizetype fim = paragrafos.indexOf("Fator de Rugosidade (S2)");
  // indexOf gives -1 for a missing heading. The empty list returned then cannot pass for a match,
  // since FatorTopografico replaces an empty expectation before it compares.
  if (inicio < 0 || fim < inicio) return {};
  return paragrafos.mid(inicio, fim - inicio);
}

}  // namespace

// QTest runs the private slots as test functions and pairs each one ending in _data with the
// function of the same name, which then runs once per row. The tests build their own report
// window, so text never carries over from one to the next; the dialog recorder is the one object
// they share. Q_OBJECT inside a .cpp needs the .moc include at the end of the file.
class ComposicaoTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void RelatorioDoExemplo();
  void PorticosGovernantesDepoisDasTabelas();
  void FatorTopografico_data();
  void FatorTopografico();
  void SeparadorDecimalDoUsuario();
  void S2DeEdificioBaixo();
  void AssinaturaNoFim();
  void SegundaComposicaoSubstituiAPrimeira();
  void AreaDeTransferenciaFicaComAUltimaFigura();
  void JanelaMostradaAoLado();
  void DesfazerNaoDesmontaORelatorio();
  void TextoNoFormatoPadrao();
  void VedacoesEContraventamento_data();
  void VedacoesEContraventamento();

 private:
  // Handed to the report window and to GeraRelatorio, and read back in JanelaMostradaAoLado to see
  // which windows were shown and how.
  DialogosGravados dialogos_;
};

// QTest calls this before every test function and every data row. Without the fresh recorder,
// windows shown by earlier tests would still be listed, and the check for exactly one shown window
// would depend on the order of the tests.
void ComposicaoTest::init() { dialogos_ = DialogosGravados(); }

void ComposicaoTest::RelatorioDoExemplo() {
  TReporte reporte(dialogos_);
  // Kept in a variable because the same pictures are needed twice: to compose the report and to
  // turn them back into names when it is read.
  const FigurasRelatorio figuras = FigurasExemplo();
  GeraRelatorio(ProjetoExemplo(), figuras, reporte, dialogos_, '.');
  // The entries of the report, then a blank line and the results table.
  const QStringList todos = teste::Paragrafos(*reporte.RichEdit1()->document(), Nomes(figuras));
  // The results table is left out of the paragraph-by-paragraph comparison; its heading marks
  // where the memo ends. The check that follows also protects the access to the element before it,
  // as a missing heading would give -1.
  const qsizetype tabela = todos.indexOf(QStringLiteral("Tabela de resultados"));
  QVERIFY(tabela > 0);
  QCOMPARE(todos[tabela - 1], QString());
  // Takes the entries 0 to tabela − 2, dropping the blank line in front of the heading.
  const QStringList paragrafos = todos.mid(0, tabela - 1);
  // The common length is compared first so that a failure names the first paragraph that differs,
  // with both texts. Comparing the sizes up front would only say that the counts differ; that
  // check comes after the loop and catches a missing or surplus tail.
  for (qsizetype i = 0; i < qMin(paragrafos.size(), RelatorioExemplo.size()); ++i)
    QVERIFY2(paragrafos[i] == RelatorioExemplo[i],
             qPrintable(QStringLiteral("paragraph %1: \"%2\", expected \"%3\"")
                            .arg(i)
                            .arg(paragrafos[i], RelatorioExemplo[i])));
  QCOMPARE(paragrafos.size(), RelatorioExemplo.size());
  // The nine pictures, then after the tables one governing frame for each
  // of the eight cases of rules 1 to 8.
  QCOMPARE(teste::Imagens(*reporte.RichEdit1()->document()).size(), 9 + 8);
}

// After the table of the frame lines, a heading, how the frame is chosen,
// and for each case its title and the picture of its own governing frame.
// The record of the example carries no external coefficient, so every
// load is -Cpi·q·width: in every case the interior frames (a full bay of
// 5 m) tie above the gables' half bays, and frame 2, the first, is taken.
void ComposicaoTest::PorticosGovernantesDepoisDasTabelas() {
  TReporte reporte(dialogos_);
  const Projeto p = ProjetoExemplo();
  GeraRelatorio(p, FigurasExemplo(), reporte, dialogos_, '.');
  const QTextDocument& documento = *reporte.RichEdit1()->document();
  // Read without the table of names: the titles of the cases identify the pictures here, and each
  // picture appears as "[figura]".
  const QStringList paragrafos = teste::Paragrafos(documento);
  const qsizetype legenda = paragrafos.indexOf(QStringLiteral(
      "Cargas em cada pórtico, de x = 0 na empena C; o pórtico visto com a parede A à esquerda (kN/m)"));
  const qsizetype titulo = paragrafos.indexOf(QStringLiteral("Pórtico governante de cada caso"));
  QVERIFY(legenda > 0);
  QVERIFY(titulo > legenda);
  // A 270° wind comes from the other side while the frame is still drawn with wall A on the left,
  // so the reader must be told which load belongs to the windward wall.
  QVERIFY(paragrafos[titulo + 1].contains(QStringLiteral("a 270° a parede de barlavento é q4")));
  // Frames are counted from the gable at x = 0, and with a spacing of 5 m the second stands at x =
  // 5.00.
  const QString dois = QStringLiteral(": pórtico 2 (x = 5.00 m)");
  // The order is part of what is tested: 0°, 180°, 90°, 270°, each with Cpi1 before Cpi2. The loop
  // over the pictures below uses the same index into this list to name the case that fails.
  const QStringList casos = {"Vento 0°, Cpi1 = 0.200" + dois,   "Vento 0°, Cpi2 = -0.300" + dois,
                             "Vento 180°, Cpi1 = 0.200" + dois, "Vento 180°, Cpi2 = -0.300" + dois,
                             "Vento 90°, Cpi1 = 0.200" + dois,  "Vento 90°, Cpi2 = -0.300" + dois,
                             "Vento 270°, Cpi1 = 0.200" + dois, "Vento 270°, Cpi2 = -0.300" + dois};
  QStringList esperados;
  for (const QString& caso : casos) esperados << caso << QStringLiteral("[figura]");
  // The heading is followed by two paragraphs before the first case, hence the offset of 3. Title
  // and picture alternate, so 16 entries are compared for the 8 cases; if the document ended
  // early, mid would return fewer and the comparison would fail.
  QCOMPARE(paragrafos.mid(titulo + 3, esperados.size()), esperados);

  // Each picture is its own case's: the last eight of the document.
  const std::vector<FiguraPortico> figuras = DesenhaPorticosGovernantes(CalculaPorticos(p), '.');
  const QList<QImage> imagens = teste::Imagens(documento);
  // Must hold before the loop, which reads the images from index 9 onwards: the nine pictures of
  // the memo come first in document order.
  QCOMPARE(imagens.size(), 9 + 8);
  // The expected drawings are computed again from the same project and brought to print quality
  // the same way, then compared by content. The titles alone would not reveal two cases with
  // exchanged pictures.
  for (std::size_t c = 0; c < figuras.size(); ++c)
    QVERIFY2(
        teste::MesmaImagem(imagens[9 + static_cast<qsizetype>(c)], FiguraParaImpressao(figuras[c].figura)),
        qPrintable(casos[static_cast<qsizetype>(c)]));
}

void ComposicaoTest::FatorTopografico_data() {
  // The column names and types must match the QFETCH lines of FatorTopografico. The option is 1
  // for flat terrain, 2 for slopes and hills, 3 for deep valleys; z and d are no columns, because
  // the test sets them to 20 and 100 for every row but the last.
  QTest::addColumn<int>("opcao");
  QTest::addColumn<double>("theta");
  QTest::addColumn<QStringList>("secao");
  const QStringList cabecalho = {"Fator Topográfico (S1)", "Taludes e morros"};
  // z/d = 20/100 = 0.2: the formula of 6° to 17° is 1 + 2.3 tg(Ø − 3°), the
  // one from 45° on 1 + 2.3 · 0.31 = 1.7130.
  auto talude = [&](const QString& theta, const QStringList& faixa, const QString& s1, const QString& fonte) {
    // Builds the section in the order of the report: headings, the three inputs, a blank line, the
    // lines of the angle's range, the result and its source. The angle is passed as text with two
    // decimals, as printed. The source text follows the degree sign directly, so it has to bring
    // its own leading space or comma.
    return cabecalho + QStringList{"Ø = " + theta + "°", "z = 20.00 m", "d = 100.00 m", ""} + faixa +
           QStringList{"S1 = " + s1, "Fonte: NBR 6123, 5.2 b): taludes e morros, Ø = " + theta + "°" + fonte,
                       ""};
  };
  const QString formula6a17 = " (6° ≤ Ø ≤ 17°): S1 = 1 + (2.5 − z/d) · tg(Ø − 3°)";
  const QString formula45 = " (Ø ≥ 45°): S1 = 1 + (2.5 − z/d) · 0.31";
  // Flat terrain and deep valleys do not use the angle, so 0.0 is a filler and no Ø line is
  // expected.
  QTest::newRow("flat terrain") << 1 << 0.0
                                << QStringList{
                                       "Fator Topográfico (S1)", "Terreno plano ou fracamente acidentado",
                                       "S1 = 1.0000",
                                       "Fonte: NBR 6123, 5.2 a): terreno plano ou fracamente acidentado, "
                                       "S1 = 1.0",
                                       ""};
  // The test runs CalculaS1 for option 2 alone, so 0.9 has to come out without it, although the
  // example starts with S1 = 1.
  QTest::newRow("deep valleys") << 3 << 0.0
                                << QStringList{
                                       "Fator Topográfico (S1)",
                                       "Vales profundos, protegido de vento de qualquer direção",
                                       "S1 = 0.9000",
                                       "Fonte: NBR 6123, 5.2 c): vales profundos, protegidos de ventos de "
                                       "qualquer direção, S1 = 0.9",
                                       ""};
  // The limit itself belongs to the lower range: at exactly 3° the factor is 1.0 and no formula
  // with tg is written.
  QTest::newRow("theta 3 exactly") << 2 << 3.0
                                   << talude("3.00", {"Ø ≤ 3°: S1 = 1.0"}, "1.0000", " (Ø ≤ 3°): S1 = 1.0");
  // S1(6°) = 1 + 2.3 tg 3° = 1.120538; at 4.5° halfway to it.
  QTest::newRow("theta 4.5 interpolates from S1 at 6 degrees")
      << 2 << 4.5
      << talude("4.50",
                {"3° < Ø < 6°: interpolar linearmente entre Ø = 3° (S1 = 1.0) e Ø = 6°",
                 "S1(6°) = 1 + (2.5 − z/d) · tg(3°) = 1 + (2.5 − 20.00/100.00) · tg(3°) = 1.1205",
                 "S1 = 1 + (S1(6°) − 1) · (Ø − 3°)/3° = 1 + (1.1205 − 1) · (4.50 − 3)/3 = 1.0603"},
                "1.0603", ", entre Ø = 3° (S1 = 1.0) e Ø = 6°");
  // At 6° the interpolation and the formula give the same 1.1205, so the value cannot tell which
  // branch was taken. The range line and the source do, and they must be those of 6° ≤ Ø ≤ 17°.
  QTest::newRow("theta 6 exactly")
      << 2 << 6.0
      << talude("6.00",
                {"6° ≤ Ø ≤ 17°",
                 "S1 = 1 + (2.5 − z/d) · tg(Ø − 3°) = 1 + (2.5 − 20.00/100.00) · tg(6.00° − 3°) = 1.1205"},
                "1.1205", formula6a17);
  // Inside the range: 1 + 2.3 · tg 7° = 1 + 2.3 · 0.12278 = 1.2824.
  QTest::newRow("theta 10") << 2 << 10.0
                            << talude("10.00",
                                      {"6° ≤ Ø ≤ 17°",
                                       "S1 = 1 + (2.5 − z/d) · tg(Ø − 3°) = 1 + (2.5 − "
                                       "20.00/100.00) · tg(10.00° − 3°) = 1.2824"},
                                      "1.2824", formula6a17);
  // Upper limit of the same range: 1 + 2.3 · tg 14° = 1.5735, the value from which the next range
  // starts to interpolate. As at 6°, the wording shows which branch was taken.
  QTest::newRow("theta 17 exactly")
      << 2 << 17.0
      << talude("17.00",
                {"6° ≤ Ø ≤ 17°",
                 "S1 = 1 + (2.5 − z/d) · tg(Ø − 3°) = 1 + (2.5 − 20.00/100.00) · tg(17.00° − 3°) = 1.5735"},
                "1.5735", formula6a17);
  // 1.573454 + (1.713 − 1.573454) · 13/28 = 1.638243
  QTest::newRow("theta 30 interpolates between 17 and 45 degrees")
      << 2 << 30.0
      << talude("30.00",
                {"17° < Ø < 45°: interpolar linearmente entre Ø = 17° e Ø = 45°",
                 "S1(17°) = 1 + (2.5 − z/d) · tg(14°) = 1 + (2.5 − 20.00/100.00) · tg(14°) = 1.5735",
                 "S1(45°) = 1 + (2.5 − z/d) · 0.31 = 1 + (2.5 − 20.00/100.00) · 0.31 = 1.7130",
                 "S1 = S1(17°) + (S1(45°) − S1(17°)) · (Ø − 17°)/28° = 1.5735 + (1.7130 − 1.5735) · (30.00 − "
                 "17)/28 = 1.6382"},
                "1.6382", ", entre Ø = 17° e Ø = 45°");
  // Shared by the rows of 45° and 60°, since from 45° on the angle no longer enters the formula:
  // both give 1 + 2.3 · 0.31 = 1.7130.
  const QStringList faixa45 = {"Ø ≥ 45°",
                               "S1 = 1 + (2.5 − z/d) · 0.31 = 1 + (2.5 − 20.00/100.00) · 0.31 = 1.7130"};
  // Interpolating would also end at 1.7130 here, with 28/28 of the way covered, so the expected
  // text is what pins the limit to the upper range.
  QTest::newRow("theta 45 exactly") << 2 << 45.0 << talude("45.00", faixa45, "1.7130", formula45);
  QTest::newRow("theta 60") << 2 << 60.0 << talude("60.00", faixa45, "1.7130", formula45);
  // An empty section stands for the row of z = 300 m: z/d = 3 > 2.5, the
  // formula falls below 1, and the line says S1 = 1.
  QTest::newRow("formula below 1 is raised to 1") << 2 << 10.0 << QStringList();
}

void ComposicaoTest::FatorTopografico() {
  QFETCH(int, opcao);
  QFETCH(double, theta);
  QFETCH(QStringList, secao);
  Projeto p = ProjetoExemplo();
  // The option is chosen on a fresh copy of the example in each row, so nothing of the previous
  // row's terrain remains.
  EscolheOpcaoS1(p, opcao);
  p.theta = theta;
  p.z = 20;
  p.d = 100;
  // The lambda of the data function has z = 20.00 written into its text, so the section for z =
  // 300 is spelled out here. Its numbers: 2.5 − 3 = −0.5, and 1 − 0.5 · tg 7° = 0.9386, which is
  // shown in the formula line and then raised to 1.0000.
  if (secao.isEmpty()) {
    p.z = 300;
    secao = QStringList{
        "Fator Topográfico (S1)",
        "Taludes e morros",
        "Ø = 10.00°",
        "z = 300.00 m",
        "d = 100.00 m",
        "",
        "6° ≤ Ø ≤ 17°",
        "S1 = 1 + (2.5 − z/d) · tg(Ø − 3°) = 1 + (2.5 − 300.00/100.00) · tg(10.00° − 3°) = 0.9386 "
        "< 1: S1 = 1.0000",
        "S1 = 1.0000",
        "Fonte: NBR 6123, 5.2 b): taludes e morros, Ø = 10.00° (6° ≤ Ø ≤ 17°): S1 = 1 + (2.5 − z/d) "
        "· tg(Ø − 3°)",
        ""};
  }
  // Has to follow the assignments of theta, z and d, from which the factor is computed, and come
  // before the report that prints it. The other two options need no computation.
  if (opcao == 2) CalculaS1(p);
  TReporte reporte(dialogos_);
  GeraRelatorio(p, FigurasExemplo(), reporte, dialogos_, '.');
  QCOMPARE(SecaoS1(teste::Paragrafos(*reporte.RichEdit1()->document())), secao);
}

// Every number follows the user's separator, the fixed ones of the formulas
// too: no "0.613" beside "40,00".
void ComposicaoTest::SeparadorDecimalDoUsuario() {
  Projeto p = ProjetoExemplo();
  // A slope is chosen so that the formula with the fixed numbers 2.5 and 0.31 is printed; flat
  // terrain would not write them, and their separator would go unchecked.
  EscolheOpcaoS1(p, 2);
  p.theta = 50;
  p.z = 20;
  p.d = 100;
  CalculaS1(p);
  p.V0 = 40;
  // Set after CalculaS1 so that the computed factor does not stand: with the three factors at 1,
  // Vk is exactly Vo = 40. The formula line of the slope is still expected to end in 1,7130.
  p.S1 = p.S2 = p.S3 = 1;
  p.ClasseVento0 = p.Classe;  // one class: one Vk and one q
  p.Vk = 40;
  // 0.613 · 1600 / 1000 = 0.9808. With a single class the expected line writes Vk² from two
  // decimals, 40,00², whereas the two-class example has three, 31.084².
  p.q = 0.613 * 40 * 40 / 1000;
  TReporte reporte(dialogos_);
  GeraRelatorio(p, FigurasExemplo(), reporte, dialogos_, ',');
  const QStringList paragrafos = teste::Paragrafos(*reporte.RichEdit1()->document());
  QVERIFY(paragrafos.contains("Vk = Vo · S1 · S2 · S3 = 40,00 · 1,0000 · 1,0000 · 1,0000 = 40,00 m/s"));
  QVERIFY(paragrafos.contains("q = 0,613 · Vk² (N/m²) = 0,613 · 40,00² / 1000 = 0,9808 kN/m²"));
  QVERIFY(paragrafos.contains("S1 = 1 + (2,5 − z/d) · 0,31 = 1 + (2,5 − 20,00/100,00) · 0,31 = 1,7130"));
  QVERIFY(paragrafos.contains("b = 12,00 m "));
  // No number of the memo's own text is written with a point.
  const QRegularExpression ponto(QStringLiteral("\\d\\.\\d"));
  // The version and the items of the standard ("5.2 b)", "6.2.5") are no numbers.
  const QRegularExpression item(QStringLiteral("(NBR 6123, |a )\\d+(\\.\\d+)+"));
  // Taken by value because the next line cuts pieces out of it. The whole document is scanned,
  // tables included, so a number added anywhere in the report with a fixed point fails here and
  // the message shows its line.
  for (QString linha : paragrafos) {
    // The version goes first, then the item numbers: from "NBR 6123, 5.2 a)" the part up to "5.2"
    // is removed, and what remains must have no digit, point, digit.
    linha.remove(QString::fromLatin1(VersaoSopralis())).remove(item);
    QVERIFY2(!ponto.match(linha).hasMatch(), qPrintable(linha));
  }
}

// Below the first row of Tabela 2 the formula takes 5 m (10 m in category
// V), and a line says why.
void ComposicaoTest::S2DeEdificioBaixo() {
  Projeto p = ProjetoExemplo();
  // True height and adopted height are set apart by hand, and S2 is computed from the adopted one:
  // 0.9212 · 0.5^0.105 = 0.8565. The engine does not run, so this checks how the report words the
  // case, not how the height is chosen.
  p.zS2 = 3.8;
  p.zS2Adotado = 5;
  p.S2 = 0.94 * 0.98 * std::pow(0.5, 0.105);
  TReporte reporte(dialogos_);
  GeraRelatorio(p, FigurasExemplo(), reporte, dialogos_, ',');
  const QStringList paragrafos = teste::Paragrafos(*reporte.RichEdit1()->document());
  // indexOf finds the first such line, the one in the section for wind at 90° and 270°, whose Fr
  // is 0,980. The formula has to come right after it and show the adopted 5,00 in place of 3,80.
  const qsizetype formula = paragrafos.indexOf("z < 5,00 m: adota-se z = 5,00 m (Tabela 2)");
  QVERIFY(formula > 0);
  QCOMPARE(paragrafos[formula + 1],
           QStringLiteral("S2 = b · Fr · (z/10)^p = 0,940 · 0,980 · (5,00/10)^0,105 = 0,8565"));
}

// The memo ends with the signature block of "Dados do projeto" and the
// program that computed it, after the results table.
void ComposicaoTest::AssinaturaNoFim() {
  Projeto p = ProjetoExemplo();
  p.identificacao.responsavel = "Maria Souza";
  p.identificacao.registro = "CREA-SP 123456";
  p.identificacao.art = "ART 2026-001";
  p.identificacao.data = "25/12/2026";
  TReporte reporte(dialogos_);
  GeraRelatorio(p, FigurasExemplo(), reporte, dialogos_, '.');
  const QStringList paragrafos = teste::Paragrafos(*reporte.RichEdit1()->document());
  const qsizetype tabela = paragrafos.indexOf(QStringLiteral("Tabela de resultados"));
  // Searched from the end, since the block closes the document. The position after the results
  // table is checked as well as the text.
  const qsizetype assinatura = paragrafos.lastIndexOf(QStringLiteral("Assinatura"));
  QVERIFY(tabela > 0 && assinatura > tabela);
  // The slice runs to the end of the document, so any paragraph after the program line would fail
  // too. The name is expected twice: in the list of data and under the line to sign on.
  QCOMPARE(
      paragrafos.mid(assinatura),
      (QStringList{
          "Assinatura", "Responsável técnico: Maria Souza",
          "Registro profissional (CREA/CAU): CREA-SP 123456", "ART: ART 2026-001", "Data: 25/12/2026", "", "",
          "________________________________________", "Maria Souza", "",
          QStringLiteral("Memória gerada pelo Sopralis ") + VersaoSopralis() + ", segundo a NBR 6123/1988"}));
  // The header names the standard's edition and the version too.
  QCOMPARE(paragrafos.mid(1, 2),
           (QStringList{"Memória de cálculo das cargas de vento segundo a NBR 6123/1988",
                        QStringLiteral("Sopralis ") + VersaoSopralis()}));
}

void ComposicaoTest::SegundaComposicaoSubstituiAPrimeira() {
  TReporte reporte(dialogos_);
  GeraRelatorio(ProjetoExemplo(), FigurasExemplo(), reporte, dialogos_, '.');
  // The HTML carries the formats and the picture references along with the text, so a leftover of
  // the first run in any of them makes the final comparison fail.
  const QString primeira = reporte.RichEdit1()->document()->toHtml();
  const qsizetype paragrafos = teste::Paragrafos(*reporte.RichEdit1()->document()).size();
  // The user edits the report in between; the new report replaces it all.
  reporte.RichEdit1()->moveCursor(QTextCursor::End);
  reporte.RichEdit1()->insertPlainText(QStringLiteral("nota do usuário"));
  // With the caret at the top and nothing selected, the bold button changes the format for text
  // typed next, not any existing text. The second run must therefore reset the caret's format as
  // well as the contents.
  reporte.RichEdit1()->moveCursor(QTextCursor::Start);
  reporte.BoldButtonClick();
  GeraRelatorio(ProjetoExemplo(), FigurasExemplo(), reporte, dialogos_, '.');
  QCOMPARE(reporte.RichEdit1()->document()->toHtml(), primeira);
  QCOMPARE(teste::Paragrafos(*reporte.RichEdit1()->document()).size(), paragrafos);
}

void ComposicaoTest::AreaDeTransferenciaFicaComAUltimaFigura() {
  TReporte reporte(dialogos_);
  const FigurasRelatorio figuras = FigurasExemplo();
  // Starts the clipboard with text, so that a picture found there afterwards was put there by this
  // run and not left by an earlier test.
  QApplication::clipboard()->setText(QStringLiteral("antes"));
  GeraRelatorio(ProjetoExemplo(), figuras, reporte, dialogos_, '.');
  // The last picture pasted, at print quality: the governing frame of the last case.
  const QList<QImage> imagens = teste::Imagens(*reporte.RichEdit1()->document());
  QVERIFY(!imagens.isEmpty());
  QVERIFY(teste::MesmaImagem(QApplication::clipboard()->image(), imagens.last()));
  // The last of the nine pictures passed in must not be what remains: the governing frames are
  // pasted after it. Without this line the test would also pass if those frames were missing from
  // the report.
  QVERIFY(!teste::MesmaImagem(imagens.last(), FiguraParaImpressao(figuras.Resulta4)));
}

void ComposicaoTest::JanelaMostradaAoLado() {
  TReporte reporte(dialogos_);
  // Marked as outdated beforehand, so that the check further down proves that composing clears the
  // mark and not merely that a new window has none.
  reporte.MostraDesatualizado(true);
  GeraRelatorio(ProjetoExemplo(), FigurasExemplo(), reporte, dialogos_, '.');
  // Shown beside the main window, not modally, and current again.
  QCOMPARE(dialogos_.mostradas, QList<QWidget*>{&reporte});
  // The recorder lists modal dialogs apart from windows that are just shown, so both lists are
  // checked in addition to the window's own flag.
  QVERIFY(dialogos_.modais.isEmpty());
  QVERIFY(!reporte.isModal());
  QVERIFY(!reporte.Desatualizado());
  // The caret is back at the top, where the report starts.
  QCOMPARE(reporte.RichEdit1()->textCursor().position(), 0);
}

void ComposicaoTest::DesfazerNaoDesmontaORelatorio() {
  TReporte reporte(dialogos_);
  GeraRelatorio(ProjetoExemplo(), FigurasExemplo(), reporte, dialogos_, '.');
  const QString composto = reporte.RichEdit1()->document()->toHtml();
  // Undo right after composing must change nothing: the insertions that built the report may not
  // be steps the user can take back.
  reporte.UndoButtonClick();
  QCOMPARE(reporte.RichEdit1()->document()->toHtml(), composto);
  // An edit of the user's is still undone.
  reporte.RichEdit1()->insertPlainText(QStringLiteral("x"));
  QVERIFY(reporte.RichEdit1()->document()->toHtml() != composto);
  // Shows that undo still works after composing. Turning the undo history off for good would
  // satisfy the first half of the test but fail here.
  reporte.UndoButtonClick();
  QCOMPARE(reporte.RichEdit1()->document()->toHtml(), composto);
}

void ComposicaoTest::TextoNoFormatoPadrao() {
  TReporte reporte(dialogos_);
  // A caret left in bold text before the composition does not leak into it.
  reporte.RichEdit1()->setHtml(QStringLiteral("<b>negrito</b>"));
  // Puts the caret behind the bold word, where newly inserted text would take over its format.
  reporte.RichEdit1()->moveCursor(QTextCursor::End);
  GeraRelatorio(ProjetoExemplo(), FigurasExemplo(), reporte, dialogos_, '.');
  const QTextDocument& documento = *reporte.RichEdit1()->document();
  for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) {
    // Checked before the headings and table cells are skipped below, so these have to be aligned
    // left as well.
    QCOMPARE(bloco.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    // The headings and the table's header cells have formats of their own.
    if (bloco.blockFormat().headingLevel() > 0 || QTextCursor(bloco).currentTable() != nullptr) continue;
    for (auto it = bloco.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      // A picture is a fragment of its own with an image format; the text properties checked next
      // do not concern it.
      if (f.isImageFormat()) continue;
      // The properties must be absent, not just set to the normal value: body text takes weight,
      // family and size from the document's default font, which is checked after the loop.
      QVERIFY2(!f.hasProperty(QTextFormat::FontWeight) && !f.hasProperty(QTextFormat::FontFamilies) &&
                   !f.hasProperty(QTextFormat::FontPointSize),
               qPrintable(it.fragment().text()));
    }
  }
  QCOMPARE(documento.defaultFont().family(), QStringLiteral("Arial"));
  QCOMPARE(documento.defaultFont().pixelSize(), 13);
}

void ComposicaoTest::VedacoesEContraventamento_data() {
  // Lengths for a building with b = 12 and h = 6. At 30 m a/h is 5 while a/b is 2.5, so there is
  // friction without the long-shed sentence; at 20 m there is neither; at 60 m a/b reaches 5 and
  // both appear.
  QTest::addColumn<double>("a");
  QTest::addColumn<bool>("atrito");
  QTest::addColumn<bool>("longo");
  QTest::newRow("a/h 5: friction") << 30.0 << true << false;
  QTest::newRow("a/h 3.3 and a/b 1.7: no friction") << 20.0 << false << false;
  QTest::newRow("a/b 5: long shed, friction") << 60.0 << true << true;
}

// After the frame loads, before the results table: the cladding's zones,
// the safe-side choices, the gables and the longitudinal force, whose
// friction lines and long-shed sentence follow the ratios. With q = 1 and
// the gables +0.7 and -0.3, the gables' force is their area 12 x 6 +
// 12 x 1.058 / 2 = 78.35 kN.
void ComposicaoTest::VedacoesEContraventamento() {
  QFETCH(double, a);
  QFETCH(bool, atrito);
  QFETCH(bool, longo);
  Projeto p = ProjetoExemplo();
  p.a = a;
  p.S2Vedacao = 0.9078;
  // A value other than zero is what brings the section into the report; the end of the test sets
  // it back to 0 and expects the section to be gone.
  p.qVedacao = 0.62;
  p.qVento0 = 1;
  // The pressures on the two gables add up to Cf = 0.7 − (−0.3) = 1.0, so with q = 1 the printed
  // force equals the gable's area in figures.
  p.CpeC_0 = 0.7;
  p.CpeD_0 = -0.3;
  // Spacings are given for the purlins and the gable columns but not for the girts. The purlin
  // line must therefore appear, and the line "Espaçamento das longarinas" must be left out.
  p.espacamentoTercas = 1.5;
  p.espacamentoPilaresOitao = 5;
  TReporte reporte(dialogos_);
  GeraRelatorio(p, FigurasExemplo(), reporte, dialogos_, '.');
  const QStringList todos = teste::Paragrafos(*reporte.RichEdit1()->document(), Nomes(FigurasExemplo()));
  const qsizetype inicio = todos.indexOf(QStringLiteral("Vedações e contraventamento"));
  const qsizetype tabela = todos.indexOf(QStringLiteral("Tabela de resultados"));
  QVERIFY(inicio > todos.indexOf(QStringLiteral("[Resulta4]")));
  QVERIFY(tabela > inicio);
  const QStringList secao = todos.mid(inicio, tabela - inicio);
  // Compares beginnings, so the checks below fix the label and as much of the line as they quote,
  // and leave the rest open.
  const auto tem = [&](const QString& comeco) {
    return std::any_of(secao.begin(), secao.end(), [&](const QString& l) { return l.startsWith(comeco); });
  };
  QVERIFY(tem(QStringLiteral("S2 = 0.9078")));
  QVERIFY(tem(QStringLiteral("Espaçamento das terças: 1.50 m")));
  QVERIFY(!tem(QStringLiteral("Espaçamento das longarinas")));
  // The names are kept as char pointers because QVERIFY2 takes its message in that form. Some hold
  // accented letters, hence the conversion from UTF-8.
  for (const char* zona : {"E: ", "J: ", "Faixa de oitão: ", "A1: ", "D2: ", "Cpe médio 90°: "})
    QVERIFY2(tem(QString::fromUtf8(zona)), zona);
  QVERIFY(tem(QStringLiteral("Escolhas do lado seguro")));
  QVERIFY(tem(QStringLiteral("- Faixa mais estreita que o espaçamento")));
  // The gable column by the windward edge stands in the Cpe médio strip.
  QVERIFY(tem(QStringLiteral("Pilar de oitão mais próximo da aresta de barlavento (faixa do Cpe médio 90°")));
  QVERIFY(tem(QStringLiteral("F oitões = q · Cf · A oitão = 1.0000 · 1.000 · 78.35 = 78.35 kN")));
  QCOMPARE(tem(QStringLiteral("Atrito total = ")), atrito);
  // The friction's length and forces with their factors: a - 4h over the
  // example's h of 6 m, C'f 0.04, q 1.
  if (atrito) {
    // 24 is 4 · h for h = 6: the friction acts on 30 − 24 = 6.00 m in the first row and on 60 − 24
    // = 36.00 m in the third. For these, the lines checked below stop at " = ", so the factors are
    // tested and the product is not. Width b and 2 · h are both 12 here, so roof and walls give
    // equal forces, 0.04 · 12 · 6 = 2.88 for a = 30.
    const QString comprimento = QString::number(a - 24, 'f', 2);
    QVERIFY(tem("a - 4h = " + QString::number(a, 'f', 2) + " - 4 · 6.00 = " + comprimento + " m"));
    QVERIFY(tem("Atrito na cobertura = C'f · q · b · (a - 4h) = 0.040 · 1.0000 · 12.00 · " + comprimento +
                " = "));
    QVERIFY(tem("Atrito nas paredes = C'f · q · 2h · (a - 4h) = 0.040 · 1.0000 · 2 · 6.00 · " + comprimento +
                " = "));
  }
  // After the text, the picture of the zones at print quality, within
  // the width of an A4 page's text (170 mm, 643 pixels at 96 ppi).
  const qsizetype legenda =
      secao.indexOf(QStringLiteral("Zonas e faixas: cobertura em planta, parede A e oitão C (kN/m²)"));
  QVERIFY(legenda > secao.indexOf(QStringLiteral("Escolhas do lado seguro")));
  // value gives an empty string when there is no next paragraph, so a missing caption or picture
  // ends in a failed comparison instead of an access out of range.
  QCOMPARE(secao.value(legenda + 1), QStringLiteral("[figura]"));
  // Index 9 is the tenth picture, right after the nine passed in and before the governing frames
  // that follow the tables. If it were missing, value would return a null image.
  const QImage figura = teste::Imagens(*reporte.RichEdit1()->document()).value(9);
  QCOMPARE(figura.size(), DesenhaVedacoes(p, '.', FatorImpressao).size());
  QVERIFY(TamanhoNoDocumento(figura).width() <= 643);
  QCOMPARE(tem(QStringLiteral("a/b = 5.000 > 4: a Tabela 4 não vai além de a/b = 4")), longo);

  // Before the cladding is computed, no section.
  p.qVedacao = 0;
  // Composed again into the same window, so this also relies on the new report replacing the one
  // that still had the section.
  GeraRelatorio(p, FigurasExemplo(), reporte, dialogos_, '.');
  QVERIFY(!teste::Paragrafos(*reporte.RichEdit1()->document(), Nomes(FigurasExemplo()))
               .contains(QStringLiteral("Vedações e contraventamento")));
}

}  // namespace sopralis

// A named function instead of main, so that a caller can run it along with other tests. The tests
// create widgets and use the clipboard, and qExec does not set up an application, so a
// QApplication must exist before the call. The result is 0 when everything passed.
int ExecutaComposicaoTest(int argc, char** argv) {
  sopralis::ComposicaoTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "composicao_test.moc"
