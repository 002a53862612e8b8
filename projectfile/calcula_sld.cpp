#include "projectfile/calcula_sld.h"

#include <exception>
#include <utility>

#include "arquivos/erro_arquivo.h"
#include "projectfile/identificacao_sld.h"

#include "projectfile/erros_sld.h"

namespace sopralis {

namespace {

class MensagensLote final : public Acompanhamento {
 public:
  explicit MensagensLote(std::vector<std::string>& mensagens) : mensagens_(mensagens) {}
  void Mensagem(const std::string& texto) override { mensagens_.push_back(texto); }

 private:
  std::vector<std::string>& mensagens_;
};

}  // namespace

CalculoSld CalculaArquivoSld(const std::string& caminho, char separador) {
  CalculoSld calculo;
  MensagensLote mensagens(calculo.mensagens);
  std::string explicacao;
  try {
    ConteudoSld conteudo = SeparaIdentificacao(LeArquivo(caminho));
    calculo.projeto.identificacao = conteudo.identificacao;
    LeitorSld leitor(std::move(conteudo.numeros));
    OrigemSld origem(leitor, separador);
    Recusas recusas;
    ReproduzEtapas(calculo.projeto, recusas, origem, mensagens);
    calculo.concluido = true;
    return calculo;
  } catch (const ErroArquivo& erro) {
    // The file itself: missing, not a regular file, too large, unreadable.
    calculo.causa = erro.what();
    explicacao = erro.Explicacao();
  } catch (const ErroLeituraSld& erro) {
    // Not a project file: the line and what is wrong with it.
    calculo.causa = erro.what();
    explicacao = Frase(erro.what());
  } catch (const std::exception& erro) {
    // A step stopped; its own messages, if any, came before.
    calculo.causa = erro.what();
  } catch (...) {
    calculo.causa = "Erro desconhecido";
  }
  std::string mensagem = MensagemErroLeitura(caminho);
  if (!explicacao.empty()) mensagem += "\r" + explicacao;
  calculo.mensagens.push_back(mensagem);
  return calculo;
}

}  // namespace sopralis
