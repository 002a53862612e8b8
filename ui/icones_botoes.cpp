#include "ui/icones_botoes.h"

#include <QHash>
#include <QString>

#include "diagrams/icone_sob_demanda.h"

// The resources of a static library are registered by hand; the call must sit
// outside any namespace.
static void RegistraRecursosIcones() { Q_INIT_RESOURCE(icones); }

namespace sopralis {

namespace {

QIcon Carrega(const char* nome, std::initializer_list<int> lados) {
  QIcon icone;
  for (int lado : lados)
    icone.addFile(QStringLiteral(":/icones/%1_%2.png").arg(QLatin1String(nome)).arg(lado), QSize(lado, lado));
  return icone;
}

QIcon Cria(IconeBotao qual) {
  switch (qual) {
    case IconeBotao::Abrir:
      return Carrega("abrir", {16, 32});
    case IconeBotao::Gravar:
      return Carrega("gravar", {16, 32});
    case IconeBotao::Fechar:
      return Carrega("fechar", {16, 32});
    case IconeBotao::Lista:
      return Carrega("lista", {16, 32});
    case IconeBotao::Ajuda:
      return Carrega("ajuda", {16, 32});
    case IconeBotao::Informacao:
      return Carrega("informacao", {32});
    case IconeBotao::Dados:
      return Carrega("dados", {16, 32});
    case IconeBotao::Recalcular:
      return Carrega("recalcular", {24, 32});
    case IconeBotao::SetaEsquerda:
      return Carrega("seta_esquerda", {16, 32});
    case IconeBotao::SetaDireita:
      return Carrega("seta_direita", {16, 32});
  }
  return {};
}

}  // namespace

// The table is never destroyed: pixmaps must not outlive the application
// object at exit.
const QIcon& Icone(IconeBotao qual) {
  static auto* carregados = [] {
    RegistraRecursosIcones();
    return new QHash<int, QIcon>;
  }();
  auto it = carregados->find(static_cast<int>(qual));
  if (it == carregados->end())
    it = carregados->insert(static_cast<int>(qual), IconeSobDemanda([qual] { return Cria(qual); }));
  return *it;
}

}  // namespace sopralis
