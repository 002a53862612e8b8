// Leaving the program loses nothing typed without a question: "Sair" and
// the close box ask Salvar / Descartar / Cancelar once "Gravar Arquivo" is
// enabled and the project changed since it was saved or loaded, and ask
// for a confirmation before that; the title names the project's file. Edits
// of the report window not saved are asked about too, after the project.
// Layer: the real main window, offscreen, the questions answered by the
// test.

#include <QApplication>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "carga_apoio.h"
#include "ui/dados_projeto.h"

using namespace sopralis;
using namespace sopralis::teste;

class ArmadilhasSaida : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Sopralis"));
    QLocale::setDefault(QLocale::c());
  }
  void semNadaDigitadoSaiSemPerguntar();
  void antesDosResultadosPerguntaSeSalva();
  void depoisDeGravarPerguntaSeSalva();
  void salvarQueNaoGravaNaoSai();
  void tituloNomeiaOArquivoGravadoOuLido();
  void identificacaoAlteradaConta();
  void sairPerguntaPeloRelatorio_data();
  void sairPerguntaPeloRelatorio();
  void relatorioSemEdicoesNaoPergunta();
};

namespace {

const QString kPerguntaProjeto = QStringLiteral(
    "O projeto \"exemplo.sld\" foi alterado desde que foi gravado ou lido.\r"
    "Deseja salvar as alterações antes de sair?");
const QString kPerguntaRelatorio = QStringLiteral(
    "O relatório foi alterado e as alterações não foram salvas.\rDeseja salvá-lo antes de fechar?");

}  // namespace

void ArmadilhasSaida::semNadaDigitadoSaiSemPerguntar() {
  JanelaCarga j;
  QVERIFY(j.clica("SpeedButton30"));
  QVERIFY(!j.janela().isVisible());
  QVERIFY(j.dialogos.perguntas.isEmpty());
}

// Before the results the project can be saved too: the same question, and
// "Salvar" keeps what was typed so far, with the page it was saved on.
void ArmadilhasSaida::antesDosResultadosPerguntaSeSalva() {
  JanelaCarga j;
  QVERIFY(AvancaExemploAte(j, 4));
  QVERIFY(j.habilitado("SalvaArquivo"));
  // "Cancelar", by "Sair" and by the close box: the window and what was
  // typed stay.
  QVERIFY(j.clica("SpeedButton30"));
  QVERIFY(!j.janela().close());
  QVERIFY(j.janela().isVisible());
  QCOMPARE(j.dialogos.perguntas,
           QStringList(2, QStringLiteral("O projeto foi alterado e ainda não foi gravado.\r"
                                         "Deseja salvá-lo antes de sair?")));
  QCOMPARE(j.texto("largura"), QStringLiteral("12"));
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath(QStringLiteral("meio.sld"));
  j.dialogos.respostasSalvarAntes << RespostaSalvar::Salvar;
  j.dialogos.respostasSalvar << EscolhaArquivo{arquivo, 0};
  QVERIFY(j.clica("SpeedButton30"));
  QVERIFY(!j.janela().isVisible());
  const QByteArray conteudo = Conteudo(arquivo);
  QVERIFY(conteudo.startsWith(" 12.00\r\n 30.00\r\n"));
  QVERIFY2(conteudo.contains("\r\npaginaAlcancada=4\r\n"), conteudo.constData());
}

void ArmadilhasSaida::depoisDeGravarPerguntaSeSalva() {
  JanelaCarga j;
  QVERIFY(PercorreExemplo(j));
  QVERIFY(j.habilitado("SalvaArquivo"));
  j.dialogos.respostasSalvarAntes << RespostaSalvar::Cancelar;
  QVERIFY(j.clica("SpeedButton30"));
  QVERIFY(j.janela().isVisible());
  QCOMPARE(j.dialogos.perguntas,
           QStringList{"O projeto foi alterado e ainda não foi gravado.\rDeseja salvá-lo antes de sair?"});

  // "Salvar": the save dialog, the file written, and then the window closes.
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath(QStringLiteral("galpao.sld"));
  j.dialogos.respostasSalvarAntes << RespostaSalvar::Salvar;
  j.dialogos.respostasSalvar << EscolhaArquivo{arquivo, 0};
  QVERIFY(j.clica("SpeedButton30"));
  QVERIFY(!j.janela().isVisible());
  QVERIFY(Conteudo(arquivo).startsWith(" 12.00\r\n 30.00\r\n"));

  // "Descartar" closes without writing.
  JanelaCarga outra;
  QVERIFY(PercorreExemplo(outra));
  outra.dialogos.respostasSalvarAntes << RespostaSalvar::Descartar;
  QVERIFY(outra.janela().close());
  QVERIFY(outra.dialogos.pedidosSalvar.isEmpty());
}

