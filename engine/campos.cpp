#include "engine/campos.h"

#include <stdexcept>

namespace sopralis {

namespace {

constexpr std::array<const char*, MaxBotoes> Um(const char* nome) { return {nome}; }

const std::string kGeometria = "Geometria";

// The ranges. A kilometre is beyond any shed in width, length and height,
// and between its frames (which engine/entradas.cpp also keeps within the
// length a); the isopleths of NBR 6123 (Figura 1) stay
// between 30 and 50 m/s, and 100 m/s is twice the highest; the slope of a
// hill lies between level and vertical, and its height d, from base to
// top, stays below 3000 m, more than any hill in Brazil.
constexpr double kMaiorMedida = 1000;  // m
constexpr FaixaDeValores kMedida{0, false, kMaiorMedida};
constexpr FaixaDeValores kVelocidade{0, false, 100};
constexpr FaixaDeValores kInclinacaoDoMorro{0, true, 90};
constexpr FaixaDeValores kAlturaSobreOTerreno{0, true, kMaiorMedida};
constexpr FaixaDeValores kAlturaDoMorro{0, true, 3000};

DadosCampo Medida(Campo campo, const char* caixa, const char* rotulo, const char* unidade, const char* dica,
                  FaixaDeValores faixa = kMedida) {
  return {campo, TipoCampo::Decimal, Um(caixa), rotulo, unidade, kGeometria, dica,
          2,     Etapa::Confirmar,   true,      false,  0,       0,          faixa};
}

std::array<DadosCampo, NumCampos> MontaCampos() {
  std::array<DadosCampo, NumCampos> t{};
  const auto poe = [&](const DadosCampo& dados) { t[static_cast<std::size_t>(Indice(dados.campo))] = dados; };

  poe(Medida(Campo::b, "largura", "b", "m", "Menor dimensão da edificação em planta (faces C e D)"));
  poe(Medida(Campo::a, "compri", "a", "m", "Maior dimensão da edificação em planta (faces A e B)"));
  poe(Medida(Campo::h, "altura", "h", "m", "Altura das paredes, até o beiral"));
  poe(Medida(Campo::beta, "angulo", "ß", "°", "Inclinação das águas do telhado", FaixaDeValores{}));
  poe(Medida(Campo::p, "d_portico", "p", "m", "Distância entre os pórticos"));
  DadosCampo h1 =
      Medida(Campo::h1, "alturaT", "h1", "m", "Altura do telhado, do beiral à cumeeira", FaixaDeValores{});
  h1.noArquivo = false;
  poe(h1);

  for (int zona = 0; zona < NumZonasAbertura; ++zona) {
    const ZonaAbertura& z = ZonasAbertura[static_cast<std::size_t>(zona)];
    const std::string nome = z.zona;
    poe({CampoFixa(zona), TipoCampo::Decimal, Um(z.caixaFixa), nome + " Fixa", "m²", kGeometria,
         "Área das aberturas fixas (sempre abertas) da zona " + nome, 2, Etapa::Aberturas, true, false, 0, 0,
         FaixaDeValores{}});
    poe({CampoMovel(zona), TipoCampo::Decimal, Um(z.caixaMovel), nome + " Móvel", "m²", kGeometria,
         "Área das aberturas móveis (portas, janelas) da zona " + nome, 2, Etapa::Aberturas, true, false, 0,
         0, FaixaDeValores{}});
  }

  poe({Campo::V0, TipoCampo::Decimal, Um("Vbasica"), "Vo", "m/s", "Velocidade Básica",
       "Velocidade básica do vento, lida no mapa das isopletas (NBR 6123, Figura 1)", 2,
       Etapa::VelocidadeBasica, true, false, 0, 0, kVelocidade});
  poe({Campo::OpcaoS1,
       TipoCampo::Opcao,
       {"Check1_S1", "Check2_S1", "Check3_S1"},
       "S1",
       "",
       "Fator S1",
       "Fator topográfico (NBR 6123, 5.2)",
       0,
       Etapa::S1,
       true,
       false,
       1,
       3,
       FaixaDeValores{}});
  poe({Campo::theta, TipoCampo::Decimal, Um("anguloTM"), "φ", "°", "Fator S1",
       "Inclinação média do talude ou da encosta do morro (NBR 6123, 5.2 b)", 2, Etapa::S1, true, false, 0, 0,
       kInclinacaoDoMorro});
  poe({Campo::z, TipoCampo::Decimal, Um("alturaVTM"), "z", "m", "Fator S1",
       "Altura medida a partir da superfície do terreno no ponto considerado (NBR 6123, 5.2 b)", 2, Etapa::S1,
       true, false, 0, 0, kAlturaSobreOTerreno});
  poe({Campo::d, TipoCampo::Decimal, Um("compriTM"), "d", "m", "Fator S1",
       "Diferença de nível entre a base e o topo do talude ou morro (NBR 6123, 5.2 b)", 2, Etapa::S1, true,
       false, 0, 0, kAlturaDoMorro});
  poe({Campo::Categoria,
       TipoCampo::Opcao,
       {"categoria1", "categoria2", "categoria3", "categoria4", "categoria5"},
       "Categoria",
       "",
       "Fator S2",
       "Categoria de rugosidade do terreno (NBR 6123, 5.3.1)",
       0,
       Etapa::S2,
       true,
       false,
       1,
       5,
       FaixaDeValores{}});
  poe({Campo::Grupo,
       TipoCampo::Opcao,
       {"grupo1", "grupo2", "grupo3", "grupo4", "grupo5"},
       "Grupo",
       "",
       "Fator S3",
       "Grupo da edificação para o fator estatístico (NBR 6123, Tabela 3)",
       0,
       Etapa::Cpe,
       true,
       false,
       1,
       5,
       FaixaDeValores{}});
  poe({Campo::RegraCpi,
       TipoCampo::Opcao,
       {"Cpi_1B", "Cpi_2B", "Cpi_3B", "Cpi_4B", "Cpi_5B", "Cpi_6B", "Cpi_7B", "Cpi_8B", "Cpi_9B"},
       "Regra do Cpi",
       "",
       "Cpi",
       "Regra do coeficiente de pressão interna (NBR 6123, 6.2)",
       0,
       Etapa::RegraCpi,
       true,
       false,
       1,
       9,
       FaixaDeValores{}});
  poe({Campo::MoveisCpi, TipoCampo::Marca, Um("CheckMoveisCpi9"), "Aberturas móveis na regra 9", "", "Cpi",
       "A regra 9 toma as aberturas móveis como abertas", 0, Etapa::RegraCpi, true, true, 0, 1,
       FaixaDeValores{}});
  poe({Campo::ModoTelhado,
       TipoCampo::Opcao,
       {"Check_ang", "Check_h1"},
       "Entrada do telhado",
       "",
       kGeometria,
       "O telhado é dado pela inclinação ß ou pela altura h1",
       0,
       Etapa::Confirmar,
       false,
       false,
       1,
       2,
       FaixaDeValores{}});

  const std::string vedacoes = "Vedações e contraventamento";
  const auto espacamento = [&](Campo campo, const char* caixa, const char* rotulo, const char* dica) {
    DadosCampo d{campo, TipoCampo::Decimal, Um(caixa), rotulo, "m",   vedacoes, dica, 3, Etapa::Vedacoes,
                 false, true,               0,        0,      kMedida};
    poe(d);
  };
  espacamento(Campo::EspacamentoTercas, "espacamentoTercas", "Espaçamento das terças",
              "Distância entre terças (vazio: não dado)");
  espacamento(Campo::EspacamentoLongarinas, "espacamentoLongarinas", "Espaçamento das longarinas",
              "Distância entre longarinas das paredes (vazio: não dado)");
  espacamento(Campo::EspacamentoPilaresOitao, "espacamentoPilaresOitao", "Espaçamento dos pilares de oitão",
              "Distância entre os pilares dos oitões (vazio: não dado)");
  poe({Campo::CoeficienteAtrito,
       TipoCampo::Opcao,
       {"atritoLiso", "atritoOndulado", "atritoNervurado"},
       "C'f",
       "",
       vedacoes,
       "Coeficiente de atrito (NBR 6123, 6.4): lisas, ondulações ou nervuras transversais ao vento",
       0,
       Etapa::Vedacoes,
       false,
       false,
       1,
       3,
       FaixaDeValores{}});
  return t;
}

}  // namespace

const std::array<DadosCampo, NumCampos>& Campos() {
  static const std::array<DadosCampo, NumCampos> campos = MontaCampos();
  return campos;
}

const char* NomeBotao(Campo campo, int n) {
  const DadosCampo& dados = DadosDe(campo);
  if (n < 1 || n > MaxBotoes || dados.controles[static_cast<std::size_t>(n - 1)] == nullptr)
    throw std::out_of_range("botão " + std::to_string(n) + " de " + dados.rotulo);
  return dados.controles[static_cast<std::size_t>(n - 1)];
}

std::string NomeParaUsuario(Campo campo) {
  const DadosCampo& dados = DadosDe(campo);
  return dados.rotulo + " (" + dados.pagina + ")";
}

}  // namespace sopralis
