// sopralis-calc: computes .sld projects without a screen, each exactly as
// "Ler Arquivo" does in a freshly started program, through the same window
// and the same operations, and prints the results (or their JSON) and,
// if asked, writes the composed report.

#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/calc_argumentos.h"
#include "app/calc_dialogos.h"
#include "app/calc_relatorio.h"
#include "app/calc_resumo.h"
#include "projectfile/json_projeto.h"
#include "report/relatorios.h"
#include "ui/le_projeto.h"
#include "ui/sopralis_main.h"

using namespace sopralis;

namespace {

void Escreve(std::FILE* saida, const QString& texto) {
  const QByteArray bytes = texto.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), saida);
}

// A message box's text on one or more lines of a terminal.
QString Linhas(QString texto) { return texto.replace(QLatin1Char('\r'), QLatin1Char('\n')); }

std::vector<std::string> ParaUtf8(const QStringList& textos) {
  std::vector<std::string> v;
  for (const QString& t : textos) v.push_back(t.toStdString());
  return v;
}

class Lote {
 public:
  explicit Lote(const ArgumentosCalc& args) : args_(args) {}

  // Returns the exit status: 0 when every file was computed, 1 otherwise.
  int Executa() {
    if (args_.json) Escreve(stdout, QStringLiteral("["));
    bool todos = true;
    for (const QString& arquivo : args_.arquivos) todos = Calcula(arquivo) && todos;
    if (args_.json) Escreve(stdout, jsonEscritos_ ? QStringLiteral("\n]\n") : QStringLiteral("]\n"));
    return todos ? 0 : 1;
  }

 private:
  bool Calcula(const QString& arquivo) {
    const QString nome = QFileInfo(arquivo).absoluteFilePath();
    // A fresh program for every project: the window, its report window and
    // the options they start with.
    DialogosLote dialogos;
    TReporte reporte(dialogos);
    SopralisMain janela(dialogos);
    janela.DefineJanelas(nullptr, nullptr, nullptr, &reporte);
    const ResultadoCarga carga = LeProjetoDeArquivo(janela, nome);
    if (!carga.concluida) {
      Escreve(stderr, QStringLiteral("sopralis-calc: %1:\n").arg(arquivo));
      for (const QString& m : dialogos.mensagens) Escreve(stderr, Linhas(m) + QLatin1Char('\n'));
      Escreve(stderr, QStringLiteral("  (causa: %1)\n").arg(carga.causa));
      return false;
    }
    // Every message of a completed loading was shown without stopping it.
    if (args_.json) {
      Escreve(stdout, QString::fromLatin1(jsonEscritos_ ? ",\n" : "\n"));
      Escreve(stdout, QString::fromStdString(ProjetoParaJson(janela.projeto(), nome.toStdString(),
                                                             ParaUtf8(dialogos.mensagens))));
      ++jsonEscritos_;
    } else {
      Escreve(stdout, ResumoProjeto(janela.projeto(), arquivo, dialogos.mensagens) + QLatin1Char('\n'));
    }
    if (!args_.relatorio.isEmpty()) {
      const QString saida = NomeRelatorio(args_.relatorio, arquivo, args_.arquivos.size() > 1, relatorios_);
      try {
        GravaRelatorio(reporte, saida);
      } catch (const std::exception& erro) {
        Escreve(stderr, QStringLiteral("sopralis-calc: %1: relatório não gravado em %2: %3\n")
                            .arg(arquivo, saida, Linhas(QString::fromUtf8(erro.what()))));
        return false;
      }
    }
    return true;
  }

  const ArgumentosCalc& args_;
  int jsonEscritos_ = 0;
  QStringList relatorios_;
};

// Qt's own notes go to standard error as usual, except the one about the
// runtime folder that every run without a desktop session would print.
void FiltraAvisosQt(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
  if (tipo == QtWarningMsg && texto.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
    return;
  Escreve(stderr, qFormatLogMessage(tipo, contexto, texto) + QLatin1Char('\n'));
  if (tipo == QtFatalMsg) std::abort();
}

int Uso(const QString& erro) {
  Escreve(stderr, QStringLiteral("sopralis-calc: %1\n\n").arg(erro) + TextoUso());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QStringList lista;
  for (int i = 1; i < argc; ++i) lista << QString::fromLocal8Bit(argv[i]);
  const ArgumentosCalc args = LeArgumentos(lista);
  if (!args.erro.isEmpty()) return Uso(args.erro);
  if (args.ajuda) {
    Escreve(stdout, TextoUso());
    return 0;
  }

  // No display is needed: the windows are built and drawn off screen. Qt
  // gets no argument of ours, so that no file name is taken for its own.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(FiltraAvisosQt);
  int argcQt = 1;
  char* argvQt[] = {argv[0], nullptr};
  QApplication aplicacao(argcQt, argvQt);
  QApplication::setApplicationName(QStringLiteral("Sopralis"));

  if (!args.relatorio.isEmpty() && !ExtensaoDeRelatorio(args.relatorio))
    return Uso(QStringLiteral("--relatorio: extensão desconhecida em %1 (use %2)")
                   .arg(args.relatorio, ExtensoesDeRelatorio().join(QStringLiteral(", "))));
  return Lote(args).Executa();
}
