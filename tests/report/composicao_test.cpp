// Composition of the calculation report (GeraRelatorio) into the report
// window: the paragraphs and pictures in order for a project built by hand,
// each branch of the topographic factor, the decimal separator, repeated
// runs, the clipboard afterwards and the modal display. Window layer, with
// the dialog recorder; no engine calculation is run.

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <QTextDocument>
#include <QTextEdit>

#include "apoio_relatorios.h"
#include "engine/projeto.h"
#include "report/gera_relatorio.h"
#include "report/relatorios.h"
#include "support/dialogos_gravados.h"

namespace sopralis {

namespace {

// The building of the worked example: 12 × 30 × 6 m, roof at 10°, frames
// every 5 m, flat terrain, category III class B.
Projeto ProjetoExemplo() {
  Projeto p;
  p.b = 12;
  p.a = 30;
  p.h = 6;
  p.beta = 10;
  p.p = 5;
  p.h1 = 1.0580;
  p.b1 = 6;
  p.a1 = 7.5;
  p.a2 = 7.5;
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
  p.zS2 = 7.058;
  p.zS2Adotado = 7.058;
  p.S2 = 0.8881;
  p.MaiorDimensao = 30;
  // The gable, 12 m wide, is of class A: the wind along the ridge has its
  // own S2, Vk and q.
  p.ClasseVento0 = "A";
  p.MaiorDimensaoVento0 = 12;
  p.bS2Vento0 = 0.94;
  p.FrS2Vento0 = 1.00;
  p.pS2Vento0 = 0.10;
  p.S2Vento0 = 0.9078;
  p.Grupo = "2";
  p.S3 = 1;
  p.CpeMedio = -1.0;
  p.Cpi1 = 0.2;
  p.Cpi2 = -0.3;
  p.CpiCaso = {p.Cpi1, p.Cpi2, p.Cpi1, p.Cpi2};
  p.Vk = 31.0835;
  p.q = 0.592277;
  p.VkVento0 = 31.7734;
  p.qVento0 = 0.618854;
  return p;
}

FigurasRelatorio FigurasExemplo() {
  FigurasRelatorio f;
  f.Im_Galpao01 = teste::FiguraDeTeste(31, 28, Qt::gray);
  f.Cpe_P_0 = teste::FiguraDeTeste(27, 39, Qt::red);
  f.Cpe_P_90 = teste::FiguraDeTeste(29, 35, Qt::green);
  f.Cpe_T_0 = teste::FiguraDeTeste(21, 26, Qt::blue);
  f.Cpe_T_90 = teste::FiguraDeTeste(21, 26, Qt::cyan);
  f.Resulta1 = teste::FiguraDeTeste(34, 18, Qt::magenta);
  f.Resulta2 = teste::FiguraDeTeste(34, 18, Qt::yellow);
  f.Resulta3 = teste::FiguraDeTeste(34, 18, Qt::darkRed);
  f.Resulta4 = teste::FiguraDeTeste(34, 18, Qt::darkGreen);
  return f;
}

teste::FigurasNomeadas Nomes(const FigurasRelatorio& f) {
  return {{"Im_Galpao01", f.Im_Galpao01}, {"Cpe_P_0", f.Cpe_P_0},   {"Cpe_P_90", f.Cpe_P_90},
          {"Cpe_T_0", f.Cpe_T_0},         {"Cpe_T_90", f.Cpe_T_90}, {"Resulta1", f.Resulta1},
          {"Resulta2", f.Resulta2},       {"Resulta3", f.Resulta3}, {"Resulta4", f.Resulta4}};
}

// The whole report of the example, paragraph by paragraph.
const QStringList RelatorioExemplo = {
    "Relatório",
    "Observação: Os resultados aqui expostos devem ser avaliados",
    "            por um professional com experiência",
    "Sopralis - software livre para cálculo de cargas de vento",
    "Distribuído livremente, sem garantia de qualquer tipo",
    "",
    "Dados Geométricos",
    "b = 12.00 m ",
    "",
    "a = 30.00 m ",
    "",
    "b1 = 2 * h",
    "b1 = 2 * 6.00",
    "b1 = 12.00m",
    "ou",
    "b1 = b/2",
    "b1 = 12.00/2",
    "b1 = 6.00m",
    "Adota-se o menor valor, portanto",
    "b1 = 6.00 m ",
    "",
    "a1 = b/3",
    "a1 = 12.00/3",
    "a1 = 4.00m",
    "ou",
    "a1 = a/4",
    "a1 = 30.00/4",
    "a1 = 7.50m",
    "Adota-se o maior valor, porém a1 <= 2 * h ",
    "2 * 6.00 = 12.00 m",
    "Portanto",
    "a1 = 7.50 m ",
    "",
    "a2 = (a/2) - a1",
    "a2 = (30.00/2) - 7.50",
    "a2 = 7.50 m ",
    "",
    "h = 6.00 m ",
    "h1 = 1.06 m ",
    "ß = 10.00 ° ",
    "d = 5.00 m ",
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
    "Movéis",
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
    "S1 = 1.00",
    "",
    "Fator de Rugosidade (S2)",
    "Categoria III",
    "Vento 90° e 270°: superfície frontal a × (h + h1), maior dimensão 30.00 m: classe B",
    "Parâmetros retirados da Tabela 2 da NBR6123/88 que relaciona Categoria e Classe",
    "b = 0.94",
    "Fr = 0.98",
    "p = 0.11",
    "",
    "S2 = b * Fr *(z/10)exp p",
    "S2 = 0.94 * 0.98 *(7.06/10)exp 0.11",
    "S2 = 0.89",
    "",
    "Vento 0° e 180°: superfície frontal b × (h + h1), maior dimensão 12.00 m: classe A",
    "Parâmetros retirados da Tabela 2 da NBR6123/88 que relaciona Categoria e Classe",
    "b = 0.94",
    "Fr = 1.00",
    "p = 0.10",
    "",
    "S2 = b * Fr *(z/10)exp p",
    "S2 = 0.94 * 1.00 *(7.06/10)exp 0.10",
    "S2 = 0.91",
    "",
    "Fator Estático (S3)",
    "Grupo 2",
    "S3 = 1.00",
    "",
    "Coeficiente de pressão externa",
    "Paredes",
    "Vento 0°",
    "[Cpe_P_0]",
    "Vento 90°",
    "[Cpe_P_90]",
    "Telhado",
    "Vento 0°",
    "[Cpe_T_0]",
    "Vento 90°",
    "[Cpe_T_90]",
    "Cpe médio = -1.00",
    "",
    "Coeficiente de pressão interno",
    "Cpi 1 = 0.20",
    "Cpi 2 = -0.30",
    "",
    "Velocidade Característica de Vento",
    "Vk = Vo * S1 * S2 * S3",
    "Vento 90° e 270°",
    "Vk = 35.00 * 1.00 * 0.89 * 1.00",
    "Vk = 31.08 m/s",
    "Vento 0° e 180°",
    "Vk = 35.00 * 1.00 * 0.91 * 1.00",
    "Vk = 31.77 m/s",
    "",
    "Pressão Dinâmica",
    "q = 0,613 * Vk²",
    "Vento 90° e 270°",
    "q = 0,613 * 31.08²",
    "q = 0.59 kN/m²",
    "Vento 0° e 180°",
    "q = 0,613 * 31.77²",
    "q = 0.62 kN/m²",
    "",
    "Esforços Resultantes",
    "Pórtico da primeira faixa, de largura p, junto à empena de barlavento. As cargas em cada pórtico, sempre "
    "com a parede A à esquerda (a 270° a parede de barlavento é q4), e a sua envoltória estão na tabela de "
    "resultados.",
    "Vento 0° - Cpi = 0.20",
    "[Resulta1]",
    "Vento 0° - Cpi = -0.30",
    "[Resulta2]",
    "Vento 90° - Cpi = 0.20",
    "[Resulta3]",
    "Vento 90° - Cpi = -0.30",
    "[Resulta4]",
};

// The paragraphs from "Fator Topográfico (S1)" up to the "S1 = " line.
QStringList SecaoS1(const QStringList& paragrafos) {
  const qsizetype inicio = paragrafos.indexOf("Fator Topográfico (S1)");
  const qsizetype fim = paragrafos.indexOf("Fator de Rugosidade (S2)");
  if (inicio < 0 || fim < inicio) return {};
  return paragrafos.mid(inicio, fim - inicio);
}

}  // namespace

class ComposicaoTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void RelatorioDoExemplo();
  void FatorTopografico_data();
  void FatorTopografico();
  void SeparadorDecimalDoUsuario();
  void S2DeEdificioBaixo();
  void SegundaComposicaoSubstituiAPrimeira();
  void AreaDeTransferenciaFicaComResulta4();
  void JanelaMostradaAoLado();
  void DesfazerNaoDesmontaORelatorio();
  void TextoNoFormatoPadrao();

