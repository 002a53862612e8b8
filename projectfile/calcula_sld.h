#pragma once

// A project file computed by the engine's procedure alone, with no window:
// the records are read as the procedure reaches them, exactly as "Ler
// Arquivo" replays them in a freshly started program.

#include <string>
#include <vector>

#include "engine/procedimento.h"
#include "engine/projeto.h"
#include "projectfile/leitura_sld.h"

namespace sopralis {

// The records of a .sld file for the procedure.
class OrigemSld final : public OrigemEntradas {
 public:
  explicit OrigemSld(LeitorSld& leitor) : leitor_(leitor) {}
  double Decimal() override { return leitor_.LeDecimal(); }
  double PrimeiraArea() override { return leitor_.LeDecimal(FimDoRegistro::Nao); }
  int Opcao(int minimo, int maximo) override { return leitor_.LeOpcaoEntre(minimo, maximo); }
  int OpcaoSeHouver(int minimo, int maximo) override {
    return leitor_.ProximoEhInteiro() ? leitor_.LeOpcaoEntre(minimo, maximo) : 0;
  }

 private:
  LeitorSld& leitor_;
};

struct CalculoSld {
  Projeto projeto;
  bool concluido = false;
  // The messages in the order the window would show them; a failed loading
  // ends with MensagemErroLeitura of the file.
  std::vector<std::string> mensagens;
  // What stopped the loading, for a batch run to print beside the messages.
  std::string causa;
};

// The file `caminho` (the name the messages give it) read whole and closed,
// then computed from the starting values of Projeto. `separador` is the
// decimal separator of the refusal messages.
CalculoSld CalculaArquivoSld(const std::string& caminho, char separador);

}  // namespace sopralis
