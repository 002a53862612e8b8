// Leaving the program loses nothing typed without a question: "Sair" and
// the close box ask Salvar / Descartar / Cancelar once "Gravar Arquivo" is
// enabled and the project changed since it was saved or loaded, and ask
// for a confirmation before that; the title names the project's file.
// Layer: the real main window, offscreen, the questions answered by the
// test.

#include <QApplication>
#include <QTemporaryDir>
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
};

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

QTEST_MAIN(ArmadilhasSaida)
#include "armadilhas_saida_test.moc"
