#include "diagrams/fontes_do_programa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace sopralis {

namespace {

// The families the windows and the report name, and the shipped family that
// stands in for each: metric-compatible where one exists (Liberation for
// Arial and Times New Roman), Comic Neue for the diagrams' "Comic Sans MS".
struct Substituta {
  const char* pedida;
  const char* enviada;
};
constexpr Substituta kSubstitutas[] = {
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Comic Sans MS", "Comic Neue"},
    {"Times New Roman", "Liberation Serif"},
};

}  // namespace

void CarregaFontesDoPrograma() {
  const QDir pasta(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
  if (!pasta.exists()) return;
  const QStringList arquivos =
      pasta.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDir::Name);
  for (const QString& arquivo : arquivos) QFontDatabase::addApplicationFont(pasta.filePath(arquivo));
  for (const Substituta& s : kSubstitutas) {
    const QString pedida = QString::fromLatin1(s.pedida);
    const QString enviada = QString::fromLatin1(s.enviada);
    if (!QFontDatabase::hasFamily(pedida) && QFontDatabase::hasFamily(enviada))
      QFont::insertSubstitution(pedida, enviada);
  }
  // Whatever a text asks for, a sign missing from its font comes from DejaVu.
  if (QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")))
    for (const Substituta& s : kSubstitutas)
      QFont::insertSubstitution(QString::fromLatin1(s.pedida), QStringLiteral("DejaVu Sans"));
}

}  // namespace sopralis
