#pragma once

// A failure that belongs to one box: a text that is not a number, or a value
// the calculation refuses. The message keeps its own text and adds, on a
// second line, which box it is ("Campo: b (Geometria)"); the window's error
// box shows it and then puts the focus in that box.

#include <QPointer>
#include <QString>
#include <exception>
#include <stdexcept>

class QLineEdit;

namespace sopralis {

class ErroNaCaixa : public std::runtime_error {
 public:
  ErroNaCaixa(const std::string& mensagem, QLineEdit* caixa);
  QLineEdit* caixa() const { return caixa_.data(); }

 private:
  QPointer<QLineEdit> caixa_;
};

// The box's name as the user reads it on the page, with the page:
// "b (Geometria)", "A1 Fixa (Geometria)", "Vo (Velocidade Básica)".
QString NomeDaCaixa(const QLineEdit* caixa);

// Throws ErroNaCaixa with the failure's text and the line "Campo: ...".
[[noreturn]] void RecusaNaCaixa(const std::exception& falha, QLineEdit* caixa);

}  // namespace sopralis
