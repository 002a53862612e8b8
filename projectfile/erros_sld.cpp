#include "projectfile/erros_sld.h"

namespace sopralis {

ErroLeituraSld::ErroLeituraSld(int linha, const std::string& detalhe)
    : ErroSopralis(linha > 0 ? "linha " + std::to_string(linha) + ": " + detalhe : detalhe), linha_(linha) {}

ErroArquivo::ErroArquivo(const std::string& caminho, const std::string& detalhe)
    : ErroSopralis(caminho + ": " + detalhe), caminho_(caminho) {}

std::string MensagemErroGravacao(const std::string& caminho) {
  return "Erro na gravação do arquivo " + caminho;
}

std::string MensagemErroLeitura(const std::string& caminho) {
  return "Erro na leitura do arquivo " + caminho;
}

}  // namespace sopralis
