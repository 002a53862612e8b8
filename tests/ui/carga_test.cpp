// "Gravar Arquivo" and "Ler Arquivo" of the main window: the .sld file
// written from the boxes as they read, and the file read back into the boxes
// with the whole wizard replayed, its failures and what they leave behind.
// Layer: the real main window (engine, diagrams, project file) driven by its
// controls, offscreen, with the recorder answering the dialogs.

#include <sys/stat.h>

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <optional>

#include "arquivos/gravacao_atomica.h"
#include "carga_apoio.h"
#include "engine/formata_fixo.h"
#include "ui/le_projeto.h"

using namespace sopralis;
using namespace sopralis::teste;

namespace {

// The decimal comma rows use this locale. The .sld file keeps the point whatever the locale, so
// "12,5" typed here must be saved as " 12.50".
const QLocale kBrasil(QLocale::Portuguese, QLocale::Brazil);

// First line of the loader's message. A reason, when there is one, follows after a '\r', which the
// tests add themselves, so the same helper serves failures with and without a reason.
QString ErroLeitura(const QString& arquivo) {
  return QStringLiteral("Erro na leitura do arquivo ") + arquivo;
}
QString ErroGravacao(const QString& arquivo) {
  return QStringLiteral("Erro na gravação do arquivo ") + arquivo;
}

// Splits on CR LF after cutting the final one, so a file of 24 lines gives 24 entries and no empty
// 25th. A missing file, or one that doesn't end in CR LF, gives an empty list. Latin-1 turns each
// byte into one character, which keeps the column widths as they are in the file.
QStringList LinhasDoArquivo(const QString& arquivo) {
  QString texto = QString::fromLatin1(Conteudo(arquivo));
  if (!texto.endsWith(QLatin1String("\r\n"))) return {};
  texto.chop(2);
  return texto.split(QStringLiteral("\r\n"));
}

}  // namespace

// Each test builds its own window and writes its files into a temporary folder, so no project
// passes from one test to the next. The one thing they share is the application's default locale,
// which some rows change and cleanup() puts back.
class CargaProjeto : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setApplicationName(QStringLiteral("Sopralis")); }
  // Qt Test runs this after each data row too, also when a check has ended the test early. Without
  // it a pt_BR row would leave its comma behind, and tests that set no locale, such as
  // carregaOpcoesDoArquivo with its "10.00", would fail.
  void cleanup() { QLocale::setDefault(QLocale::c()); }

  void gravaExemploByteAByte_data();
  void gravaExemploByteAByte();
  void gravaCaixasComoLeem_data();
  void gravaCaixasComoLeem();
  void falhaDeGravacao_data();
  void falhaDeGravacao();

  void carregaExemplo_data();
  void carregaExemplo();
  void carregaOpcoesDoArquivo();
  void opcaoAusenteOuForaDaFaixa_data();
  void opcaoAusenteOuForaDaFaixa();
  void regraCpiSemAberturasParaNaPaginaCpi();
  void modoAlturaUsaAlturaT();
  void falhaDeCarga_data();
  void falhaDeCarga();
  void arquivoRecusado_data();
  void arquivoRecusado();
  void carregaDuasVezes_data();
  void carregaDuasVezes();
  void gravaECarrega_data();
  void gravaECarrega();
  void reabreComoFoiCalculado();
};

// --- Saving --------------------------------------------------------------

void CargaProjeto::gravaExemploByteAByte_data() {
  QTest::addColumn<QLocale>("local");
  QTest::newRow("C locale") << QLocale::c();
  QTest::newRow("pt_BR, decimal comma") << kBrasil;
}

// Both locales are held to the same reference file, so a separator or a column that followed the
// regional settings would show up as a differing byte.
void CargaProjeto::gravaExemploByteAByte() {
  QFETCH(QLocale, local);
  QLocale::setDefault(local);
  QTemporaryDir pasta;
  JanelaCarga j;
  QVERIFY(j.habilitado("SalvaArquivo"));  // from the first page on
  QVERIFY(PercorreExemplo(j));
  QVERIFY(j.habilitado("SalvaArquivo"));
  // A copy, not a reference: it must keep the values from before the save for the comparison
  // below.
  const Projeto antes = j.projeto();

  const QString arquivo = pasta.filePath(QStringLiteral("exemplo.sld"));
  j.grava(arquivo);
  QCOMPARE(j.dialogos.pedidosSalvar.size(), 1);
  QCOMPARE(j.dialogos.pedidosSalvar[0].titulo, QStringLiteral("Salvar dados do Sopralis em arquivo"));
  // The save dialog writes "SopralisData" as one word, the open dialog "Sopralis Data" as two.
  // Sharing one constant between them would break this check or the one in carregaExemplo.
  QCOMPARE(j.dialogos.pedidosSalvar[0].filtros, QStringList{QStringLiteral("SopralisData (*.sld)")});
  QCOMPARE(j.dialogos.pedidosSalvar[0].sufixoPadrao, QStringLiteral("sld"));
  QCOMPARE(j.dialogos.mensagens, QStringList{});
  // Comparing whole files also fixes the order of the lines, the padding of the columns and the CR
  // LF endings.
  QCOMPARE(Conteudo(arquivo), Conteudo(Dados("exemplo.sld")));
  // Saving reads the boxes and changes nothing.
  ComparaProjetos(j.projeto(), antes);
  QCOMPARE(j.paginaCorrente(), 11);

  // A cancelled dialog writes nothing and says nothing.
  QVERIFY(QFile::remove(arquivo));
  // Clicked directly rather than through grava(), which would queue a file name: with no answer
  // waiting, the dialog counts as cancelled. The file was removed just before, so its absence
  // shows that nothing was written.
  QVERIFY(j.clica("SalvaArquivo"));
  QVERIFY(!QFile::exists(arquivo));
  QCOMPARE(j.dialogos.mensagens, QStringList{});
}

