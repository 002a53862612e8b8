/*
 * Turns the events of a calculation into changes on the window's pages. Iniciou() and Terminou()
 * mark the ends of a step and guard the geometry page's continue button, while Formou() has the
 * page of a newly formed result show it. For factors and coefficients it also rewrites the
 * tooltips that name their sources. Those are worked out from projeto_ at that moment, so the
 * project must already hold the new values when Formou() is called. The Cpi calls pass their
 * values straight to the Cpi page.
 */
#include "ui/acompanhamento_janela.h"

#include <QPushButton>
#include <QString>
#include <QStringList>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "diagrams/separador_decimal.h"
#include "engine/cpi.h"
#include "engine/esforcos.h"
#include "engine/fontes.h"
#include "report/dialogos.h"
#include "ui/pagina_combinacoes.h"
#include "ui/pagina_cpe_paredes.h"
#include "ui/pagina_cpe_telhado.h"
#include "ui/pagina_cpi.h"
#include "ui/pagina_esforcos.h"
#include "ui/pagina_fator_s1.h"
#include "ui/pagina_fator_s2.h"
#include "ui/pagina_fator_s3.h"
#include "ui/pagina_geometria.h"
#include "ui/pagina_resultados.h"
#include "ui/pagina_vedacoes.h"
#include "ui/paginas_desatualizadas.h"

