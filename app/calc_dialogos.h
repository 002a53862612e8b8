#pragma once

// The message boxes and modal windows of a batch run: nobody is at the
// screen, so messages are kept in order for the output, modal windows are
// neither shown nor waited for, and file dialogs are cancelled.

#include <QStringList>

#include "report/dialogos.h"

namespace sopralis {

class DialogosLote final : public Dialogos {
 public:
  QStringList mensagens;
  int modais = 0;

  void Mensagem(const QString& texto) override { mensagens << texto; }
  EscolhaArquivo Abrir(QWidget*, const QString&, const QStringList&, const QString&) override { return {}; }
  EscolhaArquivo Salvar(QWidget*, const QString&, const QStringList&, const QString&) override { return {}; }
  void MostraModal(QWidget*) override { ++modais; }
};

}  // namespace sopralis