void CargaProjeto::gravaCaixasComoLeem_data() {
  QTest::addColumn<QLocale>("local");
  QTest::addColumn<QString>("caixa");
  QTest::addColumn<QString>("digitado");
  QTest::addColumn<int>("opcaoS1");  // 0: as the example leaves it
  QTest::addColumn<int>("linha");
  QTest::addColumn<QStringList>("esperado");

  QTest::newRow("comma in pt_BR written with a point") << kBrasil << "largura"
                                                       << "12,5" << 0 << 1 << QStringList{" 12.50"};
  // The usual column here is six characters wide. "1234.50" needs seven, so the field grows
  // instead of cutting a digit.
  QTest::newRow("longer than its field, written whole") << QLocale::c() << "compri"
                                                        << "1234.5" << 0 << 2 << QStringList{"1234.50"};
  QTest::newRow("negative box keeps its sign") << QLocale::c() << "largura"
                                               << "-12" << 0 << 1 << QStringList{"-12.00"};
  // A third decimal is kept when it was typed: " 7.125" still fills the six characters, where two
  // decimals would have changed the value.
  QTest::newRow("edited after its confirmation") << QLocale::c() << "altura"
                                                 << "7.125" << 0 << 3 << QStringList{" 7.125"};
  // One line holds two fields of eight characters, the _F box and then the _M box: "    0.00"
  // followed by "    1.50".
  QTest::newRow("opening areas side by side, N8 N8") << kBrasil << "abertB2_M"
                                                     << "1,5" << 0 << 10 << QStringList{"    0.00    1.50"};
  QTest::newRow("hills: the three boxes") << QLocale::c() << ""
                                          << "" << 2 << 18 << QStringList{" 10.00", " 10.00", " 20.00"};
  QTest::newRow("deep valleys: zeros whatever the boxes hold")
      << QLocale::c() << ""
      << "" << 3 << 18 << QStringList{"  0.00", "  0.00", "  0.00"};
}

void CargaProjeto::gravaCaixasComoLeem() {
  QFETCH(QLocale, local);
  QFETCH(QString, caixa);
  QFETCH(QString, digitado);
  QFETCH(int, opcaoS1);
  QFETCH(int, linha);
  QFETCH(QStringList, esperado);
  QLocale::setDefault(local);
  QTemporaryDir pasta;
  JanelaCarga j;
  QVERIFY(PercorreExemplo(j));

  // Two kinds of row: those with an S1 option fill the three topography boxes and ignore the box
  // columns, the others edit a single box.
  if (opcaoS1 != 0) {
    j.vaiParaAba(3);
    QVERIFY(j.clica("Check2_S1"));
    j.digita("anguloTM", QStringLiteral("10"));
    j.digita("alturaVTM", QStringLiteral("10"));
    j.digita("compriTM", QStringLiteral("20"));
    // Option 3 is clicked after the boxes were filled with 10, 10 and 20 under option 2. The zeros
    // expected in the file therefore can't come from empty boxes.
    if (opcaoS1 == 3) QVERIFY(j.clica("Check3_S1"));
  } else {
    j.vaiParaAba(1);
    // Edited after the walk and with no confirming button, so the project still holds the old
    // value and the file must take the new one from the box. The temporary Latin-1 text lives
    // until the end of the statement, long enough for the pointer passed.
    j.digita(caixa.toLatin1().constData(), digitado);
  }
  const QString arquivo = pasta.filePath(QStringLiteral("p.sld"));
  j.grava(arquivo);
  QCOMPARE(j.dialogos.mensagens, QStringList{});

  const QStringList linhas = LinhasDoArquivo(arquivo);
  // The walk stops at page 11 with no purlin spacing or friction value given, so the file has its
  // 24 plain lines and none of the key lines that gravaECarrega saves.
  QCOMPARE(linhas.size(), 24);
  QCOMPARE(linhas.mid(linha - 1, esperado.size()), esperado);
  QCOMPARE(linhas[16], QString::number(opcaoS1 == 0 ? 1 : opcaoS1));
}

// The sentence saying that the earlier file is intact belongs to the rows where a file was saved
// before. The rows for a new file and for a missing folder expect the reason alone.
void CargaProjeto::falhaDeGravacao_data() {
  QTest::addColumn<QString>("caixa");  // emptied before the save; "" for none
  QTest::addColumn<QString>("alvo");   // "novo", "anterior", "somente leitura", "disco cheio"
  QTest::addColumn<QString>("motivo");
  QTest::newRow("folder that does not exist") << ""
                                              << "nova pasta"
                                              << "Pasta inexistente.";
  QTest::newRow("roof angle emptied") << "angulo"
                                      << "anterior"
                                      << "Uma caixa está vazia. O arquivo anterior está intacto.";
  QTest::newRow("V0 emptied") << "Vbasica"
                              << "anterior"
                              << "Uma caixa está vazia. O arquivo anterior está intacto.";
  QTest::newRow("opening area not a number") << "abertD2_M"
                                             << "anterior"
                                             << "'x1' não é um número. O arquivo anterior está intacto.";
  QTest::newRow("box empty, no earlier file") << "angulo"
                                              << "novo"
                                              << "Uma caixa está vazia.";
  QTest::newRow("read-only project file") << ""
                                          << "somente leitura"
                                          << "O arquivo é somente leitura. O arquivo anterior está intacto.";
  QTest::newRow("full disk") << ""
                             << "disco cheio"
                             << "Disco cheio. O arquivo anterior está intacto.";
}

