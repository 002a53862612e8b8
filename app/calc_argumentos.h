#pragma once

// The command line of sopralis-calc.

#include <QString>
#include <QStringList>

namespace sopralis {

struct ArgumentosCalc {
  bool ajuda = false;
  bool versao = false;  // --version
  bool json = false;
  QString relatorio;  // empty: no report written
  QStringList arquivos;
  QString erro;  // not empty: a usage error, described
};

// The arguments after the program's name. "--" ends the options; a lone "-"
// or any other text starting with "-" before it is an unknown option.
ArgumentosCalc LeArgumentos(const QStringList& argumentos);

// The text of --help (and of a usage error, after the error).
QString TextoUso();

}  // namespace sopralis
