#include "ui/paginas_desatualizadas.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/cpi.h"
#include "engine/erros.h"
#include "ui/montagem.h"

namespace sopralis {

namespace {

int Indice(Passo p) { return static_cast<int>(p); }

// The inputs each step reads first: editing one makes that step and all
// later ones out of date.
std::vector<std::pair<Passo, QStringList>> Entradas() {
  QStringList aberturas, categorias, grupos, regras;
  for (const char* zona : {"A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2", "D1", "D2"})
    for (const char* tipo : {"_F", "_M"})
      aberturas << QStringLiteral("abert") + QLatin1String(zona) + QLatin1String(tipo);
  for (int n = 1; n <= 5; ++n) categorias << QStringLiteral("categoria%1").arg(n);
  for (int n = 1; n <= 5; ++n) grupos << QStringLiteral("grupo%1").arg(n);
  for (int n = 1; n <= NumRegrasCpi; ++n) regras << QStringLiteral("Cpi_%1B").arg(n);
  regras << QStringLiteral("CheckMoveisCpi9");
  return {
      {Passo::Confirmar,
       {"largura", "compri", "altura", "angulo", "alturaT", "d_portico", "Check_ang", "Check_h1"}},
      {Passo::Aberturas, aberturas},
      {Passo::VelocidadeBasica, {"Vbasica"}},
      // S1 enters through the S1 page's "Continuar", which waits for its
      // "Calcular" with hills.
      {Passo::Classe, {"Check1_S1", "Check2_S1", "Check3_S1", "anguloTM", "alturaVTM", "compriTM"}},
      {Passo::S2, categorias},
      // S3 follows the group at once; the loads read it.
      {Passo::Cpe, grupos},
      {Passo::Combinacoes, regras},
  };
}

// The steps whose results each page shows (pages without results: none).
std::vector<Passo> PassosDaPagina(int pagina) {
  switch (pagina) {
    case 1:
      return {Passo::Confirmar};
    case 4:
      return {Passo::Classe, Passo::S2};
    case 6:
    case 7:
      return {Passo::Cpe};
    case 8:
      return {Passo::Candidatos};
    case 9:
      return {Passo::Combinacoes};
    case 10:
    case 11:
      return {Passo::Esforcos};
    default:
      return {};
  }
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

QLabel* Faixa(QWidget* pagina, int numero) {
  auto* faixa = pagina->findChild<QLabel*>(QStringLiteral("AvisoDesatualizada"), Qt::FindDirectChildrenOnly);
  if (faixa != nullptr) return faixa;
  faixa = new QLabel(numero == 1 ? kAvisoGeometria : numero == 10 ? kAvisoCurto : kAviso, pagina);
  faixa->setObjectName(QStringLiteral("AvisoDesatualizada"));
  faixa->setFont(FonteAplicacao());
  faixa->setStyleSheet(QStringLiteral(
      "QLabel { background: #fff3b0; color: #7a2e00; border: 1px solid #d08a00; padding: 2px 6px; }"));
  faixa->setGeometry(numero == 10 ? QRect(94, 492, 280, 23) : QRect(10, 482, 560, 34));
  faixa->setWordWrap(numero != 10);
  faixa->hide();
  return faixa;
}

}  // namespace

PaginasDesatualizadas::PaginasDesatualizadas(QWidget* janela, QTabWidget* abas)
    : QObject(janela), abas_(abas) {
  for (const auto& [passo, nomes] : Entradas()) {
    for (const QString& nome : nomes) {
      QWidget* w = janela->findChild<QWidget*>(nome);
      if (w == nullptr) throw std::logic_error("a janela não tem o controle " + nome.toStdString());
      const Passo primeiro = passo;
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

void PaginasDesatualizadas::Terminou(Passo passo, bool sucesso) {
  const int i = Indice(passo);
  rodou_[i] = true;
  if (sucesso) produziu_[i] = true;
  atual_[i] = sucesso && (i == 0 || atual_[i - 1]);
  // A step that ran again on unchanged inputs leaves the later results as
  // they were; one that failed may have changed part of its own.
  if (!atual_[i])
    for (int k = i + 1; k < NumPassos; ++k) atual_[k] = false;
  Atualiza();
}

void PaginasDesatualizadas::Editou(Passo primeiro) {
  for (int k = Indice(primeiro); k < NumPassos; ++k) atual_[k] = false;
  Atualiza();
  emit Editado();
}

bool PaginasDesatualizadas::Atual(Passo passo) const { return atual_[Indice(passo)]; }

bool PaginasDesatualizadas::PaginaDesatualizada(int pagina) const {
  // A step that never produced a result leaves its page blank, not stale.
  for (Passo p : PassosDaPagina(pagina))
    if (produziu_[Indice(p)] && !atual_[Indice(p)]) return true;
  return false;
}

void PaginasDesatualizadas::VerificaRelatorio() const {
  if (Atual(Passo::Esforcos)) return;
  QStringList paginas;
  for (int n = 1; n <= abas_->count(); ++n)
    if (PaginaDesatualizada(n) || (n == 10 && !rodou_[Indice(Passo::Esforcos)]))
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
    // A stale picture must not travel on through the clipboard.
    for (QPushButton* botao : pagina->findChildren<QPushButton*>())
      if (botao->text() == QLatin1String("Copiar")) botao->setEnabled(!desatualizada);
  }
}

}  // namespace sopralis
