#include "ui/acompanhamento_janela.h"

#include <QPushButton>
#include <QString>
#include <QStringList>

#include "diagrams/separador_decimal.h"
#include "engine/esforcos.h"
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
#include "ui/paginas_desatualizadas.h"

namespace sopralis {

void AcompanhamentoJanela::Mensagem(const std::string& texto) {
  dialogos_.Mensagem(QString::fromStdString(texto));
}

// The openings lead on only with a geometry the last confirmation accepted.
void AcompanhamentoJanela::Iniciou(Etapa etapa) {
  if (etapa == Etapa::Confirmar) paginas.geometria->continuar()->setEnabled(false);
}

void AcompanhamentoJanela::Terminou(Etapa etapa, bool sucesso) {
  if (etapa == Etapa::Confirmar && sucesso) paginas.geometria->continuar()->setEnabled(true);
  if (paginas.desatualizadas != nullptr) paginas.desatualizadas->Terminou(etapa, sucesso);
}

void AcompanhamentoJanela::MostraPagina(int pagina) { paginas.mostraPagina(pagina); }

void AcompanhamentoJanela::Formou(Resultado resultado) {
  switch (resultado) {
    case Resultado::Dimensoes:
      paginas.geometria->MostraDimensoes();
      break;
    case Resultado::Telhado:
      paginas.geometria->MostraTelhado();
      break;
    case Resultado::S1:
      paginas.fatorS1->MostraS1();
      break;
    case Resultado::Classe:
      paginas.fatorS2->MostraClasse();
      break;
    case Resultado::S2:
      paginas.fatorS2->MostraS2();
      break;
    case Resultado::S3:
      paginas.fatorS3->MostraS3();
      break;
    case Resultado::CpeParedes:
      paginas.cpeParedes->DesenhaCpeParedes();
      break;
    case Resultado::CpeTelhado:
      paginas.cpeTelhado->DesenhaCpeTelhado();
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
      paginas.resultados->Atualiza(constatacoes);
      break;
    }
  }
}

void AcompanhamentoJanela::GeometriaRejeitada() { paginas.geometria->GeometriaRejeitada(); }

void AcompanhamentoJanela::CpiDaRegra(int regra, const ParCpi& valores) {
  paginas.cpi->EscreveRegra(regra, valores);
}

void AcompanhamentoJanela::CpiBalanco(Direcao vento, double cpi) { paginas.cpi->MostraBalanco(vento, cpi); }

void AcompanhamentoJanela::CpiIndisponivel(int regra) { paginas.cpi->MostraIndisponivel(regra); }

void AcompanhamentoJanela::CpiPorDirecao(const CpiDirecoes& direcoes, const std::string& motivo) {
  paginas.cpi->MostraRegra9(direcoes, motivo);
}

}  // namespace sopralis
