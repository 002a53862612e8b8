#include "ui/le_projeto.h"

#include <QLineEdit>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/cpi.h"
#include "engine/erros.h"
#include "engine/procedimento.h"
#include "engine/projeto.h"
#include "engine/zonas_abertura.h"
#include "projectfile/erros_sld.h"
#include "projectfile/escrita_sld.h"
#include "projectfile/identificacao_sld.h"
#include "projectfile/leitura_sld.h"
#include "report/dialogos.h"
#include "ui/formato.h"
#include "ui/sopralis_main.h"

namespace sopralis {

namespace {

class Carga {
 public:
  Carga(SopralisMain& janela, LeitorSld& leitor) : janela_(janela), leitor_(leitor) {}

  void Executa() {
    Projeto& p = janela_.projetoParaCarga();

    janela_.MostraTodasAsPaginas();

    // Page 1: the dimensions, "Confirmar", the openings, "Continuar".
    p.b = LeNaCaixa("largura");
    p.a = LeNaCaixa("compri");
    p.h = LeNaCaixa("altura");
    LeNaCaixa("angulo");
    LeNaCaixa("d_portico");
    if (janela_.ConfirmaGeometria() == ResultadoDimensoes::Rejeitada) throw ErroGeometriaRejeitada();
    for (const ZonaAbertura& zona : ZonasAbertura) {
      LeNaCaixa(zona.caixaFixa, FimDoRegistro::Nao);
      LeNaCaixa(zona.caixaMovel);
    }
    janela_.SpeedButton1Click();

    // Page 2: V0.
    LeNaCaixa("Vbasica");
    janela_.SpeedButton2Click();

    // Page 3: the terrain option. Lines 18 to 20 are always there, so they
    // are always read, whatever the option; only the second one uses them.
    // An option missing or out of range is refused: going on would replay
    // with the option of the previous project.
    const int opcaoS1 = leitor_.LeOpcaoEntre(1, 3);
    janela_.SelecionaOpcaoS1(opcaoS1);
    if (opcaoS1 == 2) {
      LeNaCaixa("anguloTM");
      LeNaCaixa("alturaVTM");
      LeNaCaixa("compriTM");
      janela_.CalculaS1();
    } else {
      for (int linha = 0; linha < 3; ++linha) leitor_.LeDecimal();
    }
    janela_.SpeedButton4Click();

    // Page 4: the category, "Calcular", "Continuar".
    janela_.SelecionaCategoria(leitor_.LeOpcaoEntre(1, 5));
    janela_.CalculaS2();
    janela_.VaiS3Click();

    // Page 5: the group; then the external coefficients (pages 6 and 7)
    // and the candidates of the internal one.
    janela_.SelecionaGrupo(leitor_.LeOpcaoEntre(1, 5));
    janela_.SpeedButton8Click();
    janela_.SpeedButton10Click();
    janela_.SpeedButton13Click();

    // Page 8: the internal pressure rule; then the combinations, the frame
    // loads and the results page.
    // Line 24, the check box of rule 9, came with it; a file without it
    // reads as unchecked.
    const int regraCpi = leitor_.LeOpcaoEntre(1, NumRegrasCpi);
    const bool moveis = leitor_.ProximoEhInteiro() && leitor_.LeOpcaoEntre(0, 1) == 1;
    janela_.DefineIncluiMoveisCpi(moveis);
    janela_.SelecionaCpi(regraCpi);
    try {
      janela_.SpeedButton14Click();
    } catch (const ErroRegraCpi& recusa) {
      // The page's own words first, as its "Continuar" shows them.
      janela_.dialogos().Mensagem(QString::fromUtf8(recusa.what()));
      throw;
    }
    janela_.SpeedButton26Click();
    janela_.SpeedButton21Click();

    janela_.TornaCorrente(SopralisMain::NumPaginas);
    janela_.Button4Click();
  }

 private:
  // The next decimal number of the file, shown in the box with two decimals
  // and the user's separator.
  double LeNaCaixa(const char* nome, FimDoRegistro fim = FimDoRegistro::Sim) {
    const double x = leitor_.LeDecimal(fim);
    auto* caixa = janela_.findChild<QLineEdit*>(QString::fromLatin1(nome));
    if (caixa == nullptr) throw std::logic_error(std::string("a janela não tem a caixa ") + nome);
    caixa->setText(Formata(x, 18, 2));
    return x;
  }

  SopralisMain& janela_;
  LeitorSld& leitor_;
};

}  // namespace

void LeProjeto(SopralisMain& janela) {
  const EscolhaArquivo escolha =
      janela.dialogos().Abrir(&janela, QStringLiteral("selecione o arquivo de dados do Sopralis"),
                              {QStringLiteral("Sopralis Data (*.sld)")}, QStringLiteral("sld"));
  if (escolha.cancelado()) return;
  LeProjetoDeArquivo(janela, escolha.nome);
}

ResultadoCarga LeProjetoDeArquivo(SopralisMain& janela, const QString& nome) {
  janela.MontaTodasAsPaginas();  // the replay finds the boxes by name
  ResultadoCarga resultado;
  std::string explicacao;
  try {
    // The whole file is read and closed here: the replay below, which may
    // stop anywhere, never holds it open.
    ConteudoSld conteudo = SeparaIdentificacao(LeArquivo(nome.toStdString()));
    // The identification is the file's: a file without one leaves none of
    // the previous project's on this one's memo.
    janela.projetoParaCarga().identificacao = conteudo.identificacao;
    LeitorSld leitor(std::move(conteudo.numeros));
    Carga(janela, leitor).Executa();
    janela.ProjetoGravadoOuLido(nome);
    resultado.concluida = true;
    return resultado;
  } catch (const ErroArquivo& erro) {
    // The file itself: missing, not a regular file, too large, unreadable.
    resultado.causa = QString::fromUtf8(erro.what());
    explicacao = erro.Explicacao();
  } catch (const ErroLeituraSld& erro) {
    // Not a project file: the line and what is wrong with it.
    resultado.causa = QString::fromUtf8(erro.what());
    explicacao = Frase(erro.what());
  } catch (const std::exception& erro) {
    // A replayed operation stopped; its own messages, if any, came before.
    resultado.causa = QString::fromUtf8(erro.what());
  } catch (...) {
    resultado.causa = QStringLiteral("Erro desconhecido");
  }
  QString mensagem = QString::fromStdString(MensagemErroLeitura(nome.toStdString()));
  if (!explicacao.empty()) mensagem += QLatin1Char('\r') + QString::fromStdString(explicacao);
  janela.dialogos().Mensagem(mensagem);
  return resultado;
}

}  // namespace sopralis