void CargaProjeto::falhaDeGravacao() {
  QFETCH(QString, caixa);
  QFETCH(QString, alvo);
  QFETCH(QString, motivo);
  QTemporaryDir pasta;
  JanelaCarga j;
  QVERIFY(PercorreExemplo(j));
  const QString arquivo = alvo == QLatin1String("nova pasta")
                              ? pasta.filePath(QStringLiteral("nao/existe/p.sld"))
                              : pasta.filePath(QStringLiteral("p.sld"));
  // True for the targets "anterior", "somente leitura" and "disco cheio". These need a good save
  // first, so that there is a file the failing save could damage.
  const bool anterior = alvo != QLatin1String("nova pasta") && alvo != QLatin1String("novo");
  if (anterior) {
    j.grava(arquivo);
    QCOMPARE(j.dialogos.mensagens, QStringList{});
  }
  // Empty when there is no earlier file, because Conteudo returns nothing for a file it can't
  // open. The same comparison below then serves both cases.
  const QByteArray conteudoAnterior = Conteudo(arquivo);
  // Set after the first save, which needs to write the file. Done earlier, it would make that save
  // fail instead of the one under test.
  if (alvo == QLatin1String("somente leitura"))
    QVERIFY(QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

  // The box is spoiled after the earlier file was written and is not confirmed, so the save itself
  // has to notice the empty or unreadable text.
  if (!caixa.isEmpty()) {
    auto* c = j.controle<QLineEdit>(caixa.toLatin1().constData());
    if (caixa == QLatin1String("abertD2_M"))
      c->setText(QStringLiteral("x1"));
    else
      c->clear();
  }
  const Projeto antes = j.projeto();
  {
    // The optional holds a simulated failure in the full disk row and stays empty in the others.
    // It is destroyed at the end of the block, before the checks read the folder.
    std::optional<FalhaSimulada> falha;
    if (alvo == QLatin1String("disco cheio"))
      falha.emplace(EtapaGravacao::Escrita, std::errc::no_space_on_device);
    j.grava(arquivo);
  }
  QCOMPARE(j.dialogos.mensagens, QStringList{ErroGravacao(arquivo) + QLatin1Char('\r') + motivo});
  QCOMPARE(Conteudo(arquivo), conteudoAnterior);
  // Hidden files are counted too, so a temporary file left behind by the failed save would be
  // found. One file is expected when an earlier save was made, none otherwise.
  QCOMPARE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).size(), anterior ? 1 : 0);
  ComparaProjetos(j.projeto(), antes);
}

// --- Loading ---------------------------------------------------------------

void CargaProjeto::carregaExemplo_data() {
  QTest::addColumn<QLocale>("local");
  QTest::newRow("C locale") << QLocale::c();
  QTest::newRow("pt_BR, decimal comma") << kBrasil;
}

void CargaProjeto::carregaExemplo() {
  QFETCH(QLocale, local);
  QLocale::setDefault(local);
  const QChar sep = local.decimalPoint().at(0);
  // Expected texts are written once with a point and changed to the locale's separator: "12.00"
  // becomes "12,00" in pt_BR.
  const auto n = [&](const char* t) { return QString::fromLatin1(t).replace(QLatin1Char('.'), sep); };

  JanelaCarga j;
  QVERIFY(j.habilitado("SalvaArquivo"));
  j.carrega(Dados("exemplo.sld"));
  QCOMPARE(j.dialogos.pedidosAbrir.size(), 1);
  QCOMPARE(j.dialogos.pedidosAbrir[0].titulo, QStringLiteral("selecione o arquivo de dados do Sopralis"));
  QCOMPARE(j.dialogos.pedidosAbrir[0].filtros, QStringList{QStringLiteral("Sopralis Data (*.sld)")});
  QCOMPARE(j.dialogos.pedidosAbrir[0].sufixoPadrao, QStringLiteral("sld"));
  QCOMPARE(j.dialogos.mensagens, QStringList{});

  QCOMPARE(j.texto("largura"), n("12.00"));
  QCOMPARE(j.texto("compri"), n("30.00"));
  QCOMPARE(j.texto("altura"), n("6.00"));
  QCOMPARE(j.texto("angulo"), n("10.00"));
  QCOMPARE(j.texto("d_portico"), n("5.00"));
  QCOMPARE(j.texto("abertA1_F"), n("4.00"));
  // The nine zones besides A1, with both boxes of each. A1 is checked apart, since its _F box
  // holds 4.00 and could not pass here.
  for (const char* zona : {"A2", "A3", "B1", "B2", "B3", "C1", "C2", "D1", "D2"}) {
    QCOMPARE(j.texto(("abert" + QByteArray(zona) + "_F").constData()), n("0.00"));
    QCOMPARE(j.texto(("abert" + QByteArray(zona) + "_M").constData()), n("0.00"));
  }
  QCOMPARE(j.texto("abertA1_M"), n("0.00"));
  QCOMPARE(j.texto("Vbasica"), n("35.00"));
  // The roof height is not in the file, so this box shows that the replay computed it. The number
  // agrees with a 10° slope over half the 12 m width: 6 × tan 10° = 1.058.
  QCOMPARE(j.texto("alturaT"), n("1.06"));
  QCOMPARE(j.texto("valorS2"), n("0.89"));
  QVERIFY(j.marcado("categoria3"));
  QVERIFY(j.marcado("classeB"));
  QCOMPARE(j.projeto().Classe, std::string("B"));
  QCOMPARE(j.projeto().S3, 1.0);
  QCOMPARE(j.texto("valorS3"), n("1.00"));
  QVERIFY(j.todasAsAbasVisiveis());
  QCOMPARE(j.paginaCorrente(), 11);
  QVERIFY(j.habilitado("SalvaArquivo"));
  // The replay ends by forming the report once, with page 11 already current. JanelaContada notes
  // both facts before the real report runs.
  QCOMPARE(j.janela().relatorios, 1);
  QCOMPARE(j.janela().paginaNoRelatorio, 11);
  QCOMPARE(j.dialogos.mostradas, QList<QWidget*>{&j.reporte});
  QVERIFY(j.reporte.RichEdit1()->toPlainText().contains(n("b = 12.00 m")));

  // The same results as the user's walk through the pages, the cladding's
  // page included.
  JanelaCarga percorrida;
  QVERIFY(AvancaExemploAte(percorrida, 12));
  ComparaProjetos(j.projeto(), percorrida.projeto());
}

