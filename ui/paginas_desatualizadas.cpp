#include "ui/paginas_desatualizadas.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <stdexcept>
#include <string>

#include "engine/campos.h"
#include "engine/erros.h"
#include "engine/procedimento.h"
#include "report/aviso_desatualizado.h"
#include "ui/montagem.h"

namespace sopralis {

namespace {

std::size_t Posicao(Etapa etapa) { return static_cast<std::size_t>(Indice(etapa)); }

// A step without results of its own passes its inputs on to the next one
// that has.
Etapa AcompanhadaDesde(Etapa etapa) {
  for (int i = Indice(etapa); i < NumEtapas; ++i)
    if (DadosDe(EtapaDeIndice(i)).acompanhada) return EtapaDeIndice(i);
  return UltimaEtapa;
}

bool MostraResultadosDe(int pagina, Etapa etapa) {
  for (int p : DadosDe(etapa).paginasDeResultados)
    if (p == pagina) return true;
  return false;
}

const QString kAviso = QStringLiteral(
    "Página desatualizada: um dado foi alterado depois deste cálculo.\n"
    "Refaça os passos com \"Continuar\" ou use \"Recalcular\" (F5).");
const QString kAvisoGeometria = QStringLiteral(
    "Medidas alteradas depois de \"Confirmar\": a1, a2, b1 e o telhado estão desatualizados.\n"
    "Use \"Confirmar\" ou \"Recalcular\" (F5).");

// The load pictures fill page 10 down to its buttons: there the banner is
// one short line between the two lower "Copiar".
const QString kAvisoCurto = QStringLiteral("Desatualizada: use \"Recalcular\" (F5).");

// Keeps the banner at the bottom left of the page's frame, where the frame
// holds nothing but its buttons on the right, wherever the layout and the
// scrolling put the frame.
class SegueQuadro final : public QObject {
 public:
  SegueQuadro(QLabel* faixa, QWidget* quadro, QRect lugar)
      : QObject(faixa), faixa_(faixa), quadro_(quadro), lugar_(lugar) {
    for (QWidget* w = quadro; w != nullptr && w != faixa->parentWidget(); w = w->parentWidget())
      w->installEventFilter(this);
    Posiciona();
  }
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::Move || evento->type() == QEvent::Resize) Posiciona();
    return false;
  }

 private:
  void Posiciona() {
    const QPoint canto = quadro_->mapTo(faixa_->parentWidget(), QPoint(0, quadro_->height()));
    faixa_->setGeometry(QRect(canto + lugar_.topLeft(), lugar_.size()));
  }
  QLabel* faixa_;
  QWidget* quadro_;
  QRect lugar_;  // from the frame's bottom-left corner
};

QLabel* Faixa(QWidget* pagina, int numero) {
  auto* faixa = pagina->findChild<QLabel*>(QStringLiteral("AvisoDesatualizada"), Qt::FindDirectChildrenOnly);
  if (faixa != nullptr) return faixa;
  faixa = FaixaDesatualizada(numero == 1 ? kAvisoGeometria : numero == 10 ? kAvisoCurto : kAviso, pagina);
  faixa->setFont(FonteAplicacao());
  faixa->setWordWrap(numero != 10);
  const QRect lugar = numero == 10 ? QRect(90, -30, 280, 23) : QRect(6, -40, 560, 34);
  if (auto* quadro = pagina->findChild<QWidget*>(QStringLiteral("QuadroPagina")))
    new SegueQuadro(faixa, quadro, lugar);
  else
    faixa->setGeometry(lugar.translated(4, 522));
  return faixa;
}

}  // namespace

