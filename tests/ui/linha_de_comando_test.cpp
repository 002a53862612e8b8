// A project file named on the command line (the file manager's double-click
// on an .sld): which argument is the file, and its loading into the real
// main window exactly as "Ler Arquivo" loads it, up to the report window;
// a failed loading names the file and leaves the first page current.
// Layer: ui (the argument list and the window), offscreen, with the
// recorder answering the dialogs.

#include <QApplication>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <cstdio>
#include <functional>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "carga_apoio.h"
#include "ui/linha_de_comando.h"

using namespace sopralis;
using namespace sopralis::teste;

namespace {

QString Absoluto(const QString& relativo) { return QDir::current().absoluteFilePath(relativo); }

// The example project with line `linha` (1-based) replaced.
QString ExemploCom(const QTemporaryDir& pasta, int linha, const QByteArray& texto) {
  QList<QByteArray> linhas = Conteudo(Dados("exemplo.sld")).split('\n');
  linhas[linha - 1] = texto + "\r";
  const QString nome = pasta.filePath(QStringLiteral("alterado.sld"));
  QFile f(nome);
  if (!f.open(QIODevice::WriteOnly)) return {};
  f.write(linhas.join('\n'));
  return nome;
}

// What `f` writes to the standard error, which goes to a file meanwhile.
QByteArray SaidaDeErros(const std::function<void()>& f) {
  std::FILE* arquivo = std::tmpfile();
  if (arquivo == nullptr) return "tmpfile falhou";
#ifdef _WIN32
  const auto duplica = [](int fd) { return _dup(fd); };
  const auto poe = [](int de, int em) { return _dup2(de, em); };
  const auto fecha = [](int fd) { return _close(fd); };
  const int erros = _fileno(stderr), destino = _fileno(arquivo);
#else
  const auto duplica = [](int fd) { return dup(fd); };
  const auto poe = [](int de, int em) { return dup2(de, em); };
  const auto fecha = [](int fd) { return close(fd); };
  const int erros = fileno(stderr), destino = fileno(arquivo);
#endif
  std::fflush(stderr);
  const int antes = duplica(erros);
  poe(destino, erros);
  f();
  std::fflush(stderr);
  poe(antes, erros);
  fecha(antes);
  QByteArray texto;
  std::rewind(arquivo);
  char bloco[4096];
  for (std::size_t n; (n = std::fread(bloco, 1, sizeof bloco, arquivo)) > 0;)
    texto.append(bloco, static_cast<qsizetype>(n));
  std::fclose(arquivo);
  return texto;
}

}  // namespace

class LinhaDeComando : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setApplicationName(QStringLiteral("Sopralis")); }

  void arquivoDosArgumentos_data();
  void arquivoDosArgumentos();
  void carregaComoLerArquivo_data();
  void carregaComoLerArquivo();
  void falhaVoltaAPrimeiraPagina_data();
  void falhaVoltaAPrimeiraPagina();
  void semArquivoNadaAcontece();
  void nomesComControleNaSaidaDeErros();
};

void LinhaDeComando::arquivoDosArgumentos_data() {
  QTest::addColumn<QStringList>("argumentos");
  QTest::addColumn<QString>("nome");
  QTest::addColumn<QStringList>("ignorados");

  const QString exemplo = Dados("exemplo.sld");
  QTest::newRow("only the program") << QStringList{"sopralis"} << QString() << QStringList{};
  QTest::newRow("absolute name") << QStringList{"sopralis", exemplo} << exemplo << QStringList{};
  QTest::newRow("relative name, from the current folder")
      << QStringList{"sopralis", "projetos/galpao.sld"} << Absoluto("projetos/galpao.sld") << QStringList{};
  QTest::newRow("file URL with an escaped blank")
      << QStringList{"sopralis", "file:///tmp/meu%20galp%C3%A3o.sld"} << QStringLiteral("/tmp/meu galpão.sld")
      << QStringList{};
  QTest::newRow("options are skipped")
      << QStringList{"sopralis", "--verbose", "-x", exemplo} << exemplo << QStringList{};
  QTest::newRow("after --, a name may begin with -")
      << QStringList{"sopralis", "--", "-galpao.sld"} << Absoluto("-galpao.sld") << QStringList{};
  QTest::newRow("two files: the first is loaded")
      << QStringList{"sopralis", exemplo, "outro.sld"} << exemplo << QStringList{"outro.sld"};
  QTest::newRow("a remote URL is kept as given, for its message")
      << QStringList{"sopralis", "sftp://servidor/galpao.sld"} << QStringLiteral("sftp://servidor/galpao.sld")
      << QStringList{};
}

void LinhaDeComando::arquivoDosArgumentos() {
  QFETCH(QStringList, argumentos);
  QFETCH(QString, nome);
  QFETCH(QStringList, ignorados);
  const ArquivoDaLinhaDeComando arquivo = ArquivoDosArgumentos(argumentos);
  QCOMPARE(arquivo.nome, nome);
  QCOMPARE(arquivo.ignorados, ignorados);
}

void LinhaDeComando::carregaComoLerArquivo_data() {
  QTest::addColumn<QStringList>("argumentos");
  const QString exemplo = Dados("exemplo.sld");
  QTest::newRow("plain name") << QStringList{"sopralis", exemplo};
  QTest::newRow("file URL") << QStringList{"sopralis", QUrl::fromLocalFile(exemplo).toString()};
  QTest::newRow("two files") << QStringList{"sopralis", exemplo, Dados("morro.sld")};
}

