#include "ui/recuperacao.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "arquivos/gravacao_atomica.h"
#include "report/dialogos.h"
#include "ui/grava_projeto.h"
#include "ui/le_projeto.h"
#include "ui/sopralis_main.h"

namespace sopralis {

Recuperacao::Recuperacao(SopralisMain& janela, const QString& pasta, int intervalo)
    : QObject(&janela), janela_(janela) {
  const QString lugar =
      pasta.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : pasta;
  if (lugar.isEmpty() || !QDir().mkpath(lugar)) return;
  arquivo_ = QDir(lugar).filePath(QStringLiteral("recuperacao.sld"));
  auto trava = std::make_unique<QLockFile>(QDir(lugar).filePath(QStringLiteral("recuperacao.lock")));
  // Another program keeps the copy; the lock of one that died is stale and
  // taken over at once.
  trava->setStaleLockTime(0);
  if (!trava->tryLock(0)) return;
  trava_ = std::move(trava);
  relogio_.setInterval(intervalo);
  connect(&relogio_, &QTimer::timeout, this, &Recuperacao::Copia);
  relogio_.start();
}

Recuperacao::~Recuperacao() {
  if (Ativa()) Remove();
}

void Recuperacao::Remove() {
  if (QFileInfo::exists(arquivo_)) QFile::remove(arquivo_);
}

void Recuperacao::Copia() {
  if (!Ativa()) return;
  if (!janela_.ProjetoAlterado()) {
    Remove();
    return;
  }
  try {
    GravaArquivoAtomico(arquivo_.toStdString(), ConteudoDoProjeto(janela_));
  } catch (...) {
    // A box that holds no number, a full disk: the copy is an aid, never a
    // message in the middle of the user's typing; the next turn tries again
    // and the copy before stays meanwhile.
  }
}

bool Recuperacao::OfereceCopia() {
  if (!Ativa() || !QFileInfo::exists(arquivo_)) return false;
  const QString quando = QFileInfo(arquivo_).lastModified().toString(QStringLiteral("dd/MM/yyyy 'às' HH:mm"));
  const bool reabre = janela_.dialogos().Confirma(
      QStringLiteral(
          "O Sopralis não foi encerrado normalmente.\r"
          "Há uma cópia do projeto que estava aberto, de %1, com alterações que não foram gravadas.\r"
          "Deseja reabri-la?")
          .arg(quando),
      QStringLiteral("Reabrir"));
  if (!reabre) {
    Remove();
    return false;
  }
  const ResultadoCarga carga = LeProjetoDeArquivo(janela_, arquivo_);
  // Not the user's file: the project is one not yet saved. The copy stays
  // until it is saved or the program ends.
  janela_.ProjetoRecuperado();
  return carga.concluida;
}

}  // namespace sopralis
