// The engine's procedure without a window against "Ler Arquivo" in the main
// window: the test files and 200 generated projects (fixed seed) give the
// same project, field by field, the same messages and the same failure,
// and the same ones that tests/data/referencia_procedimento.json recorded
// (SOPRALIS_GRAVA_REFERENCIA=arquivo writes that record anew); and the
// report composed without a window has the same text and the same pictures
// as the one the window composes.
// Layer: engine and projectfile against the real main window, offscreen.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QtTest>
#include <cstdio>
#include <random>

#include "carga_apoio.h"
#include "diagrams/separador_decimal.h"
#include "engine/porticos.h"
#include "engine/zonas_abertura.h"
#include "projectfile/calcula_sld.h"
#include "report/gera_relatorio.h"

using namespace sopralis;
using namespace sopralis::teste;

namespace {

// A project file of the generator: sizes with three decimals (the boxes
// keep them, as the file writes them), inside and outside the tables, openings on some walls only,
// every option, and now and then a line that is not a number or an option
// out of range.
QByteArray ProjetoGerado(std::mt19937& sorte) {
  std::uniform_real_distribution<double> u(0, 1);
  const auto entre = [&](double a, double b) { return a + (b - a) * u(sorte); };
  const auto inteiro = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(sorte); };
  const auto talvez = [&](double chance) { return u(sorte) < chance; };
  const auto num = [](double x, int largura = 8) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%*.3f", largura, x);
    return QByteArray(texto);
  };

  const double b = entre(3, 30);
  // Mostly 1 <= a/b <= 4; sometimes a < b or a/b beyond the tables.
  const double a = talvez(0.08) ? b * entre(0.5, 0.99) : b * (talvez(0.08) ? entre(4.01, 6) : entre(1, 4));
  const double h = talvez(0.05) ? b * entre(6.01, 8) : entre(0.5, 15);
  const double beta = talvez(0.05) ? entre(60.5, 80) : entre(0, 45);
  QByteArray t;
  for (double x : {b, a, h, beta, entre(2, 10)}) t += num(x, 6) + "\r\n";
  for (int zona = 0; zona < NumZonasAbertura; ++zona) {
    const double fixa = talvez(0.45) ? 0 : entre(0, 20);
    t += num(fixa) + num(talvez(0.5) ? 0 : entre(0, 10)) + "\r\n";
  }
  t += num(entre(30, 50), 6) + "\r\n";
  const int opcaoS1 = inteiro(1, 3);
  t += QByteArray::number(opcaoS1) + "\r\n";
  t += num(entre(0, 60), 6) + "\r\n" + num(entre(0, 50), 6) + "\r\n" +
       (talvez(0.05) ? QByteArray("  0.000") : num(entre(1, 200), 6)) + "\r\n";
  t += QByteArray::number(inteiro(1, 5)) + "\r\n";
  t += QByteArray::number(inteiro(1, 5)) + "\r\n";
  t += QByteArray::number(talvez(0.03) ? NumRegrasCpi + 1 : inteiro(1, NumRegrasCpi)) + "\r\n";
  // Line 24 of rule 9, or a file of the versions before it.
  if (talvez(0.6)) t += QByteArray::number(talvez(0.02) ? 2 : inteiro(0, 1)) + "\r\n";
  if (talvez(0.03)) t.replace(0, 6, "   abc");
  return t;
}

// What a loading ended with, as recorded: the folder of the file stands as
// "<pasta>" in the messages, so that the record holds wherever it runs.
QJsonObject Desfecho(const QString& arquivo, bool concluido, const QStringList& mensagens,
                     const Projeto& projeto) {
  const QString pasta = QFileInfo(arquivo).absolutePath();
  QJsonArray textos;
  for (QString m : mensagens) textos.append(m.replace(pasta, QStringLiteral("<pasta>")));
  return {{QStringLiteral("concluido"), concluido},
          {QStringLiteral("mensagens"), textos},
          {QStringLiteral("projeto"), ComoJson(projeto)}};
}

