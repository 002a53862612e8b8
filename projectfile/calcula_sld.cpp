#include "projectfile/calcula_sld.h"

#include <exception>
#include <utility>

#include "arquivos/erro_arquivo.h"
#include "engine/campos.h"
#include "engine/entradas.h"
#include "engine/erros.h"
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

DesfechoSld CarregaSld(const std::string& caminho, const std::function<void(const ConteudoSld&)>& identifica,
                       const std::function<void(LeitorSld&, int)>& reproduz) {
  DesfechoSld desfecho;
  std::string explicacao;
  try {
    // The whole file is read and closed here: the steps, which may stop
    // anywhere, never hold it open.
    ConteudoSld conteudo = SeparaIdentificacao(LeArquivo(caminho));
    // The identification and the cladding's inputs are the file's: a file
    // without them leaves none of the previous project's on this one.
    identifica(conteudo);
    LeitorSld leitor(std::move(conteudo.numeros));
    reproduz(leitor, conteudo.paginaAlcancada == 0 ? UltimaPagina : conteudo.paginaAlcancada);
    desfecho.concluido = true;
    return desfecho;
  } catch (const ErroArquivo& erro) {
    // The file itself: missing, not a regular file, too large, unreadable.
    desfecho.causa = erro.what();
    explicacao = erro.Explicacao();
  } catch (const ErroLeituraSld& erro) {
    // Not a project file: the line and what is wrong with it.
    desfecho.causa = erro.what();
    explicacao = Frase(erro.what());
  } catch (const ErroGeometriaRejeitada& erro) {
    // a < b: the step showed its three lines as it refused.
    desfecho.causa = erro.what();
  } catch (const ErroEntrada& recusa) {
    // An input outside the tables or its range: named as its box would be.
    desfecho.causa = RecusaDoCampo(recusa.what(), recusa.entrada());
    explicacao = desfecho.causa;
  } catch (const ErroSopralis& recusa) {
    // A step refused, in words the user reads as they stand: a geometry
    // outside the coefficient tables, a Cpi rule the openings cannot form,
    // a box the replay reads that holds no number, an arithmetic failure.
    desfecho.causa = recusa.what();
    explicacao = recusa.what();
  } catch (const std::exception& erro) {
    // Not one of ours (memory ran out): its text is not for the user.
    desfecho.causa = erro.what();
  } catch (...) {
    desfecho.causa = "Erro desconhecido";
  }
  desfecho.mensagem = MensagemErroLeitura(caminho);
  if (!explicacao.empty()) desfecho.mensagem += "\r" + explicacao;
  return desfecho;
}

CalculoSld CalculaArquivoSld(const std::string& caminho, char separador) {
  CalculoSld calculo;
  MensagensLote mensagens(calculo.mensagens);
  EntradasVedacao vedacao;
  const DesfechoSld desfecho = CarregaSld(
      caminho,
      [&](const ConteudoSld& conteudo) {
        calculo.projeto.identificacao = conteudo.identificacao;
        vedacao = conteudo.vedacao;
      },
      [&](LeitorSld& leitor, int paginaAlcancada) {
        // A project saved before its results has none to give: computing
        // the rest from what its later pages held would present numbers
        // nobody confirmed.
        if (paginaAlcancada < UltimaPagina)
          throw ErroLeituraSld(0, "o projeto foi gravado na página " + std::to_string(paginaAlcancada) +
                                      ", antes dos resultados; abra-o no Sopralis e conclua-o");
        OrigemSld origem(leitor, separador, vedacao);
        Recusas recusas;
        ReproduzEtapas(calculo.projeto, recusas, origem, mensagens);
      });
  calculo.concluido = desfecho.concluido;
  calculo.causa = desfecho.causa;
  if (!desfecho.concluido) calculo.mensagens.push_back(desfecho.mensagem);
  return calculo;
}

}  // namespace sopralis
