#pragma once

// The one seam through which the program talks to the person at the screen:
// message boxes, file dialogs, the print dialog and modal windows. Production code uses
// DialogosQt; tests and the batch tool answer through a recorder.

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace sopralis {

// The answer to "save before leaving?".
enum class RespostaSalvar { Salvar, Descartar, Cancelar };

struct EscolhaArquivo {
  QString nome;    // full file name; empty when the user cancelled
  int filtro = 0;  // index of the chosen file type in the list given
  bool cancelado() const { return nome.isEmpty(); }
};

class Dialogos {
 public:
  virtual ~Dialogos() = default;

  // Modal box with one OK button and the application title as caption.
  // Lines are separated by a carriage return (character 13).
  virtual void Mensagem(const QString& texto) = 0;

  // File dialogs: title, file types ("SopralisData (*.sld)"), the first type
  // preselected, and the suffix added to a name typed without one. The save
  // dialog starts at `inicial` when one is given (the project's own file).
  // Neither asks before a file is replaced: the caller does, once the name
  // is final (ConfirmaSubstituir).
  virtual EscolhaArquivo Abrir(QWidget* pai, const QString& titulo, const QStringList& filtros,
                               const QString& sufixoPadrao) = 0;
  virtual EscolhaArquivo Salvar(QWidget* pai, const QString& titulo, const QStringList& filtros,
                                const QString& sufixoPadrao, const QString& inicial = QString()) = 0;

  // Shows a window modally and returns when it is closed.
  virtual void MostraModal(QWidget* janela) = 0;
  // Shows a window beside the others, in front, and returns at once.
  virtual void Mostra(QWidget* janela);

  // Modal questions with the application title as caption: "Salvar",
  // "Descartar" and "Cancelar"; and `confirmar` or "Cancelar" (true for
  // the first). Where nobody can answer, the safe answer is to cancel.
  virtual RespostaSalvar PerguntaSalvar(const QString& texto);
  virtual bool Confirma(const QString& texto, const QString& confirmar);

  // The print dialog over `pai`: the user chooses the printer, the pages
  // (of 1 to `paginas`) and the copies, which it writes into `impressora`.
  // False when cancelled; where nobody can answer, nothing is printed.
  virtual bool EscolheImpressao(QWidget* pai, QPrinter& impressora, int paginas);
};

// Before a file chosen in a save dialog is written: true when no file of
// that name exists, or when the user answers "Substituir" to the question
// naming it. Where nobody can answer, nothing is replaced.
bool ConfirmaSubstituir(Dialogos& dialogos, const QString& nome);

class DialogosQt final : public Dialogos {
 public:
  void Mensagem(const QString& texto) override;
  EscolhaArquivo Abrir(QWidget* pai, const QString& titulo, const QStringList& filtros,
                       const QString& sufixoPadrao) override;
  EscolhaArquivo Salvar(QWidget* pai, const QString& titulo, const QStringList& filtros,
                        const QString& sufixoPadrao, const QString& inicial = QString()) override;
  void MostraModal(QWidget* janela) override;
  RespostaSalvar PerguntaSalvar(const QString& texto) override;
  bool Confirma(const QString& texto, const QString& confirmar) override;
  bool EscolheImpressao(QWidget* pai, QPrinter& impressora, int paginas) override;
};

}  // namespace sopralis
