// Program start: the application object titled "Sopralis", the windows
// created once in order, and the event loop until the main window closes.
// A project file named on the command line (the file manager's double-click
// on an .sld) is loaded once the event loop runs, as "Ler Arquivo" would.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTimer>
#include <QTranslator>
#include <exception>

#include "diagrams/fontes_do_programa.h"
#include "report/dialogos.h"
#include "report/relatorios.h"
#include "ui/ajuda_sl.h"
#include "ui/icone_sopralis.h"
#include "ui/linha_de_comando.h"
#include "ui/notacao.h"
#include "ui/recuperacao.h"
#include "ui/sobre.h"
#include "ui/sopralis_main.h"

namespace {

// Every handler of the windows shows its own failures; this is the last
// guard so that no exception ever unwinds through Qt's event loop.
class AplicacaoSopralis final : public QApplication {
 public:
  AplicacaoSopralis(int& argc, char** argv, sopralis::Dialogos& dialogos)
      : QApplication(argc, argv), dialogos_(dialogos) {}

  bool notify(QObject* destino, QEvent* evento) override {
    try {
      return QApplication::notify(destino, evento);
    } catch (const std::exception& erro) {
      dialogos_.Mensagem(QString::fromUtf8(erro.what()));
    } catch (...) {
      dialogos_.Mensagem(QStringLiteral("Erro desconhecido"));
    }
    return false;
  }

 private:
  sopralis::Dialogos& dialogos_;
};

}  // namespace

int main(int argc, char** argv) {
  sopralis::DialogosQt dialogos;
  AplicacaoSopralis aplicacao(argc, argv, dialogos);
  QApplication::setApplicationName(QStringLiteral("Sopralis"));
  sopralis::CarregaFontesDoPrograma();
  // Ties the windows to sopralis.desktop (its icon and name in the task bar).
  QGuiApplication::setDesktopFileName(QStringLiteral("sopralis"));
  // The interface is Portuguese whatever the system's language: Qt's own
  // texts (file dialogs, the page-setup dialog, buttons of message boxes)
  // too, when Qt's translations are installed.
  QTranslator traducaoQt;
  if (traducaoQt.load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&traducaoQt);

  // The five windows, once and in this order; the secondary ones stay
  // hidden until called and keep their state for the whole run.
  // The main window shows "Geometria" at once and builds the other pages
  // right after it is on screen.
  sopralis::SopralisMain principal(dialogos, nullptr, sopralis::SopralisMain::Montagem::PaginasAoMostrar);
  sopralis::TSobreSL sobre;
  sopralis::TNota nota;
  sopralis::TAjuda ajuda;
  sopralis::TReporte reporte(dialogos);
  principal.DefineJanelas(&sobre, &nota, &ajuda, &reporte);
  // The main window opens where and as large as it was left.
  QSettings configuracoes(QStringLiteral("Sopralis"), QStringLiteral("Sopralis"));
  principal.LembraGeometria(&configuracoes);
  // Closing the main window ends the program, even with the help open.
  for (QWidget* secundaria : {static_cast<QWidget*>(&sobre), static_cast<QWidget*>(&nota),
                              static_cast<QWidget*>(&ajuda), static_cast<QWidget*>(&reporte)})
    secundaria->setAttribute(Qt::WA_QuitOnClose, false);
  // A copy of the project every minute while it has changes not saved;
  // the next start after a program that did not end normally offers it.
  sopralis::Recuperacao recuperacao(principal);
  principal.show();
  // The loading ends with the report window shown modally, which needs the
  // event loop running: it starts from the loop's first turn. The program
  // icon is handed to the window system then too, once the main window is
  // on screen: the window system reads every size of it.
  QTimer::singleShot(0, &principal, [&principal, &recuperacao] {
    QApplication::setWindowIcon(sopralis::IconeSopralis());
    // A copy reopened is the user's choice over the file named.
    if (!recuperacao.OfereceCopia()) sopralis::AbreArquivoDosArgumentos(principal, QApplication::arguments());
  });
  return aplicacao.exec();
}
