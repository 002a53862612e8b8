// Files that others work on too. The window saves a project while
// sopralis-calc, another process, reads it over and over: every save goes
// through, every read finds one of the two versions whole, and nothing else
// is left in the folder. And a report named through a link in a folder
// anyone can write to: sopralis-calc follows the user's own link only.
// Layer: the real main window and the built tool, offscreen.

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "carga_apoio.h"
#include "ui/grava_projeto.h"

using namespace sopralis;
using namespace sopralis::teste;

namespace {

struct Execucao {
  int saida = -1;
  QByteArray out, err;
};

QProcess* Prepara(QProcess& p) {
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  ambiente.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  p.setProcessEnvironment(ambiente);
  return &p;
}

Execucao Executa(const QStringList& argumentos) {
  QProcess p;
  Prepara(p)->start(QStringLiteral(SOPRALIS_CALC), argumentos);
  if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) return {};
  return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// The one project the tool writes for `arquivo`, as JSON.
QJsonObject JsonDaFerramenta(const QString& arquivo) {
  const Execucao r = Executa({QStringLiteral("--json"), arquivo});
  const QJsonArray lista = QJsonDocument::fromJson(r.out).array();
  return r.saida == 0 && lista.size() == 1 ? lista.at(0).toObject() : QJsonObject();
}

QStringList Nomes(const QString& pasta) {
  return QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}  // namespace

class ArquivosCompartilhados : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setApplicationName(QStringLiteral("Sopralis")); }

  void janelaGravaEnquantoFerramentaLe();
  void relatorioPorAtalho_data();
  void relatorioPorAtalho();
};

void ArquivosCompartilhados::janelaGravaEnquantoFerramentaLe() {
  constexpr int kVezes = 1000;
  QTemporaryDir pasta, saidas;
  const QString arquivo = pasta.filePath(QStringLiteral("obra.sld"));
  JanelaCarga j;
  j.carrega(Dados("exemplo.sld"));
  QCOMPARE(j.dialogos.mensagens, QStringList{});

  // Two versions, which the tool tells apart by V0.
  const QString velocidades[] = {QStringLiteral("35"), QStringLiteral("42")};
  QByteArray conteudos[2];
  QJsonObject projetos[2];
  for (int v = 0; v < 2; ++v) {
    j.caixa("Vbasica")->setText(velocidades[v]);
    QVERIFY(GravaProjetoEmArquivo(j.janela(), arquivo));
    conteudos[v] = Conteudo(arquivo);
    projetos[v] = JsonDaFerramenta(arquivo);
    QVERIFY(!projetos[v].isEmpty());
  }
  QVERIFY(conteudos[0] != conteudos[1]);
  QVERIFY(projetos[0] != projetos[1]);

  // The window saves the file kVezes times, the two versions in turns, and
  // the tool reads it all the while: each run of the tool reads it kVezes
  // times, and another run starts while saves remain.
  const QString json = saidas.filePath(QStringLiteral("json"));
  int gravacoes = 0, falhas = 0, leituras = 0, deNenhuma = 0;
  while (gravacoes < kVezes) {
    QProcess ferramenta;
    Prepara(ferramenta)->setStandardOutputFile(json);
    ferramenta.start(QStringLiteral(SOPRALIS_CALC),
                     QStringList{QStringLiteral("--json")} + QStringList(kVezes, arquivo));
    QVERIFY(ferramenta.waitForStarted(30000));
    do {
      j.caixa("Vbasica")->setText(velocidades[gravacoes++ % 2]);
      if (!GravaProjetoEmArquivo(j.janela(), arquivo)) ++falhas;
    } while (gravacoes < kVezes && !ferramenta.waitForFinished(0));
    if (ferramenta.state() != QProcess::NotRunning) QVERIFY(ferramenta.waitForFinished(120000));
    QCOMPARE(ferramenta.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(ferramenta.readAllStandardError()), QString());
    QCOMPARE(ferramenta.exitCode(), 0);

    const QJsonArray lidos = QJsonDocument::fromJson(Conteudo(json)).array();
    QCOMPARE(lidos.size(), kVezes);
    leituras += kVezes;
    for (const QJsonValue& lido : lidos)
      if (lido.toObject() != projetos[0] && lido.toObject() != projetos[1]) ++deNenhuma;
  }
  const QString mensagem = j.dialogos.mensagens.isEmpty() ? QString() : j.dialogos.mensagens.first();
  QVERIFY2(falhas == 0,
           qPrintable(QStringLiteral(
                          "%1 of %2 saves failed while the tool read the file %3 times; the first said: %4")
                          .arg(falhas)
                          .arg(gravacoes)
                          .arg(leituras)
                          .arg(mensagem)));
  QCOMPARE(deNenhuma, 0);
  QVERIFY(leituras >= kVezes);

  const QByteArray final = Conteudo(arquivo);
  QVERIFY(final == conteudos[0] || final == conteudos[1]);
  QCOMPARE(Nomes(pasta.path()), QStringList{QStringLiteral("obra.sld")});
}

void ArquivosCompartilhados::relatorioPorAtalho_data() {
  QTest::addColumn<bool>("eloAlheio");
  QTest::addColumn<bool>("gravado");
  QTest::newRow("a link the user made: the report is written through it") << false << true;
  QTest::newRow("a link another user planted: refused") << true << false;
}

// The report is named through a link in a folder of mode 1777, as the
// system's temporary folder; the link names a file of the user's elsewhere.
void ArquivosCompartilhados::relatorioPorAtalho() {
  QFETCH(bool, eloAlheio);
  QFETCH(bool, gravado);
  if (::geteuid() != 0) QSKIP("only root can give a link to another user");
  QTemporaryDir pasta;
  const QString publica = pasta.filePath(QStringLiteral("publica"));
  QVERIFY(QDir().mkdir(publica));
  QCOMPARE(::chmod(QFile::encodeName(publica).constData(), 01777), 0);
  const QString proprio = pasta.filePath(QStringLiteral("notas.txt"));
  {
    QFile f(proprio);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("notas do engenheiro\n");
  }
  const QString elo = publica + QStringLiteral("/relatorio.txt");
  QVERIFY(QFile::link(proprio, elo));
  if (eloAlheio) QCOMPARE(::lchown(QFile::encodeName(elo).constData(), 65534, 65534), 0);

  const Execucao r = Executa({QStringLiteral("--relatorio"), elo, Dados("exemplo.sld")});
  QVERIFY(QFileInfo(elo).isSymLink());
  QCOMPARE(Nomes(publica), QStringList{QStringLiteral("relatorio.txt")});
  if (gravado) {
    QCOMPARE(r.saida, 0);
    QVERIFY(Conteudo(proprio).contains("Vk"));
  } else {
    QCOMPARE(r.saida, 1);
    QVERIFY2(QString::fromUtf8(r.err).contains(QStringLiteral(
                 "O nome é um atalho (link) para um arquivo de outro usuário. Nada foi gravado.")),
             r.err.constData());
    QCOMPARE(Conteudo(proprio), QByteArray("notas do engenheiro\n"));
  }
}

QTEST_MAIN(ArquivosCompartilhados)
#include "arquivos_compartilhados_test.moc"
