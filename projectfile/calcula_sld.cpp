#include "projectfile/calcula_sld.h"

#include <exception>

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
  try {
    LeitorSld leitor(LeArquivo(caminho));
    OrigemSld origem(leitor);
    Recusas recusas;
    ExecutaProcedimento(calculo.projeto, recusas, origem, mensagens, separador);
    calculo.concluido = true;
    return calculo;
  } catch (const std::exception& erro) {
    calculo.causa = erro.what();
  } catch (...) {
    calculo.causa = "Erro desconhecido";
  }
  calculo.mensagens.push_back(MensagemErroLeitura(caminho));
  return calculo;
}

}  // namespace sopralis
