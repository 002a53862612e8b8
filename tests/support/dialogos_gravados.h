#pragma once

// Answers the program's message boxes and file dialogs in tests: every
// message is recorded in order, file dialogs take the next queued answer
// (cancelled when none is queued) and modal windows are shown without
// blocking.

#include <QList>
#include <QStringList>
#include <QWidget>

#include "report/dialogos.h"

namespace sopralis {

class DialogosGravados final : public Dialogos {
 public:
  struct Pedido {
    QString titulo;
    QStringList filtros;
    QString sufixoPadrao;
    QString inicial;  // where a save dialog starts
  };

  QStringList mensagens;
  QList<Pedido> pedidosAbrir, pedidosSalvar;
  QList<EscolhaArquivo> respostasAbrir, respostasSalvar;
  QList<QWidget*> modais;
  // Questions asked, in order, and the answers queued for them (cancel
  // when none is queued).
  QStringList perguntas;
  QList<RespostaSalvar> respostasSalvarAntes;
  QList<bool> respostasConfirma;

  void Mensagem(const QString& texto) override { mensagens << texto; }
  EscolhaArquivo Abrir(QWidget*, const QString& titulo, const QStringList& filtros,
                       const QString& sufixoPadrao) override {
    pedidosAbrir.append({titulo, filtros, sufixoPadrao, {}});
    return respostasAbrir.isEmpty() ? EscolhaArquivo{} : respostasAbrir.takeFirst();
  }
  EscolhaArquivo Salvar(QWidget*, const QString& titulo, const QStringList& filtros, const QString& sufixoPadrao,
                        const QString& inicial = QString()) override {
    pedidosSalvar.append({titulo, filtros, sufixoPadrao, inicial});
    return respostasSalvar.isEmpty() ? EscolhaArquivo{} : respostasSalvar.takeFirst();
  }
  void MostraModal(QWidget* janela) override {
    modais << janela;
    janela->show();
  }
  RespostaSalvar PerguntaSalvar(const QString& texto) override {
    perguntas << texto;
    return respostasSalvarAntes.isEmpty() ? RespostaSalvar::Cancelar : respostasSalvarAntes.takeFirst();
  }
  bool Confirma(const QString& texto, const QString&) override {
    perguntas << texto;
    return !respostasConfirma.isEmpty() && respostasConfirma.takeFirst();
  }
};

}  // namespace sopralis
