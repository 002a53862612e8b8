#pragma once

// The map data behind the isopleth picture: the outline of Brazil, its states
// and the approximate course of the V0 isopleths, in degrees of longitude and
// latitude (WGS 84, west and south negative).

#include <QByteArray>
#include <QList>
#include <QPolygonF>
#include <QString>
#include <optional>

namespace sopralis::artwork {

// One feature of the GeoJSON file: "BR" for the country, else a state's code.
struct RegiaoMapa {
  QString uf;
  QString nome;
  QList<QPolygonF> aneis;  // every ring of every part; x = lon, y = lat
};

struct IsopletaV0 {
  int v0 = 0;        // m/s
  QPolygonF pontos;  // open polyline, or a loop when first == last
};

struct DadosMapa {
  QList<RegiaoMapa> regioes;  // the country first, then the states
  QList<IsopletaV0> isopletas;
  QString nota;
};

// Parsers of the two files; nullopt when the text is not what they expect.
std::optional<QList<RegiaoMapa>> LeRegioes(const QByteArray& geojson);
std::optional<DadosMapa> LeIsopletas(const QByteArray& json);

// Both files read from the library's resources; nullopt if either is missing
// or malformed.
std::optional<DadosMapa> CarregaDadosMapa();

}  // namespace sopralis::artwork
