/*
 * Decides whether the current project may be left, asking about unsaved changes and saving on
 * request.
 */
#include "ui/saida.h"

#include <QFileInfo>
#include <QString>

#include "report/dialogos.h"
#include "ui/grava_projeto.h"
#include "ui/janela_projeto.h"

namespace sopralis {

bool PodeDeixarOProjeto(JanelaProjeto& janela, QWidget* pai, const QString& acao) {
  if (!janela.ProjetoAlterado()) return true;
  Dialogos& dialogos = janela.dialogos();
  const QString nome = QFileInfo(janela.ArquivoDoProjeto()).fileName();
  // A project without a file has an empty name and gets the shorter question. The two-argument
  // arg() fills both places in one pass, so a "%2" inside a file name stays as it is.
  const QString texto =
      nome.isEmpty()
          ? QStringLiteral("O projeto foi alterado e ainda não foi gravado.\rDeseja salvá-lo antes de %1?")
                .arg(acao)
          : QStringLiteral(
                "O projeto \"%1\" foi alterado desde que foi gravado ou lido.\r"
                "Deseja salvar as alterações antes de %2?")
                .arg(nome, acao);
  switch (dialogos.PerguntaSalvar(texto)) {
    case RespostaSalvar::Salvar:
      // A cancelled or failed save keeps the window open.
      return GravaProjeto(janela, pai);
    case RespostaSalvar::Descartar:
      return true;
    case RespostaSalvar::Cancelar:
      break;
  }
  return false;
}

}  // namespace sopralis
