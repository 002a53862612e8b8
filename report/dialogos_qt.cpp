#include "report/dialogos.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QWidget>

namespace sopralis {

namespace {

EscolhaArquivo Escolhe(QWidget* pai, QFileDialog::AcceptMode modo, const QString& titulo,
                       const QStringList& filtros, const QString& sufixoPadrao, const QString& inicial = {}) {
  QFileDialog dialogo(pai, titulo);
  if (!inicial.isEmpty()) dialogo.selectFile(inicial);
  dialogo.setAcceptMode(modo);
  dialogo.setFileMode(modo == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialogo.setNameFilters(filtros);
  if (!filtros.isEmpty()) dialogo.selectNameFilter(filtros.first());
  QString sufixo = sufixoPadrao;
  sufixo.remove(QStringLiteral("*.")).remove(QLatin1Char('.'));
  dialogo.setDefaultSuffix(sufixo);
  // A name typed without an extension takes the one of the file type in
  // view, not always the first type's.
  QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo, [&dialogo](const QString& filtro) {
    static const QRegularExpression primeira(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch m = primeira.match(filtro);
    if (m.hasMatch()) dialogo.setDefaultSuffix(m.captured(1));
  });
  // The caller asks before replacing a file (ConfirmaSubstituir), once the
  // extension of the chosen type is on the name: the dialog sees the name
  // without it.
  dialogo.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  return {dialogo.selectedFiles().first(), static_cast<int>(filtros.indexOf(dialogo.selectedNameFilter()))};
}

}  // namespace

RespostaSalvar Dialogos::PerguntaSalvar(const QString&) { return RespostaSalvar::Cancelar; }

bool ConfirmaSubstituir(Dialogos& dialogos, const QString& nome) {
  const QFileInfo arquivo(nome);
  if (!arquivo.exists() && !arquivo.isSymLink()) return true;
  return dialogos.Confirma(QStringLiteral("O arquivo \"%1\" já existe.\rDeseja substituí-lo?")
                               .arg(QDir::toNativeSeparators(arquivo.absoluteFilePath())),
                           QStringLiteral("Substituir"));
}
bool Dialogos::Confirma(const QString&, const QString&) { return false; }
bool Dialogos::EscolheImpressao(QWidget*, QPrinter&, int) { return false; }

bool DialogosQt::EscolheImpressao(QWidget* pai, QPrinter& impressora, int paginas) {
  QPrintDialog dialogo(&impressora, pai);
  dialogo.setWindowTitle(QStringLiteral("Imprime"));
  // The whole report or some of its pages, in copies; the editor's
  // selection and "current page" mean nothing on paper.
  dialogo.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                     QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
  dialogo.setMinMax(1, qMax(1, paginas));
  return dialogo.exec() == QDialog::Accepted;
}

namespace {

QString Linhas(const QString& texto) {
  QString linhas = texto;
  linhas.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return linhas;
}

// The boxes show file names and names read from files. Left to guess, Qt
// takes a text with a tag in its first line for rich text, and a name such
// as "<img src=&#47;dev&#47;zero>" would be loaded as a picture.
void SoTexto(QMessageBox& caixa) { caixa.setTextFormat(Qt::PlainText); }

}  // namespace

RespostaSalvar DialogosQt::PerguntaSalvar(const QString& texto) {
  QMessageBox caixa(QMessageBox::Question, QApplication::applicationName(), Linhas(texto), QMessageBox::NoButton,
                    QApplication::activeWindow());
  SoTexto(caixa);
  QPushButton* salvar = caixa.addButton(QStringLiteral("Salvar"), QMessageBox::AcceptRole);
  QPushButton* descartar = caixa.addButton(QStringLiteral("Descartar"), QMessageBox::DestructiveRole);
  QPushButton* cancelar = caixa.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
  caixa.setDefaultButton(salvar);
  caixa.setEscapeButton(cancelar);
  caixa.exec();
  if (caixa.clickedButton() == salvar) return RespostaSalvar::Salvar;
  if (caixa.clickedButton() == descartar) return RespostaSalvar::Descartar;
  return RespostaSalvar::Cancelar;
}

bool DialogosQt::Confirma(const QString& texto, const QString& confirmar) {
  QMessageBox caixa(QMessageBox::Question, QApplication::applicationName(), Linhas(texto), QMessageBox::NoButton,
                    QApplication::activeWindow());
  SoTexto(caixa);
  QPushButton* sim = caixa.addButton(confirmar, QMessageBox::AcceptRole);
  QPushButton* cancelar = caixa.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
  caixa.setDefaultButton(cancelar);
  caixa.setEscapeButton(cancelar);
  caixa.exec();
  return caixa.clickedButton() == sim;
}

void DialogosQt::Mensagem(const QString& texto) {
  QMessageBox caixa(QMessageBox::NoIcon, QApplication::applicationName(), Linhas(texto), QMessageBox::Ok,
                    QApplication::activeWindow());
  SoTexto(caixa);
  caixa.exec();
}

EscolhaArquivo DialogosQt::Abrir(QWidget* pai, const QString& titulo, const QStringList& filtros,
                                 const QString& sufixoPadrao) {
  return Escolhe(pai, QFileDialog::AcceptOpen, titulo, filtros, sufixoPadrao);
}

EscolhaArquivo DialogosQt::Salvar(QWidget* pai, const QString& titulo, const QStringList& filtros,
                                  const QString& sufixoPadrao, const QString& inicial) {
  return Escolhe(pai, QFileDialog::AcceptSave, titulo, filtros, sufixoPadrao, inicial);
}

void Dialogos::Mostra(QWidget* janela) {
  janela->show();
  janela->raise();
  janela->activateWindow();
}

void DialogosQt::MostraModal(QWidget* janela) {
  if (auto* dialogo = qobject_cast<QDialog*>(janela)) {
    dialogo->exec();
    return;
  }
  // A plain window: make it application-modal and wait until it is hidden.
  QPointer<QWidget> guarda(janela);
  janela->setWindowModality(Qt::ApplicationModal);
  janela->show();
  QEventLoop laco;
  while (guarda && guarda->isVisible()) laco.processEvents(QEventLoop::WaitForMoreEvents);
  if (guarda) guarda->setWindowModality(Qt::NonModal);
}

}  // namespace sopralis
