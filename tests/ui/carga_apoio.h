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

#include "janela_principal_teste.h"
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

class JanelaCarga : public DirigeJanela<JanelaContada> {
 public:
  explicit JanelaCarga(SopralisMain::Montagem montagem = SopralisMain::Montagem::Completa)
      : DirigeJanela(montagem), reporte(dialogos) {
    janela().DefineJanelas(nullptr, nullptr, nullptr, &reporte);
  }

  bool todasAsAbasVisiveis() const {
    for (int n = 1; n <= SopralisMain::NumPaginas; ++n)
      if (!abaVisivel(n)) return false;
    return true;
  }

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

  TReporte reporte;
};

// The example building typed and walked through pages 1 to 10 by the
// buttons, ending on page 11 with the options the program starts with.
// False when a button could not be clicked.
inline bool PercorreExemplo(JanelaCarga& j) { return AvancaExemploAte(j, 11); }

// Every field of the project; the frame lines, formed from the fields,
// are left out (the envelope stays).
inline QJsonObject ComoJson(const Projeto& p) {
  QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(ProjetoParaJson(p, "", {}))).object();
  o.remove(QStringLiteral("Porticos"));
  return o;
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
