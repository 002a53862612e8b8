// sopralis-calc, the batch tool, run as a separate process: its JSON equals,
// field by field, what the main window holds after "Ler Arquivo" on the same
// files; failures, exit codes, the readable summary and the report files.
// Layer: the built tool against the real main window, offscreen.

#include <QApplication>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "app/calc_resumo.h"
#include "carga_apoio.h"
#include "engine/forca_longitudinal.h"
#include "engine/formata_fixo.h"
#include "engine/porticos.h"
#include "engine/unidades.h"
#include "engine/vedacoes.h"
#include "engine/versao.h"

using namespace sopralis;
using namespace sopralis::teste;

namespace {

struct Execucao {
  int saida = -1;
  QByteArray out, err;
};

// The tool under the given regional settings (C by default, so that the
// report's numbers read with a point).
Execucao Executa(const QStringList& argumentos, const QString& pasta = {},
                 const QString& local = QStringLiteral("C.UTF-8")) {
  QProcess p;
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert(QStringLiteral("LC_ALL"), local);
  ambiente.insert(QStringLiteral("LANG"), local);
  p.setProcessEnvironment(ambiente);
  if (!pasta.isEmpty()) p.setWorkingDirectory(pasta);
  p.start(QStringLiteral(SOPRALIS_CALC), argumentos);
  if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) return {};
  return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// What the window holds after "Ler Arquivo" on the file, as the tool writes it.
QJsonObject JanelaComoJson(const QString& arquivo, bool* concluiu) {
  JanelaCarga j;
  j.carrega(arquivo);
  *concluiu =
      j.dialogos.mensagens.isEmpty() || !j.dialogos.mensagens.last().startsWith(QLatin1String("Erro na"));
  std::vector<std::string> mensagens;
  for (const QString& m : j.dialogos.mensagens) mensagens.push_back(m.toStdString());
  return QJsonDocument::fromJson(
             QByteArray::fromStdString(ProjetoParaJson(j.projeto(), arquivo.toStdString(), mensagens)))
      .object();
}

}  // namespace

class FerramentaCalc : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setApplicationName(QStringLiteral("Sopralis")); }

  void jsonIgualAJanela();
  void resumoLegivel_data();
  void resumoLegivel();
  void resumoSeparaColunasEnormes();
  void codigosDeSaida_data();
  void codigosDeSaida();
  void relatorioPorExtensao_data();
  void relatorioPorExtensao();
  void nomesComControleNaoFormamLinhas_data();
  void nomesComControleNaoFormamLinhas();
  void pdfTemAsFigurasComoDesenho();
};

void FerramentaCalc::jsonIgualAJanela() {
  const QStringList arquivos{Dados("exemplo.sld"), Dados("morro.sld"), Dados("curto.sld"),
                             Dados("a_menor_que_b.sld")};
  // The tool under Brazilian settings, the window under C: the project does
  // not depend on the separator the boxes show.
  const Execucao r =
      Executa(QStringList{QStringLiteral("--json")} + arquivos, {}, QStringLiteral("pt_BR.UTF-8"));
  QCOMPARE(r.saida, 1);  // a < b and the short file fail, the others are computed

  QJsonParseError erro;
  const QJsonDocument doc = QJsonDocument::fromJson(r.out, &erro);
  QCOMPARE(erro.error, QJsonParseError::NoError);
  QVERIFY(doc.isArray());
  const QJsonArray lista = doc.array();

  int indice = 0;
  for (const QString& arquivo : arquivos) {
    bool concluiu = false;
    const QJsonObject janela = JanelaComoJson(arquivo, &concluiu);
    if (!concluiu) {
      // The failed file prints the window's messages, in order, on stderr.
      const QString err = QString::fromUtf8(r.err);
      const QString tresLinhas = QStringLiteral(
          "Verifique seus dados (a>=b)\n        a-> maior dimensão\n        b-> menor dimensão\n");
      // A file that ends before its option lines is refused, not replayed
      // with the options the program starts with.
      const QString antes = arquivo.endsWith(QStringLiteral("curto.sld")) ? QString() : tresLinhas;
      QVERIFY2(err.contains(antes + QStringLiteral("Erro na leitura do arquivo ") + arquivo + "\n"),
               qPrintable(err));
      continue;
    }
    QVERIFY(indice < lista.size());
    const QJsonObject daFerramenta = lista.at(indice++).toObject();
    ComparaCampos(daFerramenta, janela);
    if (QTest::currentTestFailed()) qWarning() << "in" << arquivo;
  }
  QCOMPARE(lista.size(), indice);
  QCOMPARE(indice, 2);
}