 private:
  DialogosGravados dialogos_;
};

void ComposicaoTest::init() { dialogos_ = DialogosGravados(); }

void ComposicaoTest::RelatorioDoExemplo() {
  TReporte reporte(dialogos_);
  const FigurasRelatorio figuras = FigurasExemplo();
  GeraRelatorio(ProjetoExemplo(), figuras, reporte, dialogos_, '.');
  // The entries of the report, then a blank line and the results table.
  const QStringList todos = teste::Paragrafos(*reporte.RichEdit1()->document(), Nomes(figuras));
  const qsizetype tabela = todos.indexOf(QStringLiteral("Tabela de resultados"));
  QVERIFY(tabela > 0);
  QCOMPARE(todos[tabela - 1], QString());
  const QStringList paragrafos = todos.mid(0, tabela - 1);
  for (qsizetype i = 0; i < qMin(paragrafos.size(), RelatorioExemplo.size()); ++i)
    QVERIFY2(paragrafos[i] == RelatorioExemplo[i],
             qPrintable(QStringLiteral("paragraph %1: \"%2\", expected \"%3\"")
                            .arg(i)
                            .arg(paragrafos[i], RelatorioExemplo[i])));
  QCOMPARE(paragrafos.size(), RelatorioExemplo.size());
  QCOMPARE(teste::Imagens(*reporte.RichEdit1()->document()).size(), 9);
}

