/*
 * Loads a project file by handing CarregaSld two callbacks: one stores the identification and
 * vedacao, the other replays the steps through the window. The result tells the caller whether the
 * replay finished and why not, while the user sees the message box.
 */
#include "ui/le_projeto.h"

#include <QLineEdit>

#include <string>

#include "engine/erros.h"
#include "engine/projeto.h"
#include "projectfile/calcula_sld.h"
#include "report/dialogos.h"
#include "ui/erro_na_caixa.h"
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
  // Declared outside the callbacks because the first fills it and the second passes it to
  // OrigemSldNasCaixas.
  EntradasVedacao vedacao;
  const DesfechoSld desfecho = CarregaSld(
      nome.toStdString(),
      [&](const ConteudoSld& conteudo) {
        janela.projetoParaCarga().identificacao = conteudo.identificacao;
        vedacao = conteudo.vedacao;
      },
      [&](LeitorSld& leitor, int paginaAlcancada) {
        // The origin refers to the window and the reader and lives only for this one replay.
        OrigemSldNasCaixas origem(janela, leitor, vedacao);
        try {
          janela.ReproduzProjeto(origem, paginaAlcancada);
        } catch (const ErroNaCaixa& recusa) {
          // A box refused its value (out of the tables, out of range, no
          // number): the loader's message gives the box's words.
          throw ErroSopralis(recusa.what());
        }
      });
  ResultadoCarga resultado;
  resultado.concluida = desfecho.concluido;
  resultado.causa = QString::fromStdString(desfecho.causa);
  // The file becomes the project's own only after a complete load; a failed one leaves the current
  // name alone.
  if (desfecho.concluido)
    janela.ProjetoGravadoOuLido(nome);
  else
    janela.dialogos().Mensagem(QString::fromStdString(desfecho.mensagem));
  return resultado;
}

}  // namespace sopralis