// The record of earlier versions, by the file's name ("exemplo.sld",
// "p007.sld"), or the one being written.
class Referencia {
 public:
  Referencia() {
    const QByteArray destino = qgetenv("SOPRALIS_GRAVA_REFERENCIA");
    if (!destino.isEmpty()) {
      destino_ = QString::fromLocal8Bit(destino);
      return;
    }
    QFile f(Dados("referencia_procedimento.json"));
    if (f.open(QIODevice::ReadOnly)) registro_ = QJsonDocument::fromJson(f.readAll()).object();
  }
  ~Referencia() {
    if (destino_.isEmpty()) return;
    QFile f(destino_);
    if (!f.open(QIODevice::WriteOnly)) return;
    // One file a line, so that a change shows which files it touched.
    QByteArray texto = "{\n";
    const QStringList nomes = registro_.keys();
    for (const QString& nome : nomes) {
      const QByteArray desfecho = QJsonDocument(registro_.value(nome).toObject()).toJson(QJsonDocument::Compact);
      texto += "\"" + nome.toUtf8() + "\": " + desfecho + (nome == nomes.last() ? "\n" : ",\n");
    }
    f.write(texto + "}\n");
  }

  void Confere(const QString& arquivo, const QJsonObject& desfecho) {
    const QString nome = QFileInfo(arquivo).fileName();
    if (!destino_.isEmpty()) {
      registro_.insert(nome, desfecho);
      return;
    }
    QVERIFY2(registro_.contains(nome), qPrintable(nome + QStringLiteral(" não está no registro")));
    const QJsonObject esperado = registro_.value(nome).toObject();
    QCOMPARE(desfecho.value(QStringLiteral("concluido")), esperado.value(QStringLiteral("concluido")));
    QCOMPARE(desfecho.value(QStringLiteral("mensagens")).toArray(),
             esperado.value(QStringLiteral("mensagens")).toArray());
    ComparaCampos(desfecho.value(QStringLiteral("projeto")).toObject(),
                  esperado.value(QStringLiteral("projeto")).toObject());
  }

 private:
  QString destino_;
  QJsonObject registro_;
};

Referencia& Registro() {
  static Referencia referencia;
  return referencia;
}

// The window and the procedure on one file: completed or not alike, the
// same messages in order, the same project, and what the record holds.
// Then the boxes the file was written into, read back as typed by
// "Recalcular", give the same project again, without a message.
void ComparaArquivo(const QString& arquivo) {
  JanelaCarga j;
  j.carrega(arquivo);
  const CalculoSld semJanela = CalculaArquivoSld(arquivo.toStdString(), SeparadorDecimal());

  QStringList mensagens;
  for (const std::string& m : semJanela.mensagens) mensagens << QString::fromStdString(m);
  QCOMPARE(mensagens, j.dialogos.mensagens);
  const bool janelaConcluiu = j.janela().relatorios == 1;
  QCOMPARE(semJanela.concluido, janelaConcluiu);
  ComparaCampos(ComoJson(semJanela.projeto), ComoJson(j.projeto()));
  Registro().Confere(arquivo, Desfecho(arquivo, janelaConcluiu, j.dialogos.mensagens, j.projeto()));
  if (!janelaConcluiu) return;

  const QJsonObject lido = ComoJson(j.projeto());
  j.dialogos.mensagens.clear();
  QVERIFY(j.clica("Recalcular"));
  QCOMPARE(j.dialogos.mensagens, QStringList());
  ComparaCampos(ComoJson(j.projeto()), lido);
}

// The pictures of a document, in order, as ARGB32 bitmaps.
QList<QImage> FigurasDo(const QTextDocument& documento) {
  QList<QImage> figuras;
  for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) {
    for (auto it = bloco.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat formato = it.fragment().charFormat();
      if (!formato.isImageFormat()) continue;
      const QVariant recurso =
          documento.resource(QTextDocument::ImageResource, QUrl(formato.toImageFormat().name()));
      figuras << qvariant_cast<QImage>(recurso).convertToFormat(QImage::Format_ARGB32);
    }
  }
  return figuras;
}

}  // namespace

