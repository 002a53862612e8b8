#pragma once

// Answers the program's message boxes and file dialogs in tests: every
// message is recorded in order, file dialogs take the next queued answer
// (cancelled when none is queued) and modal windows are shown without
// blocking; so are the windows shown beside the others, each recorded. The
// print dialog takes the next queued answer, which may set the printer as
// the user would (cancelled when none is queued).

#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>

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
  // Windows shown beside the others, in order.
  QList<QWidget*> mostradas;
  // Questions asked, in order, and the answers queued for them (cancel
  // when none is queued).
  QStringList perguntas;
  QList<RespostaSalvar> respostasSalvarAntes;
  QList<bool> respostasConfirma;
  // The pages each print dialog offered, and its answers.
  QList<int> pedidosImpressao;
  QList<std::function<bool(QPrinter&)>> respostasImpressao;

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
  void Mostra(QWidget* janela) override {
    mostradas << janela;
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
  bool EscolheImpressao(QWidget*, QPrinter& impressora, int paginas) override {
    pedidosImpressao << paginas;
    return !respostasImpressao.isEmpty() && respostasImpressao.takeFirst()(impressora);
  }
};

}  // namespace sopralis
