#include "ui/grava_projeto.h"

#include <QFileInfo>
#include <QLineEdit>
#include <exception>
#include <stdexcept>
#include <string>

#include "arquivos/erro_arquivo.h"
#include "arquivos/gravacao_atomica.h"
#include "engine/erros.h"
#include "engine/zonas_abertura.h"
#include "projectfile/erros_sld.h"
#include "projectfile/escrita_sld.h"
#include "projectfile/identificacao_sld.h"
#include "report/dialogos.h"
#include "ui/formato.h"
#include "ui/sopralis_main.h"

namespace sopralis {

namespace {

std::string TextoDaCaixa(const SopralisMain& janela, const QString& nome) {
  const auto* caixa = janela.findChild<QLineEdit*>(nome);
  if (caixa == nullptr) throw std::logic_error("a janela não tem a caixa " + nome.toStdString());
  return caixa->text().toStdString();
}

std::string TextoDaCaixa(const SopralisMain& janela, const char* nome) {
  return TextoDaCaixa(janela, QString::fromLatin1(nome));
}

EntradasSld EntradasDaJanela(const SopralisMain& janela) {
  janela.MontaTodasAsPaginas();  // the boxes are read by name
  EntradasSld e;
  e.largura = TextoDaCaixa(janela, "largura");
  e.compri = TextoDaCaixa(janela, "compri");
  e.altura = TextoDaCaixa(janela, "altura");
  e.angulo = TextoDaCaixa(janela, "angulo");
  e.d_portico = TextoDaCaixa(janela, "d_portico");
  for (int zona = 0; zona < NumZonasAbertura; ++zona) {
    e.abertF[zona] = TextoDaCaixa(janela, ZonasAbertura[zona].caixaFixa);
    e.abertM[zona] = TextoDaCaixa(janela, ZonasAbertura[zona].caixaMovel);
  }
  e.Vbasica = TextoDaCaixa(janela, "Vbasica");
  e.opcaoS1 = janela.OpcaoS1Selecionada();
  e.anguloTM = TextoDaCaixa(janela, "anguloTM");
  e.alturaVTM = TextoDaCaixa(janela, "alturaVTM");
  e.compriTM = TextoDaCaixa(janela, "compriTM");
  e.categoria = janela.CategoriaSelecionada();
  e.grupo = janela.GrupoSelecionado();
  e.opcaoCpi = janela.CpiSelecionada();
  e.incluiMoveisCpi = janela.IncluiMoveisCpi();
  return e;
}

}  // namespace

bool GravaProjeto(SopralisMain& janela) {
  const EscolhaArquivo escolha =
      janela.dialogos().Salvar(&janela, QStringLiteral("Salvar dados do Sopralis em arquivo"),
                               {QStringLiteral("SopralisData (*.sld)")}, QStringLiteral("sld"));
  if (escolha.cancelado()) return false;
  return GravaProjetoEmArquivo(janela, escolha.nome);
}

bool GravaProjetoEmArquivo(SopralisMain& janela, const QString& nome) {
  const std::string caminho = nome.toStdString();
  std::string explicacao;
  try {
    const std::string conteudo = EscreveSld(EntradasDaJanela(janela), SeparadorDecimal()) +
                                 EscreveIdentificacao(janela.projeto().identificacao);
    GravaArquivoAtomico(caminho, conteudo);
    janela.ProjetoGravadoOuLido(nome);
    return true;
  } catch (const ErroArquivo& erro) {
    explicacao = erro.Explicacao();
  } catch (const ErroConversao& erro) {
    // Nothing was written: the boxes are read before the file is touched.
    const ErroArquivo naoGravado(
        caminho, erro.texto().empty() ? "uma caixa está vazia" : "'" + erro.texto() + "' não é um número",
        QFileInfo::exists(nome));
    explicacao = naoGravado.Explicacao();
  } catch (...) {
    // Whatever else went wrong, the user learns which file was not written.
  }
  QString mensagem = QString::fromStdString(MensagemErroGravacao(nome.toStdString()));
  if (!explicacao.empty()) mensagem += QLatin1Char('\r') + QString::fromStdString(explicacao);
  janela.dialogos().Mensagem(mensagem);
  return false;
}

}  // namespace sopralis