void FerramentaCalc::resumoLegivel_data() {
  QTest::addColumn<QString>("local");
  QTest::newRow("C") << "C.UTF-8";
  QTest::newRow("pt_BR: still a point") << "pt_BR.UTF-8";
}

void FerramentaCalc::resumoLegivel() {
  QFETCH(QString, local);
  const Execucao r = Executa({Dados("morro.sld")}, {}, local);
  QCOMPARE(r.saida, 0);
  const QString texto = QString::fromUtf8(r.out);
  JanelaCarga j;
  j.carrega(Dados("morro.sld"));
  const Projeto& p = j.projeto();
  const auto n = [](double x, int d = 2) { return QString::fromStdString(FormataFixo(x, 18, d, '.')); };
  QVERIFY2(texto.contains(QStringLiteral("Vk = %1 m/s").arg(n(p.Vk))), qPrintable(texto));
  QVERIFY2(texto.contains(QStringLiteral("q = %1 kN/m²").arg(n(p.q, 4))), qPrintable(texto));
  QVERIFY2(texto.contains(QStringLiteral("S1 = %1 ").arg(n(p.S1, 4))), qPrintable(texto));
  QVERIFY(texto.contains(QStringLiteral("kN/m")));
  // One line per load case, its four members in order.
  static const char* const kCaso[] = {"Vento 0°,  Cpi1", "Vento 0°,  Cpi2", "Vento 90°, Cpi1",
                                      "Vento 90°, Cpi2"};
  for (int caso = 0; caso < NumCasos; ++caso) {
    const QRegularExpression linha(QRegularExpression::escape(QString::fromUtf8(kCaso[caso])) +
                                   QStringLiteral(" +(\\S+) +(\\S+) +(\\S+) +(\\S+)\\n"));
    const QRegularExpressionMatch m = linha.match(texto);
    QVERIFY2(m.hasMatch(), kCaso[caso]);
    for (int membro = 0; membro < NumElementos; ++membro)
      QCOMPARE(m.captured(membro + 1), n(p.EsforcoPortico[caso][membro]));
  }
  // Then the envelope over every frame line, a line a member, as the
  // engine forms it.
  const std::vector<LinhaPortico> porticos = CalculaPorticos(p);
  const Envoltoria env = CalculaEnvoltoria(porticos);
  QVERIFY2(texto.contains(QStringLiteral("Envoltória em todos os %1 pórticos").arg(porticos.size())),
           qPrintable(texto));
  static const char* const kMembro[] = {"q1 água esq.", "q2 água dir.", "q3 parede esq.", "q4 parede dir."};
  for (int membro = 0; membro < NumElementos; ++membro) {
    const QRegularExpression linha(QRegularExpression::escape(QString::fromUtf8(kMembro[membro])) +
                                   QStringLiteral(" +pressão (\\S+) .* sucção (\\S+) "));
    const QRegularExpressionMatch m = linha.match(texto);
    QVERIFY2(m.hasMatch(), kMembro[membro]);
    const ExtremoMembro& e = env[static_cast<std::size_t>(membro)];
    QCOMPARE(m.captured(1), e.porticoPressao == 0 ? QStringLiteral("-") : n(e.pressaoMax));
    QCOMPARE(m.captured(2), e.porticoSuccao == 0 ? QStringLiteral("-") : n(e.succaoMax));
  }
  // Then the cladding with its class-A q, a line a zone or strip in kN/m²
  // and in kgf/m², and the longitudinal force, as the engine forms them.
  QVERIFY2(texto.contains(QStringLiteral("Vedações (classe A): S2 = %1   q = %2 kN/m² (%3 kgf/m²)")
                              .arg(n(p.S2Vedacao, 4), n(p.qVedacao, 4), n(KNParaKgf(p.qVedacao)))),
           qPrintable(texto));
  for (const PressaoVedacao& z : PressoesVedacao(p)) {
    const QRegularExpression linha(QStringLiteral("\n    ") +
                                   QRegularExpression::escape(QString::fromStdString(z.zona)) +
                                   QStringLiteral(" +(\\S+) +(\\S+) +(\\S+) +(\\S+)\n"));
    const QRegularExpressionMatch m = linha.match(texto);
    QVERIFY2(m.hasMatch(), z.zona.c_str());
    QCOMPARE(m.captured(1), n(z.pressaoMax, 4));
    QCOMPARE(m.captured(2), n(z.succaoMax, 4));
    QCOMPARE(m.captured(3), n(KNParaKgf(z.pressaoMax)));
    QCOMPARE(m.captured(4), n(KNParaKgf(z.succaoMax)));
  }
  // Of the rows, only the four load cases start with "Vento": the gables' lines name
  // their wall, their case and its Cpi, with the values of the engine.
  const QStringList linhas = texto.split(QLatin1Char('\n'));
  QCOMPARE(linhas.filter(QRegularExpression(QStringLiteral("^    Vento "))).size(), qsizetype{4});
  const auto oitoes = Oitoes(p);
  for (int caso = 0; caso < NumCasos; ++caso) {
    const QString nome = QStringLiteral("Oitões, v") + QString::fromUtf8(kCaso[caso]).mid(1).simplified() +
                         QStringLiteral(" = ") + n(p.CpiCaso[caso], 3);
    const QStringList achadas = linhas.filter(
        QRegularExpression(QStringLiteral("^    ") + QRegularExpression::escape(nome) + QStringLiteral(" ")));
    QVERIFY2(achadas.size() == 1, qPrintable(nome));
    const QStringList v = achadas[0].mid(4 + nome.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QCOMPARE(v.mid(0, 4), (QStringList{n(oitoes[caso].C1, 4), n(oitoes[caso].C2, 4), n(oitoes[caso].D1, 4),
                                       n(oitoes[caso].D2, 4)}));
    QCOMPARE(v.value(4), QStringLiteral("kgf/m²:"));
    QCOMPARE(v.value(5), n(KNParaKgf(oitoes[caso].C1)));
  }
  const ForcaLongitudinal f = ForcasLongitudinais(p)[0];
  QVERIFY2(
      texto.contains(QStringLiteral("Força longitudinal, vento 0° e 180° (kN): oitões %1").arg(n(f.oitoes))),
      qPrintable(texto));
  QVERIFY(texto.contains(QStringLiteral("total %1\n").arg(n(f.total))));
}

// Loads of any size keep a blank between the columns: each line of a load
// case splits back into its label and the four values.
void FerramentaCalc::resumoSeparaColunasEnormes() {
  Projeto p;
  const std::array<double, 4> valores{1e300, -2417469437.35, -123456789012345678.0, -1e300};
  for (auto& linha : p.EsforcoPortico) linha = valores;
  p.S1 = 1e300;
  p.Vk = -1e300;
  const QStringList linhas = ResumoProjeto(p, QStringLiteral("a.sld"), {}).split(QLatin1Char('\n'));
  QStringList esperado;
  for (double v : valores) esperado << QString::fromStdString(FormataFixo(v, 18, 2, '.'));
  QCOMPARE(esperado[1], QStringLiteral("-2417469437.35"));
  int casos = 0;
  for (const QString& linha : linhas) {
    if (!linha.trimmed().startsWith(QLatin1String("Vento"))) continue;
    ++casos;
    const QStringList partes = linha.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QCOMPARE(partes.mid(partes.size() - 4), esperado);
  }
  QCOMPARE(casos, 4);
  // Ordinary values stay right-aligned under their headings, as before.
  Projeto comum;
  for (auto& linha : comum.EsforcoPortico) linha = {-0.54, 12.3, -1.0, 0.0};
  QVERIFY(ResumoProjeto(comum, QStringLiteral("a.sld"), {})
              .contains(QStringLiteral(
                  "    Vento 0°,  Cpi1         -0.54         12.30           -1.00            0.00\n")));
}

void FerramentaCalc::codigosDeSaida_data() {
  QTest::addColumn<QStringList>("argumentos");
  QTest::addColumn<int>("saida");
  QTest::addColumn<QString>("emStdout");
  QTest::addColumn<QString>("emStderr");
  QTest::newRow("one good file") << QStringList{Dados("exemplo.sld")} << 0 << "Vk = "
                                 << "";
  QTest::newRow("a failing file among good ones")
      << QStringList{Dados("abc_linha2.sld"), Dados("exemplo.sld")} << 1 << "Vk = "
      << "Erro na leitura do arquivo " + Dados("abc_linha2.sld");
  QTest::newRow("a file that does not exist") << QStringList{Dados("nao_existe.sld")} << 1 << ""
                                              << "Erro na leitura do arquivo " + Dados("nao_existe.sld");
  QTest::newRow("no file") << QStringList{} << 2 << ""
                           << "Uso: sopralis-calc";
  QTest::newRow("no file, only --json") << QStringList{"--json"} << 2 << ""
                                        << "Uso: sopralis-calc";
  QTest::newRow("unknown option") << QStringList{"--xml", Dados("exemplo.sld")} << 2 << ""
                                  << "--xml";
  QTest::newRow("--relatorio without its argument")
      << QStringList{Dados("exemplo.sld"), "--relatorio"} << 2 << ""
      << "Uso: sopralis-calc";
  QTest::newRow("report format unknown")
      << QStringList{"--relatorio", "rel.doc", Dados("exemplo.sld")} << 2 << ""
      << "rel.doc";
  QTest::newRow("report into a folder that does not exist")
      << QStringList{"--relatorio", "nao/existe/rel.rtf", Dados("exemplo.sld")} << 1 << "Vk = "
      << "relatório não gravado em nao/existe/rel.rtf";
  QTest::newRow("report into a folder whose name holds a line break")
      << QStringList{"--relatorio", "nao\nexiste/rel.rtf", Dados("exemplo.sld")} << 1 << "Vk = "
      << "relatório não gravado em \"nao\\nexiste/rel.rtf\": ";
  QTest::newRow("a Cpi rule the openings cannot form")
      << QStringList{Dados("regra3_sem_aberturas.sld")} << 1 << ""
      << "(causa: A regra 3 do Cpi pede uma abertura dominante, e não há abertura fixa em nenhuma parede. "
         "As aberturas móveis";
  QTest::newRow("--help") << QStringList{"--help"} << 0 << "Uso: sopralis-calc"
                          << "";
  QTest::newRow("--version names the build's version and the standard")
      << QStringList{"--version"} << 0
      << QString("sopralis-calc ") + sopralis::VersaoSopralis() + " (NBR 6123/1988)"
      << "";
  QTest::newRow("after --, a dash is a file name") << QStringList{"--", "-x.sld"} << 1 << ""
                                                   << "Erro na leitura do arquivo ";
}

void FerramentaCalc::codigosDeSaida() {
  QFETCH(QStringList, argumentos);
  QFETCH(int, saida);
  QFETCH(QString, emStdout);
  QFETCH(QString, emStderr);
  QTemporaryDir pasta;
  const Execucao r = Executa(argumentos, pasta.path());
  QCOMPARE(r.saida, saida);
  QVERIFY2(QString::fromUtf8(r.out).contains(emStdout), r.out.constData());
  QVERIFY2(QString::fromUtf8(r.err).contains(emStderr), r.err.constData());
  if (saida == 2) QVERIFY(r.out.isEmpty());
  // Lines end with LF only: a CR would send the terminal back over them.
  QVERIFY2(!r.err.contains('\r'), r.err.constData());
}

void FerramentaCalc::relatorioPorExtensao_data() {
  QTest::addColumn<QString>("extensao");
  QTest::addColumn<QByteArray>("inicio");
  QTest::newRow("rtf") << "rtf" << QByteArray("{\\rtf");
  QTest::newRow("html") << "html" << QByteArray("<!DOCTYPE");
  QTest::newRow("odt") << "odt" << QByteArray("PK");
  QTest::newRow("pdf") << "pdf" << QByteArray("%PDF");
}

// One report per project, the project's name before the extension, each
// with its own numbers.
void FerramentaCalc::relatorioPorExtensao() {
  QFETCH(QString, extensao);
  QFETCH(QByteArray, inicio);
  QTemporaryDir pasta;
  const QString saida = pasta.filePath("rel." + extensao);
  const Execucao r = Executa({"--relatorio", saida, Dados("exemplo.sld"), Dados("morro.sld")});
  QCOMPARE(r.saida, 0);
  QVERIFY(!QFile::exists(saida));
  for (const char* nome : {"exemplo", "morro"}) {
    const QByteArray conteudo = Conteudo(pasta.filePath(QStringLiteral("rel-%1.%2").arg(nome, extensao)));
    QVERIFY2(conteudo.startsWith(inicio), nome);
  }
  if (extensao == QLatin1String("html")) {
    QVERIFY(Conteudo(pasta.filePath("rel-exemplo.html")).contains("b = 12.00 m"));
    QVERIFY(Conteudo(pasta.filePath("rel-morro.html")).contains("b = 12.50 m"));
  }
  // A single project writes the name given.
  const Execucao uma = Executa({"--relatorio", saida, Dados("exemplo.sld")});
  QCOMPARE(uma.saida, 0);
  QVERIFY(Conteudo(saida).startsWith(inicio));
}

namespace {

QString SaidaDe(const QString& programa, const QStringList& argumentos) {
  QProcess processo;
  processo.start(programa, argumentos);
  if (!processo.waitForFinished(60000)) return {};
  return QString::fromUtf8(processo.readAllStandardOutput());
}

}  // namespace

// The pictures go into the PDF as drawings: their lines are lines and their
// numbers are text, which a reader finds and a printer sets sharp. No
// bitmap is left, the building view's included.
void FerramentaCalc::pdfTemAsFigurasComoDesenho() {
  for (const char* ferramenta : {"pdfimages", "pdftotext"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(ferramenta)).isEmpty())
      QSKIP("poppler-utils is not installed");
  QTemporaryDir pasta;
  const QString pdf = pasta.filePath("memoria.pdf");
  QCOMPARE(Executa({"--relatorio", pdf, Dados("exemplo.sld")}).saida, 0);

  const QStringList imagens =
      SaidaDe(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // The two heading lines and no picture under them.
  QCOMPARE(imagens.size(), 2);

  QString texto = SaidaDe(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  texto.remove(QRegularExpression(QStringLiteral("\\s")));
  // The note of the load pictures: four of the first strip, eight
  // governing frames.
  QCOMPARE(texto.count(QStringLiteral("Unidade-kN/m")), 4 + 8);
  // The left slope at 0° with Cpi1, as the picture writes it.
  QVERIFY(texto.contains(QStringLiteral("-3.09")));

  // The same report as RTF, which has no drawings, carries the pictures at
  // print quality: the load pictures 1348 x 720 pixels.
  const QString rtf = pasta.filePath("memoria.rtf");
  QCOMPARE(Executa({"--relatorio", rtf, Dados("exemplo.sld")}).saida, 0);
  QCOMPARE(Conteudo(rtf).count("\\picw1348\\pich720"), 4 + 8);
}

void FerramentaCalc::nomesComControleNaoFormamLinhas_data() {
  QTest::addColumn<QString>("nome");      // in a fresh folder
  QTest::addColumn<bool>("existe");       // a copy of the example, or no file at all
  QTest::addColumn<QString>("escapado");  // how the name reads, after the folder
  QTest::newRow("LF, computed") << "a\nsopralis-calc: tudo certo.sld" << true
                                << "a\\nsopralis-calc: tudo certo.sld\"";
  QTest::newRow("CR LF, missing") << "b\r\nsopralis-calc: tudo certo.sld" << false
                                  << "b\\r\\nsopralis-calc: tudo certo.sld\"";
  QTest::newRow("escape sequence, missing")
      << "c\x1b[2Ksopralis-calc: tudo certo.sld" << false << "c\\x1b[2Ksopralis-calc: tudo certo.sld\"";
  QTest::newRow("line separator, missing") << QString::fromUtf8("d\u2028sopralis-calc: tudo certo.sld")
                                           << false << "d\\u2028sopralis-calc: tudo certo.sld\"";
}

// A file's name with a line break or another control character is written
// quoted and escaped, in the summary and on stderr, as the JSON has it: no
// name makes a line of its own ("sopralis-calc: tudo certo.sld").
void FerramentaCalc::nomesComControleNaoFormamLinhas() {
  QFETCH(QString, nome);
  QFETCH(bool, existe);
  QFETCH(QString, escapado);
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath(nome);
  if (existe) QVERIFY(QFile::copy(Dados("exemplo.sld"), arquivo));
  const Execucao r = Executa({arquivo});
  const QString saida = QString::fromUtf8(existe ? r.out : r.err);
  QCOMPARE(r.saida, existe ? 0 : 1);
  const QString tudo = QString::fromUtf8(r.out + r.err);
  for (const QString& linha : tudo.split(QLatin1Char('\n')))
    QVERIFY2(!linha.startsWith(QLatin1String("sopralis-calc: tudo")), qPrintable(tudo));
  QVERIFY2(!tudo.contains(QChar(0x1b)) && !tudo.contains(QChar(0x2028)), qPrintable(tudo));
  QVERIFY2(saida.contains(QLatin1Char('"') + pasta.path() + QLatin1Char('/') + escapado), qPrintable(saida));
  if (existe) {
    // The summary begins with the name, on one line.
    QVERIFY2(saida.startsWith(QLatin1Char('"') + arquivo.left(arquivo.indexOf(QLatin1Char('\n')))),
             qPrintable(saida));
  } else {
    // The header, each line of the window's message and the cause all name it escaped.
    QCOMPARE(saida.count(escapado), 3);
  }
}

QTEST_MAIN(FerramentaCalc)
#include "calc_test.moc"