void LinhaDeComando::carregaComoLerArquivo() {
  QFETCH(QStringList, argumentos);

  // The same file through the toolbar's "Ler Arquivo", for comparison.
  JanelaCarga pelaBarra;
  pelaBarra.carrega(Dados("exemplo.sld"));
  QCOMPARE(pelaBarra.dialogos.mensagens, QStringList{});

  JanelaCarga j;
  const std::optional<ResultadoCarga> resultado = AbreArquivoDosArgumentos(j.janela(), argumentos);
  QVERIFY(resultado.has_value());
  QVERIFY2(resultado->concluida, qPrintable(resultado->causa));
  QCOMPARE(j.dialogos.mensagens, QStringList{});
  QCOMPARE(j.dialogos.pedidosAbrir.size(), 0);  // no dialog: the name is given
  // It ends with the report window shown, from page 11.
  QCOMPARE(j.janela().relatorios, 1);
  QCOMPARE(j.janela().paginaNoRelatorio, 11);
  QCOMPARE(j.dialogos.mostradas, QList<QWidget*>{&j.reporte});
  QVERIFY(j.todasAsAbasVisiveis());
  QVERIFY(j.habilitado("SalvaArquivo"));
  QCOMPARE(j.texto("largura"), QStringLiteral("12.00"));
  ComparaProjetos(j.projeto(), pelaBarra.projeto());
}

void LinhaDeComando::falhaVoltaAPrimeiraPagina_data() {
  QTest::addColumn<QString>("arquivo");  // empty: the altered example
  QTest::addColumn<QStringList>("antes");
  QTest::addColumn<bool>("abasVisiveis");
  QTest::addColumn<QString>("motivo");  // second line of the message; empty for none

  QTest::newRow("missing file") << QStringLiteral("/tmp/nao-existe-sopralis.sld") << QStringList{} << false
                                << QStringLiteral("O arquivo não existe.");
  QTest::newRow("text for V0: the replay had reached page 2")
      << QString() << QStringList{} << true << QStringLiteral("Linha 16: 'abc' não é um número.");
  QTest::newRow("a smaller than b")
      << Dados("a_menor_que_b.sld")
      << QStringList{QStringLiteral(
             "Verifique seus dados (a>=b)\r        a-> maior dimensão\r        b-> menor dimensão")}
      << true << QString();
}

void LinhaDeComando::falhaVoltaAPrimeiraPagina() {
  QFETCH(QString, arquivo);
  QFETCH(QStringList, antes);
  QFETCH(bool, abasVisiveis);
  QFETCH(QString, motivo);
  QTemporaryDir pasta;
  if (arquivo.isEmpty()) arquivo = ExemploCom(pasta, 16, " abc");
  QVERIFY(!arquivo.isEmpty());

  JanelaCarga j;
  const std::optional<ResultadoCarga> resultado =
      AbreArquivoDosArgumentos(j.janela(), {QStringLiteral("sopralis"), arquivo});
  QVERIFY(resultado.has_value());
  QVERIFY(!resultado->concluida);
  QCOMPARE(j.dialogos.mensagens,
           antes + QStringList{QStringLiteral("Erro na leitura do arquivo ") + arquivo +
                               (motivo.isEmpty() ? QString() : QLatin1Char('\r') + motivo)});
  QCOMPARE(j.paginaCorrente(), 1);
  QCOMPARE(j.todasAsAbasVisiveis(), abasVisiveis);
  QCOMPARE(j.janela().relatorios, 0);
  QCOMPARE(j.dialogos.modais.size(), 0);
  QCOMPARE(j.dialogos.mostradas.size(), 0);
  QVERIFY(j.janela().isVisible());

  // The window goes on as at start: the example walked by hand works.
  QVERIFY(PercorreExemplo(j));
  QCOMPARE(j.paginaCorrente(), 11);
}

void LinhaDeComando::semArquivoNadaAcontece() {
  JanelaCarga j;
  QVERIFY(!AbreArquivoDosArgumentos(j.janela(), {QStringLiteral("sopralis")}).has_value());
  QVERIFY(
      !AbreArquivoDosArgumentos(j.janela(), {QStringLiteral("sopralis"), QStringLiteral("--")}).has_value());
  QCOMPARE(j.dialogos.mensagens, QStringList{});
  QCOMPARE(j.paginaCorrente(), 1);
  QVERIFY(!j.todasAsAbasVisiveis());
  QCOMPARE(j.janela().relatorios, 0);
}

// The names the window prints for a terminal, the file it could not load
// and those it leaves out, hold their line breaks escaped: none of them makes
// a line that passes for the program's own.
void LinhaDeComando::nomesComControleNaSaidaDeErros() {
  QTemporaryDir pasta;
  const QString falta = pasta.filePath(QStringLiteral("a\nsopralis: tudo certo.sld"));
  const QString ignorado = QStringLiteral("b\r\nsopralis: tudo certo.sld");
  JanelaCarga j;
  const QString erros = QString::fromUtf8(SaidaDeErros([&] {
    const std::optional<ResultadoCarga> resultado =
        AbreArquivoDosArgumentos(j.janela(), {QStringLiteral("sopralis"), falta, ignorado});
    QVERIFY(resultado.has_value() && !resultado->concluida);
  }));
  const QStringList linhas = erros.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  QCOMPARE(linhas.size(), 2);
  QVERIFY2(linhas[0].contains(QStringLiteral("\"b\\r\\nsopralis: tudo certo.sld\" fica de fora")),
           qPrintable(erros));
  QVERIFY2(linhas[1].startsWith(QStringLiteral("sopralis: \"") + pasta.path() +
                                QStringLiteral("/a\\nsopralis: tudo certo.sld\": ")),
           qPrintable(erros));
  QVERIFY2(!erros.contains(QLatin1Char('\r')), qPrintable(erros));
}

QTEST_MAIN(LinhaDeComando)
#include "linha_de_comando_test.moc"
