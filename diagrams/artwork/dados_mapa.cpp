/*
 * Turns a GeoJSON text of regions and a JSON text of isopleths into one DadosMapa.
 * CarregaDadosMapa registers the compiled-in resources, reads both, parses each text and joins the
 * regions to the isopleth result. The two parsers take bytes instead of paths, so they also work
 * on text from elsewhere. A malformed point, ring or feature rejects its whole text, so callers
 * get no partial map.
 */
#include "diagrams/artwork/dados_mapa.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

// Resources compiled into a static library are registered only by an explicit
// call, and the macro cannot be used inside a namespace.
static void RegistraRecursosArtwork() { Q_INIT_RESOURCE(artwork_dados); }

namespace sopralis::artwork {

namespace {

// [[lon, lat], ...] -> polygon; nullopt on any malformed point.
std::optional<QPolygonF> LePontos(const QJsonValue& valor) {
  if (!valor.isArray()) return std::nullopt;
  QPolygonF pontos;
  for (const QJsonValue& p : valor.toArray()) {
    const QJsonArray par = p.toArray();
    // A point that is not an array becomes an empty one in toArray and fails the size test. Values
    // after the second are ignored: [-47.9, -15.8, 1100] gives (-47.9, -15.8).
    if (par.size() < 2 || !par[0].isDouble() || !par[1].isDouble()) return std::nullopt;
    pontos.append(QPointF(par[0].toDouble(), par[1].toDouble()));
  }
  if (pontos.isEmpty()) return std::nullopt;
  return pontos;
}

// The rings of one polygon ([ring][point]) appended to `aneis`.
bool LePoligono(const QJsonValue& poligono, QList<QPolygonF>& aneis) {
  if (!poligono.isArray() || poligono.toArray().isEmpty()) return false;
  for (const QJsonValue& anel : poligono.toArray()) {
    const auto pontos = LePontos(anel);
    // On failure, rings already appended stay in `aneis`; LeRegioes then drops the whole region,
    // so they go no further.
    if (!pontos || pontos->size() < 3) return false;
    aneis.append(*pontos);
  }
  return true;
}

std::optional<QByteArray> LeRecurso(const QString& caminho) {
  QFile arquivo(caminho);
  // Only a failed open gives nullopt. An empty file gives an empty array, which the JSON parser
  // rejects later.
  if (!arquivo.open(QIODevice::ReadOnly)) return std::nullopt;
  return arquivo.readAll();
}

}  // namespace

std::optional<QList<RegiaoMapa>> LeRegioes(const QByteArray& geojson) {
  QJsonParseError erro{};
  const QJsonDocument doc = QJsonDocument::fromJson(geojson, &erro);
  if (erro.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
  const QJsonValue features = doc.object().value("features");
  if (!features.isArray()) return std::nullopt;

  QList<RegiaoMapa> regioes;
  for (const QJsonValue& f : features.toArray()) {
    const QJsonObject feature = f.toObject();
    const QJsonObject propriedades = feature.value("properties").toObject();
    const QJsonObject geometria = feature.value("geometry").toObject();
    RegiaoMapa regiao{propriedades.value("uf").toString(), propriedades.value("nome").toString(), {}};
    // Missing or mistyped "properties" read as an empty object, so they end here too. An empty
    // `nome` is accepted.
    if (regiao.uf.isEmpty()) return std::nullopt;

    const QString tipo = geometria.value("type").toString();
    const QJsonValue coordenadas = geometria.value("coordinates");
    if (tipo == "Polygon") {
      if (!LePoligono(coordenadas, regiao.aneis)) return std::nullopt;
    } else if (tipo == "MultiPolygon" && coordenadas.isArray()) {
      // The parts are flattened into one list: a part with one ring and a part with two give three
      // rings, with no mark of where a part begins.
      for (const QJsonValue& parte : coordenadas.toArray()) {
        if (!LePoligono(parte, regiao.aneis)) return std::nullopt;
      }
    } else {
      return std::nullopt;
    }
    // A MultiPolygon with an empty coordinate array passes the loop without an error and is caught
    // here.
    if (regiao.aneis.isEmpty()) return std::nullopt;
    regioes.append(regiao);
  }
  if (regioes.isEmpty()) return std::nullopt;
  return regioes;
}

std::optional<DadosMapa> LeIsopletas(const QByteArray& json) {
  QJsonParseError erro{};
  const QJsonDocument doc = QJsonDocument::fromJson(json, &erro);
  if (erro.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
  const QJsonObject raiz = doc.object();
  const QJsonValue linhas = raiz.value("isopletas");
  if (!linhas.isArray()) return std::nullopt;

  DadosMapa dados;
  // The note is optional: when absent it stays an empty string.
  dados.nota = raiz.value("nota").toString();
  for (const QJsonValue& l : linhas.toArray()) {
    const QJsonObject linha = l.toObject();
    if (!linha.value("v0").isDouble()) return std::nullopt;
    const auto pontos = LePontos(linha.value("pontos"));
    if (!pontos || pontos->size() < 2) return std::nullopt;
    dados.isopletas.append(IsopletaV0{linha.value("v0").toInt(), *pontos});
  }
  if (dados.isopletas.isEmpty()) return std::nullopt;
  return dados;
}

std::optional<DadosMapa> CarregaDadosMapa() {
  // Must come before the reads, since the ":/artwork" paths do not resolve until the resource is
  // registered. Repeating it on later calls is harmless.
  RegistraRecursosArtwork();
  const auto estados = LeRecurso(":/artwork/dados/brasil-estados.json");
  const auto isopletas = LeRecurso(":/artwork/dados/isopletas-v0.json");
  if (!estados || !isopletas) return std::nullopt;

  auto dados = LeIsopletas(*isopletas);
  auto regioes = LeRegioes(*estados);
  if (!dados || !regioes) return std::nullopt;
  // LeIsopletas leaves `regioes` empty; it is filled here.
  dados->regioes = std::move(*regioes);
  return dados;
}

}  // namespace sopralis::artwork
