#include "ui/le_projeto.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/erros.h"
#include "engine/projeto.h"
#include "projectfile/erros_sld.h"
#include "projectfile/identificacao_sld.h"
#include "projectfile/leitura_sld.h"
#include "report/dialogos.h"
#include "ui/janela_projeto.h"
#include "ui/origem_caixas.h"

namespace sopralis {

void LeProjeto(JanelaProjeto& janela, QWidget* pai) {
  const EscolhaArquivo escolha =
      janela.dialogos().Abrir(pai, QStringLiteral("selecione o arquivo de dados do Sopralis"),
                              {QStringLiteral("Sopralis Data (*.sld)")}, QStringLiteral("sld"));
  if (escolha.cancelado()) return;
  LeProjetoDeArquivo(janela, escolha.nome);
}

ResultadoCarga LeProjetoDeArquivo(JanelaProjeto& janela, const QString& nome) {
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
    OrigemSldNasCaixas origem(janela, leitor);
    janela.ReproduzProjeto(origem);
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
