#include "ui/teclado_paginas.h"

#include <QAbstractButton>
#include <QTabWidget>
#include <QWidget>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "engine/campos.h"
#include "ui/teclado.h"

namespace sopralis {

namespace {

struct Enter {
  QStringList entradas;
  const char* alvo;
};

struct TecladoPagina {
  const char* pagina;
  QStringList ordem;  // Tab order, as the page is read
  std::vector<Enter> enter;
  const char* semEntrada;  // focused on a page without inputs
};

// The controls of fields, as the table of inputs names them: a box, or
// every button of an option group.
QStringList Controles(std::initializer_list<Campo> campos) {
  QStringList nomes;
  for (Campo campo : campos)
    for (const char* nome : DadosDe(campo).controles)
      if (nome != nullptr) nomes << QLatin1String(nome);
  return nomes;
}

// The opening boxes row by row, fixed then movable.
QStringList Aberturas() {
  QStringList caixas;
  for (int zona = 0; zona < NumZonasAbertura; ++zona)
    caixas << Controles({CampoFixa(zona), CampoMovel(zona)});
  return caixas;
}

QAbstractButton* Botao(QWidget* pagina, const char* nome) {
  auto* botao = pagina->findChild<QAbstractButton*>(QLatin1String(nome));
  if (botao == nullptr) throw std::logic_error(std::string("a página não tem o botão ") + nome);
  return botao;
}

std::vector<TecladoPagina> Mapa() {
  // From h the walk goes to the roof box the mode makes typable (the other
  // one is out of the walk), so a roof value typed after h lands in its
  // box; the mode itself comes after the measures.
  const QStringList medidas =
      Controles({Campo::b, Campo::a, Campo::h, Campo::beta, Campo::h1, Campo::p, Campo::ModoTelhado});
  const QStringList taludes = Controles({Campo::theta, Campo::z, Campo::d});
  const QStringList categorias = Controles({Campo::Categoria});
  const QStringList grupos = Controles({Campo::Grupo});
  // Rules 1 to 8; rule 9 and its check box are not in this page's map.
  const QStringList regrasCpi = Controles({Campo::RegraCpi}).mid(0, 8);
  return {
      // The geometry is confirmed first; then the openings lead on.
      {"TabSheet1",
       medidas + QStringList{"Button3"} + Aberturas() +
           QStringList{"SpeedButton1", "SpeedButton16", "SpeedButton15"},
       {{medidas, "Button3"}, {Aberturas(), "SpeedButton1"}},
       "Button3"},
      {"TabSheet2",
       Controles({Campo::V0}) + QStringList{"SpeedButton3", "SpeedButton2"},
       {{Controles({Campo::V0}), "SpeedButton2"}},
       "SpeedButton2"},
      // Flat terrain and deep valleys lead on, as the boxes of other pages
      // do; the hill option, like its inputs, is calculated first.
      {"TabSheet3",
       Controles({Campo::OpcaoS1}) + taludes + QStringList{"Button1", "SpeedButton5", "SpeedButton4"},
       {{QStringList{"Check2_S1"} + taludes, "Button1"}, {{"Check1_S1", "Check3_S1"}, "SpeedButton4"}},
       "SpeedButton4"},
      // A category is chosen, then S2 calculated ("Continuar" waits for it).
      {"TabSheet4",
       categorias + QStringList{"classeA", "classeB", "classeC", "Button2", "SpeedButton7", "VaiS3"},
       {{categorias, "Button2"}},
       "Button2"},
      {"TabSheet5",
       grupos + QStringList{"SpeedButton9", "SpeedButton8"},
       {{grupos, "SpeedButton8"}},
       "SpeedButton8"},
      {"TabSheet6", {"BitBtn1", "BitBtn2", "SpeedButton11", "SpeedButton10"}, {}, "SpeedButton10"},
      {"TabSheet7", {"BitBtn3", "BitBtn4", "BitBtn5", "SpeedButton12", "SpeedButton13"}, {}, "SpeedButton13"},
      {"TabSheet8",
       regrasCpi + QStringList{"SpeedButton6", "SpeedButton14"},
       {{regrasCpi, "SpeedButton14"}},
       "SpeedButton14"},
      {"TabSheet9",
       {"BitBtn6", "BitBtn7", "BitBtn8", "BitBtn9", "SpeedButton25", "SpeedButton26"},
       {},
       "SpeedButton26"},
      {"TabSheet10",
       {"BitBtn10", "BitBtn11", "BitBtn14", "BitBtn15", "SpeedButton18", "SpeedButton21"},
       {},
       "SpeedButton21"},
      {"TabSheet11", {"Button4", "SpeedButton22", "ContinuaVedacoes"}, {}, "Button4"},
      {"TabSheet12",
       Controles({Campo::EspacamentoTercas, Campo::EspacamentoLongarinas, Campo::EspacamentoPilaresOitao,
                  Campo::CoeficienteAtrito}) +
           QStringList{"CalculaVedacoes", "VoltaVedacoes"},
       {{Controles({Campo::EspacamentoTercas, Campo::EspacamentoLongarinas, Campo::EspacamentoPilaresOitao}),
         "CalculaVedacoes"}},
       "CalculaVedacoes"},
  };
}

const std::vector<TecladoPagina>& MapaDasPaginas() {
  static const auto* mapa = new std::vector<TecladoPagina>(Mapa());
  return *mapa;
}

QWidget* Pagina(QWidget* janela, const char* nome) {
  auto* pagina = janela->findChild<QWidget*>(QLatin1String(nome));
  if (pagina == nullptr) throw std::logic_error(std::string("a janela não tem a página ") + nome);
  return pagina;
}

// The control a page without inputs focuses, for the page's map entry
// (its presence was checked when the page was mapped).
QAbstractButton* SemEntrada(QWidget* pagina) {
  for (const TecladoPagina& t : MapaDasPaginas())
    if (pagina->objectName() == QLatin1String(t.pagina))
      return pagina->findChild<QAbstractButton*>(QLatin1String(t.semEntrada));
  return nullptr;
}

}  // namespace

void MontaTecladoDasPaginas(QWidget* janela, int de, int ate) {
  const std::vector<TecladoPagina>& mapa = MapaDasPaginas();
  if (de < 1 || ate > static_cast<int>(mapa.size()) || de > ate)
    throw std::logic_error("páginas fora do mapa do teclado");
  for (int n = de; n <= ate; ++n) {
    const TecladoPagina& t = mapa[static_cast<std::size_t>(n - 1)];
    QWidget* pagina = Pagina(janela, t.pagina);
    OrdemTab(pagina, t.ordem);
    for (const Enter& e : t.enter) EnterPressiona(pagina, e.entradas, Botao(pagina, e.alvo));
    Botao(pagina, t.semEntrada);  // a page without it fails here, not when shown
  }
  if (de != 1) return;
  // At start the typing begins in the first box of "Geometria"; a page
  // shown later puts the focus in its first input (never on "Voltar").
  QWidget* primeira = Pagina(janela, mapa.front().pagina);
  FocaPrimeiraEntrada(primeira, SemEntrada(primeira));
  auto* abas = janela->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
  if (abas == nullptr) throw std::logic_error("a janela não tem as abas PageControl1");
  QObject::connect(abas, &QTabWidget::currentChanged, abas, [abas](int indice) {
    QWidget* pagina = abas->widget(indice);
    if (pagina != nullptr) FocaPrimeiraEntrada(pagina, SemEntrada(pagina));
  });
}

}  // namespace sopralis
