#pragma once

// Failures of the calculation, each carrying the exact text the user sees in
// the window's error box. C++ doubles do not trap, so every division,
// logarithm and square root that can fail is checked before it is done.

#include <stdexcept>
#include <string>

namespace sopralis {

class ErroSopralis : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ErroDivisaoPorZero : public ErroSopralis {
 public:
  ErroDivisaoPorZero() : ErroSopralis("Floating point division by zero") {}
};

class ErroOperacaoInvalida : public ErroSopralis {
 public:
  ErroOperacaoInvalida() : ErroSopralis("Invalid floating point operation") {}
};

class ErroEstouro : public ErroSopralis {
 public:
  ErroEstouro() : ErroSopralis("Floating point overflow") {}
};

// A box whose text is not a number, an empty one included. The message
// names the decimal separator the boxes are read with, the usual slip being
// a point typed where the user's settings take a comma.
class ErroConversao : public ErroSopralis {
 public:
  ErroConversao(const std::string& texto, char separador)
      : ErroSopralis("'" + texto + "' não é um número. Use «" + std::string(1, separador) +
                     "» como separador decimal."),
        texto_(texto) {}
  const std::string& texto() const { return texto_; }

 private:
  std::string texto_;
};

// Geometry outside the coefficient tables of the standard (a/b < 1, h/b > 6,
// roof slope above 60°): refused rather than computed from stale values.
class ErroForaDaTabela : public ErroSopralis {
 public:
  using ErroSopralis::ErroSopralis;
};

// An internal-pressure rule that the openings entered cannot form (for
// example the balance with a wall without fixed openings): refused rather
// than computed as zero or left at the previous project's value.
class ErroRegraCpi : public ErroSopralis {
 public:
  using ErroSopralis::ErroSopralis;
};

}  // namespace sopralis