// A save dialog cancelled, or a file that cannot be written, keeps the
// window open with what was typed.
void ArmadilhasSaida::salvarQueNaoGravaNaoSai() {
  JanelaCarga j;
  QVERIFY(PercorreExemplo(j));
  j.dialogos.respostasSalvarAntes << RespostaSalvar::Salvar << RespostaSalvar::Salvar;
  QVERIFY(!j.janela().close());  // dialog cancelled
  j.dialogos.respostasSalvar << EscolhaArquivo{QStringLiteral("/pasta-que-nao-existe/galpao.sld"), 0};
  QVERIFY(!j.janela().close());
  QVERIFY(j.dialogos.mensagens.last().startsWith(QStringLiteral("Erro na gravação do arquivo ")));
  QVERIFY(j.janela().isVisible());
  QCOMPARE(j.janela().windowTitle(), QStringLiteral("Sopralis *"));
}

void ArmadilhasSaida::tituloNomeiaOArquivoGravadoOuLido() {
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath(QStringLiteral("galpao.sld"));
  JanelaCarga j;
  QCOMPARE(j.janela().windowTitle(), QStringLiteral("Sopralis"));
  QVERIFY(PercorreExemplo(j));
  j.grava(arquivo);
  QCOMPARE(j.janela().windowTitle(), QStringLiteral("Sopralis - galpao.sld"));
  // Saved and unchanged: nothing to ask.
  QVERIFY(!j.janela().ProjetoAlterado());
  // Changed after the save: the question names the file.
  j.vaiParaAba(2);
  j.digita("Vbasica", QStringLiteral("40"));
  QVERIFY(!j.janela().close());
  QCOMPARE(j.dialogos.perguntas,
           QStringList{"O projeto \"galpao.sld\" foi alterado desde que foi gravado ou lido.\r"
                       "Deseja salvar as alterações antes de sair?"});

  // Loading: the title names the file read, and the project is unchanged.
  JanelaCarga k;
  k.carrega(Dados("exemplo.sld"));
  QCOMPARE(k.janela().windowTitle(), QStringLiteral("Sopralis - exemplo.sld"));
  QVERIFY(k.janela().close());
  QVERIFY(k.dialogos.perguntas.isEmpty());
}

// The identification is saved with the project: changing it by "OK" asks
// on exit like a box; "Cancelar" or "OK" without a change does not.
void ArmadilhasSaida::identificacaoAlteradaConta() {
  JanelaCarga j;
  j.carrega(Dados("exemplo.sld"));
  QVERIFY(!j.janela().ProjetoAlterado());
  const auto abre = [&j] {
    j.janela().DadosProjetoClick();
    return j.janela().findChild<TDadosProjeto*>();
  };
  TDadosProjeto* d = abre();
  QVERIFY(d != nullptr);
  QTest::mouseClick(d->findChild<QAbstractButton*>("OK"), Qt::LeftButton);
  QVERIFY(!j.janela().ProjetoAlterado());
  QTRY_VERIFY(j.janela().findChild<TDadosProjeto*>() == nullptr);
  d = abre();
  d->findChild<QLineEdit*>("obra")->setText(QStringLiteral("Galpão Norte"));
  QTest::mouseClick(d->findChild<QAbstractButton*>("OK"), Qt::LeftButton);
  QVERIFY(j.janela().ProjetoAlterado());
  QVERIFY(!j.janela().close());
  QCOMPARE(j.dialogos.perguntas.size(), 1);
}

