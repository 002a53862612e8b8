#include "ui/protecao.h"

#include <QAbstractButton>
#include <exception>

#include "report/dialogos.h"

namespace sopralis {

bool Protege(Dialogos& dialogos, const std::function<void()>& operacao) {
  try {
    operacao();
    return true;
  } catch (const std::exception& erro) {
    dialogos.Mensagem(QString::fromUtf8(erro.what()));
  } catch (...) {
    // Nothing but std::exception is thrown by the program; anything else
    // must still not reach Qt's event loop.
    dialogos.Mensagem(QStringLiteral("Erro desconhecido"));
  }
  return false;
}

void LigaClique(QAbstractButton* botao, Dialogos& dialogos, std::function<void()> operacao) {
  QObject::connect(botao, &QAbstractButton::clicked, botao,
                   [&dialogos, operacao = std::move(operacao)] { Protege(dialogos, operacao); });
}

}  // namespace sopralis
