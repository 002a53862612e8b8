// The recovery copy: written while the project has changes not saved, gone
// after a normal end or a save, and after a program killed with SIGKILL
// offered by the next start, which reopens it byte for byte. The killed
// program is this test itself, started again as a child ("--filho PASTA").
// Layer: the real main window, offscreen, the questions answered by the
// test.

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "carga_apoio.h"
#include "ui/grava_projeto.h"
#include "ui/recuperacao.h"

using namespace sopralis;
using namespace sopralis::teste;

namespace {

constexpr int kIntervalo = 50;  // ms between copies in these tests

// The project that the killed program had open, not saved: the example with
// a height of three decimals and an identification.
template <class Janela>
bool DigitaProjeto(DirigeJanela<Janela>& j) {
  if (!AvancaExemploAte(j, 11)) return false;
  j.vaiParaAba(1);
  j.digita("altura", QStringLiteral("6.125"));
  j.vaiParaAba(11);
  if (!j.clica("Recalcular")) return false;
  // The cladding too, which a reopened complete project computes.
  if (!j.clica("ContinuaVedacoes")) return false;
  j.janela().projetoParaCarga().identificacao.obra = "Galpão Norte";
  return true;
}

bool EsperaArquivo(const QString& arquivo, int ms = 10000) {
  QDeadlineTimer prazo(ms);
  while (!QFileInfo::exists(arquivo) && !prazo.hasExpired()) QTest::qWait(20);
  return QFileInfo::exists(arquivo);
}

// The child: the project typed, the copies written, until it is killed.
int Filho(int argc, char** argv) {
  QApplication aplicacao(argc, argv);
  JanelaPrincipal j;
  Recuperacao recuperacao(j.janela(), QString::fromLocal8Bit(argv[2]), kIntervalo);
  if (!recuperacao.Ativa() || !DigitaProjeto(j)) return 2;
  return aplicacao.exec();
}

}  // namespace

class RecuperacaoTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Sopralis"));
    QLocale::setDefault(QLocale::c());
  }
  void mortoComSigkillReabreACopia();
  void copiaSoComAlteracoes();
  void recusadaEApagada();
  void umProgramaPorVez();
};

void RecuperacaoTest::mortoComSigkillReabreACopia() {
  QTemporaryDir pasta;
  const QString copia = QDir(pasta.path()).filePath(QStringLiteral("recuperacao.sld"));
  QProcess filho;
  filho.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--filho"), pasta.path()});
  QVERIFY(filho.waitForStarted());
  QVERIFY2(EsperaArquivo(copia), "no recovery copy was written");
  // A few copies later the project is all there: every copy is whole.
  QTest::qWait(5 * kIntervalo);
  // SIGKILL on Unix (TerminateProcess on Windows): nothing of the program
  // runs after it.
  filho.kill();
  QVERIFY(filho.waitForFinished());
  QCOMPARE(filho.exitStatus(), QProcess::CrashExit);
  const QByteArray escrito = Conteudo(copia);

  // What the killed program would have saved.
  JanelaCarga mesmo;
  QVERIFY(DigitaProjeto(mesmo));
  QCOMPARE(escrito, QByteArray::fromStdString(ConteudoDoProjeto(mesmo.janela())));

  // The next start offers it, and reopens it as a project not yet saved.
  JanelaCarga j;
  Recuperacao recuperacao(j.janela(), pasta.path(), kIntervalo);
  QVERIFY(recuperacao.Ativa());  // the dead program's lock taken over
  j.dialogos.respostasConfirma << true;
  QVERIFY(recuperacao.OfereceCopia());
  QCOMPARE(j.dialogos.perguntas.size(), 1);
  QVERIFY2(
      j.dialogos.perguntas.first().startsWith(QStringLiteral("O Sopralis não foi encerrado normalmente.")),
      qPrintable(j.dialogos.perguntas.first()));
  QCOMPARE(j.dialogos.mensagens, QStringList{});
  QCOMPARE(j.texto("altura"), QStringLiteral("6.125"));
  ComparaProjetos(j.projeto(), mesmo.projeto());
  QVERIFY(j.janela().ProjetoAlterado());
  QCOMPARE(j.janela().ArquivoDoProjeto(), QString());
  QCOMPARE(j.janela().windowTitle(), QStringLiteral("Sopralis *"));
  // Byte for byte: saved, it is the copy.
  const QString salvo = pasta.filePath(QStringLiteral("salvo.sld"));
  j.grava(salvo);
  QCOMPARE(Conteudo(salvo), escrito);
}