// Every option group changes: each selection runs its operation once, as a
// click would, and the results follow from the file's options.
void CargaProjeto::carregaOpcoesDoArquivo() {
  JanelaCarga j;
  j.carrega(Dados("morro.sld"));
  QCOMPARE(j.dialogos.mensagens, QStringList{});
  QVERIFY(j.marcado("Check2_S1"));
  QCOMPARE(j.texto("anguloTM"), QStringLiteral("10.00"));
  QCOMPARE(j.texto("alturaVTM"), QStringLiteral("10.00"));
  QCOMPARE(j.texto("compriTM"), QStringLiteral("20.00"));
  QCOMPARE(j.texto("largura"), QStringLiteral("12.50"));
  QCOMPARE(j.projeto().b, 12.5);
  QVERIFY(j.marcado("categoria1"));
  QVERIFY(j.marcado("grupo4"));
  QVERIFY(j.marcado("Cpi_8B"));
  QCOMPARE(j.projeto().OpcaoS1, 2);
  QCOMPARE(j.projeto().Categoria, std::string("I"));
  QCOMPARE(j.projeto().Grupo, std::string("4"));
  QCOMPARE(j.projeto().OpcaoCpi, 8);

  // The same project walked by hand: every box typed, every option clicked.
  JanelaCarga m;
  // The walk types each page's boxes before clicking the button that leaves the page, since that
  // button takes the values. The numbers use a point because no locale was set in this test.
  m.digita("largura", QStringLiteral("12.5"));
  m.digita("compri", QStringLiteral("40"));
  m.digita("altura", QStringLiteral("8"));
  m.digita("angulo", QStringLiteral("15"));
  m.digita("d_portico", QStringLiteral("6"));
  QVERIFY(m.clica("Button3"));
  m.digita("abertA1_F", QStringLiteral("2"));
  m.digita("abertA1_M", QStringLiteral("1.5"));
  m.digita("abertA3_F", QStringLiteral("1"));
  m.digita("abertB1_F", QStringLiteral("2"));
  m.digita("abertB3_F", QStringLiteral("1"));
  m.digita("abertC1_F", QStringLiteral("3"));
  m.digita("abertD1_F", QStringLiteral("1"));
  QVERIFY(m.clica("SpeedButton1"));
  m.digita("Vbasica", QStringLiteral("40"));
  QVERIFY(m.clica("SpeedButton2"));
  QVERIFY(m.clica("Check2_S1"));
  m.digita("anguloTM", QStringLiteral("10"));
  m.digita("alturaVTM", QStringLiteral("10"));
  m.digita("compriTM", QStringLiteral("20"));
  QVERIFY(m.clica("Button1"));
  QVERIFY(m.clica("SpeedButton4"));
  QVERIFY(m.clica("categoria1"));
  QVERIFY(m.clica("Button2"));
  QVERIFY(m.clica("VaiS3"));
  QVERIFY(m.clica("grupo4"));
  QVERIFY(m.clica("SpeedButton8"));
  QVERIFY(m.clica("SpeedButton10"));
  QVERIFY(m.clica("SpeedButton13"));
  QVERIFY(m.clica("Cpi_8B"));
  QVERIFY(m.clica("SpeedButton14"));
  QVERIFY(m.clica("SpeedButton26"));
  QVERIFY(m.clica("SpeedButton21"));
  // Loading a complete project computes the cladding as well. Without this click its fields would
  // differ in the comparison of the two projects.
  QVERIFY(m.clica("ContinuaVedacoes"));
  QCOMPARE(m.dialogos.mensagens, j.dialogos.mensagens);
  ComparaProjetos(j.projeto(), m.projeto());
  // The texts of the boxes are not part of the project, so the field comparison doesn't cover them
  // and they are compared on their own.
  QCOMPARE(j.texto("valorS3"), m.texto("valorS3"));
  QCOMPARE(j.texto("valorS1"), m.texto("valorS1"));
}