namespace sopralis {

namespace {

// The source of a coefficient or factor as the tooltip of the control of the
// page that shows it, the same text as the memo's and the JSON's.
void Dica(QWidget* pagina, const char* controle, const std::string& texto) {
  // The control is looked up by its object name. If none matches, nothing happens, so renaming a
  // control on a page loses its tooltip without any error.
  if (auto* w = pagina->findChild<QWidget*>(QString::fromLatin1(controle)))
    w->setToolTip(QString::fromStdString(texto));
}

// The sources of the coefficients a picture shows: the fields whose name
// starts with one of `prefixos` and ends with `vento` ("_0", "_90", or ""
// for any), one line each.
std::string FontesDaFigura(const Projeto& p, std::initializer_list<std::string_view> prefixos,
                           std::string_view vento) {
  std::string texto;
  for (const Fonte& f : FontesDoProjeto(p, SeparadorDecimal())) {
    bool dela = false;
    // substr() stops at the end of the name, so a field shorter than the prefix just compares
    // unequal.
    for (std::string_view prefixo : prefixos) dela = dela || f.campo.substr(0, prefixo.size()) == prefixo;
    // The underscore in `vento` matters: a name ending in "_90" does not end in "_0", though it
    // would end in a bare "0".
    if (!dela || (!vento.empty() && !f.campo.ends_with(vento))) continue;
    // The break goes before each line but the first, so the text has none at its end and is empty
    // when no field fits.
    if (!texto.empty()) texto += '\n';
    texto += std::string(f.campo) + ": " + f.texto;
  }
  return texto;
}

}  // namespace

void AcompanhamentoJanela::Mensagem(const std::string& texto) {
  dialogos_.Mensagem(QString::fromStdString(texto));
}

// The openings lead on only with a geometry the last confirmation accepted.
void AcompanhamentoJanela::Iniciou(Etapa etapa) {
  // Switched off as soon as a confirmation starts; Terminou() switches it on again only on
  // success, so after a failure it stays off.
  if (etapa == Etapa::Confirmar) paginas.geometria->continuar()->setEnabled(false);
}

void AcompanhamentoJanela::Terminou(Etapa etapa, bool sucesso) {
  if (etapa == Etapa::Confirmar && sucesso) paginas.geometria->continuar()->setEnabled(true);
  // Told of each step's end, failed ones included. This is the one member tested for null here;
  // the pages must be set before any of these calls.
  if (paginas.desatualizadas != nullptr) paginas.desatualizadas->Terminou(etapa, sucesso);
}

void AcompanhamentoJanela::MostraPagina(int pagina) { paginas.mostraPagina(pagina); }

void AcompanhamentoJanela::Formou(Resultado resultado) {
  // There is no default label, so the compiler can warn when a new Resultado has no case here.
  switch (resultado) {
    case Resultado::Dimensoes:
      paginas.geometria->MostraDimensoes();
      break;
    case Resultado::Telhado:
      paginas.geometria->MostraTelhado();
      break;
    case Resultado::S1:
      paginas.fatorS1->MostraS1();
      Dica(paginas.fatorS1, "valorS1", FonteDe(projeto_, "S1", SeparadorDecimal()));
      break;
    case Resultado::Classe:
      paginas.fatorS2->MostraClasse();
      break;
    case Resultado::S2:
      paginas.fatorS2->MostraS2();
      // With two classes, the gable's row too.
      Dica(paginas.fatorS2, "valorS2",
           FonteDe(projeto_, "S2", SeparadorDecimal()) +
               (projeto_.ClasseVento0 != projeto_.Classe
                    ? "\nVento 0° e 180°: " + FonteDe(projeto_, "S2Vento0", SeparadorDecimal())
                    : std::string()));
      break;
    case Resultado::S3:
      paginas.fatorS3->MostraS3();
      Dica(paginas.fatorS3, "valorS3", FonteDe(projeto_, "S3", SeparadorDecimal()));
      break;
    case Resultado::CpeParedes:
      paginas.cpeParedes->DesenhaCpeParedes();
      // Each picture lists the sources for its own wind. The CpeMedio ones are asked for with no
      // wind, so both pictures get the same lines.
      for (const auto& [figura, vento] : {std::pair{"Cpe_P_0", "_0"}, std::pair{"Cpe_P_90", "_90"}})
        Dica(paginas.cpeParedes, figura,
             FontesDaFigura(projeto_, {"CpeA", "CpeB", "CpeC", "CpeD"}, vento) + "\n" +
                 FontesDaFigura(projeto_, {"CpeMedio"}, ""));
      break;
    case Resultado::CpeTelhado:
      paginas.cpeTelhado->DesenhaCpeTelhado();
      // "CpeF_" keeps its underscore so that the CpeFaixa fields are not taken for CpeF; those go
      // to the tooltip of Cpe_T_Esp below.
      for (const auto& [figura, vento] : {std::pair{"Cpe_T_0", "_0"}, std::pair{"Cpe_T_90", "_90"}})
        Dica(paginas.cpeTelhado, figura,
             FontesDaFigura(projeto_, {"CpeE", "CpeF_", "CpeG", "CpeH", "CpeI", "CpeJ"}, vento));
      Dica(paginas.cpeTelhado, "Cpe_T_Esp", FontesDaFigura(projeto_, {"CpeFaixa"}, ""));
      break;
    case Resultado::Combinacoes:
      paginas.combinacoes->DesenhaCombinacoes();
      break;
    case Resultado::Esforcos:
      paginas.esforcos->DesenhaEsforcos();
      break;
    case Resultado::Verificacao: {
      // Beside the tables, what the check of the chosen Cpi rule found.
      QStringList constatacoes;
      for (const std::string& achado : VerificacaoCpi(projeto_, SeparadorDecimal()))
        constatacoes << QString::fromStdString(achado);
      // Called even when the list is empty, so the page is told that there are no findings too.
      paginas.resultados->Atualiza(constatacoes);
      break;
    }
    case Resultado::Vedacoes:
      paginas.vedacoes->Mostra();
      break;
  }
}

void AcompanhamentoJanela::GeometriaRejeitada() { paginas.geometria->GeometriaRejeitada(); }

void AcompanhamentoJanela::CpiDaRegra(int regra, const ParCpi& valores) {
  // The values are written for any rule; only the tooltips below depend on the rule having boxes
  // of its own in the table.
  paginas.cpi->EscreveRegra(regra, valores);
  // Each rule's two boxes, with the source that rule gives them.
  static constexpr std::array<std::pair<const char*, const char*>, NumRegrasCpi + 1> kCaixas = {{
      {nullptr, nullptr},
      {nullptr, nullptr},
      {nullptr, nullptr},
      {"AbertD_barla1", "AbertD_barla2"},
      {"AbertD_sota1", "AbertD_sota2"},
      {"AbertD_semsuc1", "AbertD_semsuc2"},
      {"AbertD_suc1", "AbertD_suc2"},
      {nullptr, nullptr},
      {"valorCpi1", "valorCpi2"},
      {nullptr, nullptr},
  }};
  // The table is indexed by the rule number itself, hence its NumRegrasCpi + 1 entries: 3 gives
  // the AbertD_barla boxes and 8 the valorCpi ones. The range is tested first, so a negative rule
  // never reaches the cast, which would turn it into a huge index.
  if (regra < 0 || regra > NumRegrasCpi || kCaixas[static_cast<std::size_t>(regra)].first == nullptr) return;
  // The sources are asked for as if `regra` were the chosen rule. Setting it on a copy leaves the
  // real choice alone: with rule 3 chosen, a call for rule 5 fills in the AbertD_semsuc tooltips
  // and projeto_ still says 3.
  Projeto comARegra = projeto_;
  comARegra.OpcaoCpi = regra;
  const auto& [caixa1, caixa2] = kCaixas[static_cast<std::size_t>(regra)];
  Dica(paginas.cpi, caixa1, FonteDe(comARegra, "Cpi1", SeparadorDecimal()));
  Dica(paginas.cpi, caixa2, FonteDe(comARegra, "Cpi2", SeparadorDecimal()));
}

void AcompanhamentoJanela::CpiBalanco(Direcao vento, double cpi) { paginas.cpi->MostraBalanco(vento, cpi); }

void AcompanhamentoJanela::CpiIndisponivel(int regra) { paginas.cpi->MostraIndisponivel(regra); }

void AcompanhamentoJanela::CpiPorDirecao(const CpiDirecoes& direcoes, const std::string& motivo) {
  paginas.cpi->MostraRegra9(direcoes, motivo);
}

}  // namespace sopralis
