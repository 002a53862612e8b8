// Robustness of the main window: a long random walk of clicks, typed texts
// (empty, huge, tiny, negative, non-numeric), tab switches, saves, recent
// files, "Novo", and the window resized, maximised and restored, from fixed
// seeds. It must end with the window alive, every failure shown as one of
// the program's known messages, and no infinity or NaN shown anywhere.
// Layer: main window with the real engine and diagrams, offscreen.

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "janela_principal_teste.h"
#include "ui/arquivos_recentes.h"

using namespace sopralis;
using namespace sopralis::teste;

namespace {

const QStringList kTextosEstranhos = {QString(),
                                      QStringLiteral("0"),
                                      QStringLiteral("-0"),
                                      QStringLiteral("1e308"),
                                      QStringLiteral("-1e308"),
                                      QStringLiteral("1e400"),
                                      QStringLiteral("1e-400"),
                                      QStringLiteral("abc"),
                                      QStringLiteral("inf"),
                                      QStringLiteral("NaN"),
                                      QStringLiteral("  7  "),
                                      QStringLiteral("1,5"),
                                      QStringLiteral("1.5"),
                                      QStringLiteral("-3"),
                                      QStringLiteral("99999999999999999999"),
                                      QStringLiteral("1e"),
                                      QStringLiteral("--2"),
                                      QStringLiteral("60.0001"),
                                      QStringLiteral("90"),
                                      QStringLiteral("4.9e-324")};

bool MensagemConhecida(const QString& m) {
  // A box's fault names the box on its second line.
  static const QRegularExpression conversao(
      QStringLiteral("^'.*' não é um número\\. Use «.» como separador decimal\\.\rCampo: [^\r]+ \\([^\r]+\\)$"),
      QRegularExpression::DotMatchesEverythingOption);
  // "…: informe …", or with its condition first ("d = 0,00 m: com φ acima de
  // 3°, informe …").
  static const QRegularExpression recusada(
      QStringLiteral("^[^\r]+ = [^\r]+: ([^\r]+, )?informe [^\r]+\\.\rCampo: [^\r]+ \\([^\r]+\\)$"));
  static const QStringList exatas = {
      QStringLiteral("Floating point division by zero"),
      QStringLiteral("Invalid floating point operation"),
      QStringLiteral("Floating point overflow"),
      QStringLiteral("Verifique os dados das aberturas!"),
      QStringLiteral("Verifique seus dados (a>=b)\r        a-> maior dimensão\r        b-> menor dimensão"),
      QStringLiteral("    Erro Dimensional!\rVerfique altura(h)!")};
  // A Cpi rule the openings cannot form says so and which rules apply.
  const bool regraCpi =
      m.startsWith(QStringLiteral("A regra ")) && m.contains(QStringLiteral(" do Cpi ")) &&
      (m.contains(QStringLiteral("valem as regras")) || m.contains(QStringLiteral("Valem as regras")) ||
       m.contains(QStringLiteral("regra 7")));
  // Saving and reopening what the walk typed: a box that holds no number
  // stops the save, a project saved on a later page than it reopens on...
  const bool arquivo = m.startsWith(QStringLiteral("Erro na gravação do arquivo ")) ||
                       m.startsWith(QStringLiteral("Erro na leitura do arquivo "));
  return exatas.contains(m) || arquivo || conversao.match(m).hasMatch() || recusada.match(m).hasMatch() ||
         m.contains(QStringLiteral("fora da tabela")) || regraCpi ||
         m.startsWith(QStringLiteral("O relatório não foi gerado: há páginas desatualizadas ("));
}

bool MostraInfinitoOuNaN(const QString& texto) {
  return texto.contains(QStringLiteral("inf"), Qt::CaseInsensitive) ||
         texto.contains(QStringLiteral("nan"), Qt::CaseInsensitive);
}

}  // namespace

class RobustezJanela : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setApplicationName(QStringLiteral("Sopralis")); }
  void passeioAleatorio();
};

