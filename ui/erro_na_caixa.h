#pragma once

// A failure that belongs to one box: a text that is not a number, or a value
// the calculation refuses. The message keeps its own text and adds, on a
// second line, which input it is ("Campo: b (Geometria)"); the window's
// error box shows it and then puts the focus in that box.

#include <QPointer>
#include <QString>
#include <exception>
#include <stdexcept>

#include "engine/campos.h"

class QLineEdit;

namespace sopralis {

class ErroNaCaixa : public std::runtime_error {
 public:
  ErroNaCaixa(const std::string& mensagem, QLineEdit* caixa);
  QLineEdit* caixa() const { return caixa_.data(); }

 private:
  QPointer<QLineEdit> caixa_;
};

// Throws ErroNaCaixa with the failure's text and the line "Campo: " with
// the input's label and page, as the table of inputs names it.
[[noreturn]] void RecusaNaCaixa(const std::exception& falha, QLineEdit* caixa, Campo campo);

}  // namespace sopralis