void CargaProjeto::opcaoAusenteOuForaDaFaixa_data() {
  QTest::addColumn<int>("linha");      // 1-based line of exemplo.sld replaced, 0 for none
  QTest::addColumn<QString>("texto");  // its new text; empty: the file ends before it
  QTest::addColumn<QString>("causa");
  QTest::newRow("the short file ends after line 16")
      << 17 << ""
      << "o arquivo termina na linha 16; esperava-se na linha 17 a opção de S1 (Fator S1), de 1 a 3";
  QTest::newRow("S1 option 4") << 17 << "4"
                               << "linha 17: opção 4 fora de 1 a 3";
  QTest::newRow("category 0") << 21 << "0"
                              << "linha 21: opção 0 fora de 1 a 5";
  QTest::newRow("group 6") << 22 << "6"
                           << "linha 22: opção 6 fora de 1 a 5";
  QTest::newRow("Cpi rule -1") << 23 << "-1"
                               << "linha 23: opção -1 fora de 1 a 9";
  QTest::newRow("Cpi rule 10") << 23 << "10"
                               << "linha 23: opção 10 fora de 1 a 9";
  QTest::newRow("Cpi rule missing")
      << 23 << ""
      << "o arquivo termina na linha 22; esperava-se na linha 23 a opção de Regra do Cpi (Cpi), de 1 a 9";
  QTest::newRow("movable openings 2") << 24 << "2"
                                      << "linha 24: opção 2 fora de 0 a 1";
}