class Procedimento : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Sopralis"));
    // The record was written with a point as decimal separator.
    QLocale::setDefault(QLocale::c());
  }

  void arquivosDeTeste_data();
  void arquivosDeTeste();
  void projetosGerados();
  void relatorioSemJanela_data();
  void relatorioSemJanela();
};

void Procedimento::arquivosDeTeste_data() {
  QTest::addColumn<QString>("arquivo");
  const QDir pasta(QStringLiteral(SOPRALIS_DADOS_TESTE));
  for (const QString& nome : pasta.entryList({QStringLiteral("*.sld")}, QDir::Files, QDir::Name))
    QTest::newRow(nome.toUtf8().constData()) << pasta.absoluteFilePath(nome);
  QTest::newRow("no such file") << pasta.absoluteFilePath(QStringLiteral("nao_existe.sld"));
}

void Procedimento::arquivosDeTeste() {
  QFETCH(QString, arquivo);
  ComparaArquivo(arquivo);
}

void Procedimento::projetosGerados() {
  QTemporaryDir pasta;
  QVERIFY(pasta.isValid());
  std::mt19937 sorte(13);
  int concluidos = 0;
  for (int n = 0; n < 200; ++n) {
    const QString arquivo = pasta.filePath(QStringLiteral("p%1.sld").arg(n, 3, 10, QLatin1Char('0')));
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(ProjetoGerado(sorte));
    f.close();
    ComparaArquivo(arquivo);
    if (QTest::currentTestFailed()) {
      qWarning().noquote() << "in generated project" << n << ":\n" << Conteudo(arquivo);
      return;
    }
    if (CalculaArquivoSld(arquivo.toStdString(), '.').concluido) ++concluidos;
  }
  // Both ends of the generator are reached: most projects complete, some fail.
  QVERIFY2(concluidos > 60 && concluidos < 200, qPrintable(QString::number(concluidos)));
}

void Procedimento::relatorioSemJanela_data() {
  QTest::addColumn<QString>("arquivo");
  QTest::newRow("example") << Dados("exemplo.sld");
  QTest::newRow("hill (S1 option 2)") << Dados("morro.sld");
  QTest::newRow("spaces") << Dados("espacos.sld");
}

void Procedimento::relatorioSemJanela() {
  QFETCH(QString, arquivo);
  JanelaCarga j;
  j.carrega(arquivo);
  QCOMPARE(j.janela().relatorios, 1);
  const QTextDocument& daJanela = *j.reporte.RichEdit1()->document();

  const CalculoSld calculo = CalculaArquivoSld(arquivo.toStdString(), SeparadorDecimal());
  QVERIFY(calculo.concluido);
  QTextDocument semJanela;
  ComporRelatorio(calculo.projeto, semJanela, SeparadorDecimal());

  QCOMPARE(semJanela.toPlainText(), daJanela.toPlainText());
  QCOMPARE(semJanela.blockCount(), daJanela.blockCount());
  const QList<QImage> esperadas = FigurasDo(daJanela);
  const QList<QImage> obtidas = FigurasDo(semJanela);
  // The nine pictures of the wizard, the cladding's and the governing frame
  // of each case.
  QCOMPARE(esperadas.size(),
           10 + static_cast<int>(PorticosGovernantes(CalculaPorticos(calculo.projeto)).size()));
  QCOMPARE(obtidas.size(), esperadas.size());
  for (int i = 0; i < esperadas.size(); ++i)
    QVERIFY2(obtidas.at(i) == esperadas.at(i), qPrintable(QString::number(i)));
}

QTEST_MAIN(Procedimento)
#include "procedimento_test.moc"
