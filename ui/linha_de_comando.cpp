#include "ui/linha_de_comando.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <cstdio>

#include "projectfile/erros_sld.h"
#include "ui/sopralis_main.h"

namespace sopralis {

namespace {

QString NomeLocal(const QString& argumento) {
  if (QFileInfo::exists(argumento)) return QFileInfo(argumento).absoluteFilePath();
  const QUrl url(argumento, QUrl::StrictMode);
  // A scheme of one letter is no URL scheme worth the name (and "C:" is
  // not one either); only a real scheme is looked at.
  if (url.isValid() && url.scheme().size() > 1) {
    if (url.isLocalFile()) return QDir::cleanPath(url.toLocalFile());
    return argumento;
  }
  return QDir::cleanPath(QDir::current().absoluteFilePath(argumento));
}

}  // namespace

ArquivoDaLinhaDeComando ArquivoDosArgumentos(const QStringList& argumentos) {
  ArquivoDaLinhaDeComando resultado;
  bool opcoes = true;
  for (qsizetype i = 1; i < argumentos.size(); ++i) {
    const QString& argumento = argumentos.at(i);
    if (opcoes && argumento == QLatin1String("--")) {
      opcoes = false;
      continue;
    }
    if (argumento.isEmpty() || (opcoes && argumento.startsWith(QLatin1Char('-')))) continue;
    if (resultado.nome.isEmpty())
      resultado.nome = NomeLocal(argumento);
    else
      resultado.ignorados << argumento;
  }
  return resultado;
}

std::optional<ResultadoCarga> AbreArquivoDosArgumentos(SopralisMain& janela, const QStringList& argumentos) {
  const ArquivoDaLinhaDeComando arquivo = ArquivoDosArgumentos(argumentos);
  if (arquivo.nome.isEmpty()) return std::nullopt;
  // The names quoted and escaped when they hold a line break or another
  // control character: none of them makes a line of its own.
  for (const QString& ignorado : arquivo.ignorados)
    std::fprintf(stderr, "sopralis: só um arquivo é lido por vez; %s fica de fora\n",
                 NomeParaTerminal(ignorado.toStdString()).c_str());
  ResultadoCarga resultado = LeProjetoDeArquivo(janela, arquivo.nome);
  if (!resultado.concluida) {
    // The box has named the file; the cause is for whoever started us from
    // a terminal. The program stays open where a project is begun by hand.
    // On one line: the message boxes' line breaks are CRs.
    std::fprintf(
        stderr, "sopralis: %s\n",
        MensagemParaTerminal(resultado.causa.toStdString(), arquivo.nome.toStdString(), " ").c_str());
    janela.TornaCorrente(1);
  }
  return resultado;
}

}  // namespace sopralis
