#include "ui/protecao.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <exception>

#include "report/dialogos.h"
#include "ui/erro_na_caixa.h"

namespace sopralis {

bool Protege(Dialogos& dialogos, const std::function<void()>& operacao) {
  try {
    operacao();
    return true;
  } catch (const ErroNaCaixa& erro) {
    dialogos.Mensagem(QString::fromUtf8(erro.what()));
    // After the box is closed, the typing goes on where the fault is.
    if (QLineEdit* caixa = erro.caixa()) {
      caixa->setFocus(Qt::OtherFocusReason);
      caixa->selectAll();
    }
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
