#pragma once

// The main window with its project-file buttons, driven by its controls'
// names as a user would, for the tests of "Ler Arquivo", "Gravar Arquivo"
// and sopralis-calc; and the comparison of two projects field by field.

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "projectfile/json_projeto.h"
#include "report/relatorios.h"
#include "support/dialogos_gravados.h"
#include "ui/sopralis_main.h"

namespace sopralis::teste {

inline QString Dados(const char* arquivo) {
  return QDir(QStringLiteral(SOPRALIS_DADOS_TESTE)).absoluteFilePath(QString::fromLatin1(arquivo));
}

inline QByteArray Conteudo(const QString& arquivo) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// The window as the program builds it; "Gerar Relatório" is counted, with
// the page current at that moment, and then runs as the window has it.
class JanelaContada final : public SopralisMain {
 public:
  using SopralisMain::SopralisMain;
  int relatorios = 0;
  int paginaNoRelatorio = 0;

 protected:
  void GeraRelatorio() override {
    ++relatorios;
    paginaNoRelatorio = PaginaCorrente();
    SopralisMain::GeraRelatorio();
  }
};

class JanelaCarga {
 public:
  JanelaCarga() : reporte(dialogos), janela_(std::make_unique<JanelaContada>(dialogos)) {
    janela_->DefineJanelas(nullptr, nullptr, nullptr, &reporte);
    janela_->show();
    (void)QTest::qWaitForWindowExposed(janela_.get());
  }

  JanelaContada& janela() { return *janela_; }
  const Projeto& projeto() const { return janela_->projeto(); }

  template <class T = QWidget>
  T* controle(const char* nome) const {
    T* w = janela_->findChild<T*>(QString::fromLatin1(nome));
    if (w == nullptr) qFatal("no control named %s", nome);
    return w;
  }
  QString texto(const char* nome) const { return controle<QLineEdit>(nome)->text(); }
  bool marcado(const char* nome) const { return controle<QRadioButton>(nome)->isChecked(); }
  bool habilitado(const char* nome) const { return controle(nome)->isEnabled(); }

  void digita(const char* nome, const QString& novo) {
    auto* c = controle<QLineEdit>(nome);
    c->selectAll();
    c->del();
    QTest::keyClicks(c, novo);
  }

  bool clica(const char* nome) {
    auto* b = controle<QAbstractButton>(nome);
    if (!b->isVisible() || !b->isEnabled()) return false;
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    return true;
  }

  int paginaCorrente() const { return controle<QTabWidget>("PageControl1")->currentIndex() + 1; }
  bool todasAsAbasVisiveis() const {
    const auto* abas = controle<QTabWidget>("PageControl1");
    for (int i = 0; i < abas->count(); ++i)
      if (!abas->isTabVisible(i)) return false;
    return true;
  }
  void vaiParaAba(int n) { controle<QTabWidget>("PageControl1")->setCurrentIndex(n - 1); }

  // "Ler Arquivo" answered with `arquivo`.
  void carrega(const QString& arquivo) {
    dialogos.respostasAbrir.append({arquivo, 0});
    QVERIFY(clica("SpeedButton33"));
  }
  // "Gravar Arquivo" answered with `arquivo`.
  void grava(const QString& arquivo) {
    dialogos.respostasSalvar.append({arquivo, 0});
    QVERIFY(clica("SalvaArquivo"));
  }

  DialogosGravados dialogos;
  TReporte reporte;

 private:
  std::unique_ptr<JanelaContada> janela_;
};

// The example building typed and walked through pages 1 to 10 by the
// buttons: b 12, a 30, h 6, ß 10, p 5, zone A1 4 m² fixed, V0 35, the
// options the program starts with. False when a button could not be
// clicked.
inline bool PercorreExemplo(JanelaCarga& j) {
  j.digita("largura", QStringLiteral("12"));
  j.digita("compri", QStringLiteral("30"));
  j.digita("altura", QStringLiteral("6"));
  j.digita("angulo", QStringLiteral("10"));
  j.digita("d_portico", QStringLiteral("5"));
  if (!j.clica("Button3")) return false;
  j.digita("abertA1_F", QStringLiteral("4"));
  static const char* const kContinuar[] = {"SpeedButton1",  "SpeedButton2",  "SpeedButton4",  "VaiS3",
                                           "SpeedButton8",  "SpeedButton10", "SpeedButton13", "SpeedButton14",
                                           "SpeedButton26", "SpeedButton21"};
  for (int pagina = 1; pagina <= 10; ++pagina) {
    if (pagina == 2) j.digita("Vbasica", QStringLiteral("35"));
    if (pagina == 4 && !j.clica("Button2")) return false;
    if (!j.clica(kContinuar[pagina - 1])) return false;
  }
  return true;
}

inline QJsonObject ComoJson(const Projeto& p) {
  return QJsonDocument::fromJson(QByteArray::fromStdString(ProjetoParaJson(p, "", {}))).object();
}

// Every field of the two projects, by name; the first difference fails the
// calling test with the field's name.
inline void ComparaCampos(const QJsonObject& obtido, const QJsonObject& esperado) {
  QCOMPARE(obtido.keys(), esperado.keys());
  for (const QString& campo : esperado.keys()) {
    const QByteArray nome = campo.toUtf8();
    QVERIFY2(obtido.value(campo) == esperado.value(campo),
             nome + ": " +
                 QJsonDocument(QJsonObject{{campo, obtido.value(campo)}}).toJson(QJsonDocument::Compact) +
                 " != " +
                 QJsonDocument(QJsonObject{{campo, esperado.value(campo)}}).toJson(QJsonDocument::Compact));
  }
}

inline void ComparaProjetos(const Projeto& obtido, const Projeto& esperado) {
  ComparaCampos(ComoJson(obtido), ComoJson(esperado));
}

}  // namespace sopralis::teste
