#pragma once

// The few formats of the composed report: the title and the section
// headings in bold and larger, and the captions that introduce a picture or
// a table. All of them stay on the page of what follows them.

class QTextCursor;
class QTextDocument;

namespace sopralis {

enum class Destaque {
  Titulo,   // "Relatório": bold, 16 pt
  Secao,    // "Dados Geométricos", "Esforços Resultantes" ...: bold, 12 pt
  Legenda,  // "Vento 0°", "Paredes" ...: the editor's own format
};

inline constexpr double PontosTitulo = 16;
inline constexpr double PontosSecao = 12;

// Formats the whole paragraph where the cursor stands (its text and its
// paragraph mark) and keeps it with the next paragraph.
void Destaca(QTextCursor& cursor, Destaque destaque);

// The same for the document's last paragraph.
void DestacaUltimo(QTextDocument& documento, Destaque destaque);

}  // namespace sopralis
