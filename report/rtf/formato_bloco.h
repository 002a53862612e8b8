#pragma once

// Paragraph properties of the report that QTextDocument has no name for,
// kept in its block formats so that printing and the RTF file know them.

#include <QTextBlockFormat>

namespace sopralis {

// The paragraph stays on the page of the one after it (a heading and the
// picture, table or lines it introduces). RTF: \keepn.
inline constexpr int MantemComOSeguinte = QTextFormat::UserProperty + 1;

inline bool MantidoComOSeguinte(const QTextBlockFormat& formato) {
  return formato.boolProperty(MantemComOSeguinte);
}

}  // namespace sopralis

namespace sopralis {

// The date of the printed pages' footer, kept as a property of the composed
// report's QTextDocument (its Obra is the document's title). A document
// without the property has no page header or footer of its own.
inline constexpr const char* PropriedadeDataRodape = "sopralisDataRodape";

}  // namespace sopralis
