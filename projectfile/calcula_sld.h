#pragma once

// A project file computed by the engine's procedure alone, with no window:
// the records are read as the procedure reaches them, exactly as "Ler
// Arquivo" replays them in a freshly started program.

#include <functional>
#include <string>
#include <vector>

#include "engine/procedimento.h"
#include "engine/projeto.h"
#include "projectfile/identificacao_sld.h"
#include "projectfile/leitura_sld.h"

namespace sopralis {

// The records of a .sld file for the steps, each computed with as its box
// would show it. An option missing or out of range is refused: going on
// would replay with the option of the previous project.
// The cladding's inputs are no records: they come from the file's key
// lines, given here.
class OrigemSld : public OrigemRegistros {
 public:
  OrigemSld(LeitorSld& leitor, char separador, const EntradasVedacao& vedacao = {})
      : leitor_(leitor), separador_(separador), vedacao_(vedacao) {}
  char Separador() const override { return separador_; }

 protected:
  // The cladding's fields from the key lines (C'f as its button); the
  // others as OrigemRegistros has them.
  double ForaDosRegistros(Campo campo) override {
    switch (campo) {
      case Campo::EspacamentoTercas:
        return vedacao_.espacamentoTercas;
      case Campo::EspacamentoLongarinas:
        return vedacao_.espacamentoLongarinas;
      case Campo::EspacamentoPilaresOitao:
        return vedacao_.espacamentoPilaresOitao;
      case Campo::CoeficienteAtrito:
        for (std::size_t i = 0; i < CoeficientesAtrito.size(); ++i)
          if (CoeficientesAtrito[i] == vedacao_.coeficienteAtrito) return static_cast<double>(i + 1);
        return static_cast<double>(CoeficientesAtrito.size());
      default:
        return OrigemRegistros::ForaDosRegistros(campo);
    }
  }
  const EntradasVedacao& Vedacao() const { return vedacao_; }

  NumeroLido LeDecimal(bool fimDaLinha) override {
    const double valor = leitor_.LeDecimal(fimDaLinha ? FimDoRegistro::Sim : FimDoRegistro::Nao);
    return {valor, leitor_.CasasDoUltimo()};
  }
  int LeOpcao(int minimo, int maximo, bool opcional) override {
    if (opcional && !leitor_.ProximoEhInteiro()) return 0;
    return leitor_.LeOpcaoEntre(minimo, maximo);
  }

 private:
  LeitorSld& leitor_;
  char separador_;
  EntradasVedacao vedacao_;
};

// How the loading of a project file ended: `mensagem` is empty when it
// completed, and otherwise "Erro na leitura do arquivo " and the name, with
// a second line saying why: the file itself, its contents, or the words of
// the step that refused (ErroSopralis). A rejected a < b has none: its step
// showed its own three lines as it refused. `causa` is what stopped it,
// for a batch run to print beside the message.
struct DesfechoSld {
  bool concluido = false;
  std::string causa;
  std::string mensagem;
};

// The file `caminho` read whole and closed, then its key lines (the
// identification and the cladding's inputs) given to `identifica` and its
// records to `reproduz`, which runs the steps up to the page the file was
// saved on (UltimaPagina for a complete project); every failure of either
// becomes the outcome.
DesfechoSld CarregaSld(const std::string& caminho, const std::function<void(const ConteudoSld&)>& identifica,
                       const std::function<void(LeitorSld&, int paginaAlcancada)>& reproduz);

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