PaginasDesatualizadas::PaginasDesatualizadas(QWidget* janela, QTabWidget* abas)
    : QObject(janela), abas_(abas) {
  for (const DadosCampo& campo : Campos()) {
    for (const char* controle : campo.controles) {
      if (controle == nullptr) continue;
      const QString nome = QString::fromLatin1(controle);
      QWidget* w = janela->findChild<QWidget*>(nome);
      if (w == nullptr) throw std::logic_error("a janela não tem o controle " + nome.toStdString());
      const Etapa primeiro = AcompanhadaDesde(campo.etapa);
      // Any change counts, typed or put there by the project loader; the
      // box a step writes its own result into is read-only then.
      if (auto* caixa = qobject_cast<QLineEdit*>(w)) {
        connect(caixa, &QLineEdit::textChanged, this, [this, caixa, primeiro] {
          if (!caixa->isReadOnly()) Editou(primeiro);
        });
      } else if (auto* botao = qobject_cast<QAbstractButton*>(w)) {
        // An option button counts when it is chosen, a check box either way.
        const bool caixaDeMarcar = !botao->autoExclusive();
        connect(botao, &QAbstractButton::toggled, this, [this, primeiro, caixaDeMarcar](bool marcado) {
          if (marcado || caixaDeMarcar) Editou(primeiro);
        });
      }
    }
  }
}

void PaginasDesatualizadas::Terminou(Etapa etapa, bool sucesso) {
  if (!DadosDe(etapa).acompanhada) return;
  const std::size_t i = Posicao(etapa);
  rodou_[i] = true;
  if (sucesso) produziu_[i] = true;
  bool anterior = true;
  for (int k = Indice(etapa) - 1; k >= 0; --k) {
    if (!DadosDe(EtapaDeIndice(k)).acompanhada) continue;
    anterior = atual_[static_cast<std::size_t>(k)];
    break;
  }
  atual_[i] = sucesso && anterior;
  // A step that ran again on unchanged inputs leaves the later results as
  // they were; one that failed may have changed part of its own.
  if (!atual_[i])
    for (std::size_t k = i + 1; k < atual_.size(); ++k) atual_[k] = false;
  Atualiza();
}

void PaginasDesatualizadas::Editou(Etapa primeira) {
  for (std::size_t k = Posicao(primeira); k < atual_.size(); ++k) atual_[k] = false;
  Atualiza();
  emit Editado();
}

bool PaginasDesatualizadas::Atual(Etapa etapa) const { return atual_[Posicao(etapa)]; }

bool PaginasDesatualizadas::PaginaDesatualizada(int pagina) const {
  // A step that never produced a result leaves its page blank, not stale.
  for (const DadosEtapa& etapa : Etapas())
    if (etapa.acompanhada && MostraResultadosDe(pagina, etapa.etapa) && produziu_[Posicao(etapa.etapa)] &&
        !atual_[Posicao(etapa.etapa)])
      return true;
  return false;
}

void PaginasDesatualizadas::VerificaRelatorio() const {
  // The memo carries the cladding once it has been computed: then it must
  // be as current as the frame loads.
  const bool vedacoesEmDia = !produziu_[Posicao(Etapa::Vedacoes)] || Atual(Etapa::Vedacoes);
  if (Atual(Etapa::Esforcos) && vedacoesEmDia) return;
  QStringList paginas;
  for (int n = 1; n <= abas_->count(); ++n)
    if (PaginaDesatualizada(n) || (n == DestinoDaEtapa(Etapa::Esforcos) && !rodou_[Posicao(Etapa::Esforcos)]))
      paginas << abas_->tabText(n - 1).remove(QLatin1Char('&'));
  const QString texto = QStringLiteral(
                            "O relatório não foi gerado: há páginas desatualizadas (%1).\r"
                            "Um dado foi alterado depois que elas foram calculadas. Use \"Recalcular\" (F5) "
                            "ou refaça os passos com \"Continuar\".")
                            .arg(paginas.join(QStringLiteral(", ")));
  throw ErroSopralis(texto.toStdString());
}

void PaginasDesatualizadas::Atualiza() {
  for (int n = 1; n <= abas_->count(); ++n) {
    QWidget* pagina = abas_->widget(n - 1);
    const bool desatualizada = PaginaDesatualizada(n);
    if (desatualizada) {
      QLabel* faixa = Faixa(pagina, n);
      faixa->raise();
      faixa->show();
    } else if (auto* faixa = pagina->findChild<QLabel*>(QStringLiteral("AvisoDesatualizada"),
                                                        Qt::FindDirectChildrenOnly)) {
      faixa->hide();
    }
    // A stale picture or table must not travel on through the clipboard.
    for (QPushButton* botao : pagina->findChildren<QPushButton*>())
      if (botao->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Copiar")))
        botao->setEnabled(!desatualizada);
  }
}

}  // namespace sopralis
