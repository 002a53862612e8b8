// The cladding's inputs as key lines of the .sld file (project file, no
// Qt): written only when given, read back beside the identification, an
// older file and a bad value read as not given.

#include <gtest/gtest.h>

#include "dados_teste.h"
#include "projectfile/calcula_sld.h"
#include "projectfile/identificacao_sld.h"
#include "projectfile/vedacao_sld.h"
#include "tests/support/nome_do_caso.h"

namespace sopralis {
namespace {

TEST(VedacaoSld, NaoDadasNaoEscrevemNada) { EXPECT_EQ(EscreveVedacao({}), ""); }

TEST(VedacaoSld, EscritasEDevolvidasComAIdentificacao) {
  const EntradasVedacao dadas{1.25, 1.8, 6, 0.01};
  const std::string chaves = EscreveVedacao(dadas);
  EXPECT_EQ(chaves,
            "espacamentoTercas=1.250\r\nespacamentoLongarinas=1.800\r\nespacamentoPilaresOitao=6.000\r\n"
            "coeficienteAtrito=0.01\r\n");
  const std::string arquivo = teste::LeDados("exemplo.sld") + "obra=Galpão\r\n" + chaves;
  const ConteudoSld lido = SeparaIdentificacao(arquivo);
  EXPECT_EQ(lido.vedacao, dadas);
  EXPECT_EQ(lido.identificacao.obra, "Galpão");
}

TEST(VedacaoSld, ArquivoAntigoLeComoNaoDadas) {
  EXPECT_EQ(SeparaIdentificacao(teste::LeDados("identificado.sld")).vedacao, EntradasVedacao{});
  // And a project computed from a file without the keys has none.
  const CalculoSld calculo = CalculaArquivoSld(teste::CaminhoDados("exemplo.sld"), '.');
  EXPECT_EQ(EntradasVedacaoDe(calculo.projeto), EntradasVedacao{});
}

struct CasoValor {
  const char* nome;
  const char* linha;
  EntradasVedacao esperado;
};

const CasoValor CasosValor[] = {
    {"C'f 0.02 aceito", "coeficienteAtrito=0.02", {0, 0, 0, 0.02}},
    {"C'f fora dos tres volta a 0.04", "coeficienteAtrito=0.03", {}},
    {"C'f que nao e numero volta a 0.04", "coeficienteAtrito=liso", {}},
    {"espacamento zero nao dado", "espacamentoTercas=0", {}},
    {"espacamento negativo nao dado", "espacamentoLongarinas=-1.5", {}},
    {"espacamento acima de 1000 m nao dado", "espacamentoPilaresOitao=1500", {}},
    {"espacamento com virgula nao e numero", "espacamentoTercas=1,5", {}},
    {"chave em maiusculas e outra chave", "EspacamentoTercas=1.5", {}},
};

class VedacaoSldValores : public testing::TestWithParam<CasoValor> {};

TEST_P(VedacaoSldValores, LidoComoEsperado) {
  const CasoValor& c = GetParam();
  const std::string arquivo = teste::LeDados("exemplo.sld") + c.linha + "\r\n";
  EXPECT_EQ(SeparaIdentificacao(arquivo).vedacao, c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, VedacaoSldValores, testing::ValuesIn(CasosValor), teste::PeloNome());

}  // namespace
}  // namespace sopralis