// The report window is beside the main one, not over it: edits typed into
// the memo and not saved are asked about when the program ends, after the
// project, with the question the report window asks. "Cancelar" to either
// keeps both windows; otherwise both go.
void ArmadilhasSaida::sairPerguntaPeloRelatorio_data() {
  QTest::addColumn<bool>("projetoAlterado");
  QTest::addColumn<QList<int>>("respostas");  // RespostaSalvar, in order
  QTest::addColumn<QStringList>("perguntas");
  QTest::addColumn<bool>("fecha");
  QTest::addColumn<bool>("relatorioGravado");
  const int cancelar = int(RespostaSalvar::Cancelar), descartar = int(RespostaSalvar::Descartar),
            salvar = int(RespostaSalvar::Salvar);
  QTest::newRow("report Cancelar: both windows stay")
      << false << QList<int>{cancelar} << QStringList{kPerguntaRelatorio} << false << false;
  QTest::newRow("report Descartar: both go")
      << false << QList<int>{descartar} << QStringList{kPerguntaRelatorio} << true << false;
  QTest::newRow("report Salvar: the memo written, both go")
      << false << QList<int>{salvar} << QStringList{kPerguntaRelatorio} << true << true;
  QTest::newRow("project Cancelar: the report not asked, both stay")
      << true << QList<int>{cancelar} << QStringList{kPerguntaProjeto} << false << false;
  QTest::newRow("project Descartar, report Cancelar: both stay")
      << true << QList<int>{descartar, cancelar} << QStringList{kPerguntaProjeto, kPerguntaRelatorio} << false
      << false;
  QTest::newRow("project Descartar, report Descartar: both go")
      << true << QList<int>{descartar, descartar} << QStringList{kPerguntaProjeto, kPerguntaRelatorio} << true
      << false;
}

void ArmadilhasSaida::sairPerguntaPeloRelatorio() {
  QFETCH(bool, projetoAlterado);
  QFETCH(QList<int>, respostas);
  QFETCH(QStringList, perguntas);
  QFETCH(bool, fecha);
  QFETCH(bool, relatorioGravado);
  QTemporaryDir pasta;
  const QString memoria = pasta.filePath(QStringLiteral("memoria.rtf"));
  JanelaCarga j;
  j.carrega(Dados("exemplo.sld"));
  QVERIFY(j.reporte.isVisible());
  QTest::keyClicks(j.reporte.RichEdit1(), QStringLiteral("nota do engenheiro"));
  if (projetoAlterado) {
    j.vaiParaAba(2);
    j.digita("Vbasica", QStringLiteral("40"));
  }
  for (int r : respostas) j.dialogos.respostasSalvarAntes << RespostaSalvar(r);
  j.dialogos.respostasSalvar << EscolhaArquivo{memoria, 0};

  QVERIFY(j.clica("SpeedButton30"));
  QCOMPARE(j.dialogos.perguntas, perguntas);
  QCOMPARE(j.janela().isVisible(), !fecha);
  QCOMPARE(j.reporte.isVisible(), !fecha);
  QCOMPARE(QFileInfo::exists(memoria), relatorioGravado);
  if (relatorioGravado) QVERIFY(Conteudo(memoria).contains("nota do engenheiro"));
  // What stays is as it was: the memo's edits and the project's.
  if (!fecha) {
    QVERIFY(j.reporte.RichEdit1()->toPlainText().contains(QStringLiteral("nota do engenheiro")));
    QCOMPARE(j.janela().ProjetoAlterado(), projetoAlterado);
  }
}

// A memo as composed, or edits already answered for when the report window
// was closed, ask nothing more when the program ends.
void ArmadilhasSaida::relatorioSemEdicoesNaoPergunta() {
  JanelaCarga j;
  j.carrega(Dados("exemplo.sld"));
  QVERIFY(j.reporte.isVisible());
  QVERIFY(j.janela().close());
  QCOMPARE(j.dialogos.perguntas, QStringList{});
  QVERIFY(!j.reporte.isVisible());

  JanelaCarga k;
  k.carrega(Dados("exemplo.sld"));
  QTest::keyClicks(k.reporte.RichEdit1(), QStringLiteral("nota"));
  k.dialogos.respostasSalvarAntes << RespostaSalvar::Descartar;
  QVERIFY(k.reporte.close());
  QVERIFY(k.janela().close());
  QCOMPARE(k.dialogos.perguntas, QStringList{kPerguntaRelatorio});
}

QTEST_MAIN(ArmadilhasSaida)
#include "armadilhas_saida_test.moc"
