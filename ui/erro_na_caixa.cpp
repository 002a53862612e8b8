#include "ui/erro_na_caixa.h"

#include <QHash>
#include <QLineEdit>

#include "engine/zonas_abertura.h"

namespace sopralis {

namespace {

QHash<QString, QString> NomesDasCaixas() {
  QHash<QString, QString> nomes{
      {QStringLiteral("largura"), QStringLiteral("b (Geometria)")},
      {QStringLiteral("compri"), QStringLiteral("a (Geometria)")},
      {QStringLiteral("altura"), QStringLiteral("h (Geometria)")},
      {QStringLiteral("angulo"), QStringLiteral("ß (Geometria)")},
      {QStringLiteral("alturaT"), QStringLiteral("h1 (Geometria)")},
      {QStringLiteral("d_portico"), QStringLiteral("p (Geometria)")},
      {QStringLiteral("Vbasica"), QStringLiteral("Vo (Velocidade Básica)")},
      {QStringLiteral("anguloTM"), QStringLiteral("φ (Fator S1)")},
      {QStringLiteral("alturaVTM"), QStringLiteral("z (Fator S1)")},
      {QStringLiteral("compriTM"), QStringLiteral("d (Fator S1)")},
  };
  for (const ZonaAbertura& zona : ZonasAbertura) {
    const QString z = QLatin1String(zona.zona);
    nomes.insert(QLatin1String(zona.caixaFixa), z + QStringLiteral(" Fixa (Geometria)"));
    nomes.insert(QLatin1String(zona.caixaMovel), z + QStringLiteral(" Móvel (Geometria)"));
  }
  return nomes;
}

}  // namespace

ErroNaCaixa::ErroNaCaixa(const std::string& mensagem, QLineEdit* caixa)
    : std::runtime_error(mensagem), caixa_(caixa) {}

QString NomeDaCaixa(const QLineEdit* caixa) {
  static const QHash<QString, QString> nomes = NomesDasCaixas();
  return nomes.value(caixa->objectName(), caixa->objectName());
}

void RecusaNaCaixa(const std::exception& falha, QLineEdit* caixa) {
  const QString linha = QStringLiteral("\rCampo: ") + NomeDaCaixa(caixa);
  throw ErroNaCaixa(falha.what() + linha.toStdString(), caixa);
}

}  // namespace sopralis
