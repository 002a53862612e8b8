#include "ui/origem_caixas.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "diagrams/separador_decimal.h"
#include "ui/formato.h"
#include "ui/janela_projeto.h"
#include "ui/leitura_caixas.h"

namespace sopralis {

namespace {

template <typename Controle>
Controle* Controle_(QWidget& janela, const char* nome) {
  auto* controle = janela.findChild<Controle*>(QString::fromLatin1(nome));
  if (controle == nullptr) throw std::logic_error(std::string("a janela não tem o controle ") + nome);
  return controle;
}

}  // namespace

QLineEdit* CaixaDe(QWidget& janela, Campo campo) { return Controle_<QLineEdit>(janela, NomeCaixa(campo)); }

int OpcaoMarcada(QWidget& janela, Campo campo) {
  const DadosCampo& dados = DadosDe(campo);
  if (dados.tipo == TipoCampo::Marca)
    return Controle_<QAbstractButton>(janela, dados.controles[0])->isChecked();
  for (int n = 1; n <= MaxBotoes && dados.controles[static_cast<std::size_t>(n - 1)] != nullptr; ++n)
    if (Controle_<QAbstractButton>(janela, NomeBotao(campo, n))->isChecked()) return n;
  return 0;
}

double OrigemCaixas::Decimal(Campo campo) { return LeCaixa(CaixaDe(janela_, campo), campo); }

double OrigemCaixas::Opcional(Campo campo) {
  QLineEdit* caixa = CaixaDe(janela_, campo);
  return caixa->text().trimmed().isEmpty() ? 0 : LeCaixa(caixa, campo);
}

char OrigemCaixas::Separador() const { return SeparadorDecimal(); }

OrigemSldNasCaixas::OrigemSldNasCaixas(JanelaProjeto& janela, LeitorSld& leitor, const EntradasVedacao& vedacao)
    : OrigemSld(leitor, SeparadorDecimal(), vedacao), janela_(janela), caixas_(janela.Controles()) {}

// As written in the file: 3.125 is shown 3,125, and 12.5 (two decimals at
// least) 12,50.
void OrigemSldNasCaixas::Leu(Campo campo, const NumeroLido& valor) {
  CaixaDe(janela_.Controles(), campo)
      ->setText(Formata(valor.valor, 18, std::max(valor.casas, DadosDe(campo).decimais)));
}

// An option is chosen as the step reaches it, as a user's click would.
int OrigemSldNasCaixas::Escolheu(Campo campo, int lido) {
  janela_.SelecionaOpcao(campo, lido);
  return lido;
}

// The step reads the box the record went into, as it would read it after
// a user typed the number.
double OrigemSldNasCaixas::Valor(Campo campo, const NumeroLido&) { return caixas_.Decimal(campo); }

// The cladding's inputs from the file's key lines, written into their boxes
// (empty when not given) and options as the steps reach them; the roof
// height of the roof-height mode, in no file: its box as it is.
double OrigemSldNasCaixas::ForaDosRegistros(Campo campo) {
  switch (campo) {
    case Campo::EspacamentoTercas:
    case Campo::EspacamentoLongarinas:
    case Campo::EspacamentoPilaresOitao: {
      const double valor = OrigemSld::ForaDosRegistros(campo);
      CaixaDe(janela_.Controles(), campo)
          ->setText(valor > 0 ? Formata(valor, 18, DadosDe(campo).decimais) : QString());
      return caixas_.Opcional(campo);
    }
    case Campo::CoeficienteAtrito: {
      const int n = static_cast<int>(OrigemSld::ForaDosRegistros(campo));
      janela_.SelecionaOpcao(campo, n);
      return n;
    }
    default:
      return caixas_.Decimal(campo);
  }
}

}  // namespace sopralis
