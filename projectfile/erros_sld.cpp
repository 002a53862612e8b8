#include "projectfile/erros_sld.h"

namespace sopralis {

ErroLeituraSld::ErroLeituraSld(int linha, const std::string& detalhe)
    : ErroSopralis(linha > 0 ? "linha " + std::to_string(linha) + ": " + detalhe : detalhe), linha_(linha) {}

}  // namespace sopralis
