// sopralis-calc: computes .sld projects with no window at all, each exactly
// as "Ler Arquivo" does in a freshly started program (the engine's
// procedure on the file's records), and prints the results (or their JSON)
// and, if asked, writes the report, its pictures drawn from the project.

#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPrinter>
#include <QTextDocument>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/calc_argumentos.h"
#include "app/calc_relatorio.h"
#include "app/calc_resumo.h"
#include "app/console_sistema.h"
#include "diagrams/fontes_do_programa.h"
#include "diagrams/separador_decimal.h"
#include "engine/versao.h"
#include "projectfile/calcula_sld.h"
#include "projectfile/erros_sld.h"
#include "projectfile/json_projeto.h"
#include "report/gera_relatorio.h"
#include "report/impressao.h"

using namespace sopralis;

namespace {

void Escreve(std::FILE* saida, const QString& texto) {
  const QByteArray bytes = texto.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), saida);
}

// A name on stderr: quoted and escaped when it holds a control character,
// so that it cannot make a line of its own.
QString Nome(const QString& nome) { return QString::fromStdString(NomeParaTerminal(nome.toStdString())); }

// A message box's text on one or more lines of a terminal (`quebra` "\n"),
// or on one (" "), the file `nome` in it as Nome writes it.
QString Linhas(const std::string& texto, const QString& nome = {}, const char* quebra = "\n") {
  return QString::fromStdString(MensagemParaTerminal(texto, nome.toStdString(), quebra));
}

QStringList DeUtf8(const std::vector<std::string>& textos) {
  QStringList lista;
  for (const std::string& t : textos) lista << QString::fromStdString(t);
  return lista;
}

class Lote {
 public:
  // `impressora`: the page settings of the reports, when they are written.
  Lote(const ArgumentosCalc& args, const QPrinter* impressora) : args_(args), impressora_(impressora) {}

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
    // A fresh project for every file, as a freshly started program holds it.
    const CalculoSld calculo = CalculaArquivoSld(nome.toStdString(), separador_);
    if (!calculo.concluido) {
      Escreve(stderr, QStringLiteral("sopralis-calc: %1:\n").arg(Nome(arquivo)));
      for (const std::string& m : calculo.mensagens) Escreve(stderr, Linhas(m, nome) + QLatin1Char('\n'));
      // The cause on one line: the message boxes' line breaks are CRs.
      Escreve(stderr, QStringLiteral("  (causa: %1)\n").arg(Linhas(calculo.causa, nome, " ")));
      return false;
    }
    // Every message of a completed loading was shown without stopping it.
    if (args_.json) {
      Escreve(stdout, QString::fromLatin1(jsonEscritos_ ? ",\n" : "\n"));
      Escreve(stdout, QString::fromStdString(
                          ProjetoParaJson(calculo.projeto, nome.toStdString(), calculo.mensagens)));
      ++jsonEscritos_;
    } else {
      Escreve(stdout, ResumoProjeto(calculo.projeto, arquivo, DeUtf8(calculo.mensagens)) + QLatin1Char('\n'));
    }
    if (!args_.relatorio.isEmpty()) {
      const QString saida = NomeRelatorio(args_.relatorio, arquivo, args_.arquivos.size() > 1, relatorios_);
      try {
        QTextDocument documento;
        ComporRelatorio(calculo.projeto, documento, separador_, RelatorioSoImpresso(saida));
        GravaRelatorio(documento, impressora_->pageLayout(), saida);
      } catch (const std::exception& erro) {
        Escreve(stderr, QStringLiteral("sopralis-calc: %1: relatório não gravado em %2: %3\n")
                            .arg(Nome(arquivo), Nome(saida), Linhas(erro.what(), saida)));
        return false;
      }
    }
    return true;
  }

  const ArgumentosCalc& args_;
  const QPrinter* impressora_;
  const char separador_ = SeparadorDecimal();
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
  // The error may repeat an argument: its control characters are escaped.
  Escreve(stderr,
          QStringLiteral("sopralis-calc: %1\n\n").arg(Linhas(erro.toStdString(), {}, " ")) + TextoUso());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  ConsoleEmUtf8();
  const ArgumentosCalc args = LeArgumentos(ArgumentosDoPrograma(argc, argv));
  if (!args.erro.isEmpty()) return Uso(args.erro);
  if (args.ajuda) {
    Escreve(stdout, TextoUso());
    return 0;
  }
  if (args.versao) {
    Escreve(stdout, QStringLiteral("sopralis-calc %1 (%2)\n")
                        .arg(QString::fromLatin1(VersaoSopralis()), QString::fromLatin1(EdicaoNorma)));
    return 0;
  }

  if (!args.relatorio.isEmpty() && !ExtensaoDeRelatorio(args.relatorio))
    return Uso(QStringLiteral("--relatorio: extensão desconhecida em %1 (use %2)")
                   .arg(args.relatorio, ExtensoesDeRelatorio().join(QStringLiteral(", "))));
  qInstallMessageHandler(FiltraAvisosQt);
  if (args.relatorio.isEmpty()) return Lote(args, nullptr).Executa();

  // The report's pictures and text need fonts, which need a GUI
  // application; no display is needed: it is drawn off screen. Qt gets no
  // argument of ours, so that no file name is taken for its own.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argcQt = 1;
  char* argvQt[] = {argv[0], nullptr};
  QGuiApplication aplicacao(argcQt, argvQt);
  QGuiApplication::setApplicationName(QStringLiteral("Sopralis"));
  CarregaFontesDoPrograma();
  // The page settings the report window starts a run with.
  QPrinter impressora;
  PreparaImpressora(impressora);
  return Lote(args, &impressora).Executa();
}