void ComposicaoTest::FatorTopografico_data() {
  QTest::addColumn<int>("opcao");
  QTest::addColumn<double>("theta");
  QTest::addColumn<QStringList>("secao");
  const QStringList cabecalho = {"Fator Topográfico (S1)", "Taludes e morros"};
  auto talude = [&](const QString& theta, const QStringList& faixa, const QString& s1) {
    return cabecalho + QStringList{"Ø = " + theta + "°", "z = 20.00 m", "d = 100.00 m", ""} + faixa +
           QStringList{"S1 = " + s1, ""};
  };
  QTest::newRow("flat terrain") << 1 << 0.0
                                << QStringList{"Fator Topográfico (S1)",
                                               "Terreno plano ou fracamente acidentado", "S1 = 1.13", ""};
  QTest::newRow("deep valleys") << 3 << 0.0
                                << QStringList{"Fator Topográfico (S1)",
                                               "Vales profundos, protegido de vento de qualquer direção",
                                               "S1 = 1.13", ""};
  QTest::newRow("theta 3 exactly") << 2 << 3.0 << talude("3.00", {"Ø<=3°"}, "1.13");
  QTest::newRow("theta 4.5 interpolates, no numbers")
      << 2 << 4.5
      << talude("4.50",
                {"3°< Ø < 6°", "Interpolar linearmente entre:", "Ø<=3° --> S1 = 1.00",
                 "6°<=Ø<=17° --> S1 =1+((2.5-(z/d))*tan(Ø-3))"},
                "1.13");
  const QStringList faixa6a17 = {"6°<=Ø<=17°", "S1 =1+((2.5-(z/d))*tan(Ø-3))"};
  QTest::newRow("theta 6 exactly")
      << 2 << 6.0
      << talude("6.00", faixa6a17 + QStringList{"S1 =1+((2.5-(20.00/100.00))*tan(6.00-3))"}, "1.13");
  QTest::newRow("theta 10") << 2 << 10.0
                            << talude("10.00",
                                      faixa6a17 + QStringList{"S1 =1+((2.5-(20.00/100.00))*tan(10.00-3))"},
                                      "1.13");
  QTest::newRow("theta 17 exactly")
      << 2 << 17.0
      << talude("17.00", faixa6a17 + QStringList{"S1 =1+((2.5-(20.00/100.00))*tan(17.00-3))"}, "1.13");
  QTest::newRow("theta 30 interpolates")
      << 2 << 30.0
      << talude("30.00",
                {"17°< Ø < 45°", "Interpolar linearmente entre:", "6°<=Ø<=17°",
                 "S1 =1+((2.5-(z/d))*tan(Ø-3))", "Ø>=45°", "S1 =1+((2.5-(z/d))*0.31)"},
                "1.13");
  const QStringList faixa45 = {"Ø>=45°", "S1 =1+((2.5-(z/d))*0.31)", "S1 =1+((2.5-(20.00/100.00))*0.31)"};
  QTest::newRow("theta 45 exactly") << 2 << 45.0 << talude("45.00", faixa45, "1.13");
  QTest::newRow("theta 60") << 2 << 60.0 << talude("60.00", faixa45, "1.13");
}

