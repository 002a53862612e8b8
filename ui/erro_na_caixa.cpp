#include "ui/erro_na_caixa.h"

#include <QHash>
#include <QLineEdit>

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
  for (const char* zona : {"A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2", "D1", "D2"}) {
    const QString z = QLatin1String(zona);
    nomes.insert(QStringLiteral("abert") + z + QStringLiteral("_F"), z + QStringLiteral(" Fixa (Geometria)"));
    nomes.insert(QStringLiteral("abert") + z + QStringLiteral("_M"), z + QStringLiteral(" Móvel (Geometria)"));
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
