#include "ui/saida.h"

#include <QFileInfo>

#include "report/dialogos.h"
#include "ui/grava_projeto.h"
#include "ui/janela_projeto.h"

namespace sopralis {

bool PodeSair(JanelaProjeto& janela, QWidget* pai) {
  if (!janela.ProjetoAlterado()) return true;
  Dialogos& dialogos = janela.dialogos();
  if (!janela.GravacaoHabilitada()) {
    return dialogos.Confirma(
        QStringLiteral("Os dados digitados ainda não podem ser gravados e serão perdidos.\r"
                       "(\"Gravar Arquivo\" fica disponível depois da página Combinações.)\r"
                       "Deseja sair assim mesmo?"),
        QStringLiteral("Sair"));
  }
  const QString nome = QFileInfo(janela.ArquivoDoProjeto()).fileName();
  const QString texto =
      nome.isEmpty()
          ? QStringLiteral("O projeto foi alterado e ainda não foi gravado.\rDeseja salvá-lo antes de sair?")
          : QStringLiteral(
                "O projeto \"%1\" foi alterado desde que foi gravado ou lido.\r"
                "Deseja salvar as alterações antes de sair?")
                .arg(nome);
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