void ComposicaoTest::FatorTopografico() {
  QFETCH(int, opcao);
  QFETCH(double, theta);
  QFETCH(QStringList, secao);
  Projeto p = ProjetoExemplo();
  p.OpcaoS1 = opcao;
  p.theta = theta;
  p.z = 20;
  p.d = 100;
  p.S1 = 1.125;
  TReporte reporte(dialogos_);
  GeraRelatorio(p, FigurasExemplo(), reporte, dialogos_, '.');
  QCOMPARE(SecaoS1(teste::Paragrafos(*reporte.RichEdit1()->document())), secao);
}

void ComposicaoTest::SeparadorDecimalDoUsuario() {
  Projeto p = ProjetoExemplo();
  p.V0 = 40;
  p.S1 = p.S2 = p.S3 = 1;
  p.ClasseVento0 = p.Classe;  // one class: one Vk and one q
  p.Vk = 40;
  p.q = 0.613 * 40 * 40 / 1000;
  TReporte reporte(dialogos_);
  GeraRelatorio(p, FigurasExemplo(), reporte, dialogos_, ',');
  const QStringList paragrafos = teste::Paragrafos(*reporte.RichEdit1()->document());
  const qsizetype vk = paragrafos.indexOf("Vk = Vo * S1 * S2 * S3");
  QVERIFY(vk > 0);
  QCOMPARE(paragrafos.mid(vk + 1, 2), (QStringList{"Vk = 40,00 * 1,00 * 1,00 * 1,00", "Vk = 40,00 m/s"}));
  const qsizetype q = paragrafos.indexOf("q = 0,613 * Vk²");
  QVERIFY(q > 0);
  QCOMPARE(paragrafos.mid(q + 1, 2), (QStringList{"q = 0,613 * 40,00²", "q = 0,98 kN/m²"}));
  // The fixed texts keep their own separators.
  QVERIFY(paragrafos.contains("b = 12,00 m "));
}

// Below the first row of Tabela 2 the formula takes 5 m (10 m in category
// V), and a line says why.
void ComposicaoTest::S2DeEdificioBaixo() {
  Projeto p = ProjetoExemplo();
  p.zS2 = 3.8;
  p.zS2Adotado = 5;
  TReporte reporte(dialogos_);
  GeraRelatorio(p, FigurasExemplo(), reporte, dialogos_, ',');
  const QStringList paragrafos = teste::Paragrafos(*reporte.RichEdit1()->document());
  const qsizetype formula = paragrafos.indexOf("S2 = b * Fr *(z/10)exp p");
  QVERIFY(formula > 0);
  QCOMPARE(paragrafos.mid(formula + 1, 2), (QStringList{"z < 5,00 m: adota-se z = 5,00 m (Tabela 2)",
                                                        "S2 = 0,94 * 0,98 *(5,00/10)exp 0,11"}));
}