// No changes, no copy; a change writes one; a save removes it on the next
// turn; a normal end removes it.
void RecuperacaoTest::copiaSoComAlteracoes() {
  QTemporaryDir pasta;
  JanelaCarga j;
  auto recuperacao = std::make_unique<Recuperacao>(j.janela(), pasta.path(), kIntervalo);
  const QString copia = recuperacao->Arquivo();
  j.carrega(Dados("exemplo.sld"));
  QTest::qWait(4 * kIntervalo);
  QVERIFY(!QFileInfo::exists(copia));
  j.vaiParaAba(2);
  j.digita("Vbasica", QStringLiteral("40"));
  QVERIFY(EsperaArquivo(copia, 2000));
  QVERIFY(Conteudo(copia).contains("\r\n 40.00\r\n"));
  // A box that holds no number keeps the copy before, without a message.
  j.digita("Vbasica", QStringLiteral("x"));
  QTest::qWait(4 * kIntervalo);
  QVERIFY(Conteudo(copia).contains("\r\n 40.00\r\n"));
  QCOMPARE(j.dialogos.mensagens, QStringList{});
  j.digita("Vbasica", QStringLiteral("41"));
  j.grava(pasta.filePath(QStringLiteral("p.sld")));
  QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(copia), 2000);
  j.digita("Vbasica", QStringLiteral("42"));
  QVERIFY(EsperaArquivo(copia, 2000));
  recuperacao.reset();
  QVERIFY(!QFileInfo::exists(copia));
}

// "Cancelar" on the offer: the copy goes and the project stays empty.
void RecuperacaoTest::recusadaEApagada() {
  QTemporaryDir pasta;
  const QString copia = QDir(pasta.path()).filePath(QStringLiteral("recuperacao.sld"));
  QVERIFY(QFile::copy(Dados("exemplo.sld"), copia));
  JanelaCarga j;
  Recuperacao recuperacao(j.janela(), pasta.path(), kIntervalo);
  QVERIFY(!recuperacao.OfereceCopia());
  QCOMPARE(j.dialogos.perguntas.size(), 1);
  QVERIFY(!QFileInfo::exists(copia));
  QVERIFY(j.texto("largura").isEmpty());
}

// A second program running meanwhile neither offers nor touches the copy
// of the first.
void RecuperacaoTest::umProgramaPorVez() {
  QTemporaryDir pasta;
  JanelaCarga primeiro, segundo;
  Recuperacao a(primeiro.janela(), pasta.path(), kIntervalo);
  Recuperacao b(segundo.janela(), pasta.path(), kIntervalo);
  QVERIFY(a.Ativa());
  QVERIFY(!b.Ativa());
  QVERIFY(DigitaProjeto(primeiro));
  QVERIFY(EsperaArquivo(a.Arquivo(), 2000));
  QVERIFY(!b.OfereceCopia());
  QCOMPARE(segundo.dialogos.perguntas, QStringList{});
  QVERIFY(QFileInfo::exists(a.Arquivo()));
}

int main(int argc, char** argv) {
  if (argc == 3 && qstrcmp(argv[1], "--filho") == 0) return Filho(argc, argv);
  QApplication aplicacao(argc, argv);
  RecuperacaoTest teste;
  return QTest::qExec(&teste, argc, argv);
}

#include "recuperacao_test.moc"
