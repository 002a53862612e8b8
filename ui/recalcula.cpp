#include "ui/recalcula.h"

#include <QLineEdit>
#include <QTabWidget>
#include <functional>
#include <vector>

#include "ui/erro_na_caixa.h"
#include "ui/sopralis_main.h"

namespace sopralis {

namespace {

int PaginaDe(const SopralisMain& janela, const QWidget* controle) {
  const auto* abas = janela.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
  for (int i = 0; abas != nullptr && i < abas->count(); ++i)
    if (abas->widget(i)->isAncestorOf(controle)) return i + 1;
  return janela.PaginaCorrente();
}

}  // namespace

void Recalcula(SopralisMain& janela) {
  janela.MontaTodasAsPaginas();
  const int pagina = janela.PaginaCorrente();
  SopralisMain& j = janela;
  // Each operation with the page it leads to (or works on); the run stops
  // before a page the user has not reached yet. A geometry refused for
  // a < b has emptied its boxes: nothing follows it.
  const auto sempre = [](const std::function<void()>& f) {
    return [f] {
      f();
      return true;
    };
  };
  const std::vector<std::pair<int, std::function<bool()>>> passos = {
      {1, [&] { return j.ConfirmaGeometria() != ResultadoDimensoes::Rejeitada; }},
      {2, sempre([&] { j.SpeedButton1Click(); })},
      {3, sempre([&] { j.SpeedButton2Click(); })},
      {3, sempre([&] {
         if (j.OpcaoS1Selecionada() == 2) j.CalculaS1();
       })},
      {4, sempre([&] { j.SpeedButton4Click(); })},
      {4, sempre([&] { j.CalculaS2(); })},
      {5, sempre([&] {
         // The S2 page's "Continuar" writes the starting S3 in the S3 box;
         // the box keeps what it showed for the group chosen.
         auto* s3 = j.findChild<QLineEdit*>(QStringLiteral("valorS3"));
         const QString texto = s3 != nullptr ? s3->text() : QString();
         j.VaiS3Click();
         if (s3 != nullptr) s3->setText(texto);
       })},
      {6, sempre([&] { j.SpeedButton8Click(); })},
      {7, sempre([&] { j.SpeedButton10Click(); })},
      {8, sempre([&] { j.SpeedButton13Click(); })},
      {9, sempre([&] { j.SpeedButton14Click(); })},
      {10, sempre([&] { j.SpeedButton26Click(); })},
      {11, sempre([&] { j.SpeedButton21Click(); })},
  };
  try {
    for (const auto& [destino, operacao] : passos) {
      if (!j.PaginaVisivel(destino)) break;
      if (!operacao()) {
        j.TornaCorrente(destino);
        return;
      }
    }
  } catch (const ErroNaCaixa& erro) {
    // The box at fault may sit on a page other than the one in view.
    if (erro.caixa() != nullptr) j.TornaCorrente(PaginaDe(j, erro.caixa()));
    throw;
  }
  j.TornaCorrente(pagina);
}

}  // namespace sopralis
