#pragma once

// Page 11 "Resultados": the results table of the project (factors, Vk, q,
// and the sixteen frame loads with their Cpi and net coefficients), its
// copy to the clipboard, the project's identification and the button that
// composes the calculation report.

#include <QStringList>
#include <QWidget>

#include "report/tabela_resultados.h"
#include "ui/pagina.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace sopralis {

class PaginaResultados : public QWidget {
  Q_OBJECT

 public:
  PaginaResultados(const ContextoPagina& contexto, QWidget* pai);

  QPushButton* voltar() const { return voltar_; }
  QPushButton* continuar() const { return continuar_; }
  QPushButton* gerarRelatorio() const { return gerar_; }
  QPushButton* dadosProjeto() const { return dados_; }

  // Fills the tables from the project as it stands, with the findings of
  // the check of the internal coefficients when there are any.
  void Atualiza(const QStringList& constatacoes = {});
  const TabelaResultados& Tabela() const { return tabela_; }

 public slots:
  void CopiarTabelaClick();  // "Copiar tabela": tab-separated text and HTML

 private:
  const Projeto& projeto_;
  TabelaResultados tabela_;
  QTableWidget *fatores_, *cargas_, *envoltoria_;
  QLabel* constatacoes_;
  QPushButton *voltar_, *gerar_, *copiar_, *dados_, *continuar_;
};

}  // namespace sopralis