void RobustezJanela::passeioAleatorio() {
  JanelaPrincipal j;
  QRandomGenerator sorte(20240611u);
  QHash<QLineEdit*, QString> digitado;  // what the walk itself typed
  int paginaMaisFunda = 1;
  qsizetype mensagensVistas = 0;

  const auto aoAcaso = [&](const auto& lista) {
    return lista.at(static_cast<qsizetype>(sorte.bounded(lista.size())));
  };
  const auto visiveisHabilitados = [&](auto* exemplo) {
    using T = std::remove_pointer_t<decltype(exemplo)>;
    QList<T*> lista;
    for (T* w : j.janela().findChildren<T*>())
      if (w->isVisible() && w->isEnabled()) lista << w;
    return lista;
  };
  const auto numeroPlausivel = [&] {
    return QString::number(sorte.bounded(1, 80)) +
           (sorte.bounded(2) ? QStringLiteral(".%1").arg(sorte.bounded(100)) : QString());
  };
  const auto digita = [&](QLineEdit* caixa, const QString& texto) {
    caixa->selectAll();
    caixa->del();
    QTest::keyClicks(caixa, texto);
    digitado[caixa] = caixa->text();
  };

  // Now and then the project is saved, reopened from the recent files, or
  // replaced by "Novo"; from a generator of its own, so the rest of the
  // walk goes as it always did.
  QRandomGenerator sorteArquivo(20261225u);
  QTemporaryDir pasta;
  int novos = 0, reabertos = 0;
  // And the window is resized, maximised and restored, from another one:
  // the pages are laid out again under the walk's feet.
  QRandomGenerator sorteJanela(20261226u);
  int redimensionadas = 0, maximizadas = 0, restauradas = 0;
  const QRect tela = j.janela().screen()->availableGeometry();
  // The pages, however the window is sized, fill its client area below the
  // toolbar.
  const auto paginasOcupamAJanela = [&] {
    const QRect abas(j.abas()->mapTo(&j.janela(), QPoint(0, 0)), j.abas()->size());
    return j.janela().rect().contains(abas) && j.janela().width() - abas.width() <= 2 &&
           j.janela().height() - abas.bottom() <= 2;
  };

  for (int passo = 0; passo < 8000; ++passo) {
    const int arquivo = static_cast<int>(sorteArquivo.bounded(1500));
    if (arquivo == 0) {
      j.dialogos.respostasSalvar << EscolhaArquivo{
          pasta.filePath(QStringLiteral("passeio%1.sld").arg(passo % 3)), 0};
      j.dialogos.respostasConfirma << true;  // replacing an earlier one
      j.janela().SalvaArquivoClick();
      j.dialogos.respostasSalvar.clear();
      j.dialogos.respostasConfirma.clear();
    } else if (arquivo == 1 && !j.janela().arquivosRecentes().Lista().isEmpty()) {
      j.dialogos.respostasSalvarAntes << RespostaSalvar::Descartar;
      j.janela().AbreRecente(j.janela().arquivosRecentes().Lista().first());
      j.dialogos.respostasSalvarAntes.clear();
      ++reabertos;
    } else if (arquivo == 2) {
      j.dialogos.respostasSalvarAntes << RespostaSalvar::Descartar;
      j.janela().findChild<QAction*>(QStringLiteral("Novo"))->trigger();
      j.dialogos.respostasSalvarAntes.clear();
      ++novos;
    }
    const int janela = static_cast<int>(sorteJanela.bounded(400));
    if (janela == 0) {
      j.janela().showNormal();
      QTRY_VERIFY(!j.janela().isMaximized());
      const QSize tamanho(static_cast<int>(sorteJanela.bounded(480, qMax(481, tela.width() - 20))),
                          static_cast<int>(sorteJanela.bounded(360, qMax(361, tela.height() - 60))));
      j.janela().resize(tamanho);
      QTRY_COMPARE(j.janela().size(), tamanho.expandedTo(j.janela().minimumSize()));
      ++redimensionadas;
    } else if (janela == 1) {
      j.janela().showMaximized();
      QTRY_VERIFY(j.janela().isMaximized());
      ++maximizadas;
    } else if (janela == 2 && j.janela().isMaximized()) {
      j.janela().showNormal();
      QTRY_VERIFY(!j.janela().isMaximized());
      ++restauradas;
    }
    if (janela <= 2) QTRY_VERIFY2(paginasOcupamAJanela(), qPrintable(QStringLiteral("step %1").arg(passo)));
    const int sorteio = static_cast<int>(sorte.bounded(100));
    if (sorteio < 40) {
      QList<QAbstractButton*> botoes = visiveisHabilitados(static_cast<QAbstractButton*>(nullptr));
      // "Sair" ends the walk; "Dados do projeto" opens a modal dialog, which
      // the recorder does not block on, so the walk would type into it while
      // the pages stay reachable as they never are for a user.
      botoes.removeIf([](QAbstractButton* b) {
        return b->objectName() == QLatin1String("SpeedButton30") ||
               b->objectName().startsWith(QLatin1String("DadosProjeto"));
      });
      if (!botoes.isEmpty()) {
        QAbstractButton* b = aoAcaso(botoes);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
      }
    } else if (sorteio < 70) {
      QList<QLineEdit*> caixas = visiveisHabilitados(static_cast<QLineEdit*>(nullptr));
      caixas.removeIf([](QLineEdit* c) { return c->isReadOnly(); });
      if (!caixas.isEmpty()) {
        const QString texto = sorte.bounded(3) == 0 ? aoAcaso(kTextosEstranhos) : numeroPlausivel();
        digita(aoAcaso(caixas), texto);
      }
    } else if (sorteio < 85) {
      // Fill the page with plausible numbers and, half the time, press on
      // with Enter as a user would, so the walk also gets deep past the
      // steps that wait for a confirmation or a calculation.
      QList<QLineEdit*> caixas = visiveisHabilitados(static_cast<QLineEdit*>(nullptr));
      QLineEdit* ultima = nullptr;
      for (QLineEdit* c : caixas)
        if (!c->isReadOnly()) digita(ultima = c, numeroPlausivel());
      if (ultima != nullptr && sorte.bounded(2) == 0) QTest::keyClick(ultima, Qt::Key_Return);
    } else {
      QList<int> abas;
      for (int n = 1; n <= 11; ++n)
        if (j.abaVisivel(n)) abas << n;
      j.vaiParaAba(aoAcaso(abas));
    }

    paginaMaisFunda = qMax(paginaMaisFunda, j.paginaCorrente());
    for (; mensagensVistas < j.dialogos.mensagens.size(); ++mensagensVistas) {
      const QString& m = j.dialogos.mensagens.at(mensagensVistas);
      QVERIFY2(MensagemConhecida(m), qPrintable(QStringLiteral("step %1: %2").arg(passo).arg(m)));
    }
    for (QLineEdit* c : j.janela().findChildren<QLineEdit*>()) {
      if (digitado.value(c, QStringLiteral("\x01")) == c->text()) continue;
      QVERIFY2(!MostraInfinitoOuNaN(c->text()),
               qPrintable(QStringLiteral("step %1: %2 shows %3").arg(passo).arg(c->objectName(), c->text())));
    }
    for (QGroupBox* g : j.janela().findChildren<QGroupBox*>())
      QVERIFY2(!MostraInfinitoOuNaN(g->title()),
               qPrintable(QStringLiteral("step %1: %2").arg(passo).arg(g->title())));
  }

  qInfo("deepest page %d, %lld messages, %d new projects, %d reopened, %d resized, %d maximised, %d restored",
        paginaMaisFunda, static_cast<long long>(j.dialogos.mensagens.size()), novos, reabertos,
        redimensionadas, maximizadas, restauradas);
  QVERIFY(novos > 0 && reabertos > 0);
  QVERIFY(redimensionadas > 0 && maximizadas > 0 && restauradas > 0);
  QVERIFY(j.janela().isVisible());
  QVERIFY2(paginaMaisFunda >= 10, qPrintable(QString::number(paginaMaisFunda)));
  QVERIFY(!j.dialogos.mensagens.isEmpty());
  const Projeto& p = j.projeto();
  for (double campo : {p.S1, p.S2, p.S3, p.Vk, p.q, p.Cpi1, p.Cpi2}) QVERIFY(std::isfinite(campo));
  for (const auto& caso : p.EsforcoPortico)
    for (double carga : caso) QVERIFY(std::isfinite(carga));
}

QTEST_MAIN(RobustezJanela)
#include "principal_robustez_test.moc"