void ComposicaoTest::SegundaComposicaoSubstituiAPrimeira() {
  TReporte reporte(dialogos_);
  GeraRelatorio(ProjetoExemplo(), FigurasExemplo(), reporte, dialogos_, '.');
  const QString primeira = reporte.RichEdit1()->document()->toHtml();
  const qsizetype paragrafos = teste::Paragrafos(*reporte.RichEdit1()->document()).size();
  // The user edits the report in between; the new report replaces it all.
  reporte.RichEdit1()->moveCursor(QTextCursor::End);
  reporte.RichEdit1()->insertPlainText(QStringLiteral("nota do usuário"));
  reporte.RichEdit1()->moveCursor(QTextCursor::Start);
  reporte.BoldButtonClick();
  GeraRelatorio(ProjetoExemplo(), FigurasExemplo(), reporte, dialogos_, '.');
  QCOMPARE(reporte.RichEdit1()->document()->toHtml(), primeira);
  QCOMPARE(teste::Paragrafos(*reporte.RichEdit1()->document()).size(), paragrafos);
}

void ComposicaoTest::AreaDeTransferenciaFicaComResulta4() {
  TReporte reporte(dialogos_);
  const FigurasRelatorio figuras = FigurasExemplo();
  QApplication::clipboard()->setText(QStringLiteral("antes"));
  GeraRelatorio(ProjetoExemplo(), figuras, reporte, dialogos_, '.');
  QVERIFY(teste::MesmaImagem(QApplication::clipboard()->image(), figuras.Resulta4));
}

void ComposicaoTest::JanelaMostradaAoLado() {
  TReporte reporte(dialogos_);
  reporte.MostraDesatualizado(true);
  GeraRelatorio(ProjetoExemplo(), FigurasExemplo(), reporte, dialogos_, '.');
  // Shown beside the main window, not modally, and current again.
  QCOMPARE(dialogos_.mostradas, QList<QWidget*>{&reporte});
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
  reporte.UndoButtonClick();
  QCOMPARE(reporte.RichEdit1()->document()->toHtml(), composto);
  // An edit of the user's is still undone.
  reporte.RichEdit1()->insertPlainText(QStringLiteral("x"));
  QVERIFY(reporte.RichEdit1()->document()->toHtml() != composto);
  reporte.UndoButtonClick();
  QCOMPARE(reporte.RichEdit1()->document()->toHtml(), composto);
}

void ComposicaoTest::TextoNoFormatoPadrao() {
  TReporte reporte(dialogos_);
  // A caret left in bold text before the composition does not leak into it.
  reporte.RichEdit1()->setHtml(QStringLiteral("<b>negrito</b>"));
  reporte.RichEdit1()->moveCursor(QTextCursor::End);
  GeraRelatorio(ProjetoExemplo(), FigurasExemplo(), reporte, dialogos_, '.');
  const QTextDocument& documento = *reporte.RichEdit1()->document();
  for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) {
    QCOMPARE(bloco.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    // The headings and the table's header cells have formats of their own.
    if (bloco.blockFormat().headingLevel() > 0 || QTextCursor(bloco).currentTable() != nullptr) continue;
    for (auto it = bloco.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (f.isImageFormat()) continue;
      QVERIFY2(!f.hasProperty(QTextFormat::FontWeight) && !f.hasProperty(QTextFormat::FontFamilies) &&
                   !f.hasProperty(QTextFormat::FontPointSize),
               qPrintable(it.fragment().text()));
    }
  }
  QCOMPARE(documento.defaultFont().family(), QStringLiteral("Arial"));
  QCOMPARE(documento.defaultFont().pixelSize(), 13);
}

}  // namespace sopralis

int ExecutaComposicaoTest(int argc, char** argv) {
  sopralis::ComposicaoTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "composicao_test.moc"