// A missing or unknown option is refused like any other unreadable file:
// the replay never goes on with the option of the previous project.
void CargaProjeto::opcaoAusenteOuForaDaFaixa() {
  QFETCH(int, linha);
  QFETCH(QString, texto);
  QFETCH(QString, causa);
  QTemporaryDir pasta;
  QStringList linhas = LinhasDoArquivo(Dados("exemplo.sld"));
  QVERIFY(linhas.size() == 24);
  if (texto.isEmpty()) {
    linhas = linhas.mid(0, linha - 1);
  } else {
    linhas[linha - 1] = texto;
  }
  const QString arquivo = pasta.filePath(QStringLiteral("opcao.sld"));
  QFile f(arquivo);
  QVERIFY(f.open(QIODevice::WriteOnly));
  // The final CR LF is written as well, so a shortened file ends after a complete line and the
  // error is about the missing option, not about a broken last line.
  f.write((linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
  f.close();

  JanelaCarga j;
  j.carrega(Dados("morro.sld"));  // every option differs from the example's
  QCOMPARE(j.janela().relatorios, 1);
  // The messages are cleared but the report count stays at 1, so the last check shows that the
  // refused file formed no report.
  j.dialogos.mensagens.clear();
  // Called directly instead of through the button, because the test needs the returned cause as
  // well as the message shown.
  const ResultadoCarga carga = LeProjetoDeArquivo(j.janela(), arquivo);
  QVERIFY(!carga.concluida);
  QCOMPARE(carga.causa, causa);
  // The reason follows the file's name on a second line, as a sentence.
  QString motivo = causa;
  // The cause starts in lower case and has no full stop, the message has both changed: "linha 17:
  // opção 4 fora de 1 a 3" is shown as "Linha 17: opção 4 fora de 1 a 3."
  motivo[0] = motivo[0].toUpper();
  QCOMPARE(j.dialogos.mensagens,
           QStringList{ErroLeitura(arquivo) + QLatin1Char('\r') + motivo + QLatin1Char('.')});
  QCOMPARE(j.janela().relatorios, 1);
}

// The replay of a rule the openings cannot form shows the Cpi page's own
// message, then stops like any failed loading, whose message repeats why:
// no combination, load or report is formed from the Cpi of the previous
// project.
void CargaProjeto::regraCpiSemAberturasParaNaPaginaCpi() {
  QTemporaryDir pasta;
  QStringList linhas = LinhasDoArquivo(Dados("exemplo.sld"));
  linhas[22] = QStringLiteral("8");  // the example has one opening only, in A1
  const QString arquivo = pasta.filePath(QStringLiteral("regra8.sld"));
  QFile f(arquivo);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write((linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
  f.close();

  JanelaCarga j;
  j.carrega(Dados("exemplo.sld"));
  // A copy of the loads from the good project. The stopped replay must leave them as they are,
  // which is compared below.
  const auto cargas = j.projeto().EsforcoPortico;
  QCOMPARE(j.janela().relatorios, 1);
  j.dialogos.mensagens.clear();
  j.carrega(arquivo);
  // Two messages in a fixed order: the Cpi page's own refusal, then the loader's, which repeats
  // the same text after its first line.
  QCOMPARE(j.dialogos.mensagens.size(), 2);
  QVERIFY2(j.dialogos.mensagens.at(0).startsWith(QStringLiteral("A regra 8 do Cpi (balanço das aberturas)")),
           qPrintable(j.dialogos.mensagens.at(0)));
  QCOMPARE(j.dialogos.mensagens.at(1), ErroLeitura(arquivo) + QLatin1Char('\r') + j.dialogos.mensagens.at(0));
  // The replay stays on the page that refused, so the user sees the rule to change. The report
  // count is still the one from the first load.
  QCOMPARE(j.paginaCorrente(), 8);
  QCOMPARE(j.janela().relatorios, 1);
  QVERIFY(j.projeto().EsforcoPortico == cargas);
  // The later pages refuse with the same words.
  j.vaiParaAba(9);
  QVERIFY(j.clica("SpeedButton26"));
  QCOMPARE(j.dialogos.mensagens.last(), j.dialogos.mensagens.at(0));
  QCOMPARE(j.paginaCorrente(), 9);
  j.vaiParaAba(11);
  QVERIFY(j.clica("Button4"));
  QCOMPARE(j.dialogos.mensagens.last(), j.dialogos.mensagens.at(0));
  QCOMPARE(j.janela().relatorios, 1);
}

// The roof input mode and h1 are not in the file: in the roof-height mode
// the confirmation takes h1 from the box and replaces the loaded angle.
void CargaProjeto::modoAlturaUsaAlturaT() {
  JanelaCarga j;
  QVERIFY(j.clica("Check_h1"));
  j.digita("alturaT", QStringLiteral("2"));
  // The mode and the box were changed by hand, so loading first asks whether to save. The answer
  // has to be queued before carrega(), which raises the question.
  j.dialogos.respostasSalvarAntes << RespostaSalvar::Descartar;
  j.carrega(Dados("exemplo.sld"));
  QCOMPARE(j.dialogos.mensagens, QStringList{});
  QVERIFY(j.marcado("Check_h1"));
  // In the usual mode the example's 10° would give 1.06 here. The 2 typed before the load wins
  // over the angle in the file.
  QCOMPARE(j.projeto().h1, 2.0);
  QCOMPARE(j.texto("alturaT"), QStringLiteral("2"));
  QVERIFY(j.projeto().beta != 10.0);
  QCOMPARE(j.texto("angulo"), QString::fromStdString(FormataFixo(j.projeto().beta, 6, 2)));
  QCOMPARE(j.paginaCorrente(), 11);
}

void CargaProjeto::falhaDeCarga_data() {
  QTest::addColumn<QString>("arquivo");
  QTest::addColumn<bool>("porAltura");      // roof-height mode selected, alturaT empty
  QTest::addColumn<QStringList>("antes");   // messages before the loader's own
  QTest::addColumn<QStringList>("caixas");  // name=text after the failure
  QTest::addColumn<bool>("abasVisiveis");
  QTest::addColumn<double>("b");
  QTest::addColumn<QString>("motivo");  // second line of the message; empty for none

  const QStringList geometria{"largura=12.00", "compri=30.00", "altura=6.00", "angulo=10.00",
                              "d_portico=5.00"};
  // The replay stops when page 1 is confirmed. The geometry boxes already hold the file's values,
  // while the openings and V0, which come later, still read as they did at the start.
  QTest::newRow("roof-height mode with empty alturaT")
      << Dados("exemplo.sld") << true << QStringList{} << (geometria + QStringList{"abertA1_F=0", "Vbasica="})
      << true << 12.0
      << QStringLiteral("'' não é um número. Use «.» como separador decimal.\rCampo: h1 (Geometria)");
  QTest::newRow("abc on line 2, after b was loaded")
      << Dados("abc_linha2.sld") << false << QStringList{}
      << QStringList{"largura=12.00", "compri=", "altura=", "abertA1_F=0"} << true << 12.0
      << QStringLiteral("Linha 2: 'abc' não é um número.");
  // The page's own message has already given the reason, so the loader adds none. The project's b
  // stays 0 although the box shows 30.00, because the measures were never accepted.
  QTest::newRow("a smaller than b: the file's measures kept in their boxes")
      << Dados("a_menor_que_b.sld") << false
      << QStringList{QStringLiteral(
             "Verifique seus dados (a>=b)\r        a-> maior dimensão\r        b-> menor dimensão")}
      << QStringList{"largura=30.00", "compri=12.00", "altura=6.00", "angulo=10.00", "d_portico=5.00",
                     "alturaT=", "compri1=", "abertA1_F=0"}
      << true << 0.0 << QString();
  QTest::newRow("a roof slope outside the coefficient tables: the box's refusal")
      << Dados("telhado_70_graus.sld") << false << QStringList{}
      << QStringList{"largura=12.00", "compri=30.00", "altura=6.00", "angulo=70.00", "abertA1_F=0"} << true
      << 12.0
      << QStringLiteral(
             "Inclinação do telhado ß = 70.00° fora da tabela de coeficientes (máximo 60°).\r"
             "Verifique a inclinação do telhado.\rCampo: ß (Geometria)");
  // In this row and the next the file is refused before the replay begins, so the tabs stay hidden
  // and the boxes empty or at their starting values.
  QTest::newRow("file that does not exist: nothing shown")
      << Dados("nao_existe.sld") << false << QStringList{} << QStringList{"largura=", "abertA1_F=0"} << false
      << 0.0 << QStringLiteral("O arquivo não existe.");
  QTest::newRow("a folder is not a project file")
      << QStringLiteral(SOPRALIS_DADOS_TESTE) << false << QStringList{} << QStringList{"largura="} << false
      << 0.0 << QStringLiteral("O nome é uma pasta.");
}

void CargaProjeto::falhaDeCarga() {
  QFETCH(QString, arquivo);
  QFETCH(bool, porAltura);
  QFETCH(QStringList, antes);
  QFETCH(QStringList, caixas);
  QFETCH(bool, abasVisiveis);
  QFETCH(double, b);
  QFETCH(QString, motivo);

  JanelaCarga j;
  if (porAltura) {
    QVERIFY(j.clica("Check_h1"));
    j.dialogos.respostasSalvarAntes << RespostaSalvar::Descartar;
  }
  j.carrega(arquivo);
  QCOMPARE(j.dialogos.mensagens,
           antes + QStringList{ErroLeitura(arquivo) +
                               (motivo.isEmpty() ? QString() : QLatin1Char('\r') + motivo)});
  for (const QString& par : caixas) {
    const QString nome = par.section(QLatin1Char('='), 0, 0);
    // The box's name is added to both sides so that a failing comparison tells which box it was.
    // Text after the first '=' is the expected one, so "compri=" means an empty box.
    QCOMPARE(j.texto(nome.toLatin1().constData()) + " (" + nome + ")",
             par.section(QLatin1Char('='), 1) + " (" + nome + ")");
  }
  QCOMPARE(j.todasAsAbasVisiveis(), abasVisiveis);
  QCOMPARE(j.paginaCorrente(), 1);
  QCOMPARE(j.projeto().b, b);
  QCOMPARE(j.janela().relatorios, 0);
  QVERIFY(j.habilitado("SalvaArquivo"));
  // A failed load opens neither a modal window nor the report window.
  QCOMPARE(j.dialogos.modais.size(), 0);
  QCOMPARE(j.dialogos.mostradas.size(), 0);

  // The file was closed: it can be replaced at once.
  if (QFileInfo(arquivo).isFile()) {
    // The condition above leaves out the rows for the folder and for the missing file. Opening the
    // latter for reading and writing would create it among the test data.
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::ReadWrite));
  }
}

// Files that are not project files, refused at once with the reason: the
// window is left as at start (a named pipe would have frozen it for good).
void CargaProjeto::arquivoRecusado_data() {
  QTest::addColumn<QString>("tipo");
  QTest::addColumn<QString>("motivo");
  QTest::addColumn<bool>("abasVisiveis");
  QTest::newRow("named pipe") << "fifo"
                              << "O nome é de um canal de comunicação (FIFO), não de um arquivo comum."
                              << false;
  QTest::newRow("over 1 MiB") << "grande"
                              << "O arquivo tem mais de 1 MiB, o limite para este tipo de arquivo." << false;
  QTest::newRow("saved as UTF-16 by Notepad") << "utf16"
                                              << "O arquivo está em UTF-16, codificação que o programa não "
                                                 "lê: grave-o como texto simples (ANSI ou UTF-8)."
                                              << false;
  // 2147483648 is one more than the largest 32-bit integer, 2147483647. This is the row that fails
  // during the replay, not before it, so the tabs are already visible and page 3 is current.
  QTest::newRow("option beyond the integers")
      << "opcao"
      << "Linha 17: '2147483648' está fora do alcance de um número inteiro." << true;
}

void CargaProjeto::arquivoRecusado() {
  QFETCH(QString, tipo);
  QFETCH(QString, motivo);
  QFETCH(bool, abasVisiveis);
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath(QStringLiteral("p.sld"));
  if (tipo == QLatin1String("fifo")) {
    // Nobody opens the other end of the pipe, so a plain open for reading would wait without end.
    // The loader has to recognise the kind of file before it opens it.
    QVERIFY(::mkfifo(QFile::encodeName(arquivo).constData(), 0600) == 0);
  } else {
    QByteArray bytes = Conteudo(Dados("exemplo.sld"));
    if (tipo == QLatin1String("utf16")) {
      const QString texto = QString::fromLatin1(bytes);
      // The two bytes in front are the UTF-16 little-endian mark. utf16() gives units in the
      // machine's own order, two bytes each, so the mark fits the text on a little-endian machine.
      bytes =
          QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(texto.utf16()), texto.size() * 2);
    } else if (tipo == QLatin1String("opcao")) {
      QList<QByteArray> linhas = bytes.split('\n');
      linhas[16] = "2147483648\r";
      bytes = linhas.join('\n');
    }
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    // One byte over the limit: 1048576 + 1. The file still begins with the valid example, so its
    // size is the sole ground for refusing it.
    if (tipo == QLatin1String("grande")) QVERIFY(f.resize((1 << 20) + 1));
  }
  JanelaCarga j;
  j.carrega(arquivo);
  QCOMPARE(j.dialogos.mensagens, QStringList{ErroLeitura(arquivo) + QLatin1Char('\r') + motivo});
  QCOMPARE(j.todasAsAbasVisiveis(), abasVisiveis);
  // The replay stops where the file failed: the S1 page for line 17.
  QCOMPARE(j.paginaCorrente(), abasVisiveis ? 3 : 1);
  QCOMPARE(j.janela().relatorios, 0);
}

void CargaProjeto::carregaDuasVezes_data() {
  QTest::addColumn<QString>("arquivo");
  QTest::newRow("example, starting options") << Dados("exemplo.sld");
  QTest::newRow("hill, every option changed") << Dados("morro.sld");
}

// The second time every option is already selected, so no option operation
// runs; the pages' own buttons must still give the same results.
void CargaProjeto::carregaDuasVezes() {
  QFETCH(QString, arquivo);
  JanelaCarga j;
  j.carrega(arquivo);
  const Projeto primeira = j.projeto();
  const QStringList mensagens = j.dialogos.mensagens;
  j.dialogos.mensagens.clear();
  // Moves away from page 11 first, so that finding page 11 current at the end is the work of the
  // second load.
  j.vaiParaAba(4);
  j.carrega(arquivo);
  QCOMPARE(j.dialogos.mensagens, mensagens);
  ComparaProjetos(j.projeto(), primeira);
  QCOMPARE(j.janela().relatorios, 2);
  QCOMPARE(j.paginaCorrente(), 11);
}

void CargaProjeto::gravaECarrega_data() {
  QTest::addColumn<QLocale>("local");
  QTest::addColumn<QString>("origem");  // "" for the example walked by hand
  QTest::newRow("walked example, C locale") << QLocale::c() << "";
  QTest::newRow("walked example, pt_BR") << kBrasil << "";
  QTest::newRow("hill file, pt_BR") << kBrasil << Dados("morro.sld");
}

// What is saved loads back into the same project; a file just loaded is
// saved again byte for byte, under the same name.
void CargaProjeto::gravaECarrega() {
  QFETCH(QLocale, local);
  QFETCH(QString, origem);
  QLocale::setDefault(local);
  QTemporaryDir pasta;
  JanelaCarga j;
  QString arquivo = pasta.filePath(QStringLiteral("projeto.sld"));
  if (origem.isEmpty()) {
    // Walked to the cladding's page, with a purlin spacing and C'f given:
    // they go into the file's key lines and come back.
    QVERIFY(AvancaExemploAte(j, 12));
    // Formatted with the row's own locale, as a user would type it: "1,5" in pt_BR and "1.5" in C.
    j.digita("espacamentoTercas", QLocale().toString(1.5));
    QVERIFY(j.clica("atritoOndulado"));
    // The spacing and the friction choice reach the project with this calculation, as the two
    // checks after it confirm.
    QVERIFY(j.clica("CalculaVedacoes"));
    QCOMPARE(j.projeto().espacamentoTercas, 1.5);
    QCOMPARE(j.projeto().coeficienteAtrito, 0.02);
  } else {
    // Works on a copy, because the save below writes over the file that was loaded and must not
    // touch the test data.
    QVERIFY(QFile::copy(origem, arquivo));
    j.carrega(arquivo);
  }
  j.grava(arquivo);
  QCOMPARE(j.dialogos.mensagens, QStringList{});
  // The walked rows have no reference file: they carry the extra key lines, so what they saved is
  // judged by loading it back.
  if (!origem.isEmpty()) QCOMPARE(Conteudo(arquivo), Conteudo(origem));

  // A new window, so that a value missing from the file can't be hidden by what the first window
  // still holds.
  JanelaCarga outra;
  outra.carrega(arquivo);
  QCOMPARE(outra.dialogos.mensagens, QStringList{});
  ComparaProjetos(outra.projeto(), j.projeto());
  if (origem.isEmpty()) {
    // Typed as 1.5 but shown with three decimals after loading: "1,500" in pt_BR.
    QCOMPARE(outra.texto("espacamentoTercas"), QLocale().toString(1.5, 'f', 3));
    QVERIFY(outra.marcado("atritoOndulado"));
  }
}

// A project typed with more than two decimals reopens as it was computed:
// its boxes show what was typed, every result is the same, and saving it
// again writes the same bytes.
void CargaProjeto::reabreComoFoiCalculado() {
  QLocale::setDefault(kBrasil);
  QTemporaryDir pasta;
  JanelaCarga j;
  QVERIFY(PercorreExemplo(j));
  j.vaiParaAba(1);
  j.digita("altura", QStringLiteral("6,125"));
  j.digita("abertA1_F", QStringLiteral("4,0625"));
  j.digita("abertB1_M", QStringLiteral("1,333"));
  j.vaiParaAba(2);
  j.digita("Vbasica", QStringLiteral("35,5"));
  j.vaiParaAba(11);
  // The boxes were changed after the walk had computed everything, so the project must be formed
  // again before it is saved and compared.
  QVERIFY(j.clica("Recalcular"));
  // The cladding too, which a reopened complete project computes.
  QVERIFY(j.clica("ContinuaVedacoes"));
  QCOMPARE(j.dialogos.mensagens, QStringList{});
  QCOMPARE(j.projeto().h, 6.125);
  const QString arquivo = pasta.filePath(QStringLiteral("tres_casas.sld"));
  j.grava(arquivo);
  const QList<QByteArray> linhas = Conteudo(arquivo).split('\n');
  QCOMPARE(linhas.at(2), QByteArray(" 6.125\r"));
  // Four decimals still fit the eight-character field: two blanks and "4.0625". The '\r' in the
  // expected texts is there because the split was made at '\n'.
  QCOMPARE(linhas.at(5), QByteArray("  4.0625    0.00\r"));
  QCOMPARE(linhas.at(8), QByteArray("    0.00   1.333\r"));
  QCOMPARE(linhas.at(15), QByteArray(" 35.50\r"));  // two decimals or fewer: the columns as ever

  JanelaCarga outra;
  outra.carrega(arquivo);
  QCOMPARE(outra.dialogos.mensagens, QStringList{});
  QCOMPARE(outra.texto("altura"), QStringLiteral("6,125"));
  QCOMPARE(outra.texto("abertA1_F"), QStringLiteral("4,0625"));
  QCOMPARE(outra.texto("abertB1_M"), QStringLiteral("1,333"));
  // The text need not return letter by letter: "35,5" comes back as "35,50", since two decimals
  // are the least the file writes.
  QCOMPARE(outra.texto("Vbasica"), QStringLiteral("35,50"));
  ComparaProjetos(outra.projeto(), j.projeto());
  const QString denovo = pasta.filePath(QStringLiteral("de_novo.sld"));
  // Saved under a second name so that both files exist for the comparison: loading and saving
  // again must not change a byte.
  outra.grava(denovo);
  QCOMPARE(Conteudo(denovo), Conteudo(arquivo));
}

QTEST_MAIN(CargaProjeto)
#include "carga_test.moc"
