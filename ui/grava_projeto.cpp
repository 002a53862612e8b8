/*
 * Collects the inputs from the window's controls and the project record, turns them into one text
 * and writes that to disk. SalvaProjeto goes straight to GravaProjetoEmArquivo when the project
 * already has a file and otherwise falls back on GravaProjeto, which asks for a name first. Both
 * paths meet in GravaProjetoEmArquivo, which turns every exception into one message box and a
 * false result.
 */
#include "ui/grava_projeto.h"

#include <QFileInfo>
#include <QLineEdit>
#include <exception>
#include <stdexcept>
#include <string>

#include "arquivos/erro_arquivo.h"
#include "arquivos/gravacao_atomica.h"
#include "engine/erros.h"
#include "engine/procedimento.h"
#include "engine/projeto.h"
#include "engine/zonas_abertura.h"
#include "projectfile/erros_sld.h"
#include "projectfile/escrita_sld.h"
#include "projectfile/identificacao_sld.h"
#include "report/dialogos.h"
#include "ui/formato.h"
#include "ui/janela_projeto.h"
#include "ui/origem_caixas.h"

namespace sopralis {

namespace {

std::string TextoDaCaixa(QWidget& janela, Campo campo) {
  return CaixaDe(janela, campo)->text().toStdString();
}

// Box contents are copied as raw text, with no check here; a box without a number only shows up
// when EscreveSld converts it.
EntradasSld EntradasDaJanela(JanelaProjeto& janela) {
  QWidget& controles = janela.Controles();
  const auto texto = [&](Campo campo) { return TextoDaCaixa(controles, campo); };
  EntradasSld e;
  e.largura = texto(Campo::b);
  e.compri = texto(Campo::a);
  e.altura = texto(Campo::h);
  e.angulo = texto(Campo::beta);
  e.d_portico = texto(Campo::p);
  for (int zona = 0; zona < NumZonasAbertura; ++zona) {
    e.abertF[zona] = texto(CampoFixa(zona));
    e.abertM[zona] = texto(CampoMovel(zona));
  }
  e.Vbasica = texto(Campo::V0);
  e.opcaoS1 = OpcaoMarcada(controles, Campo::OpcaoS1);
  e.anguloTM = texto(Campo::theta);
  e.alturaVTM = texto(Campo::z);
  e.compriTM = texto(Campo::d);
  e.categoria = OpcaoMarcada(controles, Campo::Categoria);
  e.grupo = OpcaoMarcada(controles, Campo::Grupo);
  e.opcaoCpi = OpcaoMarcada(controles, Campo::RegraCpi);
  e.incluiMoveisCpi = OpcaoMarcada(controles, Campo::MoveisCpi) == 1;
  // The page comes from the step recorded in the project, not from the tab on display.
  e.paginaAlcancada = DestinoDaEtapa(janela.projeto().EtapaAlcancada);
  return e;
}

}  // namespace

// Two sources are joined: the boxes and options as they read now, and the identification and
// vedacao as the project record holds them.
std::string ConteudoDoProjeto(JanelaProjeto& janela) {
  const EntradasSld entradas = EntradasDaJanela(janela);
  return EscreveSld(entradas, SeparadorDecimal()) + EscrevePaginaAlcancada(entradas.paginaAlcancada) +
         EscreveIdentificacao(janela.projeto().identificacao) + EscreveVedacao(EntradasVedacaoDe(janela.projeto()));
}

bool GravaProjeto(JanelaProjeto& janela, QWidget* pai) {
  const QString atual = janela.ArquivoDoProjeto();
  const EscolhaArquivo escolha =
      janela.dialogos().Salvar(pai, QStringLiteral("Salvar dados do Sopralis em arquivo"),
                               {QStringLiteral("SopralisData (*.sld)")}, QStringLiteral("sld"), atual);
  if (escolha.cancelado()) return false;
  // The project's own file is what the user saves again; any other file
  // that exists is asked about.
  const bool proprio = !atual.isEmpty() && QFileInfo(escolha.nome) == QFileInfo(atual);
  // With no current file, proprio is false, so even the first save passes through this question; a
  // refusal returns before anything is written.
  if (!proprio && !ConfirmaSubstituir(janela.dialogos(), escolha.nome)) return false;
  return GravaProjetoEmArquivo(janela, escolha.nome);
}

bool SalvaProjeto(JanelaProjeto& janela, QWidget* pai) {
  const QString atual = janela.ArquivoDoProjeto();
  if (atual.isEmpty()) return GravaProjeto(janela, pai);
  return GravaProjetoEmArquivo(janela, atual);
}

bool GravaProjetoEmArquivo(JanelaProjeto& janela, const QString& nome) {
  const std::string caminho = nome.toStdString();
  std::string explicacao;
  try {
    // The whole text is built as an argument, so a conversion error leaves before
    // GravaArquivoAtomico is entered. The project takes the new name only after the write has
    // returned.
    GravaArquivoAtomico(caminho, ConteudoDoProjeto(janela));
    janela.ProjetoGravadoOuLido(nome);
    return true;
  } catch (const ErroArquivo& erro) {
    explicacao = erro.Explicacao();
  } catch (const ErroConversao& erro) {
    // Nothing was written: the boxes are read before the file is touched.
    const ErroArquivo naoGravado(
        caminho, erro.texto().empty() ? "uma caixa está vazia" : "'" + erro.texto() + "' não é um número",
        QFileInfo::exists(nome));
    // The ErroArquivo is built just for its wording and never thrown. A box holding "abc" gives
    // the reason "'abc' não é um número".
    explicacao = naoGravado.Explicacao();
  } catch (...) {
    // Whatever else went wrong, the user learns which file was not written.
  }
  QString mensagem = QString::fromStdString(MensagemErroGravacao(nome.toStdString()));
  // After the catch-all the explanation is still empty, and the message stays on its first line.
  if (!explicacao.empty()) mensagem += QLatin1Char('\r') + QString::fromStdString(explicacao);
  janela.dialogos().Mensagem(mensagem);
  return false;
}

}  // namespace sopralis
