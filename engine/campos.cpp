/*
 * Describes the program's input fields in one table, indexed by field: the names of their
 * controls, label, unit, page, tip, step and accepted range. The table is built on the first call
 * of Campos() and is constant from then on; the functions after it look up a field's entry through
 * DadosDe to name a button, give its tip or word a refusal. Buttons are numbered from 1, and a
 * field's control names and the tips in DicasDosBotoes are matched by position alone, so both
 * lists must keep the same order.
 */
#include "engine/campos.h"

#include <stdexcept>

namespace sopralis {

namespace {

// The places after the first are filled with null, and NomeBotao takes a null as a button that
// does not exist. A field made with Um therefore answers for n = 1 and throws for n = 2.
constexpr std::array<const char*, MaxBotoes> Um(const char* nome) { return {nome}; }

const std::string kGeometria = "Geometria";

// The ranges. A kilometre is beyond any shed in width, length and height,
// and between its frames (which engine/entradas.cpp also keeps within the
// length a); the isopleths of NBR 6123 (Figura 1) stay
// between 30 and 50 m/s, and 100 m/s is twice the highest; the slope of a
// hill lies between level and vertical, and its height d, from base to
// top, stays below 3000 m, more than any hill in Brazil.
constexpr double kMaiorMedida = 1000;  // m
// Medida applies this range unless the caller passes another, and the three spacings of the
// cladding page use it too, so a change here reaches both groups.
constexpr FaixaDeValores kMedida{0, false, kMaiorMedida};
constexpr FaixaDeValores kVelocidade{0, false, 100};
constexpr FaixaDeValores kInclinacaoDoMorro{0, true, 90};
// Shares the 1000 m ceiling of the building measures: raising kMaiorMedida moves this limit as
// well.
constexpr FaixaDeValores kAlturaSobreOTerreno{0, true, kMaiorMedida};
constexpr FaixaDeValores kAlturaDoMorro{0, true, 3000};

// Fills in what the measures of the geometry page have in common, leaving the caller the texts
// and, where kMedida does not fit, the range. The values are positional, so they must follow the
// order in which DadosCampo declares its members.
DadosCampo Medida(Campo campo, const char* caixa, const char* rotulo, const char* unidade, const char* dica,
                  FaixaDeValores faixa = kMedida) {
  return {campo, TipoCampo::Decimal, Um(caixa), rotulo, unidade, kGeometria, dica,
          2,     Etapa::Confirmar,   true,      false,  0,       0,          faixa};
}

// Starts from default entries and lets each call of poe overwrite the one at its field's index.
// The order of the calls therefore does not matter, a second entry for the same field replaces the
// first, and a field without a call would keep the default entry.
std::array<DadosCampo, NumCampos> MontaCampos() {
  std::array<DadosCampo, NumCampos> t{};
  const auto poe = [&](const DadosCampo& dados) { t[static_cast<std::size_t>(Indice(dados.campo))] = dados; };

  poe(Medida(Campo::b, "largura", "b", "m", "b — menor dimensão da edificação em planta (faces C e D), m; NBR 6123, Tabelas 4 e 5 (a/b, h/b)"));
  poe(Medida(Campo::a, "compri", "a", "m", "a — maior dimensão da edificação em planta (faces A e B), m; NBR 6123, Tabela 4 (a/b) e classe (5.3.2)"));
  poe(Medida(Campo::h, "altura", "h", "m", "h — altura das paredes, até o beiral, m; NBR 6123, Tabelas 4 e 5 (h/b) e altura z do S2 (5.3)"));
  poe(Medida(Campo::beta, "angulo", "ß", "°", "ß — inclinação das águas do telhado, ° (graus); NBR 6123, Tabela 5", FaixaDeValores{}));
  poe(Medida(Campo::p, "d_portico", "p", "m", "p — distância entre os pórticos, m: a largura de influência de cada pórtico, que passa a pressão (kN/m²) a carga (kN/m); NBR 6123, 4.2"));
  // Medida has no parameter for noArquivo, so the flag is changed on the returned copy. This has
  // to come before poe, which copies the entry into the table; a later change to h1 would not
  // reach it.
  DadosCampo h1 =
      Medida(Campo::h1, "alturaT", "h1", "m", "h1 — altura do telhado, do beiral à cumeeira, m; dá a inclinação da Tabela 5 da NBR 6123 e, com h, a altura z do S2 (5.3)", FaixaDeValores{});
  h1.noArquivo = false;
  poe(h1);

  // Two fields per zone, one for the fixed and one for the movable openings. The label and the tip
  // are built from the zone's name: a zone called X would get "X Fixa" and "X Móvel". The areas
  // take the default range, since the limits above are for lengths, speeds and angles.
  for (int zona = 0; zona < NumZonasAbertura; ++zona) {
    const ZonaAbertura& z = ZonasAbertura[static_cast<std::size_t>(zona)];
    const std::string nome = z.zona;
    poe({CampoFixa(zona), TipoCampo::Decimal, Um(z.caixaFixa), nome + " Fixa", "m²", kGeometria,
         nome + " Fixa — área das aberturas fixas (sempre abertas) da zona " + nome +
             ", m²; Cpi: NBR 6123, 6.2.5 e Anexo D", 2, Etapa::Aberturas, true, false, 0, 0,
         FaixaDeValores{}});
    poe({CampoMovel(zona), TipoCampo::Decimal, Um(z.caixaMovel), nome + " Móvel", "m²", kGeometria,
         nome + " Móvel — área das aberturas móveis (portas, janelas) da zona " + nome +
             ", m²; só a regra 9 do Cpi as conta (NBR 6123, Anexo D)", 2, Etapa::Aberturas, true, false, 0,
         0, FaixaDeValores{}});
  }

  poe({Campo::V0, TipoCampo::Decimal, Um("Vbasica"), "Vo", "m/s", "Velocidade Básica",
       "Vo — velocidade básica do vento, m/s, lida no mapa das isopletas; NBR 6123, 5.1 e Figura 1 (isopletas)", 2,
       Etapa::VelocidadeBasica, true, false, 0, 0, kVelocidade});
  // The bounds 1 and 3 match the three control names: choice n belongs to the name at position n -
  // 1. A further choice needs a new name, a higher upper bound and a tip in DicasDosBotoes, all at
  // the same position.
  poe({Campo::OpcaoS1,
       TipoCampo::Opcao,
       {"Check1_S1", "Check2_S1", "Check3_S1"},
       "S1",
       "",
       "Fator S1",
       "S1 — fator topográfico; NBR 6123, 5.2",
       0,
       Etapa::S1,
       true,
       false,
       1,
       3,
       FaixaDeValores{}});
  // This field and the next two share the page and the step of S1. They are the quantities that
  // the tip of its second button names as the inputs for slopes and hills.
  poe({Campo::theta, TipoCampo::Decimal, Um("anguloTM"), "φ", "°", "Fator S1",
       "φ — inclinação média do talude ou da encosta do morro, ° (graus); NBR 6123, 5.2 b) e Figura 2", 2, Etapa::S1, true, false, 0, 0,
       kInclinacaoDoMorro});
  poe({Campo::z, TipoCampo::Decimal, Um("alturaVTM"), "z", "m", "Fator S1",
       "z — altura medida a partir da superfície do terreno no ponto considerado, m; NBR 6123, 5.2 b) e Figura 2", 2, Etapa::S1,
       true, false, 0, 0, kAlturaSobreOTerreno});
  poe({Campo::d, TipoCampo::Decimal, Um("compriTM"), "d", "m", "Fator S1",
       "d — diferença de nível entre a base e o topo do talude ou morro, m; NBR 6123, 5.2 b) e Figura 2", 2, Etapa::S1, true,
       false, 0, 0, kAlturaDoMorro});
  poe({Campo::Categoria,
       TipoCampo::Opcao,
       {"categoria1", "categoria2", "categoria3", "categoria4", "categoria5"},
       "Categoria",
       "",
       "Fator S2",
       "Categoria de rugosidade do terreno, para o fator S2; NBR 6123, 5.3.1",
       0,
       Etapa::S2,
       true,
       false,
       1,
       5,
       FaixaDeValores{}});
  // The page is that of factor S3 but the step is Etapa::Cpe, so a field's step cannot be inferred
  // from its page.
  poe({Campo::Grupo,
       TipoCampo::Opcao,
       {"grupo1", "grupo2", "grupo3", "grupo4", "grupo5"},
       "Grupo",
       "",
       "Fator S3",
       "Grupo da edificação, para o fator estatístico S3; NBR 6123, 5.4 e Tabela 3",
       0,
       Etapa::Cpe,
       true,
       false,
       1,
       5,
       FaixaDeValores{}});
  // The longest list of controls in the table: MaxBotoes must be at least 9, or this initialiser
  // does not compile.
  poe({Campo::RegraCpi,
       TipoCampo::Opcao,
       {"Cpi_1B", "Cpi_2B", "Cpi_3B", "Cpi_4B", "Cpi_5B", "Cpi_6B", "Cpi_7B", "Cpi_8B", "Cpi_9B"},
       "Regra do Cpi",
       "",
       "Cpi",
       "Regra do coeficiente de pressão interna Cpi; NBR 6123, 6.2",
       0,
       Etapa::RegraCpi,
       true,
       false,
       1,
       9,
       FaixaDeValores{}});
  // A mark has a single control and the values 0 and 1, whereas the option groups count from 1.
  poe({Campo::MoveisCpi, TipoCampo::Marca, Um("CheckMoveisCpi9"), "Aberturas móveis na regra 9", "", "Cpi",
       "A regra 9 do Cpi toma as aberturas móveis como abertas no balanço das aberturas; NBR 6123, Anexo D", 0, Etapa::RegraCpi, true, true, 0, 1,
       FaixaDeValores{}});
  // Chooses which of two measures the user types, the slope or the roof height; the other is
  // calculated from it. It belongs to the same step as those measures.
  poe({Campo::ModoTelhado,
       TipoCampo::Opcao,
       {"Check_ang", "Check_h1"},
       "Entrada do telhado",
       "",
       kGeometria,
       "O telhado é dado pela inclinação ß ou pela altura h1; NBR 6123, Tabela 5",
       0,
       Etapa::Confirmar,
       false,
       false,
       1,
       2,
       FaixaDeValores{}});

  const std::string vedacoes = "Vedações e contraventamento";
  // Medida does not serve here: these spacings have their own page and step, carry different flags
  // and may be left blank, which their tips explain as not given. A spacing that is given still
  // falls under kMedida.
  const auto espacamento = [&](Campo campo, const char* caixa, const char* rotulo, const char* dica) {
    DadosCampo d{campo, TipoCampo::Decimal, Um(caixa), rotulo, "m",   vedacoes, dica, 3, Etapa::Vedacoes,
                 false, true,               0,        0,      kMedida};
    poe(d);
  };
  espacamento(Campo::EspacamentoTercas, "espacamentoTercas", "Espaçamento das terças",
              "Espaçamento das terças — distância entre terças, m; a carga numa terça é a pressão da zona (S2 da classe A, NBR 6123 5.3.2 e Tabela 5) vezes o espaçamento. Vazio: não dado");
  espacamento(Campo::EspacamentoLongarinas, "espacamentoLongarinas", "Espaçamento das longarinas",
              "Espaçamento das longarinas — distância entre longarinas das paredes, m; a carga numa longarina é a pressão da zona (S2 da classe A, NBR 6123 5.3.2 e Tabela 4) vezes o espaçamento. Vazio: não dado");
  espacamento(Campo::EspacamentoPilaresOitao, "espacamentoPilaresOitao", "Espaçamento dos pilares de oitão",
              "Espaçamento dos pilares de oitão — distância entre os pilares dos oitões, m; a carga num pilar é a pressão no oitão (NBR 6123, Tabela 4, zonas C e D) vezes o espaçamento. Vazio: não dado");
  // The names run from smooth to ribbed, the order in which DicasDosBotoes lists the coefficients
  // 0,01, 0,02 and 0,04.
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
  // Built once, on the first call, and kept until the program ends, so references to the table or
  // its entries may be held.
  static const std::array<DadosCampo, NumCampos> campos = MontaCampos();
  return campos;
}

const char* NomeBotao(Campo campo, int n) {
  const DadosCampo& dados = DadosDe(campo);
  // The bounds are tested before the array is read, because n = 0 would turn into a huge index.
  // The null test then refuses numbers beyond the field's own buttons: for Campo::OpcaoS1, n = 2
  // gives "Check2_S1" and n = 4 throws.
  if (n < 1 || n > MaxBotoes || dados.controles[static_cast<std::size_t>(n - 1)] == nullptr)
    throw std::out_of_range("botão " + std::to_string(n) + " de " + dados.rotulo);
  return dados.controles[static_cast<std::size_t>(n - 1)];
}

namespace {

// What each button of an option group chooses, in the order of its
// controls.
std::array<const char*, MaxBotoes> DicasDosBotoes(Campo campo) {
  switch (campo) {
    case Campo::ModoTelhado:
      return {"Digitar a inclinação ß; a altura h1 do telhado é calculada (NBR 6123, Tabela 5)",
              "Digitar a altura h1 do telhado; a inclinação ß é calculada (NBR 6123, Tabela 5)"};
    case Campo::OpcaoS1:
      // The factors quoted in these tips are only text for the user; changing one here changes no
      // calculation.
      return {"Terreno plano ou fracamente acidentado: S1 = 1,0 (NBR 6123, 5.2 a)",
              "Taludes e morros: S1 pela inclinação φ, a altura z e o desnível d (NBR 6123, 5.2 b e Figura 2)",
              "Vales profundos, protegidos de ventos de qualquer direção: S1 = 0,9 (NBR 6123, 5.2 c)"};
    case Campo::Categoria:
      // Neighbouring literals join into one tip and only a comma starts the next button. A lost
      // comma would merge two tips and shift the later ones to the wrong buttons.
      return {"Categoria I: superfícies lisas de grandes dimensões, com mais de 5 km de extensão (mar calmo, "
              "lagos, rios); NBR 6123, 5.3.1",
              "Categoria II: terrenos abertos em nível, com poucos obstáculos isolados (árvores, edificações "
              "baixas), cota média do topo até 1 m; NBR 6123, 5.3.1",
              "Categoria III: terrenos planos ou ondulados com obstáculos (sebes, muros, edificações baixas e "
              "esparsas), cota média do topo de 3 m; NBR 6123, 5.3.1",
              "Categoria IV: terrenos com obstáculos numerosos e pouco espaçados (zona florestal, industrial ou "
              "urbanizada), cota média do topo de 10 m; NBR 6123, 5.3.1",
              "Categoria V: terrenos com obstáculos numerosos, grandes, altos e pouco espaçados (florestas de "
              "árvores altas, centros de grandes cidades), cota média do topo de 25 m ou mais; NBR 6123, 5.3.1"};
    case Campo::Grupo:
      return {"Grupo 1: edificações cuja ruína afeta a segurança ou o socorro após uma tempestade (hospitais, "
              "quartéis, centrais de comunicação): S3 = 1,10; NBR 6123, Tabela 3",
              "Grupo 2: hotéis, residências, comércio e indústria com alto fator de ocupação: S3 = 1,00; "
              "NBR 6123, Tabela 3",
              "Grupo 3: edificações e instalações industriais com baixo fator de ocupação (depósitos, silos, "
              "construções rurais): S3 = 0,95; NBR 6123, Tabela 3",
              "Grupo 4: vedações (telhas, vidros, painéis de vedação): S3 = 0,88; NBR 6123, Tabela 3",
              "Grupo 5: edificações temporárias e as dos grupos 1 a 3 durante a construção: S3 = 0,83; "
              "NBR 6123, Tabela 3"};
    case Campo::RegraCpi:
      // The tip of rule n must stay at position n - 1, in step with the controls Cpi_1B to Cpi_9B.
      return {"Regra 1: duas faces opostas igualmente permeáveis, as outras impermeáveis; NBR 6123, 6.2.5 a)",
              "Regra 2: quatro faces igualmente permeáveis; NBR 6123, 6.2.5 b)",
              "Regra 3: abertura dominante na face de barlavento, Cpi pela relação das áreas; NBR 6123, 6.2.5 c)",
              "Regra 4: abertura dominante na face de sotavento, Cpi = Cpe dessa face; NBR 6123, 6.2.5 c)",
              "Regra 5: abertura dominante numa face paralela ao vento, fora de zona de alta sucção, Cpi = Cpe "
              "do local da abertura; NBR 6123, 6.2.5 c)",
              "Regra 6: abertura dominante numa face paralela ao vento, em zona de alta sucção, Cpi pela "
              "relação das áreas; NBR 6123, 6.2.5 c)",
              "Regra 7: edificação efetivamente estanque, com janelas fixas; NBR 6123, 6.2.5 d)",
              "Regra 8: balanço das aberturas fixas, vento a 0° e a 90°; NBR 6123, Anexo D",
              "Regra 9: balanço das aberturas em cada direção do vento (0°, 90°, 180°, 270°); NBR 6123, Anexo D"};
    case Campo::CoeficienteAtrito:
      return {"C'f = 0,01: superfícies lisas (NBR 6123, 6.4)",
              "C'f = 0,02: superfícies com ondulações transversais ao vento (NBR 6123, 6.4)",
              "C'f = 0,04: superfícies com nervuras transversais ao vento, o valor do lado seguro (NBR 6123, 6.4)"};
    default:
      // All places are null, which tells DicaDoBotao to use the tip of the field itself.
      return {};
  }
}

}  // namespace

std::string DicaDoBotao(Campo campo, int n) {
  // Must come before the indexing below, which does not check n; the returned name is not needed.
  NomeBotao(campo, n);  // throws for a button the group does not have
  const char* dica = DicasDosBotoes(campo)[static_cast<std::size_t>(n - 1)];
  // The pointer refers to a string literal, so it outlives the temporary array it was read from.
  // For Campo::V0 and n = 1 it is null and the field's own tip is returned.
  return dica != nullptr ? dica : DadosDe(campo).dica;
}

// Joins the label and the page, not the control's name: Campo::V0 becomes "Vo (Velocidade
// Básica)".
std::string NomeParaUsuario(Campo campo) {
  const DadosCampo& dados = DadosDe(campo);
  return dados.rotulo + " (" + dados.pagina + ")";
}

// Puts the field on a line of its own after the message, with \r as the line break: for Campo::h
// the added line reads "Campo: h (Geometria)".
std::string RecusaDoCampo(const std::string& mensagem, Campo campo) {
  return mensagem + "\rCampo: " + NomeParaUsuario(campo);
}

}  // namespace sopralis
